#pragma once

// What the result window needs of the program around it beyond any view
// window's host: the one road to another view, the unseen-sets question's
// values and the program-wide values only it reads or sets.

#include "views/viewwindowhost.h"

class ResultWindowHost : public ViewWindowHost
{
public:
    // The one road to another view: the set's tabs and button, then the redisplay
    // (mnuMultipleViewItemHandler).
    virtual void showView(int16_t view) = 0;

    virtual bool untitledAnalysis() const = 0;
    virtual int16_t displayMode() const = 0; // 1 table, 2 graph, 3 both
    virtual void setResultWindowOpen(bool open) = 0;
    virtual void setCurrentActionToResults() = 0;
};
