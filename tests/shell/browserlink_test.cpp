// The information browser as the running shell opens it: from the launcher's
// buttons and Action menu, over the frame, with its Print button reaching the
// print dialog in browser mode.

#include "shell/browserlink.h"

#include "browser/browserwindow.h"
#include "common/runflags.h"
#include "shell/framewindow.h"
#include "shell/launcherwindow.h"
#include "shell/menutable.h"
#include "shell/shell.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Runs a real Shell on fake steps and recording windows, with a BrowserLink whose modal step is
// replaced by a callback, so a click returns without anyone closing a window. The callback notes
// what each browser window shows in one list, which the tests compare after pressing launcher
// buttons or triggering menu actions. A test starts the shell through launcher() and may set
// whileOpen beforehand to act on the window during the call. Run flags and the current directory
// belong to the whole process, so the fixture saves them first and puts them back last.
class BrowserLinkTest : public ::testing::Test
{
protected:
    BrowserLinkTest() : steps(session), windows(session), flags(runFlags()), cwd(QDir::currentPath())
    {
        ScriptedMessages::current().clear();
        for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "PLUXO.HLP"})
            dir.copyFromBin(QString::fromLatin1(name));
        for (const char *folder : {"OWNER", "EXPLORE"})
            copyFolderFromBin(QString::fromLatin1(folder));

        Shell::Options o;
        o.timers = timers.factory();
        o.singleInstance = false;
        o.fileDialogs = [](QWidget *) { return std::unique_ptr<FileDialogs>(new FakeFileDialogs); };
        shell = std::make_unique<Shell>(session, steps, windows.windows, o);
        link =
            std::make_unique<BrowserLink>(session, *shell, [this](QDialog &dialog) { shownModal(dialog); });
        link->install(windows.windows);
    }
    ~BrowserLinkTest() override
    {
        // The link was built on *shell, so it goes first. Both are gone before the flags and the
        // directory are restored, and dir itself is destroyed only after this body.
        link.reset();
        shell.reset();
        runFlags() = flags;
        QDir::setCurrent(cwd);
    }

    // Copies the files directly inside the folder and does not descend into subfolders. A file
    // that cannot be opened is skipped without a failure here.
    void copyFolderFromBin(const QString &folder) const
    {
        QDirIterator it(QStringLiteral(TOLLMERE_BIN_DIR "/") + folder, QDir::Files);
        while (it.hasNext()) {
            const QFileInfo file(it.nextFileInfo());
            QFile in(file.filePath());
            if (in.open(QIODevice::ReadOnly))
                dir.write(folder + u'/' + file.fileName(), in.readAll());
        }
    }

    // Each call runs Main again, so a test that needs the launcher more than once keeps the
    // reference.
    LauncherWindow &launcher()
    {
        EXPECT_EQ(shell->Main({QStringLiteral("pluxo"), QStringLiteral("/d")}), Shell::Outcome::Running);
        return *shell->frame()->launcher();
    }

    void shownModal(QDialog &dialog)
    {
        // The cast is unchecked and holds only while the link passes nothing but browser windows
        // to its modal step.
        auto &window = static_cast<BrowserWindow &>(dialog);
        opened.append(QStringLiteral("%1|%2|%3|%4")
                          .arg(window.windowTitle(), session.browser.Section)
                          .arg(window.helpContext())
                          .arg(window.titleLabel()->text()));
        // Overwritten by each window, so it tells only about the last one opened.
        parentedToFrame = window.parentWidget() == shell->frame();
        if (whileOpen)
            whileOpen(window);
    }

    ScratchProgramDir dir;
    Session session;
    FakeSteps steps;
    RecordingWindows windows;
    ManualTimers timers;
    RunFlags flags;
    QString cwd;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<BrowserLink> link;
    QStringList opened;
    bool parentedToFrame = false;
    std::function<void(BrowserWindow &)> whileOpen;
};

// In the order the tests open them, as title, section, help context and title label. The
// comparison covers order and count as well as text.
const QStringList kBothSubjects = {
    QStringLiteral("Reducing LAN Cost of Ownership|Ownership|64|Reducing LAN Cost of Ownership"),
    QStringLiteral("Exploring Further|Explore|4|Exploring Further")};

TEST_F(BrowserLinkTest, TheLauncherButtonsOpenEachSubjectOverTheFrame)
{
    LauncherWindow &main = launcher();
    main.actionButton(cmd::action::Ownership)->click();
    EXPECT_TRUE(parentedToFrame);
    main.actionButton(cmd::action::Explore)->click();
    EXPECT_EQ(opened, kBothSubjects);
    EXPECT_EQ(session.currentAction, cmd::action::Explore);
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

TEST_F(BrowserLinkTest, TheActionMenuOpensTheSameWindows)
{
    QMenu *actions = launcher().menu(QStringLiteral("mnuAction"));
    ASSERT_TRUE(actions);
    menuItem(actions, cmd::action::Ownership)->trigger();
    menuItem(actions, cmd::action::Explore)->trigger();
    EXPECT_EQ(opened, kBothSubjects);
}

TEST_F(BrowserLinkTest, PrintFromTheBrowserAsksForThePrintDialogInBrowserMode)
{
    // Set before the click, because the window is handed to the callback during the click itself.
    whileOpen = [this](BrowserWindow &window) {
        // The replaced modal step does not show the window, so it is shown and made active here
        // before Print is pressed.
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
        window.button(BrowserWindow::Print)->click();
        window.close();
    };
    launcher().actionButton(cmd::action::Explore)->click();
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("print %1 24").arg(int(PrintTarget::Browser))))
        << windows.calls.join(u'\n').toStdString();
}

} // namespace
