/*
 * Joins the dialogs to the shell by storing lambdas in AnalysisWindows. They capture this link,
 * which must therefore live as long as the hooks can be called. The contexts are put together at
 * each opening, so a dialog gets the frame and the session state of that moment.
 */
#include "shell/parameterdialogslink.h"

#include "common/windows/intldialog.h"
#include "model/conversion.h"
#include "model/roimodel.h"
#include "params/analysisperioddialog.h"
#include "params/customerdialog.h"
#include "params/parameterpages.h"
#include "params/simplepages.h"
#include "shell/analysiswindows.h"
#include "shell/framewindow.h"
#include "shell/resultwindowlink.h"
#include "shell/session.h"
#include "shell/shell.h"

ParameterDialogsLink::ParameterDialogsLink(Session &session, Shell &shell, RoiModel &model,
                                           ResultWindowLink &results)
    : m_session(session), m_shell(shell), m_model(model), m_results(results)
{
}

PageContext ParameterDialogsLink::pageContext() const
{
    return PageContext{m_session.roi,      m_session.intl,
                       m_session.dialogOK, [this] { m_session.changed.SetDirty(); },
                       m_shell.frame(),    m_session.program.iniFile};
}

bool ParameterDialogsLink::showInternationalDialog()
{
    Session &s = m_session;
    IntlDialogContext context{s.intl, s.dialogOK};
    context.frame = m_shell.frame();
    context.settingsFile = s.program.iniFile;
    context.resultWindowOpen = s.roiViewOpen;
    context.featureWindowOpen = s.fbaViewOpen;
    context.analysisFile = s.file.commonFile;
    context.untitled = s.file.untitled;
    // A snapshot taken at opening; setDirty below acts on the session itself.
    context.dirty = s.changed.IsDirty();
    context.setDirty = [&s] { s.changed.SetDirty(); };
    context.convertMoney = [&s](double fromRate, double toRate) {
        ChangeParmsToExchangeRate(s.roi, fromRate, toRate);
    };
    context.runAllModels = [this] { m_model.RunAllModels(); };
    return ShowIntlDialog(context);
}

void ParameterDialogsLink::install(AnalysisWindows &windows)
{
    // The capture copies the earlier hook before the assignment replaces it; calling the member
    // instead would make the lambda call itself for ever. An earlier hook must already be
    // installed, because calling an empty std::function throws.
    windows.showParameterPage = [this, others = windows.showParameterPage](int page,
                                                                           const QString &viewName) {
        // The flag keeps a second opening from registering the same pages again.
        if (!m_pagesRegistered) {
            registerSimplePages(m_results.pages());
            m_pagesRegistered = true;
        }
        return others(page, viewName);
    };
    windows.showCustomerDialog = [this] { return ShowCustomerDialog(pageContext(), execModal()); };
    windows.showAnalysisPeriodDialog = [this] {
        return ShowAnalysisPeriodDialog(pageContext(), execModal());
    };
    windows.showInternationalDialog = [this] { return showInternationalDialog(); };
}
