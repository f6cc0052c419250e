/*
 * Translates between the pair of latched mode buttons and the View commands, in both directions:
 * clicks into commands, and a command into button states.
 */
#include "views/displaymodebuttons.h"

#include "platform/widgets/toolbarcontrol.h"

std::optional<int16_t> displayModeCommand(const DisplayModeButtons &pair, int button, bool leftDown)
{
    if (button != pair.tableButton && button != pair.graphButton)
        return std::nullopt;
    // A release of either button means both modes.
    if (!leftDown)
        return pair.bothCommand;
    return button == pair.tableButton ? pair.tableCommand : pair.graphCommand;
}

void showDisplayModeOnToolbar(ToolbarControl *toolbar, const DisplayModeButtons &pair, int16_t command)
{
    if (!toolbar)
        return;
    if (command == pair.tableCommand) {
        toolbar->setButtonDown(pair.tableButton, true);
    } else if (command == pair.graphCommand) {
        toolbar->setButtonDown(pair.graphButton, true);
    } else {
        // Reached for bothCommand and for any other value.
        toolbar->setButtonDown(pair.tableButton, false);
        toolbar->setButtonDown(pair.graphButton, false);
    }
}
