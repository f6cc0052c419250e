#pragma once

// The feature window as the program's commands reach it (nothing while it is
// closed), and what its View commands do to it.

#include "featurewindows/featurewindow.h"
#include "views/viewwindowcontrol.h"

class ToolbarControl;

class FeatureWindowControl : public ViewWindowAdapter<FeatureViewControl, FeatureWindow>
{
public:
    using ViewWindowAdapter::ViewWindowAdapter;

    int gallery() const override { return window() ? window()->gallery() : 0; }
    void setGallery(int gallery) override
    {
        if (window())
            window()->setGallery(int16_t(gallery));
    }
};

// A View command of the feature window: items 1 to 10 show that view, 11 to 13
// choose the gallery, which the toolbar's latched pair then shows (a feature
// view keeps its table whatever was chosen). A redisplay only where something changed.
void featureViewCommand(FeatureViewControl &window, ToolbarControl *toolbar, int16_t index);
