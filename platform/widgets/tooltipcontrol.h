#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QMenu;
class QWidget;

// Tool tips and status texts for the controls and menus of one window.
// A watched control's tip is its tag after the first ":" ("|" breaks the line);
// it shows when the pointer has rested on the control for the delay, unless
// the tips are switched off. Entering and leaving controls and moving through
// menus are reported whether tips are on or off, for the status line.
class ToolTipControl : public QObject
{
    Q_OBJECT
public:
    explicit ToolTipControl(QObject *parent = nullptr);

    void watch(QWidget *control);
    // Reports the highlighted item of the menu and its submenus; an item's status
    // text is the tag of its action.
    void watchMenu(QMenu *menu);

    void setTipsEnabled(bool enabled);
    bool tipsEnabled() const { return m_enabled; }
    void setDelay(int milliseconds);
    int delay() const { return m_timer.interval(); }

    // The tip text of a tag: after its first ":", each "|" a line break.
    static QString tipText(const QString &tag);

Q_SIGNALS:
    // The pointer entered a watched control; tag is the control's whole tag.
    void pointerEntered(QWidget *control, const QString &tag);
    void pointerLeft(QWidget *control);
    // itemSelected is false when no item is highlighted (the menu closed).
    void menuSelection(bool itemSelected, const QString &statusText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPendingTip();

    QTimer m_timer;
    QPointer<QWidget> m_pending;
    bool m_enabled = true;
};
