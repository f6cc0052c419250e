// The message boxes the user sees: buttons, answers and Escape.

#include "common/windows/messageboxsink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Acts on the box once it is up.
void whenShown(std::function<void(QMessageBox *)> act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                act(box);
                return;
            }
        }
    });
}

TEST(MessageBoxSink, EscapeCancelsAYesNoCancelQuestion)
{
    MessageBoxSink sink;
    QString shownText;
    whenShown([&](QMessageBox *box) {
        shownText = box->text();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tollmere"));
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(sink.show(QStringLiteral("Exit Tollmere?"), QStringLiteral("Tollmere"), msg::Icon::Question,
                        msg::YesNoCancel),
              msg::Cancel);
    EXPECT_EQ(shownText, QStringLiteral("Exit Tollmere?"));
}

TEST(MessageBoxSink, TheButtonPressedIsTheAnswer)
{
    MessageBoxSink sink;
    whenShown([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
    EXPECT_EQ(sink.show(QStringLiteral("q"), QStringLiteral("t"), msg::Icon::Question, msg::YesNo), msg::No);
    whenShown([](QMessageBox *box) {
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(sink.show(QStringLiteral("x"), QStringLiteral("t"), msg::Icon::Exclamation, msg::OkOnly),
              msg::Ok);
}

} // namespace
