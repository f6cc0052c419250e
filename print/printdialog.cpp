/*
 * Runs the print dialog from the choice of a report to the finished job. Both output buttons lead
 * to printTo(), which differs between them only in the function that opens the device; it runs the
 * report inside the click handler and then lets finishJob() deliver it. While the report runs, the
 * processEvents hook lets clicks through, so Cancel can arrive in the middle of printTo(). The two
 * share m_printing, m_abortRequested and m_reports for that purpose. setUp() adapts the finished
 * controls to the window that asked for the dialog.
 */
#include "print/printdialog.h"

#include "common/messages.h"
#include "common/strings.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "print/pdfprintdevice.h"
#include "print/printerror.h"
#include "print/printtext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmPrint";

namespace text {
constexpr int32_t Caption = 21500;
constexpr int32_t Options = 21505;
constexpr int32_t ReportType = 21506;
constexpr int32_t DetailedViewSummary = 21520;
constexpr int32_t ProfileSummary = 21521;
constexpr int32_t ExecutiveSummary = 21540;
constexpr int32_t FullReport = 21541;
constexpr int32_t CurrentView = 21542;
constexpr int32_t Include = 21560;
constexpr int32_t Ready = 21563;
constexpr int32_t Aborting = 21564;
constexpr int32_t CurrentTopic = 21586;
constexpr int32_t FeatureCurrentView = 21587;
constexpr int32_t FileNotWritten = 1135;
constexpr int32_t NewFileNotWritten = 1170;
constexpr int32_t NothingWritten = 1136;
constexpr int32_t PrintButton = 167;
constexpr int32_t CancelButton = 161;
constexpr int32_t PrinterButton = 163;
} // namespace text

// The PDF path is the program's own addition to the dialog.
constexpr auto kPdfButtonCaption = "P&DF File...";
constexpr auto kPdfUnwritable = "The PDF file %s cannot be written (%s). Choose another file.";

} // namespace

using printtext::t;

// The controls come first, because the progress listener and setUpControls() both use them.
PrintDialog::PrintDialog(const PrintReportContext &context, Services services, QWidget *parent)
    : QDialog(parent), m_context(context), m_services(std::move(services))
{
    // Calling an empty std::function throws, so the hook gets a working default.
    if (!m_services.processEvents)
        m_services.processEvents = [] { QCoreApplication::processEvents(); };
    buildLayout();
    m_sheet.setProgressListener([this](int percent) { showProgress(percent); });
    setUpControls();
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::buildLayout()
{
    m_fraType = new QGroupBox(this);
    auto *typeLayout = new QVBoxLayout(m_fraType);
    for (size_t i = 0; i < m_opt.size(); ++i) {
        m_opt[i] = new QRadioButton(m_fraType);
        typeLayout->addWidget(m_opt[i]);
        // A change of choice toggles two buttons, one off and one on. Reacting to the one switched
        // on gives a single call per change.
        connect(m_opt[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                onReportChosen(int(i));
        });
    }

    m_fraOptions = new QGroupBox(this);
    auto *optionsLayout = new QHBoxLayout(m_fraOptions);
    m_lblInclude = new QLabel(m_fraOptions);
    m_chkParameterSummary = new QCheckBox(m_fraOptions);
    m_chkDetailedViewSummary = new QCheckBox(m_fraOptions);
    m_chkDetailedViewSummary->hide();
    m_chkDetailedViewSummary->setEnabled(false);
    optionsLayout->addWidget(m_lblInclude);
    optionsLayout->addWidget(m_chkParameterSummary);
    optionsLayout->addWidget(m_chkDetailedViewSummary);
    optionsLayout->addStretch();
    // Disabled until the full report is chosen.
    m_fraOptions->setEnabled(false);
    m_lblInclude->setEnabled(false);
    m_chkParameterSummary->setEnabled(false);

    m_pnlStatus = new QProgressBar(this);
    m_pnlStatus->setRange(0, 100);
    m_pnlStatus->setValue(0);
    m_lblStatus = new QLabel(this);
    m_lblStatus->setAlignment(Qt::AlignCenter);

    m_cmdPrint = new QPushButton(this);
    m_cmdPrint->setDefault(true);
    m_cmdPdf = new QPushButton(this);
    m_cmdCancel = new QPushButton(this);
    m_cmdSetup = new QPushButton(this);
    connect(m_cmdPrint, &QPushButton::clicked, this, &PrintDialog::onPrintClicked);
    connect(m_cmdPdf, &QPushButton::clicked, this, &PrintDialog::onPdfClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &PrintDialog::onCancelClicked);
    connect(m_cmdSetup, &QPushButton::clicked, this, &PrintDialog::onSetupClicked);

    auto *choices = new QVBoxLayout;
    choices->addWidget(m_fraType);
    choices->addWidget(m_fraOptions);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdPrint);
    buttons->addWidget(m_cmdPdf);
    buttons->addWidget(m_cmdCancel);
    buttons->addSpacing(8);
    buttons->addWidget(m_cmdSetup);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(choices, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pnlStatus);
    layout->addWidget(m_lblStatus);
    setSizeGripEnabled(false);
    // The dialog follows the size its contents need and cannot be resized by hand, so it closes up
    // when setUp() hides a choice.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintDialog::setUpControls()
{
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    r.run([&] {
        RemoveItemsFromSysmenu(this);
        LocalizeForm();
        m_abortRequested = false;
        m_printing = false;
        // The second choice is the one that setUp() never hides, so this preselection holds for
        // every window.
        m_opt[1]->setChecked(true);
    });
}

// Sets the general captions. setUp() replaces some of them afterwards, so calling this again later
// would undo its wording.
void PrintDialog::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] {
        setWindowTitle(t(text::Caption));
        m_fraType->setTitle(t(text::ReportType));
        m_opt[0]->setText(t(text::ExecutiveSummary));
        m_opt[1]->setText(t(text::CurrentView));
        m_opt[2]->setText(t(text::FullReport));
        m_fraOptions->setTitle(t(text::Options));
        m_lblInclude->setText(t(text::Include));
        m_chkParameterSummary->setText(t(text::ProfileSummary));
        m_chkDetailedViewSummary->setText(t(text::DetailedViewSummary));
        m_lblStatus->setText(t(text::Ready));
        m_cmdPrint->setText(t(text::PrintButton));
        m_cmdPdf->setText(QString::fromLatin1(kPdfButtonCaption));
        m_cmdCancel->setText(t(text::CancelButton));
        m_cmdSetup->setText(t(text::PrinterButton));
    });
}

void PrintDialog::setUp(PrintWindow window, int helpContext)
{
    m_helpContext = helpContext;
    bindHelpKey(this, helpContext);
    m_chkParameterSummary->setChecked(false);
    m_chkDetailedViewSummary->setChecked(false);
    switch (window) {
    case PrintWindow::Browser:
        // The current topic takes the first place, all topics the second.
        m_opt[1]->setText(t(text::CurrentTopic));
        m_opt[0]->hide();
        // In this mode onReportChosen() returns at once, so the options stay disabled whichever
        // choice is made.
        m_mode = PrintMode::Browser;
        break;
    case PrintWindow::ResultWindow:
        m_mode = PrintMode::Views;
        break;
    case PrintWindow::FeatureWindow:
        m_opt[1]->setText(t(text::FeatureCurrentView));
        m_opt[0]->hide();
        // With the first and third choices hidden, the current view is all that can be printed
        // from here.
        m_opt[2]->hide();
        m_mode = PrintMode::Views;
        break;
    }
}

void PrintDialog::onReportChosen(int index)
{
    Routine r(TraceLevel::Events, kModule, "opt_Click");
    r.run([&] {
        if (m_mode != PrintMode::Views)
            return;
        const bool fullReport = index == 2;
        m_fraOptions->setEnabled(fullReport);
        m_chkParameterSummary->setEnabled(fullReport);
        m_lblInclude->setEnabled(fullReport);
        // Clears a tick left from the full report; printTo() passes the box's state on whatever
        // the choice is.
        if (!fullReport)
            m_chkParameterSummary->setChecked(false);
    });
}

PrintChoice PrintDialog::choice() const
{
    if (m_opt[0]->isChecked())
        return PrintChoice::ExecutiveSummary;
    if (m_opt[1]->isChecked())
        return PrintChoice::CurrentView;
    return PrintChoice::FullReport;
}

void PrintDialog::showStatus(const QString &text)
{
    m_lblStatus->setText(text);
    // Paints at once. The report runs inside a click handler, so an ordinary update would wait
    // until events are processed.
    m_lblStatus->repaint();
}

void PrintDialog::showProgress(int percent)
{
    m_pnlStatus->setValue(percent);
    m_pnlStatus->repaint();
}

// The flag also changes what Cancel does: stop the report instead of closing the dialog. Cancel is
// not in the list below, as it must stay usable during a job.
void PrintDialog::setPrintingControls(bool printing)
{
    m_printing = printing;
    // The printer's set-up may not change under a running report.
    for (QPushButton *button : {m_cmdPrint, m_cmdPdf, m_cmdSetup})
        button->setEnabled(!printing);
}

void PrintDialog::printTo(const std::function<Job()> &open)
{
    Routine r(TraceLevel::Print, kModule, "cmdPrint_Click");
    r.setErrorText(printerErrorText());
    const bool ran = r.run([&] {
        // The customer question is asked just for a full report on views. Declining it returns
        // before anything is opened, and the dialog stays up.
        if (m_mode == PrintMode::Views && choice() == PrintChoice::FullReport &&
            !m_services.askForCustomerInfo())
            return;
        // Locked before the device is opened, so that a second job cannot be started while the
        // opener is still busy, for example with a file dialog.
        setPrintingControls(true);
        const Job job = open();
        // An opener returns no device when there is nothing to print to, such as after a cancelled
        // file choice. The buttons are then released for another try.
        if (!job.device) {
            setPrintingControls(false);
            return;
        }
        PrintReports::Hooks hooks;
        hooks.status = [this](const QString &text) { showStatus(text); };
        hooks.processEvents = m_services.processEvents;
        hooks.abortRequested = [this] { return m_abortRequested; };
        PrintReports reports(*job.device, m_context, m_sheet, hooks);
        m_reports = &reports;
        // The reports object lives on this function's stack. The guard is declared after it and so
        // runs before it is destroyed, also when an exception passes through, and Cancel never
        // finds a dangling pointer.
        struct Clear {
            PrintReports *&reports;
            ~Clear() { reports = nullptr; }
        } clear{m_reports};
        const PrintReports::Outcome outcome =
            reports.print(m_mode, choice(), m_chkParameterSummary->isChecked());
        // A job that could not start leaves the dialog for another choice.
        setPrintingControls(false);
        if (outcome == PrintReports::Outcome::NotStarted)
            return;
        // Delivery and its messages come before accept(), so the dialog is still open while the
        // user reads them.
        finishJob(job, outcome);
        accept();
    });
    // After an unexpected error the dialog stays open, and Cancel closes it.
    if (!ran)
        m_printing = false;
}

void PrintDialog::finishJob(const Job &job, PrintReports::Outcome outcome)
{
    // Pages held back by a device are put in place only after a complete job; a cancelled one
    // skips deliver().
    if (outcome == PrintReports::Outcome::Printed) {
        if (const int error = job.device->deliver(); error && !job.file.isEmpty()) {
            // Only a file that was there before the job can have been left as it was.
            const int32_t message = job.fileExisted ? text::FileNotWritten : text::NewFileNotWritten;
            MsgBoxExclaim(sPrint(t(message), {job.file, fileProblemText(error)}));
        }
    } else if (outcome == PrintReports::Outcome::Cancelled && !job.file.isEmpty()) {
        msg::show(sPrint(t(text::NothingWritten), {job.file}), msg::Icon::Information);
    }
}

void PrintDialog::onPrintClicked()
{
    // The empty file name marks a printer job, for which finishJob() shows no file messages.
    // Without an opener the device is null and printTo() gives up quietly.
    printTo([this] { return Job{m_services.openPrinter ? m_services.openPrinter() : nullptr, {}, false}; });
}

void PrintDialog::onPdfClicked()
{
    // The file is asked for after the customer question, as the printer is opened.
    printTo([this]() -> Job {
        const std::optional<QString> path = m_services.choosePdfFile();
        if (!path || path->isEmpty() || !m_services.openPdf)
            return {};
        // Has to be noted before the job writes anything; afterwards the file exists either way
        // and finishJob() could not choose its message.
        const bool existed = QFileInfo::exists(*path);
        QString problem;
        // Checked before the report is built, so that a bad path is reported now and not after all
        // the pages have been made.
        if (!PdfPrintDevice::canWrite(*path, &problem)) {
            MsgBoxExclaim(sPrint(QString::fromLatin1(kPdfUnwritable), {*path, problem}));
            return {};
        }
        return Job{m_services.openPdf(*path), *path, existed};
    });
}

void PrintDialog::onCancelClicked()
{
    Routine r(TraceLevel::Print, kModule, "cmdCancel_Click");
    r.run([&] {
        if (m_printing) {
            showStatus(t(text::Aborting));
            // Null while the device is still being opened. The flag set below covers that case,
            // since the report reads it through its abortRequested hook.
            if (m_reports)
                m_reports->cancel();
            m_abortRequested = true;
            return;
        }
        // Calls the base class directly: this class's reject() leads back here and would recurse
        // without end.
        QDialog::reject();
    });
}

// Qt calls this for the Escape key and for closing the window, so both behave like the Cancel
// button and cannot close the dialog under a running report.
void PrintDialog::reject()
{
    onCancelClicked();
}

void PrintDialog::onSetupClicked()
{
    m_services.printerSetup();
}
