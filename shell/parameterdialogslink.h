#pragma once

// The simple parameter pages, the customer and analysis-period dialogs and the
// international settings dialog joined to the shell: the hooks of
// AnalysisWindows that belong to them.

class ResultWindowLink;
class RoiModel;
class Shell;
struct AnalysisWindows;
struct PageContext;
struct Session;

class ParameterDialogsLink
{
public:
    ParameterDialogsLink(Session &session, Shell &shell, RoiModel &model, ResultWindowLink &results);

    // Fills the dialogs' hooks; the parameter-page hook is chained: the pages of
    // this link join the registry at their first opening, when the frame they
    // centre on exists.
    void install(AnalysisWindows &windows);

private:
    PageContext pageContext() const;
    bool showInternationalDialog();

    Session &m_session;
    Shell &m_shell;
    RoiModel &m_model;
    ResultWindowLink &m_results;
    bool m_pagesRegistered = false;
};
