/*
 * Turns menu tables into QMenu trees and finds their items again by command number. buildMenu
 * makes the menu itself and hands its items to addMenuItems, which calls itself for each submenu;
 * menuItem walks the finished tree the same way. The two sides meet in the menuIndex property, so
 * an action added by other means cannot be found until setMenuIndex has numbered it.
 */
#include "common/windows/menutable.h"

#include "common/supportlibrary.h"
#include "common/windows/helpbutton.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/toolbarcontrol.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace {

constexpr auto kIndexProperty = "menuIndex";
constexpr auto kHelpProperty = "helpContext";

} // namespace

void setMenuIndex(QAction *action, int16_t index)
{
    action->setProperty(kIndexProperty, index);
}

// One handler serves the whole tree, with the index alone to tell it what was chosen. Submenu
// items keep the top menu's name too: item 12 in a submenu of mnuFile is "mnuFileItem(12)".
void addMenuItems(QMenu *menu, const QString &name, const std::vector<MenuItemDefinition> &items,
                  const std::function<void(int16_t)> &handler, MenuHelpKey helpKey)
{
    for (const MenuItemDefinition &item : items) {
        QAction *action = nullptr;
        if (item.separator) {
            action = menu->addSeparator();
        } else if (!item.submenu.empty()) {
            QMenu *sub = menu->addMenu(DllLoadString(item.captionId));
            if (helpKey == MenuHelpKey::Bound)
                bindMenuHelpKey(sub);
            addMenuItems(sub, name, item.submenu, handler, helpKey);
            // The action that opens the submenu stands for the entry, so the name, index and help
            // context below go onto it.
            action = sub->menuAction();
        } else {
            action = menu->addAction(DllLoadString(item.captionId));
            const int16_t index = item.index;
            // An item shared with a toolbar button leaves the button's clicks to the toolbar.
            if (handler)
                QObject::connect(action, &QAction::triggered, menu, [handler, index, action] {
                    if (!ToolbarControl::isClickingButton(action))
                        handler(index);
                });
        }
        action->setObjectName(QStringLiteral("%1Item(%2)").arg(name).arg(item.index));
        setMenuIndex(action, item.index);
        if (item.separator)
            continue;
        action->setProperty(kHelpProperty, item.helpContext);
        if (item.statusId != 0)
            setControlTag(action, DllLoadString(item.statusId));
    }
}

QMenu *buildMenu(QWidget *parent, const MenuDefinition &menuTable, std::function<void(int16_t)> handler,
                 MenuHelpKey helpKey)
{
    auto *menu = new QMenu(DllLoadString(menuTable.captionId), parent);
    menu->setObjectName(QString::fromLatin1(menuTable.name));
    menu->menuAction()->setProperty(kHelpProperty, menuTable.helpContext);
    setControlTag(menu->menuAction(), DllLoadString(menuTable.statusId));
    addMenuItems(menu, menu->objectName(), menuTable.items, handler, helpKey);
    if (helpKey == MenuHelpKey::Bound)
        bindMenuHelpKey(menu);
    return menu;
}

QAction *menuItem(const QMenu *menu, int16_t index, MenuSearch search)
{
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // An action without the property gives an invalid QVariant, whose toInt() is 0; without
        // isValid() a search for 0 would stop there.
        const QVariant number = action->property(kIndexProperty);
        if (number.isValid() && number.toInt() == index)
            return action;
        // The search goes depth first, so of two items with the same number the first in menu
        // order is found.
        if (search == MenuSearch::WithSubmenus && action->menu()) {
            if (QAction *inner = menuItem(action->menu(), index, search))
                return inner;
        }
    }
    return nullptr;
}
