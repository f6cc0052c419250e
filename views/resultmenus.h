#pragma once

// The menu bar of the result window: File, Edit, View (with the three view-set
// submenus), Options, Window and Help. Each item carries its command number; its
// status-line text is its tag.

#include "views/viewwindowhost.h"

#include <QList>
#include <QObject>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QWidget;

class ResultMenus
{
public:
    using Menu = ViewMenu;
    using Handler = std::function<void(Menu menu, int16_t index)>;
    // A view item of a set submenu was chosen (its index is the view number).
    using ViewHandler = std::function<void(int16_t view)>;

    // The menus are children of owner and live as long as it does.
    ResultMenus(QWidget *owner, Handler handler, ViewHandler viewHandler);

    QList<QMenu *> menus() const { return m_menus; }
    QMenu *menu(Menu which) const { return m_menus.value(int(which)); }
    // The item of a menu by command number; nullptr when it has none.
    QAction *item(Menu which, int16_t index) const;
    // The item of view 1..12 in its set submenu, and the three submenu heads.
    QAction *viewItem(int view) const;
    QMenu *setSubmenu(int set) const { return m_setMenus.value(set - 1); }

private:
    void buildViewMenu(QMenu *view, const ViewHandler &viewHandler);

    QList<QMenu *> m_menus;
    QList<QMenu *> m_setMenus;
    QList<QAction *> m_viewItems; // views 1..12
};
