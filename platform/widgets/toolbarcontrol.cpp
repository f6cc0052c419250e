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

void ToolbarControl::setPictures(const QList<QIcon> &cells)
{
    clear(); // the actions own their widgets
    m_buttons.clear();
    for (int i = 0; i < cells.size(); ++i) {
        Button b;
        b.separator = addSeparator();
        b.separator->setVisible(false);
        b.widget = new QToolButton(this);
        b.widget->setIcon(cells.at(i));
        b.widget->setAutoRaise(true);
        b.widget->setObjectName(QStringLiteral("toolbarButton%1").arg(i));
        addWidget(b.widget);
        connect(b.widget, &QToolButton::clicked, this, [this, i] { clickButton(i); });
        m_buttons.append(b);
    }
    Q_EMIT buttonsMade();
}

QToolButton *ToolbarControl::button(int index) const
{
    return valid(index) ? m_buttons.at(index).widget : nullptr;
}

void ToolbarControl::setButtonStyle(int index, ButtonStyle style)
{
    if (!valid(index))
        return;
    Button &b = m_buttons[index];
    b.style = style;
    b.widget->setCheckable(style == ButtonStyle::Group);
    b.widget->setChecked(style == ButtonStyle::Group && b.down);
}

ToolbarControl::ButtonStyle ToolbarControl::buttonStyle(int index) const
{
    return valid(index) ? m_buttons.at(index).style : ButtonStyle::Push;
}

void ToolbarControl::setButtonEnabled(int index, bool enabled)
{
    if (valid(index))
        m_buttons[index].widget->setEnabled(enabled);
}

bool ToolbarControl::isButtonEnabled(int index) const
{
    return valid(index) && m_buttons.at(index).widget->isEnabled();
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
    updateSeparators();
}

int ToolbarControl::buttonGroup(int index) const
{
    return valid(index) ? m_buttons.at(index).group : 0;
}

void ToolbarControl::setButtonDown(int index, bool down)
{
    if (!valid(index))
        return;
    Button &b = m_buttons[index];
    b.down = down;
    if (b.style == ButtonStyle::Group) {
        b.widget->setChecked(down);
        if (down)
            releaseOthersInGroup(index);
    }
}

bool ToolbarControl::isButtonDown(int index) const
{
    return valid(index) && m_buttons.at(index).down;
}

void ToolbarControl::clickButton(int index)
{
    if (!valid(index) || !m_buttons.at(index).widget->isEnabled())
        return;
    int state = 0;
    if (m_buttons.at(index).style == ButtonStyle::Group) {
        const bool down = !m_buttons.at(index).down;
        setButtonDown(index, down);
        state = down ? 1 : 0;
    }
    Q_EMIT buttonClick(index, state);
}

void ToolbarControl::updateSeparators()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i].separator->setVisible(i > 0 && m_buttons.at(i).group != m_buttons.at(i - 1).group);
}

void ToolbarControl::releaseOthersInGroup(int index)
{
    const int group = m_buttons.at(index).group;
    for (int i = 0; i < m_buttons.size(); ++i) {
        Button &other = m_buttons[i];
        if (i != index && other.style == ButtonStyle::Group && other.group == group && other.down) {
            other.down = false;
            other.widget->setChecked(false);
        }
    }
}
