#pragma once

// The latched pair of toolbar buttons that choose table only or graph only, the
// same in the result window and the feature window. Pressing the latched button
// again returns to table and graph; table and graph has no button of its own, so
// choosing it releases both.

#include "views/viewbuttons.h"

#include <cstdint>
#include <optional>

class ToolbarControl;

struct DisplayModeButtons {
    int tableButton;
    int graphButton;
    int16_t tableCommand; // the View menu's items
    int16_t graphCommand;
    int16_t bothCommand;
};

inline constexpr DisplayModeButtons kResultModeButtons{resultbutton::TableOnly, resultbutton::GraphOnly, 31,
                                                       32, 33};
inline constexpr DisplayModeButtons kFeatureModeButtons{featurebutton::Table, featurebutton::Graph, 11, 12,
                                                        13};

// The View command of a click on one of the pair: the button's own mode when the
// click left it down, table and graph when it released the latched button; none
// for any other button.
std::optional<int16_t> displayModeCommand(const DisplayModeButtons &pair, int button, bool leftDown);

// Shows the chosen mode on the toolbar: its button down (which releases the
// other), or both up for table and graph.
void showDisplayModeOnToolbar(ToolbarControl *toolbar, const DisplayModeButtons &pair, int16_t command);
