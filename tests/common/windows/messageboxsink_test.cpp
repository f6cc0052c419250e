// The message boxes the user sees: buttons, answers, Escape and long names.

#include "common/windows/messageboxsink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Acts on the box once it is up.
void whenShown(std::function<void(QMessageBox *)> act)
{
    // A zero timer fires only once an event loop runs. The loop the box itself runs is the one
    // that fires it, so this must be called before the blocking show(). The act is copied into the
    // lambda because the parameter is gone by then.
    QTimer::singleShot(0, [act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Only the first visible box is acted on; when none is visible the act is dropped
            // without a failure.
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
    // Capturing the locals by reference works because show() does not return until the act has
    // closed the box.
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
    // Each timer serves one box, so the second box needs its own call, made after the first show()
    // has returned.
    whenShown([](QMessageBox *box) {
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(sink.show(QStringLiteral("x"), QStringLiteral("t"), msg::Icon::Exclamation, msg::OkOnly),
              msg::Ok);
}

// Takes out the zero-width spaces (U+200B) so that a label's text can be compared with the text
// passed in.
QString withoutBreaks(QString text)
{
    return text.remove(QChar(0x200B));
}

TEST(MessageBoxSink, BreaksFallAfterPathSeparatorsAndInLongRunsOnly)
{
    const QString longRun(70, u'x');
    EXPECT_EQ(wrappableText(QStringLiteral("Exit Tollmere?")), QStringLiteral("Exit Tollmere?"));
    // A break follows each slash and backslash, but none goes at the space, where a line can wrap
    // anyway.
    EXPECT_EQ(wrappableText(QStringLiteral("/a/b c\\d")), QStringLiteral("/\u200Ba/\u200Bb c\\\u200Bd"));
    // Seventy characters without a natural break split as 30 + 30 + 10, with no break after the
    // last piece.
    EXPECT_EQ(wrappableText(longRun),
              QString(30, u'x') + QChar(0x200B) + QString(30, u'x') + QChar(0x200B) + QString(10, u'x'));
    EXPECT_EQ(wrappableText(QStringLiteral("one\ntwo")), QStringLiteral("one\ntwo"));
}

// Save As with a 250-character name: the box stays on an 800-pixel screen and
// its label has room for the whole name.
TEST(MessageBoxSink, ALongPathWrapsWithinTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a wider screen the box could fit without wrapping and the test would prove nothing, so it
    // stops here.
    ASSERT_LE(screen.width(), 800) << "the offscreen screen";
    // The 250 letters hold no separator, so only the breaks put into long runs let this part wrap.
    const QString path = QStringLiteral("/home/ada/Analyses/") + QString(250, u'A') + QStringLiteral(".QJL");
    const QString text = QStringLiteral("Could not save file ") + path;
    MessageBoxSink sink;
    QRect boxFrame;
    QRect labelArea;
    int labelNeeds = 0;
    QString shown;
    whenShown([&](QMessageBox *box) {
        // Qt gives the text label of a QMessageBox this object name.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        boxFrame = box->frameGeometry();
        // Measured in the box's own coordinates, and before the click, since the box is closed
        // afterwards.
        labelArea = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
        // The height the wrapped text needs at the label's present width, compared below with the
        // height it got.
        labelNeeds = label->heightForWidth(label->width());
        shown = label->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(sink.show(text, QStringLiteral("Tollmere"), msg::Icon::Exclamation, msg::OkOnly), msg::Ok);
    EXPECT_EQ(withoutBreaks(shown), text);
    EXPECT_TRUE(screen.contains(boxFrame)) << boxFrame.width() << "x" << boxFrame.height();
    EXPECT_TRUE(QRect(QPoint(0, 0), boxFrame.size()).contains(labelArea));
    EXPECT_LE(labelNeeds, labelArea.height()) << "the label cuts its text";
}

} // namespace
