#pragma once

#include <QString>

#include <cstdint>

class ToolbarControl;

// What the commands need of the frame window and of the shell's own dialogs.
// The frame implements both; tests record the calls.
class ShellFrame
{
public:
    enum class ActiveWindow { None, Launcher, ResultWindow, FeatureWindow, Browser, Other };

    virtual ~ShellFrame() = default;
    // The frame's active child, or the browser when its modal window is up.
    virtual ActiveWindow activeWindow() const = 0;
    // Cascade (1), tile (2) or arrange the icons (3) of the child windows.
    virtual void arrangeChildren(int16_t command) = 0;
    virtual ToolbarControl *toolbar() = 0;
    // The frame's tool tips (toolbar, status bar, menus).
    virtual void setTipsEnabled(bool enabled) = 0;
    virtual void setTipDelay(int milliseconds) = 0;
    // The status bar's file-name panel.
    virtual void setFileNamePanel(const QString &text) = 0;
    virtual void closeActiveChild() = 0;
    virtual void closeFrame() = 0;
    virtual void repaintLauncher() = 0;
    // The launcher's panel of buttons, hidden while File New runs.
    virtual void setLauncherPanelVisible(bool visible) = 0;
    // Lets pending window events run once.
    virtual void processPendingEvents() = 0;
};

class ShellDialogs
{
public:
    virtual ~ShellDialogs() = default;
    // The new-or-open dialog; it sets the dialog flag and the open-existing choice.
    virtual void showNewOrOpen() = 0;
    // The introduction window, when the settings name an introduction text.
    virtual void displayIntroText() = 0;
    virtual void showTraceSettings() = 0;
    virtual void showPreferences() = 0;
    virtual void showAbout() = 0;
    // The print dialog for the active window.
    virtual void printReport() = 0;
};
