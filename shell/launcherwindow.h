#pragma once

#include "shell/childwindow.h"
#include "shell/commandhandlers.h"

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class ToolTipControl;
struct Session;

// The launcher: the first child window of the frame, open for the whole run. Its
// four buttons start the program's actions; its menus end in the shell's handlers.
// Closing it by hand minimises it.
class LauncherWindow : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    struct Hooks {
        CommandHandlers commands;
        std::function<void(const QString &)> statusLine = [](const QString &) {};
        std::function<void()> hideToolbar = [] {};
    };

    LauncherWindow(Session &session, Hooks hooks, QWidget *parent = nullptr);

    QList<QMenu *> childMenus() const override { return m_menus; }
    void childActivated() override;

    QMenu *menu(const QString &name) const;
    QToolButton *actionButton(int action) const; // 1 to 4
    QLabel *contactLabel() const { return m_contact; }
    QWidget *buttonPanel() const { return m_panel; }
    ToolTipControl *tips() const { return m_tips; }

    void setTraceItemVisible(bool visible);
    // The frame is closing: the launcher goes without a question.
    void allowClose() { m_closeAllowed = true; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildPanel();
    void applyTipSettings();
    void setContactLine();

    Session &m_session;
    Hooks m_hooks;
    QList<QMenu *> m_menus;
    QList<QToolButton *> m_buttons;
    QWidget *m_panel = nullptr;
    QLabel *m_contact = nullptr;
    ToolTipControl *m_tips;
    bool m_closeAllowed = false;
};
