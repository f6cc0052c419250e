#pragma once

// The result window as the rest of the program reaches it: at most one window,
// opened or brought forward after New or Open, redrawn after every model run,
// and its presentation text shown on its own.

#include "views/modalrunner.h"
#include "views/viewcontext.h"
#include "views/viewnavigator.h"

#include <QPointer>

#include <functional>

class ResultWindow;
class ResultWindowHost;
class ViewTexts;

class ResultViews
{
public:
    // How the window lives in the frame.
    struct Frame {
        // Makes the window (the program's own kind of it); the default is a plain ResultWindow.
        std::function<ResultWindow *(ResultWindowHost &, const ViewContext &, const ViewTexts &)> create;
        // Puts a new window into the frame and shows it, or brings it forward.
        std::function<void(ResultWindow &)> show = [](ResultWindow &) {};
        // Closes the window together with whatever holds it in the frame (the
        // window may still refuse); the default closes the window alone.
        std::function<void(ResultWindow &)> close;
        // Whether the frame's active child is the result window.
        std::function<bool()> resultWindowActive = [] { return true; };
        // The parent the presentation-text window centres on.
        std::function<QWidget *()> frameWindow = [] { return nullptr; };
    };

    ResultViews(ResultWindowHost &host, const ViewContext &context, const ViewTexts &texts,
                std::function<void()> runAllModels, Frame frame, ModalRunner runModal = execModal());
    ~ResultViews();

    // The open window; nullptr when none is open.
    ResultWindow *window() const;
    bool isOpen() const { return window() != nullptr; }

    // Opens the window on the executive summary, running the model first, or
    // brings the open one forward.
    void ShowViewForm();
    // The return-on-investment action after New or Open: the open window gets
    // fresh results first, then the window is opened or shown.
    void showActionWindow();
    // The end of every model run: an open window redraws its current view.
    void modelRunFinished();
    // View item 21: the current view's presentation text in its own window,
    // only while the result window is the frame's active child.
    void DisplayPresentationText();

    // The frame is closing: the window's save prompt (no question about unseen views).
    bool queryCloseForFrame();
    // Closes the window as origin would: it may still refuse.
    void unload(CloseOrigin origin);

private:
    ResultWindowHost &m_host;
    ViewContext m_context;
    const ViewTexts &m_texts;
    std::function<void()> m_runAllModels;
    Frame m_frame;
    ModalRunner m_runModal;
    QPointer<ResultWindow> m_window;
};
