/*
 * Connects the print dialog to the running program. install() sets the hook through which a window
 * asks for printing; showPrintDialog() then gathers the report data and the dialog's services,
 * chooses a parent and runs the dialog modally. Data that can change is passed as callbacks which
 * look up the window, file commands or file dialogs when called, each with a fallback for when
 * they do not exist. The feature and browser sources live on the stack of showPrintDialog(), so
 * they last only as long as that call.
 */
#include "shell/printdialoglink.h"

#include "browser/browserlauncher.h"
#include "browser/browserwindow.h"
#include "print/browserfilessource.h"
#include "print/featurereportsource.h"
#include "print/pdfprintdevice.h"
#include "print/printdialog.h"
#include "print/printerprintdevice.h"
#include "print/qtprintdevice.h"
#include "shell/analysiswindows.h"
#include "shell/browserlink.h"
#include "shell/commandnumbers.h"
#include "shell/filecommands.h"
#include "shell/filedialogs.h"
#include "shell/framewindow.h"
#include "shell/resultwindowlink.h"
#include "shell/session.h"
#include "shell/shell.h"
#include "views/resultviews.h"
#include "views/resultwindow.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The PDF file dialog's filter: the program's own, as the PDF path is its own addition.
constexpr auto kPdfFilter = "PDF Files|*.pdf";
constexpr auto kPdfExt = "pdf";

PrintWindow printWindowOf(PrintTarget target)
{
    // No default case, so that compilers can warn when a new target is not handled. ResultWindow
    // breaks out to the final return, which also serves any value outside the enumeration.
    switch (target) {
    case PrintTarget::Browser:
        return PrintWindow::Browser;
    case PrintTarget::FeatureWindow:
        return PrintWindow::FeatureWindow;
    case PrintTarget::ResultWindow:
        break;
    }
    return PrintWindow::ResultWindow;
}

// The open browser window's tree items up to the first empty one.
int browserTopicCount(const BrowserWindow *window)
{
    // Callers pass the launcher's window unchecked, so a closed browser arrives here as null and
    // counts as no topics.
    if (!window)
        return 0;
    int count = 0;
    for (const BrowserTopic &topic : window->topics()) {
        // Items after a gap do not count: captions "A", "B", "", "C" give 2.
        if (topic.Caption.isEmpty())
            break;
        ++count;
    }
    return count;
}

} // namespace

PrintDialogLink::PrintDialogLink(Session &session, Shell &shell, ResultWindowLink &results,
                                 BrowserLink &browser, ModalRunner runModal)
    : m_session(session), m_shell(shell), m_results(results), m_browser(browser),
      m_runModal(std::move(runModal))
{
}

void PrintDialogLink::install(AnalysisWindows &windows)
{
    // The hook keeps this link and the windows object by reference, so both must outlive it. A
    // copy of the windows object would still print from the original.
    windows.showPrintDialog = [this, &windows](PrintTarget target, int helpContext) {
        showPrintDialog(windows, target, helpContext);
    };
}

QString PrintDialogLink::pdfStartFile(const QString &commonFile, bool untitled)
{
    // Without a name to build on, the dialog starts with a bare pattern and no folder.
    if (commonFile.isEmpty() || untitled)
        return QStringLiteral("*.pdf");
    // The analysis's whole name, versions such as "Corvane.v1" included, without
    // the extension of an analysis file.
    QString stem = commonFile;
    // Only these two endings are cut, in any letter case. "Corvane.v1.qjl" gives "Corvane.v1.pdf",
    // and a plain "Corvane.v1" gives the same; QFileInfo's base name would lose the "v1" of the
    // latter.
    for (const QLatin1StringView ext : {QLatin1StringView(".QJL"), QLatin1StringView(".QVB")}) {
        if (stem.endsWith(ext, Qt::CaseInsensitive))
            stem.chop(ext.size());
    }
    return QFileInfo(stem).absoluteFilePath() + QStringLiteral(".pdf");
}

PrintReportContext PrintDialogLink::reportContext(AnalysisWindows &windows) const
{
    PrintReportContext context{m_session.roi, m_session.intl};
    context.texts = &m_results.texts();
    context.reportTitle = m_session.program.reportTitle;
    context.disclaimer = m_session.program.disclaimer;
    context.settingsFile = m_session.program.iniFile;
    context.featureAnalysis = m_session.currentAction == cmd::action::FeatureBenefit;
    // Asked for at the time of use, not stored now. With no result window open the answer is view
    // 1.
    context.currentView = [&windows] {
        ResultViewControl *view = windows.resultView();
        return view ? view->currentView() : 1;
    };
    context.presentationText = [this] {
        ResultWindow *window = m_results.views().window();
        return window ? window->presentationText() : QString();
    };
    return context;
}

PrintDialog::Services PrintDialogLink::dialogServices() const
{
    PrintDialog::Services services;
    services.askForCustomerInfo = [this] {
        // Without file commands there is nobody to ask, and the answer is true, the same as when
        // the question succeeds.
        FileCommands *files = m_shell.files();
        return !files || files->AskforCustomerInfo();
    };
    services.printerSetup = [this] {
        if (FileCommands *files = m_shell.files())
            files->mnuFileItemHandler(cmd::file::PrintSetup);
    };
    // An empty optional means that no file was chosen because there is no dialog to choose it
    // with. The start name is worked out anew at each call from the current analysis file.
    services.choosePdfFile = [this]() -> std::optional<QString> {
        FileDialogs *dialogs = m_shell.fileDialogs();
        if (!dialogs)
            return std::nullopt;
        return dialogs->saveFile({pdfStartFile(m_session.file.commonFile, m_session.file.untitled),
                                  QString::fromLatin1(kPdfFilter), QString::fromLatin1(kPdfExt)});
    };
    // Each job on a printer of its own, made from the choices Print Setup kept.
    services.openPrinter = [this]() -> std::shared_ptr<PrintDevice> {
        // The printer needs the kept settings, so without the file dialogs there is no device and
        // callers get null. The PDF device below falls back to default settings instead.
        FileDialogs *dialogs = m_shell.fileDialogs();
        if (!dialogs)
            return nullptr;
        return std::make_shared<PrinterPrintDevice>(dialogs->printerSettings());
    };
    // On the paper and in the orientation Print Setup kept, as on the printer.
    services.openPdf = [this](const QString &path) -> std::shared_ptr<PrintDevice> {
        FileDialogs *dialogs = m_shell.fileDialogs();
        return std::make_shared<PdfPrintDevice>(path, m_session.program.reportTitle,
                                                dialogs ? dialogs->printerSettings() : PrinterSettings{});
    };
    return services;
}

void PrintDialogLink::showPrintDialog(AnalysisWindows &windows, PrintTarget target, int helpContext)
{
    PrintReportContext context = reportContext(windows);
    FeatureSummaryPrint feature(m_session.features, m_session.intl, [&windows] {
        FeatureViewControl *view = windows.featureView();
        return view ? view->gallery() : 0;
    });
    // The context holds plain pointers to this source and the browser one. Both are declared
    // before the dialog and so destroyed after it; keep that order.
    context.feature = &feature;
    // The launcher is captured rather than its window, which may be null; the callbacks check for
    // the window at each call and otherwise give topic 0, a count of 0 and an empty title.
    BrowserLauncher &launcher = m_browser.launcher();
    BrowserFilesReportSource browser(
        m_session.browser,
        {[&launcher] { return launcher.window() ? launcher.window()->currentTopic() : 0; },
         [&launcher] { return browserTopicCount(launcher.window()); },
         [&launcher] { return launcher.window() ? launcher.window()->windowTitle() : QString(); }});
    context.browser = &browser;

    // Above the browser's modal window when it asked for printing.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = m_shell.frame();
    PrintDialog dialog(context, dialogServices(), parent);
    // The set-up must come before the modal run, which does not return control here until the
    // dialog is done.
    dialog.setUp(printWindowOf(target), helpContext);
    m_runModal(dialog);
}
