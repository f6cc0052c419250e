/*
 * Builds a row of tool buttons from pictures and reports clicks by button index. Each button's
 * record ties together its action, widget, separator and state, and nearly every method starts by
 * checking that the index is valid and the action still exists. An action is either made here or
 * borrowed from a command; borrowed ones are handed back instead of deleted. Clicks run from the
 * widget's press, which notes the earlier state, through the action's trigger to the buttonClick
 * signal.
 */
#include "platform/widgets/toolbarcontrol.h"

#include "platform/widgets/controltag.h"

#include <QAction>
#include <QToolButton>

ToolbarControl::ToolbarControl(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("tbrMDI"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
}

namespace {

// The mark sits on the action itself, so code holding only the action can ask about it through the
// static isClickingButton.
constexpr auto kClickingProperty = "toolbarClicking";

} // namespace

bool ToolbarControl::isClickingButton(const QAction *action)
{
    return action && action->property(kClickingProperty).toBool();
}

void ToolbarControl::setClicking(QAction *action, bool clicking)
{
    if (action)
        action->setProperty(kClickingProperty, clicking);
}

// Ends a button's hold on its action: the toolbar's own action is deleted, a shared one leaves the
// group and gets back its former checkable setting.
void ToolbarControl::releaseAction(Button &b)
{
    // Disconnecting comes first, so the changes below cannot reach the button's handlers. Only
    // connections to the action are kept in wiring; those to the widget end with the widget.
    for (const QMetaObject::Connection &c : std::as_const(b.wiring))
        disconnect(c);
    b.wiring.clear();
    if (!b.action)
        return;
    if (!b.shared) {
        delete b.action;
        return;
    }
    // A shared action may be released in the middle of a click; a mark left on it would make later
    // menu choices look like toolbar clicks.
    setClicking(b.action, false);
    if (QActionGroup *group = b.action->actionGroup())
        group->removeAction(b.action);
    b.action->setCheckable(b.ownCheckable);
}

void ToolbarControl::setPictures(const QList<QIcon> &cells)
{
    clear(); // the toolbar owns the actions' buttons
    for (Button &b : m_buttons)
        releaseAction(b);
    // The groups go after the actions have left them, and the numbers start afresh for the new
    // row.
    qDeleteAll(m_groups);
    m_groups.clear();
    m_keepsButtonDown.clear();
    m_buttons.clear();
    for (int i = 0; i < cells.size(); ++i) {
        Button b;
        // Every button gets a hidden separator in front of it; updateSeparators later only
        // switches visibility.
        b.separator = addSeparator();
        b.separator->setVisible(false);
        b.action = new QAction(cells.at(i), QString(), this);
        addAction(b.action);
        // The record must be in the list before wireButton, which looks it up by index.
        m_buttons.append(b);
        wireButton(i);
    }
    Q_EMIT buttonsMade();
}

// The action must already be in the toolbar, because the widget is the one the toolbar made for
// it. The handlers capture the index and look the record up afresh, as a reference into the list
// could go stale.
void ToolbarControl::wireButton(int i)
{
    Button &b = m_buttons[i];
    b.widget = qobject_cast<QToolButton *>(widgetForAction(b.action));
    b.widget->setAutoRaise(true);
    b.widget->setObjectName(QStringLiteral("toolbarButton%1").arg(i));
    // What the click finds, to tell a button put down from one left down; and,
    // for a shared action, that the click is the toolbar's.
    connect(b.widget, &QToolButton::pressed, this, [this, i] {
        m_buttons[i].downBeforeClick = m_buttons[i].down;
        setClicking(m_buttons[i].action, true);
    });
    connect(b.widget, &QToolButton::released, this, [this, i] { setClicking(m_buttons[i].action, false); });
    // Follows the action only for group buttons: a shared push action may carry a menu check mark
    // that says nothing about the button being down.
    b.wiring.append(connect(b.action, &QAction::toggled, this, [this, i](bool checked) {
        if (m_buttons[i].style == ButtonStyle::Group)
            m_buttons[i].down = checked;
    }));
    // A shared action also fires when its menu item is chosen; without the mark that is not a
    // button click.
    b.wiring.append(connect(b.action, &QAction::triggered, this, [this, i](bool checked) {
        if (!m_buttons[i].shared || isClickingButton(m_buttons[i].action))
            buttonTriggered(i, checked);
    }));
}

void ToolbarControl::shareButtonAction(int index, QAction *action)
{
    if (!valid(index) || !action || m_buttons.at(index).action == action)
        return;
    Button &b = m_buttons[index];
    QAction *previous = b.action;
    action->setIcon(previous->icon());
    action->setIconVisibleInMenu(false);
    // Inserting before the old action keeps the button's place in the row. The old one must
    // survive until here, since releaseAction deletes it if the toolbar made it.
    insertAction(previous, action);
    removeAction(previous);
    releaseAction(b);
    b.action = action;
    b.shared = true;
    // Recorded before setButtonStyle changes it, so releaseAction can restore it.
    b.ownCheckable = action->isCheckable();
    b.down = b.style == ButtonStyle::Group && action->isChecked();
    wireButton(index);
    // The new action has a new widget and no group yet, so style and tip are applied again.
    setButtonStyle(index, b.style);
    setButtonTip(index, b.tip);
    Q_EMIT buttonsMade();
}

QToolButton *ToolbarControl::button(int index) const
{
    return valid(index) ? m_buttons.at(index).widget : nullptr;
}

QAction *ToolbarControl::buttonAction(int index) const
{
    return valid(index) ? m_buttons.at(index).action : nullptr;
}

void ToolbarControl::setButtonStyle(int index, ButtonStyle style)
{
    if (!valid(index))
        return;
    Button &b = m_buttons[index];
    b.style = style;
    if (style == ButtonStyle::Group) {
        // Joining before checking lets the group release its other buttons when this one goes
        // down.
        joinGroup(index);
        b.action->setCheckable(true);
        b.action->setChecked(b.down);
    } else {
        if (QActionGroup *group = b.action->actionGroup())
            group->removeAction(b.action);
        // A shared action on a push button stays checkable if it was so before, which keeps its
        // menu check mark working.
        b.action->setCheckable(b.shared && b.ownCheckable);
    }
}

ToolbarControl::ButtonStyle ToolbarControl::buttonStyle(int index) const
{
    return valid(index) ? m_buttons.at(index).style : ButtonStyle::Push;
}

void ToolbarControl::setButtonEnabled(int index, bool enabled)
{
    if (valid(index))
        m_buttons[index].action->setEnabled(enabled);
}

bool ToolbarControl::isButtonEnabled(int index) const
{
    return valid(index) && m_buttons.at(index).action->isEnabled();
}

void ToolbarControl::setButtonTip(int index, const QString &tip)
{
    if (!valid(index))
        return;
    m_buttons[index].tip = tip;
    setControlTag(m_buttons[index].widget, u':' + tip);
}

QString ToolbarControl::buttonTip(int index) const
{
    return valid(index) ? m_buttons.at(index).tip : QString();
}

void ToolbarControl::setButtonStatusText(int index, const QString &text)
{
    if (valid(index))
        m_buttons[index].statusText = text;
}

QString ToolbarControl::buttonStatusText(int index) const
{
    return valid(index) ? m_buttons.at(index).statusText : QString();
}

void ToolbarControl::setButtonGroup(int index, int group)
{
    if (!valid(index))
        return;
    m_buttons[index].group = group;
    // For a push button the number only decides where separators show.
    if (m_buttons.at(index).style == ButtonStyle::Group)
        joinGroup(index);
    updateSeparators();
}

int ToolbarControl::buttonGroup(int index) const
{
    return valid(index) ? m_buttons.at(index).group : 0;
}

void ToolbarControl::setGroupReleasable(int group, bool releasable)
{
    // Stored inverted, so a group without an entry reads as false, meaning releasable. The setting
    // also waits here for a group not yet created.
    m_keepsButtonDown[group] = !releasable;
    if (QActionGroup *actions = m_groups.value(group))
        actions->setExclusionPolicy(releasable ? QActionGroup::ExclusionPolicy::ExclusiveOptional
                                               : QActionGroup::ExclusionPolicy::Exclusive);
}

void ToolbarControl::setButtonDown(int index, bool down)
{
    if (!valid(index))
        return;
    Button &b = m_buttons[index];
    b.down = down;
    // A group button's action holds it; its group releases the others.
    if (b.style == ButtonStyle::Group)
        b.action->setChecked(down);
}

bool ToolbarControl::isButtonDown(int index) const
{
    return valid(index) && m_buttons.at(index).down;
}

void ToolbarControl::clickButton(int index)
{
    if (!valid(index) || !m_buttons.at(index).action->isEnabled())
        return;
    m_buttons[index].downBeforeClick = m_buttons.at(index).down;
    // A handler of the click may replace the buttons and delete the action; the guarded pointer
    // then turns null and setClicking ignores it.
    QPointer<QAction> action = m_buttons.at(index).action;
    setClicking(action, true);
    action->trigger();
    setClicking(action, false);
}

void ToolbarControl::buttonTriggered(int index, bool checked)
{
    const Button &b = m_buttons.at(index);
    // A group button that was up and is now checked gives 1. One released by the click, one its
    // group kept down, or a push button gives 0.
    const bool putDown = b.style == ButtonStyle::Group && checked && !b.downBeforeClick;
    Q_EMIT buttonClick(index, putDown ? 1 : 0);
}

void ToolbarControl::updateSeparators()
{
    // Compares neighbours only: groups 0, 0, 1, 1, 0 show separators before buttons 2 and 4.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i].separator->setVisible(i > 0 && m_buttons.at(i).group != m_buttons.at(i - 1).group);
}

QActionGroup *ToolbarControl::actionGroup(int group)
{
    // A reference into the map, so the group created below is stored under its number.
    QActionGroup *&actions = m_groups[group];
    if (!actions) {
        actions = new QActionGroup(this);
        actions->setExclusionPolicy(m_keepsButtonDown.value(group)
                                        ? QActionGroup::ExclusionPolicy::Exclusive
                                        : QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    return actions;
}

void ToolbarControl::joinGroup(int index)
{
    QAction *action = m_buttons.at(index).action;
    QActionGroup *wanted = actionGroup(m_buttons.at(index).group);
    // An action belongs to one group at a time, so adding it here takes it out of any earlier one.
    if (action->actionGroup() != wanted)
        wanted->addAction(action);
}
