#pragma once

#include <cstdint>

class ShellDialogs;
class ShellFrame;
struct AnalysisWindows;
struct Session;

// The Edit, View, Options, Window and Help commands of every child window's
// menus, and the print dialog's set-up for the active window.
class MenuCommands
{
public:
    MenuCommands(Session &session, AnalysisWindows &windows, ShellFrame &frame, ShellDialogs &dialogs);

    void mnuEditItemHandler(int16_t index);
    // By the current action: the result window's or the feature-benefit window's views.
    void mnuViewItemHandler(int16_t index);
    // Switches the result window to the set of the view and shows the view.
    void mnuMultipleViewItemHandler(int16_t view);
    void mnuOptionsItemHandler(int16_t index);
    void mnuWindowItemHandler(int16_t index);
    void mnuHelpItemHandler(int16_t index);
    void PrintReport();

    // The parameter page of a result view (0 for the executive summary).
    static int16_t parmPageForView(int view);

private:
    void roiView(int16_t index);
    void featureView(int16_t index);

    Session &m_session;
    AnalysisWindows &m_windows;
    ShellFrame &m_frame;
    ShellDialogs &m_dialogs;
    // Set while a view-set switch signals the result window, whose redisplay may
    // come back here: a nested call then only updates the tabs.
    bool m_viewSetSwitching = false;
};
