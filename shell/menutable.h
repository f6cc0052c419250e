#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// A menu as a table: its caption, status text and help context by string id, and
// its items by command number. Separators are items whose caption is "-".
struct MenuItemDefinition {
    int16_t index;
    int32_t captionId;
    int32_t statusId = 0;
    int16_t helpContext = 0;
    std::vector<MenuItemDefinition> submenu = {};
};

struct MenuDefinition {
    const char *name; // "mnuFile": the menu's object name; its items are "mnuFileItem(i)"
    int32_t captionId;
    int32_t statusId;
    int16_t helpContext;
    std::vector<MenuItemDefinition> items;
};

// Builds the menu with its captions from the support library and each item's
// status text as its tag; choosing an item calls handler with its index.
QMenu *buildMenu(QWidget *parent, const MenuDefinition &menuTable, std::function<void(int16_t)> handler);
// The item of a menu (or of one of its submenus) with that index.
QAction *menuItem(const QMenu *menu, int16_t index);

// The launcher's menus and the frame's own (whose items run nothing).
const std::vector<MenuDefinition> &launcherMenus();
const std::vector<MenuDefinition> &frameMenus();
