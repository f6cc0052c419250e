/*
 * Turns a View command number into a change of view or of gallery, redisplaying only on a
 * difference, and ignores other numbers.
 */
#include "featurewindows/featurewindowcontrol.h"

#include "views/displaymodebuttons.h"

void featureViewCommand(FeatureViewControl &window, ToolbarControl *toolbar, int16_t index)
{
    if (index >= 1 && index <= 10) {
        if (window.currentView() != index) {
            window.setCurrentView(index);
            window.display();
        }
        return;
    }
    if (index < kFeatureModeButtons.tableCommand || index > kFeatureModeButtons.bothCommand)
        return;
    // With tableCommand 11, index 12 gives gallery 1, the graph.
    const int gallery = index - kFeatureModeButtons.tableCommand;
    if (window.gallery() != gallery) {
        window.setGallery(gallery);
        window.display();
    }
    // Reads the gallery back, since setGallery may have fallen back to the table.
    showDisplayModeOnToolbar(toolbar, kFeatureModeButtons,
                             int16_t(kFeatureModeButtons.tableCommand + window.gallery()));
}
