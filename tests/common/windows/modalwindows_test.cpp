// Windows over modal windows: the keyboard goes back to the window that opened
// a dialog, a message box or the help window when it closes, and the help
// window belongs to the modal window it was shown from, in front of it and
// taking its keys and clicks while the modal window waits.

#include "common/windows/messageboxsink.h"
#include "platform/widgets/focusreturn.h"
#include "platform/widgets/helpviewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace {

// A window with a text box that holds the keyboard, as the frame does.
struct Opener {
    QWidget window;
    // The window owns the field as its child. It must be declared before the field, whose
    // initializer takes its address.
    QLineEdit *field = new QLineEdit(&window);

    Opener()
    {
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        field->setFocus();
    }
};

// Runs act once the modal window now being opened is up.
void whenModal(std::function<void(QWidget *)> act)
{
    // The timer fires inside the exec() or show() that follows, so the call must come first. An
    // act may call whenModal again before opening another modal window, and the inner act then
    // finds that newer one.
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

class ModalWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Activation comes from the window system some time after show(), so each test waits until
        // the opener really holds the keyboard. Without this, a later check that the keyboard came
        // back could pass or fail by timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener.window));
        ASSERT_TRUE(opener.field->hasFocus());
    }
    void expectKeyboardBackIn(QWidget *window, QWidget *field)
    {
        // The keyboard may return only after a few events, so this polls for up to two seconds
        // before it fails. A null field means that no widget in the window should have the focus.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            << "active: "
            << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName())
                                             : "none");
        EXPECT_EQ(QApplication::focusWidget(), field);
    }

    // Declared before opener, so it already exists when Opener's constructor shows and activates
    // the window, and it is destroyed after that window.
    FocusReturn focusReturn;
    Opener opener;
};

TEST_F(ModalWindows, AClosedDialogGivesTheKeyboardBackToItsOpener)
{
    // Accepted, rejected, and closed through the window system's close.
    const std::function<void(QDialog &)> endings[] = {
        [](QDialog &d) { d.accept(); }, [](QDialog &d) { d.reject(); }, [](QDialog &d) { d.close(); }};
    // Every ending gets a fresh dialog, which is still alive, though closed, while the keyboard is
    // checked.
    for (const auto &end : endings) {
        QDialog dialog(&opener.window);
        whenModal([&](QWidget *) { end(dialog); });
        dialog.exec();
        expectKeyboardBackIn(&opener.window, opener.field);
    }
}

TEST_F(ModalWindows, AMessageBoxGivesTheKeyboardBackToTheDialogThatAskedAndThatDialogToTheFrame)
{
    QDialog dialog(&opener.window);
    dialog.setObjectName(QStringLiteral("dialog"));
    auto *name = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(name);
    // This act runs inside dialog.exec(), and the one it queues runs inside box.exec(). The box is
    // therefore closed first, and the dialog is checked while it is still open.
    whenModal([&](QWidget *) {
        name->setFocus();
        // A parentless box, as the program's boxes are when no window is active.
        whenModal([](QWidget *box) { static_cast<QMessageBox *>(box)->done(QMessageBox::Ok); });
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tollmere"), QStringLiteral("Invalid name."),
                        QMessageBox::Ok);
        box.exec();
        // The first step back leads to the dialog's own field, not to the frame; the frame's turn
        // comes only after accept().
        expectKeyboardBackIn(&dialog, name);
        dialog.accept();
    });
    dialog.exec();
    expectKeyboardBackIn(&opener.window, opener.field);
}

TEST_F(ModalWindows, HelpFromAModalDialogIsInFrontOfItTakesItsKeysAndClosesBackIntoIt)
{
    HelpViewer help;
    help.setHelpFile(QStringLiteral(TOLLMERE_BIN_DIR "/PLUXO.HLP"));
    help.setHomeWindow(&opener.window);
    QDialog dialog(&opener.window);
    auto *name = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(name);
    whenModal([&](QWidget *modal) {
        name->setFocus();
        help.showTopic(18);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        // Ownership is checked twice: as the viewer records it, and as the window system is told
        // it through the transient parent.
        EXPECT_EQ(help.owner(), modal);
        ASSERT_NE(help.windowHandle(), nullptr);
        EXPECT_EQ(help.windowHandle()->transientParent(), dialog.windowHandle());
        // Through the window system, where a window the dialog blocks gets nothing.
        auto *contents = help.findChildren<QPushButton *>().value(0);
        // value(0) gives null for an empty list, so a viewer without buttons fails here instead of
        // crashing.
        ASSERT_NE(contents, nullptr);
        // The click goes to the window rather than to the button, so the button's centre is mapped
        // into window coordinates.
        QTest::mouseClick(help.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          contents->mapTo(&help, contents->rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return help.currentContext() == 0; }, 2000))
            << "the click was lost";
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !help.isVisible(); }, 2000)) << "Escape was lost";
        // Escape must close the help window alone; the dialog behind it stays open and gets the
        // keyboard.
        EXPECT_TRUE(dialog.isVisible());
        expectKeyboardBackIn(&dialog, name);
        dialog.accept();
    });
    dialog.exec();
    expectKeyboardBackIn(&opener.window, opener.field);
}

TEST_F(ModalWindows, HelpLeftOpenPassesFromTheClosedDialogToTheFrameWithoutTakingTheKeyboard)
{
    HelpViewer help;
    help.setHelpFile(QStringLiteral(TOLLMERE_BIN_DIR "/PLUXO.HLP"));
    help.setHomeWindow(&opener.window);
    {
        // The block destroys the dialog before the checks below, so they also show that the help
        // window outlives the dialog that owned it.
        QDialog dialog(&opener.window);
        whenModal([&](QWidget *) {
            help.showTopic(18);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
            // The dialog is made active again before it closes, so the help window is open but
            // does not hold the keyboard at that moment. The frame, not the help window, must then
            // get it.
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            dialog.accept();
        });
        dialog.exec();
    }
    expectKeyboardBackIn(&opener.window, opener.field);
    EXPECT_TRUE(help.isVisible());
    // With the dialog gone, the home window set above is the owner.
    EXPECT_EQ(help.owner(), &opener.window);
    EXPECT_EQ(help.windowHandle()->transientParent(), opener.window.windowHandle());
    // Alt+F4 closes it where no window manager does.
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(help.windowHandle(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !help.isVisible(); }, 2000));
    expectKeyboardBackIn(&opener.window, opener.field);
}

TEST_F(ModalWindows, HelpFromADialogOverADialogPassesToTheDialogBelowWhenTheUpperOneCloses)
{
    HelpViewer help;
    help.setHelpFile(QStringLiteral(TOLLMERE_BIN_DIR "/PLUXO.HLP"));
    help.setHomeWindow(&opener.window);
    QDialog page(&opener.window);
    bool passed = false;
    whenModal([&](QWidget *) {
        // The editor is opened from inside the page's own loop, which makes two modal levels: the
        // frame below the page, and the page below the editor.
        QDialog editor(&page);
        whenModal([&](QWidget *) {
            help.showTopic(18);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
            EXPECT_EQ(help.owner(), &editor);
            editor.accept();
        });
        editor.exec();
        // Lets pending events run after the editor closes, so the hand-over can finish before it
        // is looked at.
        QTest::qWait(10);
        // The result is taken while the page is still open, because the owner may change again
        // once the page closes. It is reported after exec().
        passed = help.isVisible() && help.owner() == &page &&
                 help.windowHandle()->transientParent() == page.windowHandle();
        // The page has no text box, so its window is active but no widget has the focus.
        expectKeyboardBackIn(&page, nullptr);
        page.accept();
    });
    page.exec();
    EXPECT_TRUE(passed) << "owner: " << (help.owner() ? qPrintable(help.owner()->objectName()) : "none");
    help.quit();
}

TEST_F(ModalWindows, TheSplashScreenGoingGivesTheKeyboardToTheMainWindow)
{
    auto *splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->show();
    splash->activateWindow();
    // The splash must really have the keyboard first, or deleting it would show nothing about
    // giving it back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(splash));
    delete splash; // it goes with its window, as the start-up's does
    expectKeyboardBackIn(&opener.window, opener.field);
}

TEST(MessageBoxSinkOnTop, ABoxShownWhileAWindowIsKeptOnTopIsKeptOnTopToo)
{
    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    MessageBoxSink sink;
    // The round with the hidden splash shows that the box is not simply kept on top every time.
    for (bool splashShown : {true, false}) {
        splash.setVisible(splashShown);
        // Starts as the opposite of the expected value, so the check fails if the act never runs.
        bool onTop = !splashShown;
        whenModal([&onTop](QWidget *box) {
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            static_cast<QMessageBox *>(box)->done(QMessageBox::Ok);
        });
        sink.show(QStringLiteral("Fatal Error"), QStringLiteral("Tollmere"), msg::Icon::Exclamation,
                  msg::OkOnly);
        EXPECT_EQ(onTop, splashShown);
    }
}

} // namespace
