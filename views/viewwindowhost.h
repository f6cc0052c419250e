#pragma once

// What a tabbed view window (the result window, the feature window) needs of
// the program around it: the shell's handlers of its six menus, the frame's
// toolbar and status panel, the save prompt, and the program-wide values both
// read. Each window's own host adds what only it needs. The program implements
// them over the shell; tests give recording fakes.

#include <QString>

#include <cstdint>

class ToolbarControl;

// The menus of a view window, in the order of its menu bar.
enum class ViewMenu { File, Edit, View, Options, Window, Help };

class ViewWindowHost
{
public:
    virtual ~ViewWindowHost() = default;

    // The shell's menu handlers, by the command number of the item.
    virtual void fileCommand(int16_t index) = 0;
    virtual void editCommand(int16_t index) = 0;
    virtual void viewCommand(int16_t index) = 0; // mnuViewItemHandler
    virtual void optionsCommand(int16_t index) = 0;
    virtual void windowCommand(int16_t index) = 0;
    virtual void helpCommand(int16_t index) = 0;
    // The handler of the menu the item belongs to.
    void menuCommand(ViewMenu menu, int16_t index);

    // The frame's toolbar, and loading the window's own strip of buttons into it.
    virtual ToolbarControl *toolbar() = 0;
    virtual void loadToolbarStrip() = 0;
    // The status bar's file-name panel.
    virtual void setFileNamePanel(const QString &text) = 0;

    // The save prompt of an analysis that is about to close: false keeps it (the
    // user cancelled, or a save was wanted and did not complete).
    virtual bool mayDiscardAnalysis() = 0;
    virtual void clearDirty() = 0;

    // Program-wide values.
    virtual QString displayName() const = 0; // the analysis's name, "New analysis" while untitled
    virtual bool saveLayout() const = 0;
    virtual bool fixedColumns() const = 0; // the grids' first columns stay in place
    virtual int16_t language() const = 0;
    // The analysis closes with its window: no current file, an empty panel.
    virtual void analysisClosed() = 0;
};
