#pragma once

// What the result window needs of the program around it: the shell's command
// handlers its menus and keys call, the frame's toolbar and status panel, the
// save prompt, and the few program-wide values it reads or sets. The program
// implements it over the shell; tests give a recording fake.

#include <QString>

#include <cstdint>

class ToolbarControl;

class ResultWindowHost
{
public:
    virtual ~ResultWindowHost() = default;

    // The shell's menu handlers, by the command number of the item.
    virtual void fileCommand(int16_t index) = 0;
    virtual void editCommand(int16_t index) = 0;
    virtual void viewCommand(int16_t index) = 0; // mnuViewItemHandler
    virtual void optionsCommand(int16_t index) = 0;
    virtual void windowCommand(int16_t index) = 0;
    virtual void helpCommand(int16_t index) = 0;
    // The one road to another view: the set's tabs and button, then the redisplay
    // (mnuMultipleViewItemHandler).
    virtual void showView(int16_t view) = 0;

    // The frame's toolbar, and loading the result window's strip of 15 buttons into it.
    virtual ToolbarControl *toolbar() = 0;
    virtual void loadResultToolbarStrip() = 0;
    // The status bar's file-name panel.
    virtual void setFileNamePanel(const QString &text) = 0;

    // The save prompt of an analysis that is about to close: false keeps it (the
    // user cancelled, or a save was wanted and did not complete).
    virtual bool mayDiscardAnalysis() = 0;
    virtual void clearDirty() = 0;

    // Program-wide values.
    virtual bool untitledAnalysis() const = 0;
    virtual QString displayName() const = 0; // the analysis's name, "New analysis" while untitled
    virtual int16_t displayMode() const = 0; // 1 table, 2 graph, 3 both
    virtual bool fixedFirstColumn() const = 0;
    virtual bool saveLayout() const = 0;
    virtual int16_t language() const = 0;
    virtual void setResultWindowOpen(bool open) = 0;
    virtual void setCurrentActionToResults() = 0;
    // The analysis closes with its window: no current file any more.
    virtual void analysisClosed() = 0;
};
