// The print road from the shell: the print dialog shown for the window that
// asked, printing on a printer made from the choices Print Setup kept, the PDF
// file on the paper Print Setup kept, and the PDF file dialog starting beside
// the analysis.

#include "shell/printdialoglink.h"

#include "common/runflags.h"
#include "model/roimodel.h"
#include "print/printdialog.h"
#include "shell/browserlink.h"
#include "shell/resultwindowlink.h"
#include "shell/shell.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The analysis's whole name, versions included, so one version's report does
// not replace another's.
TEST(PdfStartFile, BesideTheAnalysisNamedAfterIt)
{
    // Only a last extension that marks an analysis, .QJL or .QVB here and .qjl too, gives way to
    // .pdf; another ending stays and .pdf is added after it. So "/data/q1.review.QJL" becomes
    // "/data/q1.review.pdf", while "/data/Corvane.QJL.old" becomes "/data/Corvane.QJL.old.pdf". An
    // empty name or an untitled analysis gives the bare pattern "*.pdf", even when a path is still
    // held.
    struct Case {
        const char *commonFile;
        bool untitled;
        const char *expected;
    } cases[] = {
        {"", false, "*.pdf"},
        {"/data/BRINDLE.QJL", true, "*.pdf"},
        {"/data/BRINDLE.QJL", false, "/data/BRINDLE.pdf"},
        {"/data/q1.review.QJL", false, "/data/q1.review.pdf"},
        {"/data/Corvane Freight 2027.v1.QJL", false, "/data/Corvane Freight 2027.v1.pdf"},
        {"/data/Corvane Freight 2027.v2.QJL", false, "/data/Corvane Freight 2027.v2.pdf"},
        {"/data/brindle.qjl", false, "/data/brindle.pdf"},
        {"/data/Brindle features.v3.QVB", false, "/data/Brindle features.v3.pdf"},
        // Saved before every name got its extension.
        {"/data/Corvane Freight 2027.v1", false, "/data/Corvane Freight 2027.v1.pdf"},
        {"/data/Corvane.QJL.old", false, "/data/Corvane.QJL.old.pdf"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintDialogLink::pdfStartFile(QString::fromLatin1(c.commonFile), c.untitled),
                  QString::fromLatin1(c.expected))
            << c.commonFile;
}

// Starts a shell on fake steps and recording windows, then lets the link under test put its own
// print hook over the recording one. The tests call that hook through windows.windows and answer
// the dialog in onShown, so no dialog waits for a user.
class PrintDialogLinkTest : public ::testing::Test
{
protected:
    // The run flags are global, so they are copied before Main is given its arguments and can be
    // put back afterwards.
    PrintDialogLinkTest() : steps(session), windows(session), flags(runFlags())
    {
        ScriptedMessages::current().clear();
        for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "VIEWTEXT.TXT", "RESULTS.TXT"})
            dir.copyFromBin(QString::fromLatin1(name));
        Shell::Options o;
        o.timers = timers.factory();
        o.singleInstance = false;
        // The shell owns the dialogs it gets here; fileDialogs is only a view of them. It stays
        // null if the factory is not called, which is why the tests assert it before use.
        o.fileDialogs = [this](QWidget *) {
            auto dialogs = std::make_unique<FakeFileDialogs>();
            fileDialogs = dialogs.get();
            return std::unique_ptr<FileDialogs>(std::move(dialogs));
        };
        shell = std::make_unique<Shell>(session, steps, windows.windows, o);
        results = std::make_unique<ResultWindowLink>(session, *shell, model);
        browser = std::make_unique<BrowserLink>(session, *shell);
        // The callback takes the place of showing the dialog. It reads the onShown member when it
        // runs, so a test can set its answer after the fixture is built.
        link =
            std::make_unique<PrintDialogLink>(session, *shell, *results, *browser, [this](QDialog &dialog) {
                // The cast is unchecked: the link must hand over nothing but a PrintDialog here.
                onShown(static_cast<PrintDialog &>(dialog));
            });
        // Has to follow the constructor of windows, which fills the same hook with its recording
        // version.
        link->install(windows.windows);
        EXPECT_EQ(shell->Main({QStringLiteral("pluxo"), QStringLiteral("/d")}), Shell::Outcome::Running);
    }
    ~PrintDialogLinkTest() override
    {
        // The link was built on the three objects below it, so it goes first and the shell last.
        // Doing this by hand, not leaving it to the members, makes them all go before the flags
        // and messages are put back.
        link.reset();
        browser.reset();
        results.reset();
        shell.reset();
        runFlags() = flags;
        ScriptedMessages::current().clear();
    }

    ScratchProgramDir dir;
    // Declared ahead of steps, windows and model, which all work on this session by reference and
    // so must be destroyed before it.
    Session session;
    FakeSteps steps;
    RecordingWindows windows;
    RunFlags flags;
    ManualTimers timers;
    RoiModel model{session.roi};
    FakeFileDialogs *fileDialogs = nullptr;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<ResultWindowLink> results;
    std::unique_ptr<BrowserLink> browser;
    std::unique_ptr<PrintDialogLink> link;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void(PrintDialog &)> onShown = [](PrintDialog &) {};
    QTemporaryDir out;
};

TEST_F(PrintDialogLinkTest, EachPrintGoesToAPrinterMadeFromTheKeptChoices)
{
    ASSERT_TRUE(fileDialogs);
    PrinterSettings chosen;
    chosen.outputFile = out.filePath(QStringLiteral("first/report.pdf"));
    fileDialogs->setPrinterSettings(chosen);
    int accepted = 0;
    onShown = [&](PrintDialog &dialog) {
        EXPECT_EQ(dialog.mode(), PrintMode::Views);
        dialog.printButton()->click();
        // The click runs the whole job before it returns, so the result can be read at once. The
        // comparison adds 1 for an accepted dialog and 0 for one left open by a failed job.
        accepted += dialog.result() == QDialog::Accepted;
    };
    // Its folder is missing: the job cannot start and reports it.
    windows.windows.showPrintDialog(PrintTarget::ResultWindow, 24);
    // Taking the messages also empties the list, so the check at the end sees only those of the
    // second job.
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), 1);
    EXPECT_EQ(accepted, 0);

    // Print Setup's next choice reaches the next job, on a printer of its own.
    chosen.outputFile = out.filePath(QStringLiteral("report.pdf"));
    // The link is not rebuilt between the two prints, so this passes only if the settings are read
    // again for the job.
    fileDialogs->setPrinterSettings(chosen);
    windows.windows.showPrintDialog(PrintTarget::ResultWindow, 24);
    EXPECT_EQ(accepted, 1);
    QFile file(chosen.outputFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these bytes, so an empty or half-started file does not pass.
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

TEST_F(PrintDialogLinkTest, ThePdfFileDialogStartsBesideTheAnalysis)
{
    ASSERT_TRUE(fileDialogs);
    // The analysis need not exist on disk; only its name is used for the proposal.
    session.file.commonFile = out.filePath(QStringLiteral("BRINDLE.QJL"));
    session.file.untitled = false;
    // One answer is queued. A second request would find the queue empty and count as cancelled.
    fileDialogs->saveAnswers = {out.filePath(QStringLiteral("BRINDLE.pdf"))};
    onShown = [](PrintDialog &dialog) { dialog.pdfButton()->click(); };
    windows.windows.showPrintDialog(PrintTarget::ResultWindow, 24);
    // Must stop the test on failure, as first() below needs a list that is not empty.
    ASSERT_EQ(fileDialogs->requests.size(), 1);
    EXPECT_EQ(fileDialogs->requests.first().initialFile, out.filePath(QStringLiteral("BRINDLE.pdf")));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("BRINDLE.pdf"))));
}

TEST_F(PrintDialogLinkTest, ThePaperAndOrientationOfPrintSetupReachThePdfFile)
{
    // The page size is read back by an outside program, so the test is skipped where that is not
    // installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed (poppler-utils)";
    ASSERT_TRUE(fileDialogs);
    struct Case {
        const char *name;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        // Points are 1/72 inch: A4 is 595 x 842 upright, so landscape swaps the two, and legal
        // paper of 8.5 x 14 inches is 612 x 1008.
        const char *pageSize; // as pdfinfo reports it
    };
    for (const Case &c :
         {Case{"A4 landscape", QPageSize::A4, QPageLayout::Landscape, "842 x 595 pts (A4)"},
          Case{"legal portrait", QPageSize::Legal, QPageLayout::Portrait, "612 x 1008 pts"}}) {
        SCOPED_TRACE(c.name);
        // Built from fresh settings, so nothing of the round before carries over.
        fileDialogs->setPrinterSettings(
            PrinterSettings{}.withSetup(QString(), QPageSize(c.paper), c.orientation));
        // A file of its own for each case, so the second cannot pass on the first one's output.
        const QString pdf = out.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        fileDialogs->saveAnswers = {pdf};
        onShown = [](PrintDialog &dialog) { dialog.pdfButton()->click(); };
        windows.windows.showPrintDialog(PrintTarget::ResultWindow, 24);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        // False if the program did not start or is not done within 30 seconds.
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString printed = QString::fromUtf8(info.readAllStandardOutput());
        // The run of spaces is pdfinfo's own column padding and must match exactly.
        EXPECT_TRUE(printed.contains(QStringLiteral("Page size:       ") + QString::fromLatin1(c.pageSize)))
            << printed.toStdString();
        EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
    }
}

} // namespace
