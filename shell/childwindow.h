#pragma once

#include <QList>

class QMenu;

// A child window of the frame with a menu bar of its own: the frame shows the
// active child's menus and tells it when it becomes the active child.
class ChildWindow
{
public:
    virtual ~ChildWindow() = default;
    virtual QList<QMenu *> childMenus() const = 0;
    virtual void childActivated() {}
};
