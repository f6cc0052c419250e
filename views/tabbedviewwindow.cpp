/*
 * Carries the behaviour shared by windows that show one view at a time. The make functions build
 * child widgets and keep pointers to them, while the derived window decides where each one goes.
 * The current view's number is kept behind position(), which the derived window supplies and the
 * tabs, buttons and toolbar updates consult. A tab change stores the new view and calls display(),
 * whereas previous and next hand their target to goToView().
 */
#include "views/tabbedviewwindow.h"

#include "platform/widgets/controltag.h"
#include "platform/widgets/graphwidget.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/unboundgrid.h"
#include "views/viewcalcerrormessage.h"
#include "views/viewposition.h"
#include "views/viewwindowhost.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

// The host and the module name are kept without a copy, so both must outlive the window; a string
// literal suits the name.
TabbedViewWindow::TabbedViewWindow(ViewWindowHost &host, const char *module, TraceLevel eventLevel,
                                   QWidget *parent)
    : QWidget(parent), m_viewHost(host), m_module(module), m_eventLevel(eventLevel),
      m_beep([] { QApplication::beep(); })
{
}

TabbedViewWindow::~TabbedViewWindow() = default;

int16_t TabbedViewWindow::currentView() const
{
    return position().currentView();
}

// Only the position is told here: this neither moves the tab bar nor calls display(), so a caller
// that wants the view shown does that next.
void TabbedViewWindow::setCurrentView(int16_t view)
{
    position().setCurrentView(view);
}

void TabbedViewWindow::setIndexTab(QTabBar *tabs)
{
    m_tabs = tabs;
    m_tabs->setObjectName(QStringLiteral("itbView"));
    connect(m_tabs, &QTabBar::currentChanged, this, &TabbedViewWindow::onTabClicked);
}

UnboundGrid *TabbedViewWindow::makeGrid(QWidget *parent)
{
    // The Qt parent owns the grid and deletes it. A second call would redirect m_grid and leave
    // the first grid alive under its parent.
    m_grid = new UnboundGrid(parent);
    m_grid->setObjectName(QStringLiteral("tgrdView"));
    return m_grid;
}

QFrame *TabbedViewWindow::makeGraphPanel(QWidget *parent)
{
    m_pnlGraph = new QFrame(parent);
    m_pnlGraph->setObjectName(QStringLiteral("pnlGraph"));
    m_pnlGraph->setFrameShape(QFrame::Panel);
    m_pnlGraph->setFrameShadow(QFrame::Sunken);
    auto *graphBox = new QVBoxLayout(m_pnlGraph);
    graphBox->setContentsMargins(1, 1, 1, 1);
    m_graph = new GraphWidget(m_pnlGraph);
    m_graph->setObjectName(QStringLiteral("graView"));
    m_graph->setMinimumSize(160, 120);
    graphBox->addWidget(m_graph);
    return m_pnlGraph;
}

QWidget *TabbedViewWindow::makeSelectButtons(QWidget *parent)
{
    auto *elsSelect = new QWidget(parent);
    elsSelect->setObjectName(QStringLiteral("elsSelect"));
    auto *select = new QHBoxLayout(elsSelect);
    select->setContentsMargins(0, 0, 0, 0);
    m_cmdPrev = new QToolButton(elsSelect);
    m_cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    m_cmdPrev->setArrowType(Qt::LeftArrow);
    m_cmdNext = new QToolButton(elsSelect);
    m_cmdNext->setObjectName(QStringLiteral("cmdNext"));
    m_cmdNext->setArrowType(Qt::RightArrow);
    // The buttons' own tips, not texts of the library.
    setControlTag(m_cmdPrev, QStringLiteral(":Change to previous view"));
    setControlTag(m_cmdNext, QStringLiteral(":Change to next view"));
    select->addWidget(m_cmdPrev);
    select->addWidget(m_cmdNext);
    connect(m_cmdPrev, &QToolButton::clicked, this, &TabbedViewWindow::pressPrevious);
    connect(m_cmdNext, &QToolButton::clicked, this, &TabbedViewWindow::pressNext);
    // Hiding the pair does not disconnect it: click() on a hidden but enabled button still emits
    // clicked.
    elsSelect->hide();
    return elsSelect;
}

QVBoxLayout *TabbedViewWindow::makeGalleryPanel(QWidget *parent)
{
    m_elsGallery = new QWidget(parent);
    m_elsGallery->setObjectName(QStringLiteral("elsGallery"));
    auto *gallery = new QVBoxLayout(m_elsGallery);
    gallery->setContentsMargins(0, 0, 0, 0);
    return gallery;
}

void TabbedViewWindow::showRecordedError()
{
    if (m_error.isSet()) {
        // Copied first: the message box lets the grid paint, which may record again.
        const ViewCalcError shown = m_error;
        DisplayViewCalcErrorMsg(shown.number, shown.text);
    }
    // Cleared after the message box has closed, so an error recorded again while it was open is
    // dropped too and not reported at the next redisplay.
    m_error.clear();
}

void TabbedViewWindow::pressPrevious()
{
    Routine r(m_eventLevel, m_module, "cmdPrev_Click");
    r.run([&] {
        if (const std::optional<int16_t> previous = position().previousView())
            goToView(*previous);
        else
            m_beep();
    });
}

void TabbedViewWindow::pressNext()
{
    Routine r(m_eventLevel, m_module, "cmdNext_Click");
    r.run([&] {
        if (const std::optional<int16_t> next = position().nextView())
            goToView(*next);
        else
            m_beep();
    });
}

void TabbedViewWindow::onTabClicked(int tab)
{
    Routine r(m_eventLevel, m_module, "itbView_Click");
    r.run([&] {
        // QTabBar sends -1 when no tab is left, and it also signals when code changes the tab.
        // Tabs count from 0 and views from 1, so tab 2 is view 3; if view 3 is already current,
        // the signal ends here without another redisplay.
        if (tab < 0 || tab == currentView() - 1)
            return;
        setCurrentView(int16_t(tab + 1));
        display();
    });
}

void TabbedViewWindow::updateNavigationButtons()
{
    Routine r(TraceLevel::Views, m_module, "ManageTbr");
    r.run([&] {
        const int16_t view = currentView();
        setToolbarButtonEnabled(viewbutton::Previous, position().previousEnabled(view));
        setToolbarButtonEnabled(viewbutton::Next, position().nextEnabled(view));
    });
}

void TabbedViewWindow::shareToolbarButtons(std::initializer_list<SharedButton> buttons)
{
    ToolbarControl *toolbar = m_viewHost.toolbar();
    if (!toolbar)
        return;
    for (const SharedButton &shared : buttons)
        toolbar->shareButtonAction(shared.button, shared.item);
}

void TabbedViewWindow::setToolbarButtonEnabled(int button, bool enabled)
{
    // The toolbar is fetched on each call, not kept, and without one the request is silently
    // dropped.
    if (ToolbarControl *toolbar = m_viewHost.toolbar())
        toolbar->setButtonEnabled(button, enabled);
}
