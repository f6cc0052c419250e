#pragma once

// The result window as the program's commands reach it: nothing while it is closed.

#include "views/resultwindow.h"
#include "views/viewwindowcontrol.h"

class ResultWindowControl : public ViewWindowAdapter<ResultViewControl, ResultWindow>
{
public:
    using ViewWindowAdapter::ViewWindowAdapter;

    void showTabsFrom(int firstTab, const QString &captions) override
    {
        if (window())
            window()->showTabsFrom(firstTab, captions);
    }
    void setDisplayMode(int mode) override
    {
        if (window())
            window()->setDisplayMode(mode);
    }
};
