#pragma once

// Menus as tables, for every menu of every window: a menu's caption, status
// text and help context by string id, and its items by command number. One
// builder makes them all, so that the items of every window carry the same
// names, tags and help contexts.

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

struct MenuItemDefinition {
    int16_t index;
    int32_t captionId;
    int32_t statusId = 0; // 0: no status text
    int16_t helpContext = 0;
    std::vector<MenuItemDefinition> submenu = {};
    bool separator = false;
};

// A separator: it keeps its command number (its place in the table) and nothing else.
inline MenuItemDefinition menuSeparator(int16_t index)
{
    return {index, 0, 0, 0, {}, true};
}

struct MenuDefinition {
    const char *name; // "mnuFile": the menu's object name; its items are "mnuFileItem(i)"
    int32_t captionId;
    int32_t statusId;
    int16_t helpContext;
    std::vector<MenuItemDefinition> items;
};

// Whether F1 in an open menu shows the help of its item (or of the menu).
enum class MenuHelpKey { Bound, None };

// Builds the menu with its captions from the support library and each item's
// status text as its tag; choosing an item calls handler (if any) with its index.
QMenu *buildMenu(QWidget *parent, const MenuDefinition &menuTable, std::function<void(int16_t)> handler,
                 MenuHelpKey helpKey = MenuHelpKey::Bound);
// Adds the items to a menu built so, after those it has; name is the menu's object name.
void addMenuItems(QMenu *menu, const QString &name, const std::vector<MenuItemDefinition> &items,
                  const std::function<void(int16_t)> &handler, MenuHelpKey helpKey = MenuHelpKey::Bound);

// The item of a menu with that command number: among its own items only, or
// in its submenus too. nullptr when it has none.
enum class MenuSearch { OwnItems, WithSubmenus };
QAction *menuItem(const QMenu *menu, int16_t index, MenuSearch search = MenuSearch::WithSubmenus);
// The command number an item carries.
void setMenuIndex(QAction *action, int16_t index);
