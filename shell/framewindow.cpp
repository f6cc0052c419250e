/*
 * Runs the main window: an area of child windows, a toolbar, a status bar and a menu bar that
 * shows the active child's menus. loadAndShow() resets the session's file state, places the window
 * and opens the launcher; once any splash screen has gone, finishStart() emits ready().
 * closeEvent() asks its questions first, unloads only if the answers allow it, then emits
 * closed(). The session is shared with the other windows: its changed flag drives a status panel,
 * and its preferences shape start and exit. The launcher is made in loadAndShow(), so methods that
 * touch it check for it.
 */
#include "shell/framewindow.h"

#include "common/files.h"
#include "common/messages.h"
#include "common/runflags.h"
#include "common/settingsplace.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "model/defaultsfile.h"
#include "platform/core/filereplace.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/tooltipcontrol.h"
#include "shell/analysissteps.h"
#include "shell/analysiswindows.h"
#include "shell/childtiles.h"
#include "shell/childwindow.h"
#include "shell/commandnumbers.h"
#include "shell/launcherwindow.h"
#include "shell/menutable.h"
#include "shell/preferences.h"
#include "shell/session.h"
#include "shell/statuslinetips.h"
#include "shell/testseam.h"
#include "shell/toolbaricons.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QToolButton>

namespace {

constexpr auto kModule = "frmMDI";
constexpr int kClockInterval = 10000;
// Room for a result view's table, graph and text side by side on a common screen.
constexpr QSize kDefaultSize(1024, 768);

enum TextId : int32_t {
    ReadOnlySettings = 1019,
    Ready = 1064,
    Welcome = 21000,
    StatusBarTip = 30001,
    FileNameTip = 30002,
    ModifiedTip = 30003,
    TimeTip = 30004,
};

// A status-bar panel that reports a double click.
class ClockPanel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> doubleClicked;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (doubleClicked)
            doubleClicked();
        QLabel::mouseDoubleClickEvent(event);
    }
};

// The object name is the key by which statusPanel() finds a panel, so a renamed panel is no longer
// found.
QLabel *panel(QWidget *parent, const char *name, int32_t tipId)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    setControlTag(label, u':' + DllLoadString(tipId));
    return label;
}

} // namespace

FrameWindow::FrameWindow(Session &session, AnalysisSteps &steps, AnalysisWindows &windows,
                         ShellDialogs &dialogs, TimerFactory timers)
    : m_session(session), m_steps(steps), m_windows(windows), m_dialogs(dialogs), m_mdi(new QMdiArea(this)),
      m_toolbar(new ToolbarControl(this)), m_tips(new ToolTipControl(this)),
      m_clockTimer(timers(TimerKind::Repeating))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowIcon(QIcon(toolbaricons::logo(32)));
    setCentralWidget(m_mdi);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(128, 128, 128));
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    m_toolbar->hide();
    // The handlers are read at the click, so they can be set after the frame is built.
    connect(m_toolbar, &ToolbarControl::buttonClick, this,
            [this](int button, int state) { m_handlers.toolbarClick(button, state); });
    // The buttons' tips and status texts come from the frame's tip control.
    connect(m_toolbar, &ToolbarControl::buttonsMade, this, [this] {
        for (int i = 0; i < m_toolbar->buttonCount(); ++i)
            m_tips->watch(m_toolbar->button(i));
    });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &FrameWindow::childActivated);

    showTipsOnStatusLine(*m_tips, this, [this](const QString &text) { UpdateStatusLine(text); });

    buildStatusBar();
    buildOwnMenus();
    // The lambda holds the frame, which is why the destructor takes it out again.
    m_session.changed.setIndicator([this](bool dirty) {
        if (m_dirty)
            m_dirty->setText(dirty ? QStringLiteral("X") : QStringLiteral(" "));
    });
}

FrameWindow::~FrameWindow()
{
    // The children go after this part of the frame: the area's last
    // activation and the tips' last signals must not reach it.
    disconnect(m_mdi, nullptr, this, nullptr);
    disconnect(m_tips, nullptr, this, nullptr);
    disconnect(m_toolbar, nullptr, this, nullptr);
    // The child windows go while the frame they report to is still whole.
    delete m_mdi;
    // Whatever was left of the launcher went with the area, so the pointer must not survive it.
    m_launcher = nullptr;
    // The session outlives the frame, and the indicator would then write to a destroyed label.
    m_session.changed.setIndicator(nullptr);
}

void FrameWindow::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("pnlStatus"));
    bar->setSizeGripEnabled(false);
    m_statusText = panel(bar, "pnlStatusText", StatusBarTip);
    bar->addWidget(m_statusText, 1);
    for (const char *caption : {"V", "1", "2"}) {
        auto *button = new QPushButton(QString::fromLatin1(caption), bar);
        // Compared through QByteArrayView because == on two char pointers would compare addresses.
        // The three buttons become cmdView, cmdTest1 and cmdTest2.
        button->setObjectName(caption == QByteArrayView("V") ? QStringLiteral("cmdView")
                                                             : QStringLiteral("cmdTest%1").arg(caption));
        button->setFixedWidth(24);
        button->hide(); // developer mode only, and without an action
        bar->addPermanentWidget(button);
        m_developerButtons.append(button);
    }
    m_fileName = panel(bar, "pnlFileName", FileNameTip);
    m_fileName->setMinimumWidth(140);
    m_dirty = panel(bar, "pnlStatusDirty", ModifiedTip);
    m_dirty->setMinimumWidth(20);
    m_dirty->setAlignment(Qt::AlignCenter);
    auto *clock = new ClockPanel(bar);
    clock->setObjectName(QStringLiteral("pnlClock"));
    clock->setFrameShape(QFrame::Panel);
    clock->setFrameShadow(QFrame::Sunken);
    clock->setMinimumWidth(70);
    clock->setAlignment(Qt::AlignCenter);
    setControlTag(clock, u':' + DllLoadString(TimeTip));
    clock->doubleClicked = [this] {
        Routine r(TraceLevel::Events, kModule, "pnlClock_DblClick");
        r.run([&] { EnableTrace(); });
    };
    m_clock = clock;
    bar->addPermanentWidget(m_fileName);
    bar->addPermanentWidget(m_dirty);
    bar->addPermanentWidget(m_clock);
    for (QWidget *w : {static_cast<QWidget *>(m_statusText), static_cast<QWidget *>(m_fileName),
                       static_cast<QWidget *>(m_dirty), static_cast<QWidget *>(m_clock)})
        m_tips->watch(w);
}

void FrameWindow::buildOwnMenus()
{
    // Captions and status texts only: no command is bound to the frame's own items.
    for (const MenuDefinition &menuTable : frameMenus()) {
        QMenu *menu = buildMenu(this, menuTable, nullptr);
        m_tips->watchMenu(menu);
        // Entered as already watched, so that showMenus() does not watch them twice. It therefore
        // leaves them without the window list too; they are put up only when the area has no
        // children.
        m_watchedMenus.append(menu);
        m_ownMenus.append(menu);
    }
    // Positions follow the order of frameMenus(): entry 2 must be the menu holding DisplayUnits,
    // entry 0 the one holding Trace. Reordering that table breaks both look-ups.
    if (QAction *units = menuItem(m_ownMenus.value(2), cmd::options::DisplayUnits)) {
        units->setVisible(false);
        units->setEnabled(false);
    }
    if (QAction *trace = menuItem(m_ownMenus.value(0), cmd::file::Trace))
        trace->setVisible(runFlags().traceOn);
    showMenus(m_ownMenus);
}

void FrameWindow::showMenus(const QList<QMenu *> &menus)
{
    QMenuBar *bar = menuBar();
    bar->clear(); // the menus belong to their windows: only their entries go
    for (QMenu *menu : menus) {
        // The same menus can come back at each activation. Watching and connecting happen at first
        // sight only; a second connection would run listChildWindows() twice per opening.
        if (!m_watchedMenus.contains(menu)) {
            m_tips->watchMenu(menu);
            m_watchedMenus.append(menu);
            if (menu->objectName() == u"mnuWindow")
                connect(menu, &QMenu::aboutToShow, this, [this, menu] { listChildWindows(menu); });
        }
        bar->addMenu(menu);
    }
}

// Rebuilds the window list each time the menu opens, so that titles, closed windows and the check
// mark are current. The entries added here carry a property, by which the next opening finds and
// removes them without touching the menu's own commands.
void FrameWindow::listChildWindows(QMenu *menu)
{
    static constexpr auto kListEntry = "childWindowEntry";
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->property(kListEntry).toBool()) {
            // Taken out at once because deleteLater() waits for the event loop, and the menu is
            // about to be shown. The loop runs over a copy of the action list, so removing is
            // allowed.
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    const QList<QMdiSubWindow *> children = m_mdi->subWindowList(QMdiArea::CreationOrder);
    QStringList listed; // for the end-to-end tests
    for (int number = 1; number <= children.size(); ++number)
        listed << QStringLiteral("%1 %2").arg(number).arg(children[number - 1]->windowTitle());
    testseam::event(QStringLiteral("window-list ") + listed.join(u'|'));
    if (children.isEmpty())
        return;
    QAction *separator = menu->addSeparator();
    separator->setProperty(kListEntry, true);
    int number = 1;
    for (QMdiSubWindow *child : children) {
        QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(child->windowTitle()));
        entry->setProperty(kListEntry, true);
        entry->setCheckable(true);
        entry->setChecked(child == m_mdi->currentSubWindow());
        // The child may be gone before its entry is chosen; the QPointer then reads null and
        // nothing happens.
        connect(entry, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            if (child) {
                if (child->isMinimized())
                    child->showNormal();
                m_mdi->setActiveSubWindow(child);
            }
        });
    }
}

void FrameWindow::childActivated(QMdiSubWindow *sub)
{
    // ChildWindow is not a QObject, so a dynamic_cast crosses over from the widget. A child that
    // lacks the interface leaves the menu bar unchanged.
    auto *child = sub ? dynamic_cast<ChildWindow *>(sub->widget()) : nullptr;
    if (!child) {
        // A null activation also leaves the bar alone while children remain; the frame's own menus
        // return only when the last child has gone.
        if (!sub && m_mdi->subWindowList().isEmpty())
            showMenus(m_ownMenus);
        return;
    }
    showMenus(child->childMenus());
    child->childActivated();
}

QMdiSubWindow *FrameWindow::addChildWindow(QWidget *window)
{
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    // A closed child takes its sub-window along; left behind it would stay in
    // the area and the Window menu, empty.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The window needs its object name before it is added: "frmView" gives the sub-window
    // "frmViewFrame".
    sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    sub->setWindowIcon(windowIcon());
    return sub;
}

void FrameWindow::loadAndShow()
{
    {
        Routine r(TraceLevel::Events, kModule, "MDIForm_Load");
        r.run([&] {
            TraceDebug(TraceLevel::Events, kModule, "MDIForm_Load", 1,
                       QStringLiteral("Detail Trace message"));
            setWindowTitle(m_session.program.msgTitle);
            UpdateStatusLine(sPrint(DllLoadString(Welcome), {m_session.program.msgTitle}));
            updateClock();
            m_clockTimer->start(kClockInterval, [this] {
                Routine tick(TraceLevel::Events, kModule, "tmrClock_Timer");
                tick.run([&] { updateClock(); });
            });

            m_session.file.commonFile.clear();
            setFileNamePanel(QString());

            const bool placed =
                m_session.prefs.saveLayout &&
                RecallPosition(this, QString::fromLatin1(prefs::kWindowKey), m_session.program.iniFile);
            if (!placed) {
                // At most nine tenths of the available screen in each direction: with 1280 by 800
                // available the limit is 1152 by 720, so 1024 by 768 becomes 1024 by 720.
                resize(kDefaultSize.boundedTo(screen()->availableSize() * 0.9));
                CenterFormScreen(this);
            }

            setTipsEnabled(m_session.prefs.tipHelp);
            setTipDelay(m_session.prefs.tipDelayMilliseconds());

            m_session.changed.ClearDirty();
            m_session.file.displayName = m_session.untitledName;
            m_session.file.roiDataFile.clear();
            m_session.file.untitled = true;

            if (!m_steps.loadDefaultParameters())
                ReportDefaultsProblem(
                    DefaultsFiles{m_session.program.defaultsFile, m_session.program.localizedDefaultsFile});

            for (QPushButton *button : m_developerButtons)
                button->setVisible(runFlags().developerMode);

            LauncherWindow::Hooks hooks;
            hooks.commands = m_handlers;
            hooks.statusLine = [this](const QString &text) { UpdateStatusLine(text); };
            hooks.hideToolbar = [this] { m_toolbar->hide(); };
            m_launcher = new LauncherWindow(m_session, std::move(hooks));
            QMdiSubWindow *sub = addChildWindow(m_launcher);
            sub->showMaximized();
        });
    }
    show();
    // Called directly so that the launcher's menus are up whatever the area has signalled so far.
    // childActivated() may thus run twice for one child, which showMenus() allows because it
    // clears the bar first.
    if (m_launcher)
        childActivated(m_mdi->currentSubWindow());

    if (!runFlags().developerMode) {
        // The frame is visible but takes no input while the splash screen is up. Either
        // splashFinished() or the line after this test enables it again; developer mode skips the
        // wait altogether.
        setEnabled(false);
        if (m_session.splashUp) {
            m_waitingForSplash = true; // splashFinished() goes on
            return;
        }
        setEnabled(true);
    }
    finishStart();
}

void FrameWindow::splashFinished()
{
    // Without this test, a splash screen that closes when no start is waiting would run
    // finishStart() a second time.
    if (!m_waitingForSplash)
        return;
    m_waitingForSplash = false;
    setEnabled(true);
    // This comes from inside the splash screen's close, while it is still up
    // and on top: the modal introduction would open under it. The start goes
    // on once the close has finished and the splash screen has gone.
    QMetaObject::invokeMethod(this, &FrameWindow::finishStart, Qt::QueuedConnection);
}

void FrameWindow::finishStart()
{
    Routine r(TraceLevel::Events, kModule, "MDIForm_Load");
    r.run([&] {
        if (m_session.prefs.alwaysShowIntro != 0 || prefs::readFirstTime(m_session.program.iniFile))
            m_dialogs.displayIntroText();
    });
    Q_EMIT ready();
}

// An empty text falls back to the Ready text, so clearing a tip restores the resting state. The
// leading space is part of the panel's text and comes back from statusLine().
void FrameWindow::UpdateStatusLine(const QString &text)
{
    Routine r(TraceLevel::Utilities, "MDI", "UpdateStatusLine");
    r.run([&] { m_statusText->setText(u' ' + (text.isEmpty() ? DllLoadString(Ready) : text)); });
}

QString FrameWindow::statusLine() const
{
    return m_statusText->text();
}

QString FrameWindow::clockText() const
{
    return m_clock->text();
}

QString FrameWindow::dirtyPanelText() const
{
    return m_dirty->text();
}

QString FrameWindow::fileNamePanelText() const
{
    return m_fileName->text();
}

QWidget *FrameWindow::statusPanel(const QString &name) const
{
    return statusBar()->findChild<QWidget *>(name);
}

void FrameWindow::updateClock()
{
    // The C locale keeps the format the same for every user: 15:05 shows as "3:05 pm".
    m_clock->setText(QLocale::c().toString(QTime::currentTime(), QStringLiteral("h:mm ap")));
}

// Opens the trace and reveals the Trace item in the frame's own menu, the launcher's and, if it is
// open, the result window's. With tracing already on it does nothing, so the trace is not opened
// twice.
void FrameWindow::EnableTrace()
{
    Routine r(TraceLevel::FileIO, "MDI", "EnableTrace");
    r.run([&] {
        if (runFlags().traceOn)
            return;
        runFlags().traceOn = true;
        TraceOpen(m_session.program.version);
        TraceDebug(TraceLevel::Utilities, "MDI", "EnableTrace", 1, QString());
        if (QAction *trace = menuItem(m_ownMenus.value(0), cmd::file::Trace))
            trace->setVisible(true);
        if (m_launcher)
            m_launcher->setTraceItemVisible(true);
        if (m_session.roiViewOpen)
            m_windows.showResultTraceItem();
    });
}

void FrameWindow::activateFromSecondCopy()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

ShellFrame::ActiveWindow FrameWindow::activeWindow() const
{
    // The browser is looked for among the top-level windows, and first, because the area keeps its
    // current child even while another window has the focus.
    if (const QWidget *top = QApplication::activeWindow(); top && top->objectName() == u"frmBrowser")
        return ActiveWindow::Browser;
    const QMdiSubWindow *sub = m_mdi->currentSubWindow();
    if (!sub || !sub->widget())
        return ActiveWindow::None;
    // The object names are the keys here; a child window with a changed name would be answered as
    // Other.
    const QString name = sub->widget()->objectName();
    if (name == u"frmTavren")
        return ActiveWindow::Launcher;
    if (name == u"frmView")
        return ActiveWindow::ResultWindow;
    if (name == u"frmFBA")
        return ActiveWindow::FeatureWindow;
    return ActiveWindow::Other;
}

void FrameWindow::arrangeChildren(int16_t command)
{
    switch (command) {
    case cmd::window::Cascade:
        m_mdi->cascadeSubWindows();
        break;
    case cmd::window::Tile:
        tileHorizontally();
        break;
    case cmd::window::ArrangeIcons:
        arrangeIcons();
        break;
    default:
        break;
    }
}

void FrameWindow::tileHorizontally()
{
    // The minimised children stay icons; a row of them keeps the bottom edge.
    QList<QMdiSubWindow *> children;
    int iconRow = 0;
    // This order puts the most recently active child last, so walking it backwards gives that
    // child the top tile. Hidden children get no tile.
    const QList<QMdiSubWindow *> byActivation = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = byActivation.rbegin(); it != byActivation.rend(); ++it) {
        if ((*it)->isMinimized())
            iconRow = std::max(iconRow, (*it)->height());
        else if ((*it)->isVisible())
            children.append(*it);
    }
    QRect area = m_mdi->viewport()->rect();
    // In an area 600 pixels high with icons 30 pixels high, two open children share 570 pixels,
    // 285 each. The bound of 0 covers an area lower than the icon row.
    area.setHeight(std::max(0, area.height() - iconRow));
    const QList<QRect> tiles = horizontalTiles(area, int(children.size()));
    for (qsizetype i = 0; i < children.size(); ++i) {
        // A maximised child is restored before it gets its tile, or it would still count as
        // maximised.
        if (children[i]->isMaximized())
            children[i]->showNormal();
        children[i]->setGeometry(tiles[i]);
    }
}

void FrameWindow::arrangeIcons()
{
    // The minimised children in a row along the bottom edge, left to right.
    int left = 0;
    const QList<QMdiSubWindow *> children = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *child : children) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        // Each icon's own height is subtracted, so the lower edges line up. Two icons 200 pixels
        // wide start at 0 and 200.
        child->move(left, m_mdi->viewport()->height() - size.height());
        left += size.width();
    }
}

void FrameWindow::setTipsEnabled(bool enabled)
{
    m_tips->setTipsEnabled(enabled);
}

void FrameWindow::setTipDelay(int milliseconds)
{
    m_tips->setDelay(milliseconds);
}

void FrameWindow::setFileNamePanel(const QString &text)
{
    m_fileName->setText(text);
}

void FrameWindow::closeActiveChild()
{
    // close() is a request that the child can refuse; with no current child nothing happens.
    if (QMdiSubWindow *sub = m_mdi->currentSubWindow())
        sub->close();
}

void FrameWindow::repaintLauncher()
{
    if (m_launcher)
        m_launcher->update();
}

void FrameWindow::setLauncherPanelVisible(bool visible)
{
    if (m_launcher && m_launcher->buttonPanel())
        m_launcher->buttonPanel()->setVisible(visible);
}

void FrameWindow::processPendingEvents()
{
    // Handlers run inside this call, even for a close of the frame, so the caller must not assume
    // that its state is unchanged afterwards.
    QApplication::processEvents();
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    // The frame has already unloaded; a further close must not ask or save again.
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_closing) { // a second close while the first still asks
        event->ignore();
        return;
    }
    // Set only during the questions: a message box runs its own event loop, in which another close
    // can arrive.
    m_closing = true;
    const bool go = queryUnload();
    m_closing = false;
    if (!go) {
        event->ignore(); // every window stays as it was, the launcher too
        return;
    }
    unload();
    m_closed = true;
    event->accept();
    Q_EMIT closed();
}

bool FrameWindow::queryUnload()
{
    Routine r(TraceLevel::Events, kModule, "MDIForm_QueryUnload");
    return r.run(
        [&] {
            m_session.dialogOK = true;
            if (m_session.prefs.confirmExit) {
                const int answer = MsgBoxQuestion(sPrint(DllLoadString(1002), {m_session.program.msgTitle}),
                                                  msg::YesNoCancel);
                if (answer != msg::Yes)
                    return false;
            }
            // Asked of every analysis window before any window closes, so that a
            // Cancel there leaves the frame and the launcher as they were.
            return m_windows.queryCloseAnalysisWindows();
        },
        false);
}

void FrameWindow::unload()
{
    {
        Routine r(TraceLevel::Events, kModule, "MDIForm_Unload");
        r.run([&] {
            if (m_session.prefs.saveLayout)
                SavePosition(this, QString::fromLatin1(prefs::kWindowKey), m_session.program.iniFile);
            ExitApp();
        });
        m_clockTimer->stop();
        // The launcher is among the windows closed next, so it is told beforehand that it may go.
        if (m_launcher)
            m_launcher->allowClose();
        m_mdi->closeAllSubWindows();
    }
    // Outside the block, so that the Routine above has ended before the trace is closed.
    TraceClose();
}

void FrameWindow::ExitApp()
{
    Routine r(TraceLevel::Utilities, "MDI", "ExitApp");
    r.run([&] {
        if (m_session.roiViewOpen)
            m_windows.unloadResultWindow();
        const QString &ini = m_session.program.iniFile;
        // The user's copy when the program folder cannot be written.
        const QString kept = settingsplace::writtenFile(ini);
        // Read-only is tested before the write and reported at once. The write is still tried, and
        // the second message is held back if the first was shown, so the user is told only once.
        const bool reported = filereplace::isReadOnlyFile(kept);
        if (reported)
            MsgBoxExclaim(kept + DllLoadString(ReadOnlySettings));
        // A write that fails otherwise (a full disk) loses the values just the same.
        if (!m_session.prefs.writeAtExit(ini) && !reported)
            MsgBoxExclaim(kept + DllLoadString(ReadOnlySettings));
        // The support library stays loaded until the program has finished with
        // every text: the program releases it last of all.
        if (HelpViewer *help = helpWindow())
            help->quit();
    });
}
