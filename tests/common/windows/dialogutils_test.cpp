// The conventions of the dialogs: changed marks, the tabbed start, the close
// button, the help button.

#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"

#include "common/hourglass.h"
#include "platform/widgets/helpviewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The tests that use this leave the dialog unshown. It is declared first because the boxes below
// take it as their parent while the struct is being built, and it deletes them when it goes.
struct Form {
    QDialog dialog;
    QLineEdit *name = new QLineEdit(QStringLiteral("Brindle"), &dialog);
    QLineEdit *hidden = new QLineEdit(&dialog);
    QPlainTextEdit *notes = new QPlainTextEdit(QStringLiteral("notes"), &dialog);

    // An explicit hide is what sets this box apart: in a dialog not yet shown isVisible() is false
    // for the other boxes too, while isHidden() is true for this one alone.
    Form() { hidden->hide(); }
};

TEST(ChangedMarks, ACleanFormIsNotDirty)
{
    Form form;
    // The boxes already hold text here, so the clean state has to mean the present text and not an
    // empty box.
    SetClean(&form.dialog);
    EXPECT_FALSE(CheckForDirty(&form.dialog));
}

TEST(ChangedMarks, TypingOrAProgramChangeMakesItDirty)
{
    Form typed;
    SetClean(&typed.dialog);
    QTest::keyClicks(typed.name, QStringLiteral("x"));
    EXPECT_TRUE(CheckForDirty(&typed.dialog));

    Form rewritten;
    SetClean(&rewritten.dialog);
    // setPlainText() leaves the document's own modified flag cleared, so a check that rested on
    // that flag alone would miss this change.
    rewritten.notes->setPlainText(QStringLiteral("other"));
    EXPECT_TRUE(CheckForDirty(&rewritten.dialog));

    Form marked;
    SetClean(&marked.dialog);
    SetChangedMark(marked.notes); // a list or grid of the window changed
    EXPECT_TRUE(CheckForDirty(&marked.dialog));
}

TEST(ChangedMarks, AHiddenTextBoxDoesNotCount)
{
    Form form;
    SetClean(&form.dialog);
    form.hidden->setText(QStringLiteral("changed"));
    EXPECT_FALSE(CheckForDirty(&form.dialog));
}

TEST(SelText, SelectsTheWholeTextOfATextBoxOnly)
{
    QLineEdit line(QStringLiteral("12.50"));
    SelText(&line);
    EXPECT_EQ(line.selectedText(), QStringLiteral("12.50"));
    QWidget other;
    SelText(&other); // left alone
}

TEST(ShowTabbedForm, OpensAtThePageAndReturnsTheDialogFlag)
{
    QDialog dialog;
    auto *tabs = new QTabWidget(&dialog);
    tabs->setObjectName(QStringLiteral("itb"));
    tabs->addTab(new QWidget, QStringLiteral("A"));
    tabs->addTab(new QWidget, QStringLiteral("B"));
    bool dialogOK = false;
    int pageShown = -1;
    // Set up before the call because ShowTabbedForm does not return while the dialog is open. The
    // zero timer fires once events are handled, and accept() then ends the dialog; the flag turns
    // true only here, so a value taken at the start of the call would be false.
    QTimer::singleShot(0, &dialog, [&] {
        pageShown = tabs->currentIndex();
        EXPECT_EQ(hourglassCount(), 0); // released before the dialog shows
        dialogOK = true;
        dialog.accept();
    });
    EXPECT_TRUE(ShowTabbedForm(&dialog, 1, dialogOK));
    EXPECT_EQ(pageShown, 1);
}

// Opened at a page, the dialog has the keyboard in the page's first field that
// takes it, not on its tab bar; a field the dialog chose itself stays chosen.
TEST(ShowTabbedForm, OpensWithTheKeyboardInTheFirstFieldOfThePage)
{
    struct Case {
        const char *name;
        int page;
        bool dialogChoosesItsOwn;
        const char *expected;
    };
    // Page b has b1 disabled, so opening at index 1 has to pass over it and land on b2. In the
    // last row a2 has been chosen beforehand and must win over a1, the first field of the page.
    const Case cases[] = {
        {"first page", 0, false, "a1"},
        {"a page whose first field is disabled", 1, false, "b2"},
        {"a field the dialog chose", 0, true, "a2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *tabs = new QTabWidget(&dialog);
        tabs->setObjectName(QStringLiteral("itb"));
        layout->addWidget(tabs);
        for (const char *page : {"a", "b"}) {
            auto *panel = new QWidget;
            auto *fields = new QVBoxLayout(panel);
            for (int i = 1; i <= 2; ++i) {
                auto *field = new QLineEdit(panel);
                field->setObjectName(QString::fromLatin1(page) + QString::number(i));
                fields->addWidget(field);
            }
            tabs->addTab(panel, QString::fromLatin1(page));
        }
        dialog.findChild<QLineEdit *>(QStringLiteral("b1"))->setEnabled(false);
        // The dialog is not shown yet, so Qt just remembers a2 as the window's focus widget and
        // gives it the keyboard when the window becomes active.
        if (c.dialogChoosesItsOwn)
            dialog.findChild<QLineEdit *>(QStringLiteral("a2"))->setFocus();
        const bool dialogOK = false;
        QString focused;
        ShowTabbedForm(&dialog, c.page, dialogOK, [&](QDialog &d) {
            d.show();
            d.activateWindow();
            // focusWidget() needs an active window of the program, hence the wait. A failed
            // assertion leaves just this lambda, not the test; focused then stays empty and the
            // comparison below fails too.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            d.reject();
        });
        EXPECT_EQ(focused, QString::fromLatin1(c.expected));
    }
}

// A real dialog has its layout and controls before its close button goes, and
// its loading may run twice.
struct CloseCase {
    const char *name;
    bool withControls;
    // With 2, the second call meets flags that the first has already taken away; it must leave
    // them off rather than bring them back.
    int calls;
};

class CloseRefusalTest : public ::testing::TestWithParam<CloseCase>
{
};

TEST_P(CloseRefusalTest, ADialogWithoutCloseRefusesTheWindowSystemsClose)
{
    const CloseCase &c = GetParam();
    QDialog dialog;
    if (c.withControls) {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLineEdit(&dialog));
    }
    for (int call = 0; call < c.calls; ++call)
        DisableCloseOnSysmenu(&dialog);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Shown after the flags are set, since changing window flags hides a visible widget. The
    // native window used below exists once the dialog is shown.
    dialog.show();
    ASSERT_TRUE(dialog.windowHandle());
    dialog.windowHandle()->close(); // as the window manager's close does
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close()); // nor does the program's own close end it
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject(); // Cancel still closes it
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CloseRefusalTest,
                         ::testing::Values(CloseCase{"Empty", false, 1}, CloseCase{"WithControls", true, 1},
                                           CloseCase{"LoadedTwice", true, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SystemMenu, ADialogWithCloseKeepsItsCloseButton)
{
    QDialog other;
    RemoveItemsFromSysmenu(&other);
    EXPECT_TRUE(other.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(other.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(HelpButton, ShowsTheTopicOrTheContents)
{
    HelpViewer viewer;
    setHelpWindow(&viewer);
    HelpButton(18);
    EXPECT_EQ(viewer.currentContext(), 18);
    HelpButton(0);
    EXPECT_EQ(viewer.currentContext(), 0);
    viewer.quit();
    // The viewer is a local, so the help window is unset before it is destroyed.
    setHelpWindow(nullptr);
    HelpButton(17); // no help window: nothing happens
}

TEST(HelpButton, F1ShowsTheWindowsOrTheMenuItemsTopic)
{
    HelpViewer viewer;
    setHelpWindow(&viewer);
    {
        // Lives in its own block so that it is gone before the menu opens and takes no part in the
        // key presses that follow.
        QWidget window;
        bindHelpKey(&window, 71);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        EXPECT_EQ(viewer.currentContext(), 71);
    }

    QMenu menu;
    // The menu's own topic, 30, sits on its menuAction() and the entry's topic, 26, on the entry's
    // action; F1 has to tell them apart by what is highlighted.
    menu.menuAction()->setProperty("helpContext", 30);
    QAction *item = menu.addAction(QStringLiteral("Exit"));
    item->setProperty("helpContext", 26);
    bindMenuHelpKey(&menu);
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(item);
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_EQ(viewer.currentContext(), 26);
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // With no entry highlighted the topic falls back from 26 to the menu's 30.
    menu.setActiveAction(nullptr);
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_EQ(viewer.currentContext(), 30);
    viewer.quit();
    setHelpWindow(nullptr);
}

} // namespace
