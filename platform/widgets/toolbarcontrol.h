#pragma once

#include <QActionGroup>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QToolBar>

class QAction;
class QToolButton;

// The frame window's toolbar: a row of picture buttons, one action per cell of a
// picture strip, each with a style, enabled and down state, a tip and a group. A
// group button (style 1) stays down when clicked and releases the others of its
// group, which a QActionGroup keeps exclusive; clicking it again releases it,
// unless its group is made one that always keeps a button down.
class ToolbarControl : public QToolBar
{
    Q_OBJECT
public:
    enum class ButtonStyle { Push = 0, Group = 1 };

    explicit ToolbarControl(QWidget *parent = nullptr);

    // One button per picture, all push buttons in group 0 without tips.
    void setPictures(const QList<QIcon> &cells);
    int buttonCount() const { return int(m_buttons.size()); }
    QToolButton *button(int index) const;
    QAction *buttonAction(int index) const;
    // Puts a command's own action (a window's menu item) on the button in place
    // of the button's, so that the menu item and the button are one action and
    // their enabled and checked states are one. The button keeps its picture,
    // tip, style and group; the action keeps its enabled and checked state. It
    // goes back to the menu alone at the next setPictures.
    void shareButtonAction(int index, QAction *action);
    // Whether the toolbar is triggering the action: a menu item shared with a
    // button leaves the click to the toolbar's own command.
    static bool isClickingButton(const QAction *action);

    void setButtonStyle(int index, ButtonStyle style);
    ButtonStyle buttonStyle(int index) const;
    void setButtonEnabled(int index, bool enabled);
    bool isButtonEnabled(int index) const;
    // The tip also becomes the button's tag (":" + tip) for the tool-tip control.
    void setButtonTip(int index, const QString &tip);
    QString buttonTip(int index) const;
    void setButtonStatusText(int index, const QString &text);
    QString buttonStatusText(int index) const;
    void setButtonGroup(int index, int group);
    int buttonGroup(int index) const;
    // Whether a second click releases a group button of the group (the default),
    // or the group keeps its button down; until the next setPictures.
    void setGroupReleasable(int group, bool releasable);
    // Putting a group button down releases the other group buttons of its group.
    void setButtonDown(int index, bool down);
    bool isButtonDown(int index) const;

    // The click as the user makes it (tests drive it here too).
    void clickButton(int index);

Q_SIGNALS:
    // state: 1 when the click put the button down, 0 otherwise.
    void buttonClick(int button, int state);
    // A new row of buttons stands (after setPictures), for the tool-tip control.
    void buttonsMade();

private:
    struct Button {
        QPointer<QAction> action;
        QPointer<QToolButton> widget;
        QAction *separator = nullptr; // shown when the button starts a new group
        ButtonStyle style = ButtonStyle::Push;
        int group = 0;
        bool down = false;
        bool downBeforeClick = false;
        QString tip;
        QString statusText;
        bool shared = false;       // the action is a window's, not the toolbar's
        bool ownCheckable = false; // what a shared action was before it joined
        QList<QMetaObject::Connection> wiring;
    };
    // A shared action goes when its window does.
    bool valid(int index) const
    {
        return index >= 0 && index < m_buttons.size() && m_buttons.at(index).action;
    }
    void updateSeparators();
    QActionGroup *actionGroup(int group);
    void joinGroup(int index);
    void buttonTriggered(int index, bool checked);
    // Places the button's widget and connects its action.
    void wireButton(int index);
    void releaseAction(Button &button);
    static void setClicking(QAction *action, bool clicking);

    QList<Button> m_buttons;
    QMap<int, QActionGroup *> m_groups; // the group buttons' groups, by number
    QMap<int, bool> m_keepsButtonDown;
};
