/*
 * Passes a menu item's command number unchanged to the virtual handler of its menu, so each host
 * implements only the six handlers and shares this choice.
 */
#include "views/viewwindowhost.h"

void ViewWindowHost::menuCommand(ViewMenu menu, int16_t index)
{
    switch (menu) {
    case ViewMenu::File:
        fileCommand(index);
        break;
    case ViewMenu::Edit:
        editCommand(index);
        break;
    case ViewMenu::View:
        viewCommand(index);
        break;
    case ViewMenu::Options:
        optionsCommand(index);
        break;
    case ViewMenu::Window:
        windowCommand(index);
        break;
    case ViewMenu::Help:
        helpCommand(index);
        break;
    }
}
