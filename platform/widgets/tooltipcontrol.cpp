/*
 * Turns pointer and menu events of watched widgets into delayed tool tips and status signals.
 * Entering a control emits its tag and may start the timer; leaving it cancels the wait and hides
 * the tip. The control waiting for its tip is held in m_pending between the two.
 */
#include "platform/widgets/tooltipcontrol.h"

#include "platform/widgets/controltag.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

ToolTipControl::ToolTipControl(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &ToolTipControl::showPendingTip);
}

void ToolTipControl::watch(QWidget *control)
{
    if (control)
        control->installEventFilter(this);
}

// Call it once per menu, after its submenus are in place: each call adds connections, and only
// submenus present then are followed.
void ToolTipControl::watchMenu(QMenu *menu)
{
    if (!menu)
        return;
    connect(menu, &QMenu::hovered, this,
            [this](QAction *action) { Q_EMIT menuSelection(true, controlTag(action)); });
    connect(menu, &QMenu::aboutToHide, this, [this] { Q_EMIT menuSelection(false, QString()); });
    for (QAction *action : menu->actions()) {
        if (action->menu())
            watchMenu(action->menu());
    }
}

void ToolTipControl::setTipsEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_timer.stop();
        QToolTip::hideText();
    }
}

void ToolTipControl::setDelay(int milliseconds)
{
    m_timer.setInterval(qMax(0, milliseconds));
}

QString ToolTipControl::tipText(const QString &tag)
{
    QString text = tagTipText(tag);
    text.replace(u'|', u'\n');
    return text;
}

bool ToolTipControl::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::Enter: {
        const QString tag = controlTag(control);
        Q_EMIT pointerEntered(control, tag);
        // The signal above goes out regardless; only the tip depends on the switch and on having
        // text.
        if (m_enabled && !tipText(tag).isEmpty()) {
            m_pending = control;
            // Starting a running timer restarts it, so moving to another control begins the full
            // delay again.
            m_timer.start();
        }
        break;
    }
    case QEvent::Leave:
        // Another control may have become the pending one already, and its wait must go on.
        if (m_pending == control) {
            m_timer.stop();
            m_pending.clear();
        }
        QToolTip::hideText();
        Q_EMIT pointerLeft(control);
        break;
    case QEvent::ToolTip:
        return true; // the platform's own tips would ignore the delay and the switch
    default:
        break;
    }
    // Returning false lets the control handle the event as usual.
    return false;
}

void ToolTipControl::showPendingTip()
{
    // The control may have been destroyed during the delay.
    if (!m_pending || !m_enabled)
        return;
    // The tag is read again here, so a tip changed during the delay shows its new text.
    const QString text = tipText(controlTag(m_pending));
    if (!text.isEmpty())
        QToolTip::showText(QCursor::pos(), text, m_pending);
}
