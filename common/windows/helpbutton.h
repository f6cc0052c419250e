#pragma once

#include <functional>

class HelpViewer;
class QMenu;
class QWidget;

// The program's help window, set by the start-up; without one help does nothing.
void setHelpWindow(HelpViewer *viewer);
HelpViewer *helpWindow();

// Shows the topic of a help context, or the contents for 0; a help file that
// cannot be read gives one message naming it and why, and no window.
void HelpButton(int context);

// F1 in the window shows the topic of its help context; or of the context the
// function gives when the key is pressed (a window whose parts have topics of their own).
void bindHelpKey(QWidget *window, int context);
void bindHelpKey(QWidget *window, std::function<int()> context);
// F1 while an item of the menu is highlighted shows the item's help context (the
// action's "helpContext" property; the menu's own when the item has none).
void bindMenuHelpKey(QMenu *menu);
