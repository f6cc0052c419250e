#pragma once

// What the feature window and the feature analysis need of the program around
// them beyond any view window's host: the status panel's text, the frame the
// dialogs centre over, the new-or-open dialog, marking the analysis changed and
// the program-wide values only they read or set.

#include "views/viewwindowhost.h"

class QWidget;

class FeatureWindowHost : public ViewWindowHost
{
public:
    virtual QString fileNamePanel() const = 0;
    // The frame, over which the dialogs centre.
    virtual QWidget *frameWindow() = 0;

    virtual void setDirty() = 0;

    // The new-or-open dialog (it sets the dialog flag) and the user's choice.
    virtual void showNewOrOpen() = 0;
    virtual bool openExisting() const = 0;
    virtual void repaintLauncher() = 0;

    // Program-wide values.
    virtual int16_t currentAction() const = 0;
    virtual void setCurrentAction(int16_t action) = 0;
    virtual void setFeatureWindowOpen(bool open) = 0;
    // A new analysis that was given up (its product-name dialog cancelled): no
    // file, no display name, not untitled either, an empty panel.
    virtual void analysisAbandoned() = 0;
};
