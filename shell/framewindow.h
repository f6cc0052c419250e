#pragma once

#include "shell/commandhandlers.h"
#include "shell/shellframe.h"
#include "shell/timer.h"

#include <QMainWindow>

#include <memory>

class AnalysisSteps;
class LauncherWindow;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class ToolTipControl;
class ToolbarControl;
struct AnalysisWindows;
struct Session;

// The frame window: toolbar, status bar with its clock, the child windows, the
// loading that opens the launcher, and the closing sequence.
class FrameWindow : public QMainWindow, public ShellFrame
{
    Q_OBJECT
public:
    FrameWindow(Session &session, AnalysisSteps &steps, AnalysisWindows &windows, ShellDialogs &dialogs,
                TimerFactory timers);
    ~FrameWindow() override;

    void setHandlers(CommandHandlers handlers) { m_handlers = std::move(handlers); }

    // The frame's loading up to the launcher, then shown; the rest (waiting for
    // the splash screen, the introduction) follows when the splash has gone.
    void loadAndShow();
    // The splash screen has closed: the frame is enabled, and the start goes on
    // from the event loop once the splash screen has gone.
    void splashFinished();

    void UpdateStatusLine(const QString &text);
    QString statusLine() const;
    QString clockText() const;
    QString dirtyPanelText() const;
    QString fileNamePanelText() const;
    void EnableTrace();

    // Another copy was started: come to the front, restored.
    void activateFromSecondCopy();

    LauncherWindow *launcher() const { return m_launcher; }
    QMdiArea *mdiArea() const { return m_mdi; }
    QMdiSubWindow *addChildWindow(QWidget *window);
    ToolTipControl *tips() const { return m_tips; }
    QWidget *statusPanel(const QString &name) const;

    // ShellFrame
    ActiveWindow activeWindow() const override;
    void arrangeChildren(int16_t command) override;
    ToolbarControl *toolbar() override { return m_toolbar; }
    void setTipsEnabled(bool enabled) override;
    void setTipDelay(int milliseconds) override;
    void setFileNamePanel(const QString &text) override;
    void closeActiveChild() override;
    void closeFrame() override { close(); }
    void repaintLauncher() override;
    void setLauncherPanelVisible(bool visible) override;
    void processPendingEvents() override;

Q_SIGNALS:
    // The start-up has finished: the frame is usable.
    void ready();
    // The closing sequence has run: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildStatusBar();
    void buildOwnMenus();
    void showMenus(const QList<QMenu *> &menus);
    // The Window menu's list of the open child windows, made afresh when it opens.
    void listChildWindows(QMenu *menu);
    void childActivated(QMdiSubWindow *sub);
    void finishStart();
    bool queryUnload();
    void unload();
    void ExitApp();
    void tileHorizontally();
    void arrangeIcons();
    void updateClock();

    Session &m_session;
    AnalysisSteps &m_steps;
    AnalysisWindows &m_windows;
    ShellDialogs &m_dialogs;
    CommandHandlers m_handlers;

    QMdiArea *m_mdi;
    ToolbarControl *m_toolbar;
    ToolTipControl *m_tips;
    QLabel *m_statusText = nullptr;
    QLabel *m_fileName = nullptr;
    QLabel *m_dirty = nullptr;
    QLabel *m_clock = nullptr;
    QList<QPushButton *> m_developerButtons;
    QList<QMenu *> m_ownMenus;
    QList<QMenu *> m_watchedMenus;
    LauncherWindow *m_launcher = nullptr;
    std::unique_ptr<Timer> m_clockTimer;
    bool m_waitingForSplash = false;
    bool m_closing = false;
    bool m_closed = false;
};
