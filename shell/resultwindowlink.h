#pragma once

// The result window, its presentation text and the parameter pages joined to the
// shell: the hooks of AnalysisWindows that belong to them, the result window as
// a child of the frame, and the redisplay after every model run.

#include "views/modalrunner.h"

#include <memory>

class ParameterPages;
class ResultViews;
class ResultWindowControl;
class RoiModel;
class Shell;
class ViewTexts;
struct AnalysisWindows;
struct Session;

class ResultWindowLink
{
public:
    // runModal shows the parameter pages and the presentation text.
    ResultWindowLink(Session &session, Shell &shell, RoiModel &model, ModalRunner runModal = execModal());
    ~ResultWindowLink();

    // Fills the hooks; the feature analysis's share of the shared ones
    // (the action window, the closing question) is kept and called.
    void install(AnalysisWindows &windows);

    ResultViews &views() { return *m_views; }
    ViewTexts &texts() { return *m_texts; }
    ParameterPages &pages();

private:
    class Host;

    Session &m_session;
    Shell &m_shell;
    RoiModel &m_model;
    std::unique_ptr<ViewTexts> m_texts;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<ResultWindowControl> m_control;
    std::unique_ptr<ResultViews> m_views;
    std::unique_ptr<ParameterPages> m_pages;
    ModalRunner m_runModal;
    bool m_frameClosing = false;
};
