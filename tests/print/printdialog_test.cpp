// The print dialog: its set-up for each window, the options, printing to the
// printer or a PDF file, the customer question, a printer that cannot start
// and Cancel while a report prints.

#include "print/printdialog.h"

#include "common/windows/helpbutton.h"
#include "platform/widgets/helpviewer.h"

#include "tests/print/printfixture.h"
#include "tests/testlib/failingdisk.h"

#include "features/featurefile.h"
#include "features/featurescores.h"
#include "print/pdfprintdevice.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The dialog reaches the outside through its services. Here they are replaced by counters and
// prepared answers, so a test can tell what was asked, how often and in which order, without a
// printer, a file box or a customer form.
class PrintDialogTest : public ExampleAnalysis
{
protected:
    void SetUp() override
    {
        ExampleAnalysis::SetUp();
        ctx = std::make_unique<PrintReportContext>(context());
    }
    std::unique_ptr<PrintDialog> makeDialog(PrintWindow window)
    {
        PrintDialog::Services services;
        // The lambdas capture the fixture, so a dialog must not outlive it. The tests keep their
        // dialogs in local variables for that reason.
        services.askForCustomerInfo = [this] {
            ++customerQuestions;
            return customerAnswer;
        };
        services.openPrinter = [this] {
            ++printersOpened;
            // Each opening hands out the same recording device, so its record can still be read
            // after the job, and a second try writes to the device of the first.
            return printer;
        };
        services.choosePdfFile = [this] {
            ++pdfQuestions;
            return pdfChoice;
        };
        services.openPdf = [this](const QString &path) {
            pdfPaths << path;
            // The path is only noted and the recorder stands in for the PDF device, so no file is
            // written in the tests that use this helper.
            return std::shared_ptr<PrintDevice>(printer);
        };
        // The call goes through the member when it happens. A test can therefore replace events
        // after the dialog has been made; a copy handed over here would keep the old function.
        services.processEvents = [this] { events(); };
        auto dialog = std::make_unique<PrintDialog>(*ctx, services);
        dialog->setUp(window, 24);
        return dialog;
    }

    std::unique_ptr<PrintReportContext> ctx;
    std::shared_ptr<RecordingPrintDevice> printer = std::make_shared<RecordingPrintDevice>();
    // An empty optional plays the user who cancels the file box.
    std::optional<QString> pdfChoice;
    QStringList pdfPaths;
    std::function<void()> events = [] {};
    bool customerAnswer = true;
    int customerQuestions = 0;
    int printersOpened = 0;
    int pdfQuestions = 0;
    QTemporaryDir out;
};

TEST_F(PrintDialogTest, ALoadedDialogOffersTheCurrentView)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    EXPECT_EQ(dialog->windowTitle(), u"Print");
    // Option 0 is the executive summary, 1 the current view and 2 the full report; the tests below
    // choose by these numbers. The frame with the profile summary is disabled because the current
    // view has no use for it.
    EXPECT_TRUE(dialog->option(1)->isChecked());
    EXPECT_EQ(dialog->option(0)->text(), u"&Executive Summary");
    EXPECT_EQ(dialog->option(2)->text(), u"Full &Report");
    EXPECT_FALSE(dialog->optionsFrame()->isEnabled());
    EXPECT_FALSE(dialog->profileSummaryBox()->isEnabled());
    EXPECT_EQ(dialog->statusLabel()->text(), u"Ready to print...");
    EXPECT_EQ(dialog->printButton()->text(), u"&Print");
    EXPECT_EQ(dialog->setupButton()->text(), u"Prin&ter...");
    EXPECT_EQ(dialog->mode(), PrintMode::Views);
    EXPECT_EQ(dialog->helpContext(), 24);
}

TEST_F(PrintDialogTest, TheProfileSummaryBelongsToTheFullReportOnly)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    dialog->option(2)->setChecked(true);
    EXPECT_TRUE(dialog->profileSummaryBox()->isEnabled());
    dialog->profileSummaryBox()->setChecked(true);
    dialog->option(0)->setChecked(true);
    EXPECT_FALSE(dialog->profileSummaryBox()->isEnabled());
    // Leaving the full report also takes the tick away, so a disabled box cannot carry a profile
    // summary into another report.
    EXPECT_FALSE(dialog->profileSummaryBox()->isChecked());
}

TEST_F(PrintDialogTest, TheBrowserOffersItsTopics)
{
    const auto dialog = makeDialog(PrintWindow::Browser);
    // The dialog is not shown in this test, so isVisible() would be false for each option.
    // isHidden() tells whether an option was hidden on purpose.
    EXPECT_TRUE(dialog->option(0)->isHidden());
    EXPECT_EQ(dialog->option(1)->text(), u"Print Current &Topic");
    EXPECT_FALSE(dialog->option(2)->isHidden());
    dialog->option(2)->setChecked(true);
    // Option 2 means the whole set of topics here and not a full report, so choosing it must not
    // enable the profile summary.
    EXPECT_FALSE(dialog->profileSummaryBox()->isEnabled());
    EXPECT_EQ(dialog->mode(), PrintMode::Browser);
}

TEST_F(PrintDialogTest, TheFeatureWindowOffersOnlyItsCurrentView)
{
    const auto dialog = makeDialog(PrintWindow::FeatureWindow);
    EXPECT_TRUE(dialog->option(0)->isHidden());
    EXPECT_TRUE(dialog->option(2)->isHidden());
    EXPECT_EQ(dialog->option(1)->text(), u"Print &Current View");
}

TEST_F(PrintDialogTest, PrintingTheCurrentViewClosesTheDialog)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    dialog->printButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printersOpened, 1);
    EXPECT_EQ(customerQuestions, 0);
    EXPECT_TRUE(printer->ended());
    // The bar must reach its end even for a report as short as a single view.
    EXPECT_EQ(dialog->progressBar()->value(), 100);
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

TEST_F(PrintDialogTest, AFullReportAsksForTheCustomerFirst)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    dialog->option(2)->setChecked(true);
    customerAnswer = false;
    dialog->printButton()->click();
    EXPECT_EQ(customerQuestions, 1);
    // The customer question comes before the printer is opened. When it is refused, no job has
    // begun, and the dialog stays open and usable.
    EXPECT_EQ(printersOpened, 0);
    EXPECT_TRUE(dialog->printButton()->isEnabled());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, APrinterThatCannotStartLeavesTheDialogForAnotherChoice)
{
    printer->failBegin(true);
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    dialog->printButton()->click();
    // One failure gives one message. takeShown also empties the list, so a later check would count
    // only newer messages.
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), 1);
    for (QPushButton *button : {dialog->printButton(), dialog->pdfButton(), dialog->setupButton()})
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    EXPECT_FALSE(dialog->printing());
    EXPECT_NE(dialog->result(), QDialog::Accepted);

    // Another try, say after the printer's set-up, opens the printer afresh.
    printer->failBegin(false);
    dialog->printButton()->click();
    // The failed device is not kept for the second try: the service is asked again, so a printer
    // chosen in the meantime is used.
    EXPECT_EQ(printersOpened, 2);
    EXPECT_TRUE(printer->ended());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, ThePdfButtonPrintsIntoTheChosenFile)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    // pdfChoice is still empty at this point, so no device may be opened, and the button has to
    // work again for the second click below.
    dialog->pdfButton()->click(); // cancelled: nothing happens
    EXPECT_TRUE(pdfPaths.isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->pdfButton()->isEnabled());
    pdfChoice = out.filePath(QStringLiteral("report.pdf"));
    dialog->pdfButton()->click();
    EXPECT_EQ(pdfPaths, QStringList{*pdfChoice});
    EXPECT_EQ(printersOpened, 0);
    EXPECT_TRUE(printer->ended());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, ThePdfFileIsAskedForAfterTheCustomerQuestion)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    dialog->option(2)->setChecked(true);
    pdfChoice = out.filePath(QStringLiteral("full.pdf"));
    customerAnswer = false;
    dialog->pdfButton()->click();
    EXPECT_EQ(customerQuestions, 1);
    // The customer is asked first and the file second. With the question refused, the file box
    // must not have appeared.
    EXPECT_EQ(pdfQuestions, 0); // no file chosen only to be thrown away
    EXPECT_NE(dialog->result(), QDialog::Accepted);

    customerAnswer = true;
    dialog->pdfButton()->click();
    // An earlier refusal is not remembered, so the next try asks again and only then goes on to
    // the file.
    EXPECT_EQ(customerQuestions, 2);
    EXPECT_EQ(pdfQuestions, 1);
    EXPECT_EQ(pdfPaths, QStringList{*pdfChoice});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, AnUnwritablePdfFileIsNamedAndAnotherMayBeChosen)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    const QString unwritable = out.filePath(QStringLiteral("no such folder/report.pdf"));
    pdfChoice = unwritable;
    dialog->pdfButton()->click();
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains(unwritable)) << shown[0].text.toStdString();
    EXPECT_FALSE(shown[0].text.contains(u"Err:"));
    // The target is checked before the PDF device is opened, so no report is drawn for a file that
    // cannot be written. The message names the file and not a runtime error, and the dialog stays
    // open for another choice.
    EXPECT_TRUE(pdfPaths.isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->pdfButton()->isEnabled());
    EXPECT_TRUE(dialog->printButton()->isEnabled());

    pdfChoice = out.filePath(QStringLiteral("report.pdf"));
    dialog->pdfButton()->click();
    EXPECT_EQ(pdfPaths, QStringList{*pdfChoice});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, ThePrinterButtonsAreDisabledWhileAReportPrints)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    QStringList enabledWhilePrinting;
    // The dialog calls this while the report prints, which is the moment when a real user's clicks
    // would arrive. Each button found enabled is noted once by its caption, so a failure names it.
    events = [&] {
        for (QPushButton *button : {dialog->printButton(), dialog->pdfButton(), dialog->setupButton()}) {
            if (button->isEnabled() && !enabledWhilePrinting.contains(button->text()))
                enabledWhilePrinting << button->text();
        }
    };
    dialog->printButton()->click();
    ASSERT_TRUE(printer->ended());
    EXPECT_EQ(enabledWhilePrinting, QStringList());
    EXPECT_TRUE(dialog->setupButton()->isEnabled()); // and enabled again after it
}

TEST_F(PrintDialogTest, CancelWhilePrintingStopsTheReportWithoutAMessage)
{
    const auto dialog = makeDialog(PrintWindow::ResultWindow);
    dialog->option(2)->setChecked(true);
    QString statusAfterCancel;
    int checks = 0;
    events = [&] {
        // The dialog is rejected once, at the fourth call, when the report is under way. While
        // printing, reject() does not close the dialog but changes the status text and lets the
        // report stop by itself, which is why printing() is still true right after it.
        if (++checks == 4) {
            dialog->reject(); // Escape while printing asks the report to stop
            statusAfterCancel = dialog->statusLabel()->text();
            EXPECT_TRUE(dialog->printing()); // still printing: the dialog stays
        }
    };
    dialog->printButton()->click();
    EXPECT_EQ(statusAfterCancel, u"Aborting printing, please wait...");
    EXPECT_TRUE(printer->ended());
    // The appendix comes late in the full report, so its absence shows that the job really stopped
    // early and did not merely change the status line.
    EXPECT_FALSE(printer->texts().contains(QStringLiteral("Appendix A")));
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted); // the print command closes it
}

// PDF files written by the real PDF device: whatever stops the job, the file
// that was there stays as it was, and one plain message says why.
class PdfFileDialogTest : public PrintDialogTest
{
protected:
    void SetUp() override
    {
        // The base SetUp builds the context, then an old report is put where the PDF is to go, so
        // each test starts with a file that could be lost.
        PrintDialogTest::SetUp();
        path = oldReportIn(out.path());
    }
    // Only the services for PDF output are set. The full report is printed through this dialog
    // too, so the dialog has to manage without a function for the customer question.
    std::unique_ptr<PrintDialog> makePdfDialog(PrintWindow window = PrintWindow::ResultWindow)
    {
        PrintDialog::Services services;
        // The path is read when the button is clicked, and the box always answers with the same
        // file.
        services.choosePdfFile = [this] { return std::optional<QString>(path); };
        services.openPdf = [](const QString &file) {
            return std::make_shared<PdfPrintDevice>(file, QStringLiteral("Tollmere"));
        };
        services.processEvents = [this] { events(); };
        auto dialog = std::make_unique<PrintDialog>(*ctx, services);
        dialog->setUp(window, 24);
        return dialog;
    }
    // Reads the file afresh on each call, so the result is what the job left behind and not an
    // earlier copy.
    QByteArray onDisk() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString path;
    const QByteArray before = kOldReport;
};

TEST_F(PdfFileDialogTest, AFileThatCannotBeWrittenIsNamedWithItsCause)
{
    LoadFeatures(features, dir.file(QStringLiteral("FEATURE.DAT")));
    ASSERT_TRUE(BuildSummaryViewContent(features));
    // The context gets plain pointers to this object and to the browser, so both are made outside
    // the loop and outlive each dialog that prints from them.
    FeatureSummaryPrint feature(features, intl, [] { return 0; });
    FakeBrowser browser;
    struct Case {
        const char *name;
        PrintWindow window;
        int option;
    };
    for (const Case &c :
         {Case{"executive summary", PrintWindow::ResultWindow, 0},
          Case{"current view", PrintWindow::ResultWindow, 1},
          Case{"full report", PrintWindow::ResultWindow, 2},
          Case{"feature view", PrintWindow::FeatureWindow, 1}, Case{"current topic", PrintWindow::Browser, 1},
          Case{"all topics", PrintWindow::Browser, 2}}) {
        SCOPED_TRACE(c.name);
        // The flag has to agree with the window of the case: only the feature window prints from
        // the feature analysis.
        ctx->featureAnalysis = c.window == PrintWindow::FeatureWindow;
        ctx->feature = &feature;
        ctx->browser = &browser;
        // The trouble is set up anew for each case and ends with it. It makes the writing fail and
        // not the check before it, so the job runs to its end and the message comes from the
        // delivery.
        FailingDisk disk(DiskTrouble::WriteFails, out.path());
        const auto dialog = makePdfDialog(c.window);
        dialog->option(c.option)->setChecked(true);
        dialog->pdfButton()->click();
        const auto shown = ScriptedMessages::current().takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.contains(path)) << shown[0].text.toStdString();
        EXPECT_TRUE(shown[0].text.contains(u"Disk full")) << shown[0].text.toStdString();
        EXPECT_FALSE(shown[0].text.contains(u"Err:"));
        EXPECT_TRUE(shown[0].text.contains(u"A file of that name was left as it was."))
            << shown[0].text.toStdString();
        EXPECT_EQ(onDisk(), before);
        // The job was carried out as far as the disk allowed, so the dialog closes. With an
        // unwritable path, refused before the job, it stays open.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

// Where no file had the name, none was left as it was: the message says that nothing was written.
TEST_F(PdfFileDialogTest, ANewFileThatCannotBeWrittenIsSaidToBeNotWritten)
{
    struct Case {
        const char *name;
        DiskTrouble trouble;
    };
    for (const Case &c :
         {Case{"full disk", DiskTrouble::WriteFails}, Case{"failed rename", DiskTrouble::RenameFails}}) {
        SCOPED_TRACE(c.name);
        // In the first case the old report is removed. In the second there is none left, remove()
        // returns false and the second half of the condition lets the test go on.
        ASSERT_TRUE(QFile::remove(path) || !QFile::exists(path));
        FailingDisk disk(c.trouble, out.path());
        SKIP_UNLESS_READY(disk);
        const auto dialog = makePdfDialog();
        dialog->pdfButton()->click();
        const auto shown = ScriptedMessages::current().takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.contains(path)) << shown[0].text.toStdString();
        EXPECT_TRUE(shown[0].text.endsWith(u". Nothing was written.")) << shown[0].text.toStdString();
        EXPECT_FALSE(shown[0].text.contains(u"left as it was")) << shown[0].text.toStdString();
        // Neither a partly written file nor a finished one may stand under the chosen name after a
        // failure.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

TEST_F(PdfFileDialogTest, AWrittenFileReplacesTheOldOne)
{
    const auto dialog = makePdfDialog();
    dialog->pdfButton()->click();
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
    EXPECT_TRUE(onDisk().startsWith("%PDF-"));
    EXPECT_TRUE(onDisk().trimmed().endsWith("%%EOF"));
}

// On a printer a cancelled job ends without a message, as a test above shows. For a file the user
// is told that nothing was written, whether or not an old file was there.
TEST_F(PdfFileDialogTest, ACancelledJobWritesNothingAndSaysSo)
{
    struct Case {
        const char *name;
        bool oldFile;
    };
    for (const Case &c : {Case{"over an old file", true}, Case{"as a new file", false}}) {
        SCOPED_TRACE(c.name);
        // SetUp has put an old report in place, so the second case has to remove it first.
        if (!c.oldFile)
            QFile::remove(path);
        const auto dialog = makePdfDialog();
        dialog->option(2)->setChecked(true);
        int checks = 0;
        events = [&] {
            if (++checks == 4)
                dialog->reject();
        };
        dialog->pdfButton()->click();
        const auto shown = ScriptedMessages::current().takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("Nothing was written to ") + path))
            << shown[0].text.toStdString();
        // Cancelling neither removes a file that was there nor creates one that was not.
        EXPECT_EQ(QFile::exists(path), c.oldFile);
        if (c.oldFile) {
            EXPECT_EQ(onDisk(), before);
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

} // namespace

namespace {

TEST_F(PrintDialogTest, AfterAnUnexpectedErrorCancelStillClosesTheDialog)
{
    PrintDialog::Services services;
    // The return type must be written out: a lambda that only throws would be deduced as returning
    // void and would not fit the service.
    services.openPrinter = []() -> std::shared_ptr<PrintDevice> {
        throw RuntimeError(RuntimeError::OutOfMemory);
    };
    PrintDialog dialog(*ctx, services);
    dialog.setUp(PrintWindow::ResultWindow, 24);
    dialog.printButton()->click();
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains(u"Procedure: cmdPrint_Click"));
    EXPECT_TRUE(shown[0].text.endsWith(u"A printer error occurred."));
    // The error must also reset the printing state. If it stayed set, Cancel would only ask a
    // report to stop that no longer runs, and the dialog could not be closed.
    EXPECT_FALSE(dialog.printing());
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.isHidden());
}

TEST_F(PrintDialogTest, F1ShowsTheHelpTopicTheWindowAskedFor)
{
    HelpViewer viewer;
    setHelpWindow(&viewer);
    {
        // The dialog has a block of its own, so it is gone before the viewer it shows its help in
        // is shut down.
        PrintDialog dialog(*ctx, PrintDialog::Services{});
        dialog.setUp(PrintWindow::FeatureWindow, 66);
        dialog.show();
        dialog.activateWindow();
        // Key presses need an active window, so the test waits for it before it sends F1. The
        // topic 66 differs from the 24 used elsewhere, which shows that it comes from setUp.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_EQ(viewer.currentContext(), 66);
    }
    viewer.quit();
    // The help window is registered by a pointer to a local variable, which has to be withdrawn
    // before the viewer is destroyed at the end of the test.
    setHelpWindow(nullptr);
}

} // namespace
