#pragma once

// What the feature window and the feature analysis need of the program around
// them: the shell's command handlers that the window's menus call, the frame's
// toolbar and status panel, the new-or-open dialog, the save prompt and the
// program-wide values they read or set. The program implements it over the
// shell; tests give a recording fake.

#include <QString>

#include <cstdint>

class QWidget;
class ToolbarControl;

class FeatureWindowHost
{
public:
    virtual ~FeatureWindowHost() = default;

    // The shell's menu handlers, by the command number of the item.
    virtual void fileCommand(int16_t index) = 0;
    virtual void editCommand(int16_t index) = 0;
    virtual void viewCommand(int16_t index) = 0; // mnuViewItemHandler
    virtual void optionsCommand(int16_t index) = 0;
    virtual void windowCommand(int16_t index) = 0;
    virtual void helpCommand(int16_t index) = 0;

    // The frame's toolbar, and loading the feature window's strip of ten buttons into it.
    virtual ToolbarControl *toolbar() = 0;
    virtual void loadFeatureToolbarStrip() = 0;
    // The status bar's file-name panel.
    virtual QString fileNamePanel() const = 0;
    virtual void setFileNamePanel(const QString &text) = 0;
    // The frame, over which the dialogs centre.
    virtual QWidget *frameWindow() = 0;

    // The save prompt of an analysis about to close: false keeps it (the user
    // cancelled, or a save was wanted and did not complete).
    virtual bool mayDiscardAnalysis() = 0;
    virtual void setDirty() = 0;
    virtual void clearDirty() = 0;

    // The new-or-open dialog (it sets the dialog flag) and the user's choice.
    virtual void showNewOrOpen() = 0;
    virtual bool openExisting() const = 0;
    virtual void repaintLauncher() = 0;

    // Program-wide values.
    virtual QString displayName() const = 0;
    virtual bool fixedColumns() const = 0; // gbUseFixedColInTGrid
    virtual bool saveLayout() const = 0;
    virtual int16_t language() const = 0;
    virtual int16_t currentAction() const = 0;
    virtual void setCurrentAction(int16_t action) = 0;
    virtual void setFeatureWindowOpen(bool open) = 0;
    // The analysis closes with the window: no current file, an empty panel.
    virtual void analysisClosed() = 0;
    // A new analysis that was given up (its product-name dialog cancelled): no
    // file, no display name, not untitled either, an empty panel.
    virtual void analysisAbandoned() = 0;
};
