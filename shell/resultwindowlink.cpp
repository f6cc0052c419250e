/*
 * Joins the result window, its texts and the parameter pages to the shell. The constructor builds
 * the views with callbacks for creating, showing and closing the window, and has the model report
 * each finished run to them so that they can redisplay. install() then fills the AnalysisWindows
 * hooks, wrapping two that already have an owner. Frame, menus and window are looked up when a
 * callback runs, since they may not exist when the link is made.
 */
#include "shell/resultwindowlink.h"

#include "model/roimodel.h"
#include "params/parameterpages.h"
#include "platform/widgets/graphwidget.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/unboundgrid.h"
#include "shell/analysiswindows.h"
#include "shell/commandnumbers.h"
#include "shell/launcherwindow.h"
#include "shell/testseam.h"
#include "shell/viewwindowlinks.h"
#include "views/resultviews.h"
#include "views/resultwindow.h"
#include "views/resultwindowcontrol.h"
#include "views/resultwindowhost.h"
#include "views/viewcatalogue.h"
#include "views/viewtexts.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

// For the end-to-end tests: every redisplay, the cells of its table, how much
// its graph and texts hold, and where its tabs are.
void reportDisplay(const ResultWindow &window, int16_t view)
{
    testseam::event(QStringLiteral("view=%1").arg(view));
    const UnboundGrid &grid = *window.grid();
    // Rows and columns of the grid count from 1, unlike the tabs below, which count from 0.
    for (int row = 1; row <= grid.rows(); ++row) {
        QStringList cells;
        for (int column = 1; column <= grid.columns(); ++column)
            cells << grid.cellText(row, column);
        testseam::event(QStringLiteral("row view=%1 row=%2 %3").arg(view).arg(row).arg(cells.join(u'|')));
    }
    testseam::event(QStringLiteral("parts view=%1 graph-values=%2 presentation=%3 results=%4")
                        .arg(view)
                        .arg(window.graph()->content().values.size())
                        .arg(window.viewText()->toPlainText().size())
                        .arg(window.resultsText()->toPlainText().size()));
    const QTabBar &tabs = *window.indexTab();
    for (int tab = 0; tab < tabs.count(); ++tab) {
        // Tabs scrolled out of the strip are left out, as a test could not click at their
        // position.
        if (window.tabStrip()->isTabInSight(tab))
            testseam::event(QStringLiteral("tab view=%1 tab=%2 %3")
                                .arg(view)
                                .arg(tab)
                                .arg(testseam::screenCentre(tabs, tabs.tabRect(tab))));
    }
}

// For the end-to-end tests: where the launcher's return-on-investment button
// is, again whenever the launcher moves or changes its size.
class LauncherButtonReport : public QObject
{
public:
    explicit LauncherButtonReport(QToolButton *button) : QObject(button), m_button(button)
    {
        // Moving a parent sends no move event to its children, so the filter goes on the button
        // and on every widget above it.
        for (QWidget *w = button; w; w = w->parentWidget())
            w->installEventFilter(this);
        report();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter sees the event before the widget handles it. The zero timer puts the report
        // off until control returns to the event loop, when the new geometry is in place; with
        // this object as context, a pending report is dropped if the button is destroyed.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { report(); });
        // Only watches: false lets the event go on to its widget.
        return false;
    }

private:
    void report()
    {
        if (m_button->isVisible())
            testseam::event(QStringLiteral("launcher-button ") +
                            testseam::screenCentre(*m_button, m_button->rect()));
    }

    QToolButton *m_button;
};

QMdiSubWindow *subWindowOf(QWidget &window)
{
    // Null when the window does not sit directly in an MDI sub-window, as when it is shown on its
    // own.
    return qobject_cast<QMdiSubWindow *>(window.parentWidget());
}

} // namespace

// The shell as the result window sees it.
class ResultWindowLink::Host : public ViewHostForwarding<ResultWindowHost>
{
public:
    Host(Session &session, Shell &shell) : ViewHostForwarding(session, shell, resultWindowStrip) {}

    // Goes through the menu command, as if the user had picked the view there, and does nothing
    // while there are no menus.
    void showView(int16_t view) override
    {
        if (MenuCommands *menus = m_shell.menus())
            menus->mnuMultipleViewItemHandler(view);
    }

    bool untitledAnalysis() const override { return m_session.file.untitled; }
    int16_t displayMode() const override { return m_session.prefs.displayTableGraph; }
    void setResultWindowOpen(bool open) override { m_session.roiViewOpen = open; }
    void setCurrentActionToResults() override { m_session.currentAction = cmd::action::ReturnOnInvestment; }
};

// The texts and the host are made in the initialiser list because the views, built in the body,
// are given references to both. As members declared before the views, they are also destroyed
// after them.
ResultWindowLink::ResultWindowLink(Session &session, Shell &shell, RoiModel &model, ModalRunner runModal)
    : m_session(session), m_shell(shell), m_model(model), m_texts(std::make_unique<ViewTexts>()),
      m_host(std::make_unique<Host>(session, shell)), m_runModal(std::move(runModal))
{
    ResultViews::Frame frame;
    frame.create = [](ResultWindowHost &host, const ViewContext &context, const ViewTexts &texts) {
        auto *window = new ViewChild<ResultWindow>(host, context, texts);
        if (testseam::active()) {
            // The window is also the connection's context, so the lambda holding its pointer
            // cannot run once the window is gone.
            QObject::connect(window, &ResultWindow::displayed, window,
                             [window](int16_t view) { reportDisplay(*window, view); });
            testseam::reportScrollArrows(*window->grid(), QStringLiteral("result-grid"));
        }
        return window;
    };
    frame.show = [this](ResultWindow &window) { showInFrame(m_shell.frame(), window); };
    // In the frame the window closes with its sub-window, which would stay
    // behind empty otherwise.
    frame.close = [](ResultWindow &window) {
        if (QMdiSubWindow *sub = subWindowOf(window))
            sub->close();
        else
            window.close();
    };
    frame.resultWindowActive = [this] {
        // The frame may not exist yet; then the result window does not count as active.
        return m_shell.frame() && m_shell.frame()->activeWindow() == ShellFrame::ActiveWindow::ResultWindow;
    };
    frame.frameWindow = [this]() -> QWidget * { return m_shell.frame(); };
    // Passes the member m_runModal, since the parameter was moved from in the initialiser list.
    // The model run is handed over as a callback, so the views need not know the model.
    m_views = std::make_unique<ResultViews>(
        *m_host, ViewContext{session.roi, session.intl}, *m_texts, [this] { m_model.RunAllModels(); },
        std::move(frame), m_runModal);
    // The control looks the window up through the views at each use, so it stays valid when the
    // window is closed and made again.
    m_control = std::make_unique<ResultWindowControl>([this] { return m_views->window(); });
    m_model.setRunFinished([this] { m_views->modelRunFinished(); });
    if (testseam::active()) {
        // The launcher is searched for only when the shell reports ready, because the frame may
        // still be null at this point. The reporter made here belongs to the button and goes with
        // it.
        QObject::connect(&m_shell, &Shell::ready, &m_shell, [this] {
            FrameWindow *frame = m_shell.frame();
            LauncherWindow *launcher = frame ? frame->launcher() : nullptr;
            if (QToolButton *button =
                    launcher ? launcher->actionButton(cmd::action::ReturnOnInvestment) : nullptr)
                new LauncherButtonReport(button);
        });
    }
}

ResultWindowLink::~ResultWindowLink()
{
    // The model is only referenced and may outlive this link. Clearing the callback keeps a later
    // run from calling into destroyed views.
    m_model.setRunFinished({});
}

ParameterPages &ResultWindowLink::pages()
{
    // Made at first use: the frame the pages centre on exists only by then.
    if (!m_pages) {
        // Changes made on the pages mark the analysis as changed through the SetDirty callback.
        m_pages = std::make_unique<ParameterPages>(
            PageContext{m_session.roi, m_session.intl, m_session.dialogOK,
                        [this] { m_session.changed.SetDirty(); }, m_shell.frame(), m_session.program.iniFile},
            m_runModal);
    }
    return *m_pages;
}

// Call this after the feature analysis has set its hooks: the two shared ones are captured as they
// are at this moment and then replaced. Hooks set later would overwrite these instead of being
// called by them.
void ResultWindowLink::install(AnalysisWindows &windows)
{
    windows.indexViewTexts = [this] {
        m_texts->ViewTextInit(m_session.program.iniFile);
        m_texts->ViewResultsInit(m_session.program.iniFile);
    };
    windows.showIntroProfilePage = [this] { return pages().showIntroPage(); };
    windows.showParameterPage = [this](int page, const QString &viewName) {
        return pages().showPage(int16_t(page), viewName);
    };

    // Null while no result window is open, although the control itself exists throughout. Callers
    // use this as the test, as printing does when it falls back to view 1.
    windows.resultView = [this]() -> ResultViewControl * {
        return m_views->isOpen() ? m_control.get() : nullptr;
    };
    windows.bringResultWindowToFront = [this] { m_views->ShowViewForm(); };
    windows.unloadResultWindow = [this] {
        // The frame's closing asked its questions already; no set question then.
        m_views->unload(m_frameClosing ? CloseOrigin::Frame : CloseOrigin::Code);
    };
    windows.showPresentationText = [this] { m_views->DisplayPresentationText(); };
    windows.viewName = [](int view) { return sGetViewNameFromType(int16_t(view)); };
    windows.viewTabs = [](int set) {
        const ViewTabCaptions tabs = BuildViewTabCaptions();
        // Set 1 gives the first group of tabs and 2 the second; any other number gives the full
        // list.
        return set == 1 ? tabs.a : set == 2 ? tabs.ab : tabs.all;
    };
    windows.showResultTraceItem = [this] {
        if (ResultWindow *window = m_views->window())
            window->showTraceItem();
    };

    windows.queryCloseAnalysisWindows = [this, others = windows.queryCloseAnalysisWindows] {
        // The earlier owner is asked first, and if it refuses, the result window is not asked at
        // all. The flag below is set only when both agree, so a refused close leaves later unloads
        // with the Code origin.
        if (!others() || !m_views->queryCloseForFrame())
            return false;
        m_frameClosing = true;
        return true;
    };
    windows.showActionWindow = [this, others = windows.showActionWindow] {
        // Feature-benefit is the one action passed to the earlier hook; any other, None included,
        // goes to the result views.
        if (m_session.currentAction == cmd::action::FeatureBenefit) {
            others();
            return;
        }
        m_views->showActionWindow();
    };
}
