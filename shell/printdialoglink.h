#pragma once

// The print dialog joined to the shell: the showPrintDialog hook, which sets the
// dialog up for the active window and shows it modally, with the analysis, the
// open result, feature-benefit and browser windows, the printer that Print Setup
// configures and a PDF file chosen through the file dialogs behind it.

#include "print/printdialog.h"
#include "print/printreports.h"
#include "shell/analysiswindows.h"
#include "views/modalrunner.h"

#include <QString>

class BrowserLink;
class ResultWindowLink;
class Shell;
struct Session;

class PrintDialogLink
{
public:
    PrintDialogLink(Session &session, Shell &shell, ResultWindowLink &results, BrowserLink &browser,
                    ModalRunner runModal = execModal());

    void install(AnalysisWindows &windows);
    // The print dialog set up for the window that asked, shown modally.
    void showPrintDialog(AnalysisWindows &windows, PrintTarget target, int helpContext);

    // Where the PDF file dialog starts: beside the analysis, named after it.
    static QString pdfStartFile(const QString &commonFile, bool untitled);

private:
    PrintReportContext reportContext(AnalysisWindows &windows) const;
    PrintDialog::Services dialogServices() const;

    Session &m_session;
    Shell &m_shell;
    ResultWindowLink &m_results;
    BrowserLink &m_browser;
    ModalRunner m_runModal;
};
