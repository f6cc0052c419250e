/*
 * Turns changes of the busy state into one push or pop on Qt's override cursor stack, undone at
 * destruction.
 */
#include "common/windows/overridecursor.h"

#include <QCursor>
#include <QGuiApplication>

OverrideCursor::~OverrideCursor()
{
    setBusy(false);
}

void OverrideCursor::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}
