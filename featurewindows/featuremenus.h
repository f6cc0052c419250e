#pragma once

// The menu bar of the feature window: File, Edit, View (one item per view,
// then table or graph), Options, Window and Help. Each item carries its
// command number and help context; its status-line text is its tag.

#include "features/featuredata.h"

#include "views/viewwindowhost.h"

#include <QList>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QWidget;

class FeatureMenus
{
public:
    using Menu = ViewMenu;
    using Handler = std::function<void(Menu menu, int16_t index)>;

    // The menus are children of owner and live as long as it does.
    FeatureMenus(QWidget *owner, Handler handler);

    QList<QMenu *> menus() const { return m_menus; }
    QMenu *menu(Menu which) const { return m_menus.value(int(which)); }
    // The item of a menu by command number; nullptr when it has none.
    QAction *item(Menu which, int16_t index) const;

    // The View menu's items 1 to views.size(): made where missing, captioned with
    // each view's menu caption, visible and unchecked, with the status text
    // "Change to the <caption> view"; items of views past the list are hidden.
    void prepareViewItems(const std::vector<FeatureView> &views);
    QAction *viewItem(int view) const;

private:
    QAction *addViewItem(int16_t index);

    Handler m_handler;
    QList<QMenu *> m_menus;
};
