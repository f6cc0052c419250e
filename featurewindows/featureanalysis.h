#pragma once

// The feature benefit analysis as the shell's commands reach it: the action's
// own start, its step of File New (naming the compared product), closing the
// window before a new analysis, and opening the window as the last step of New
// and Open. At most one feature window exists.

#include "featurewindows/featurecontext.h"
#include "views/modalrunner.h"

#include <QPointer>

#include <functional>

class FeatureWindow;
class FeatureWindowHost;

class FeatureAnalysis
{
public:
    // How the window lives in the frame.
    struct Frame {
        // Makes the window (the program's own kind of it); the default is a plain FeatureWindow.
        std::function<FeatureWindow *(FeatureWindowHost &, const FeatureContext &, const ModalRunner &)>
            create;
        // Puts a new window into the frame and shows it, or brings it forward.
        std::function<void(FeatureWindow &)> show = [](FeatureWindow &) {};
    };

    FeatureAnalysis(FeatureWindowHost &host, FeatureContext context, Frame frame,
                    ModalRunner runModal = execModal());
    ~FeatureAnalysis();

    // The open window; nullptr when none is open.
    FeatureWindow *window() const;
    bool isOpen() const { return window() != nullptr; }

    // Action 3 while no analysis window is open: the new-or-open dialog when no
    // analysis is loaded, else the product's name (once) and the window.
    void ActionItemHandler();
    // File New's step after the defaults: the product-name dialog for action 3.
    void FileItemHandler();
    // Closes the window before a new analysis, keeping the current action.
    void CloseFeatureWindow();
    // The last step of New and Open for action 3: the window when the dialog
    // flag is set, else the analysis is unchanged.
    void ShowActionWindow();
    // Opens the window on the current list, or prepares and shows the open one.
    void ShowFBAForm();

    // Brings the open window to the front.
    void bringToFront();
    // Unloads the window as a refused file does (the current action goes too).
    void unload();
    // The frame is closing: the window's save prompt. False keeps everything.
    bool queryCloseForFrame();

private:
    // Unloads the window, putting the current action back afterwards.
    void unloadKeepingAction();
    // The product-name dialog at its tab 0; true when accepted.
    bool askProductName();

    FeatureWindowHost &m_host;
    FeatureContext m_context;
    Frame m_frame;
    ModalRunner m_runModal;
    QPointer<FeatureWindow> m_window;
};
