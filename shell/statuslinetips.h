#pragma once

// The status line fed by a tip control: the status text of the menu item
// under the pointer, the one-line tip of the control under it, and the
// default text again when the pointer leaves.

#include <functional>

class QObject;
class QString;
class ToolTipControl;

// The connections live as long as context does.
void showTipsOnStatusLine(ToolTipControl &tips, QObject *context,
                          std::function<void(const QString &)> statusLine);
