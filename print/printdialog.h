#pragma once

// The print dialog frmPrint: the only way to print. It offers the executive
// summary, the current view or the full report for the result window, the
// current view for the feature-benefit window, and the current topic or all
// topics for the browser; prints the chosen report to the printer or to a PDF
// file and closes. The reports themselves are PrintReports.

#include "print/printdevice.h"
#include "print/printreports.h"
#include "print/reportsheet.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The window the dialog is set up for.
enum class PrintWindow { ResultWindow, FeatureWindow, Browser };

class PrintDialog : public QDialog
{
    Q_OBJECT
public:
    struct Services {
        // The customer question before a full report; false keeps the dialog open.
        std::function<bool()> askForCustomerInfo = [] { return true; };
        // The shell's printer set-up (File command 14).
        std::function<void()> printerSetup = [] {};
        // The PDF file to write, asked after the customer question; nullopt
        // when the user cancelled.
        std::function<std::optional<QString>()> choosePdfFile = [] { return std::optional<QString>(); };
        std::function<std::shared_ptr<PrintDevice>()> openPrinter;
        std::function<std::shared_ptr<PrintDevice>(const QString &path)> openPdf;
        // Lets pending window events run while a report prints.
        std::function<void()> processEvents;
    };

    PrintDialog(const PrintReportContext &context, Services services, QWidget *parent = nullptr);
    ~PrintDialog() override;

    // The set-up for the active window before the dialog is shown (PrintReport).
    void setUp(PrintWindow window, int helpContext);

    PrintMode mode() const { return m_mode; }
    int helpContext() const { return m_helpContext; }
    bool printing() const { return m_printing; }
    const ReportSheet &sheet() const { return m_sheet; }

    // The controls, for the tests.
    QRadioButton *option(int index) const { return m_opt[size_t(index)]; }
    QCheckBox *profileSummaryBox() const { return m_chkParameterSummary; }
    QGroupBox *optionsFrame() const { return m_fraOptions; }
    QPushButton *printButton() const { return m_cmdPrint; }
    QPushButton *pdfButton() const { return m_cmdPdf; }
    QPushButton *cancelButton() const { return m_cmdCancel; }
    QPushButton *setupButton() const { return m_cmdSetup; }
    QLabel *statusLabel() const { return m_lblStatus; }
    QProgressBar *progressBar() const { return m_pnlStatus; }

    // Escape and the close button stop a running report instead of closing.
    void reject() override;

private:
    void buildLayout();
    void setUpControls();
    void LocalizeForm();
    void onReportChosen(int index);
    void onPrintClicked();
    void onPdfClicked();
    void onCancelClicked();
    void onSetupClicked();
    // Where a report goes: a device, and the file it writes (none for a printer).
    struct Job {
        std::shared_ptr<PrintDevice> device;
        QString file;
        bool fileExisted = false; // a file of that name was there before the job
    };
    // The customer question, then the device opened, the report printed and
    // its file put in place.
    void printTo(const std::function<Job()> &open);
    // After the report: a file is written only for a report that ran to its end.
    void finishJob(const Job &job, PrintReports::Outcome outcome);
    void setPrintingControls(bool printing);
    PrintChoice choice() const;
    void showStatus(const QString &text);
    void showProgress(int percent);

    const PrintReportContext &m_context;
    Services m_services;
    ReportSheet m_sheet;
    PrintReports *m_reports = nullptr; // while a report runs
    PrintMode m_mode = PrintMode::Views;
    int m_helpContext = 0;
    bool m_printing = false;
    bool m_abortRequested = false;

    QGroupBox *m_fraType = nullptr;
    std::array<QRadioButton *, 3> m_opt{};
    QGroupBox *m_fraOptions = nullptr;
    QLabel *m_lblInclude = nullptr;
    QCheckBox *m_chkParameterSummary = nullptr;
    QCheckBox *m_chkDetailedViewSummary = nullptr;
    QProgressBar *m_pnlStatus = nullptr;
    QLabel *m_lblStatus = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdPdf = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdSetup = nullptr;
};
