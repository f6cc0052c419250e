// Opening the browser for a subject: the two shipped subjects, and the sections
// that cannot open it.

#include "browser/browserlauncher.h"

#include "browser/browserstate.h"
#include "browser/browserwindow.h"
#include "common/supportlibrary.h"
#include "platform/widgets/outlinetree.h"
#include "tests/browser/browserfixture.h"
#include "tests/testlib/specialfiles.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Opens the browser through its launcher without a real modal loop. A replacement for runModal
// takes a snapshot of the window while it exists, and the tests compare the snapshot, the shared
// state and the messages once the call has returned. A subject that opens leaves one snapshot and
// its section in the state; one that cannot open leaves a message and neither of the two.
class BrowserLauncherTest : public BrowserFixture
{
protected:
    BrowserLauncherTest() { settings = settingsFile(); }

    // Plain copies of what the window showed, because the launcher no longer has the window when
    // the test looks at the values.
    struct Seen {
        QString caption;
        QString objectName;
        int helpContext = 0;
        QString section;
        int topics = 0;
        QString title;
        QString text;
    };

    // The function handed over refers to this fixture, so a launcher must not outlive the test
    // that made it.
    BrowserLauncher launcher()
    {
        BrowserLauncher::Context context{settings, state, {}, {}, {}};
        context.runModal = [this](QDialog &dialog) {
            // The cast is unchecked and relies on the launcher running no other dialog than a
            // BrowserWindow.
            auto &window = static_cast<BrowserWindow &>(dialog);
            seen.append(Seen{window.windowTitle(), window.objectName(), window.helpContext(), state.Section,
                             window.tree()->itemCount(), window.titleLabel()->text(),
                             window.textBox()->toPlainText()});
            // Stays false unless the test has set m_launcher, so a test that does not care about
            // window() need not set it.
            openWhileModal = m_launcher && m_launcher->window() == &window;
        };
        return BrowserLauncher(std::move(context));
    }

    QString settings;
    BrowserState state;
    QList<Seen> seen;
    bool openWhileModal = false;
    BrowserLauncher *m_launcher = nullptr;
};

TEST_F(BrowserLauncherTest, EachShippedSubjectOpensWithItsTitleAndHelp)
{
    dir.copyFromBin(QStringLiteral("PLUXO.INI"));
    copyFolderFromBin(QStringLiteral("OWNER"));
    copyFolderFromBin(QStringLiteral("EXPLORE"));
    struct Case {
        int32_t title;
        const char *section;
        int help;
        const char *firstTopic;
    } const cases[] = {{7202, "Ownership", 64, "Reducing LAN Cost of Ownership"},
                       {7203, "Explore", 4, "Exploring Further"}};
    BrowserLauncher browser = launcher();
    // Can be set only now: the function that reads it was made before the launcher itself existed.
    m_launcher = &browser;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section);
        seen.clear();
        browser.LaunchBrowserWindow(DllLoadString(c.title), QString::fromLatin1(c.section));
        ASSERT_EQ(seen.size(), 1);
        // The caption is the text given by the caller, while the title below it comes from the
        // first topic in the tree.
        EXPECT_EQ(seen[0].caption, DllLoadString(c.title));
        EXPECT_EQ(seen[0].objectName, QStringLiteral("frmBrowser"));
        EXPECT_EQ(seen[0].helpContext, c.help);
        EXPECT_EQ(seen[0].section, QString::fromLatin1(c.section));
        EXPECT_GE(seen[0].topics, 8);
        EXPECT_EQ(seen[0].title, QString::fromLatin1(c.firstTopic));
        EXPECT_FALSE(seen[0].text.isEmpty());
        EXPECT_TRUE(openWhileModal);
        EXPECT_EQ(browser.window(), nullptr); // released when it closed
        // The section outlives the window: it is still in the state after the launch has returned.
        EXPECT_EQ(state.Section, QString::fromLatin1(c.section));
    }
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(BrowserLauncherTest, ASectionWithoutAnExistingTreeFileIsReportedAndOpensNothing)
{
    // Each call adds a section to the same settings file; "NoSuchSection" below is never written.
    writeSubject("NoKey", "TOPICS", "");
    writeSubject("Blanks", "TOPICS", "   ");
    writeSubject("Gone", "TOPICS", "GONE.TRE");
    BrowserLauncher browser = launcher();
    for (const char *section : {"NoKey", "Blanks", "Gone", "NoSuchSection"}) {
        SCOPED_TRACE(section);
        // The caption passed in comes back at the end of the report, which is how the test
        // recognises it.
        browser.LaunchBrowserWindow(QStringLiteral("Exploring Further"), QString::fromLatin1(section));
        const QStringList texts = shownTexts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(isErrorReport(texts.first()));
        EXPECT_TRUE(texts.first().endsWith(
            QStringLiteral("Error loading the product information for Exploring Further")))
            << texts.first().toStdString();
    }
    EXPECT_TRUE(seen.isEmpty());
    // A launch that failed must not leave its section behind in the state.
    EXPECT_TRUE(state.Section.isEmpty());
}

// A tree file that is there but cannot be read is not an error report without a
// cause: one message names the file and what is wrong with it.
TEST_F(BrowserLauncherTest, ATreeFileThatCannotBeReadIsNamedWithItsTroubleAndOpensNothing)
{
    writeSubject("Piped", "TOPICS", "PIPED.TRE");
    const QString tree = dir.file(QStringLiteral("TOPICS/PIPED.TRE"));
    // Opening a pipe for reading normally waits until somebody writes to it. The reader has to
    // look at the kind of file before it opens it, or this test would hang.
    ASSERT_TRUE(makeSpecialFile(tree, SpecialFile::Fifo));
    BrowserLauncher browser = launcher();
    browser.LaunchBrowserWindow(QStringLiteral("Exploring Further"), QStringLiteral("Piped"));
    // Comparing the whole list also shows that no general error report follows the message about
    // the file.
    EXPECT_EQ(
        shownTexts(),
        QStringList{QStringLiteral("The file %1 was not read: it is not a plain file but a folder, a pipe "
                                   "or a device.")
                        .arg(tree)});
    EXPECT_TRUE(seen.isEmpty());
}

} // namespace
