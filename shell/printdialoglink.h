#pragma once

// The print dialog joined to the shell: the showPrintDialog hook, which sets the
// dialog up for the active window and shows it modally, with the analysis, the
// open result, feature-benefit and browser windows, the printer that Print Setup
// configures and a PDF file chosen through the file dialogs behind it.

#include "views/modalrunner.h"

class BrowserLink;
class ResultWindowLink;
class Shell;
struct AnalysisWindows;
struct Session;

class PrintDialogLink
{
public:
    PrintDialogLink(Session &session, Shell &shell, ResultWindowLink &results, BrowserLink &browser,
                    ModalRunner runModal = execModal());

    void install(AnalysisWindows &windows);

private:
    Session &m_session;
    Shell &m_shell;
    ResultWindowLink &m_results;
    BrowserLink &m_browser;
    ModalRunner m_runModal;
};
