#pragma once

#include <QString>

class QObject;

// A control's tag: its own data before the first ":" and its tool-tip text after it
// (a "|" in the tip breaks the line). Kept as a property of the control so that
// the tool-tip control and the numeric fields read the same text.
void setControlTag(QObject *control, const QString &tag);
QString controlTag(const QObject *control);

// The tip part of a tag: after its first ":", or the whole tag when it has none.
QString tagTipText(const QString &tag);
