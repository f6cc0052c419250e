/*
 * Shows one view at a time as table, graph and texts, and passes commands from menus and keys to
 * the host. m_nav holds the current view, and display() redraws from it: the tab and check marks,
 * then table and graph, then the texts. Table, graph and texts record their errors in the shared
 * m_error. Switching to another view is asked of the host through showView. Closing has two
 * stages: queryClose asks the user, and only if nothing objects does closeAnalysis give up the
 * analysis and mark the window unloaded.
 */
#include "views/resultwindow.h"

#include "common/intl.h"
#include "common/messages.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "platform/core/figurewrap.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/graphwidget.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/unboundgrid.h"
#include "views/resultgrid.h"
#include "views/resultwindowhost.h"
#include "views/viewtexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto kModule = "frmView";

enum TextId : int32_t {
    Caption = 10000,
    UnseenViews = 5201,
};

// View menu items and the display modes they choose.
constexpr int16_t kTableOnly = 31;
constexpr int16_t kGraphOnly = 32;
constexpr int16_t kTableAndGraph = 33;
// These numbers have to match the item tables of ResultMenus, because items are looked up by them
// and the results are used here without a null check.
constexpr int16_t kFileNew = 1;
constexpr int16_t kFileOpen = 2;
constexpr int16_t kFileClose = 3;
constexpr int16_t kFileSave = 11;
constexpr int16_t kFilePrint = 13;
constexpr int16_t kFileTrace = 98;
constexpr int16_t kViewPresentationText = 21;
constexpr int16_t kViewTableOnly = 31;
constexpr int16_t kViewGraphOnly = 32;
constexpr int16_t kOptionsInternational = 2;
constexpr int16_t kOptionsSaveLayout = 9;
constexpr int16_t kEditProfile = 2;
constexpr int16_t kEditImplementation = 3;

// Mode 1 gives item 31, mode 2 gives 32 and any other value 33, the same fallback to table and
// graph as in setDisplayMode.
int16_t modeItem(int mode)
{
    return mode == 1 ? kTableOnly : mode == 2 ? kGraphOnly : kTableAndGraph;
}

QPlainTextEdit *readOnlyText(QWidget *parent, const char *name, bool framed)
{
    auto *text = new QPlainTextEdit(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (!framed)
        text->setFrameShape(QFrame::NoFrame);
    return text;
}

} // namespace

// m_tables and m_graphs keep references to the context and to m_error, so the errors of both end
// in one record. The constructor draws no view; that waits for setFormLoaded.
ResultWindow::ResultWindow(ResultWindowHost &host, const ViewContext &context, const ViewTexts &texts,
                           QWidget *parent)
    : TabbedViewWindow(host, kModule, TraceLevel::Events, parent), m_host(host), m_context(context),
      m_texts(texts), m_tables(m_context, m_error), m_graphs(m_context, m_error),
      m_menus(
          this, [this](ViewMenu menu, int16_t index) { menuCommand(menu, index); },
          [this](int16_t view) { m_host.showView(view); })
{
    setObjectName(QStringLiteral("frmView"));
    // The widgets have to exist before the load steps below, which set the tab font, clear the
    // text and show the graph panel.
    buildLayout();
    // Display mode and the save-layout setting belong to the host, so the check marks are read
    // from it each time a menu opens.
    connect(m_menus.menu(ViewMenu::View), &QMenu::aboutToShow, this, &ResultWindow::updateViewMenuChecks);
    connect(m_menus.menu(ViewMenu::Options), &QMenu::aboutToShow, this,
            &ResultWindow::updateOptionsMenuChecks);

    Routine r(TraceLevel::Events, kModule, "Form_Load");
    r.run([&] {
        const int16_t language = m_host.language();
        if (language >= 3 && language <= 5) {
            QFont small(QStringLiteral("Arial"));
            small.setPointSizeF(7.75);
            m_tabs->setFont(small);
        }
        LocalizeForm();

        m_menus.item(ViewMenu::File, kFileTrace)->setVisible(runFlags().traceOn);
        m_menus.item(ViewMenu::Options, kOptionsInternational)->setVisible(IntlFileExists());
        QAction *implementation = m_menus.item(ViewMenu::Edit, kEditImplementation);
        implementation->setVisible(false);
        implementation->setEnabled(false);

        loadToolbarStrip();

        m_host.setResultWindowOpen(true);
        m_nav.reset();
        m_txtView->clear();
        m_pnlGraph->setVisible(true);
        m_tabCaptions = BuildViewTabCaptions();
        // Only the number is stored here; setDisplayMode is what arranges the panels.
        m_displayMode = m_host.displayMode();
    });
}

ResultWindow::~ResultWindow() = default;

// Stacks the tab strip above a framed area that holds the results strip, the graph with its text,
// and the table panel. The last two have to be direct members of the frame's layout, because
// setDisplayMode changes their stretch factors there.
void ResultWindow::buildLayout()
{
    auto *elsForm = new QVBoxLayout(this);
    elsForm->setContentsMargins(0, 0, 0, 0);
    elsForm->setSpacing(0);

    m_strip = new TabStrip(this);
    m_strip->setObjectName(QStringLiteral("itbViewStrip"));
    setIndexTab(m_strip->tabBar());
    // Key presses reach the tab bar only while it has the focus, and the filter lets eventFilter
    // see them before the bar does.
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->installEventFilter(this);
    elsForm->addWidget(m_strip);

    m_elsView = new QFrame(this);
    m_elsView->setObjectName(QStringLiteral("elsView"));
    static_cast<QFrame *>(m_elsView)->setFrameShape(QFrame::StyledPanel);
    elsForm->addWidget(m_elsView, 1);
    auto *view = new QVBoxLayout(m_elsView);
    view->setContentsMargins(4, 4, 4, 4);

    // The results strip, with the hidden previous and next buttons.
    auto *elsParms = new QWidget(m_elsView);
    elsParms->setObjectName(QStringLiteral("elsParms"));
    auto *parms = new QHBoxLayout(elsParms);
    parms->setContentsMargins(0, 0, 0, 0);
    m_txtResults = readOnlyText(elsParms, "txtResults", false);
    // Room for four lines and 8 pixels more: a line spacing of 16 gives 4 * 16 + 8 = 72.
    m_txtResults->setFixedHeight(4 * m_txtResults->fontMetrics().lineSpacing() + 8);
    parms->addWidget(m_txtResults, 1);
    parms->addWidget(makeSelectButtons(elsParms));
    view->addWidget(elsParms);

    // The graph beside its presentation text.
    m_elsText = new QWidget(m_elsView);
    m_elsText->setObjectName(QStringLiteral("elsText"));
    auto *text = new QHBoxLayout(m_elsText);
    text->setContentsMargins(0, 0, 0, 0);
    // The stretch factors 3 and 2 share the width: of 500 pixels to divide, the graph gets about
    // 300 and the text about 200.
    text->addWidget(makeGraphPanel(m_elsText), 3);
    m_txtView = readOnlyText(m_elsText, "txtView", true);
    text->addWidget(m_txtView, 2);
    view->addWidget(m_elsText, 1);

    QVBoxLayout *gallery = makeGalleryPanel(m_elsView);
    gallery->addWidget(makeGrid(m_elsGallery));
    view->addWidget(m_elsGallery, 1);
}

void ResultWindow::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] { setWindowTitle(DllLoadString(Caption)); });
}

// The first drawing. It is separate from the constructor so that ResultViews can store the window
// before anything is displayed.
void ResultWindow::setFormLoaded()
{
    Routine r(TraceLevel::Events, kModule, "lblFormLoaded_Change");
    r.run([&] { display(); });
}

void ResultWindow::display()
{
    Routine r(TraceLevel::Views, kModule, "cmdDisplay_Click");
    r.run([&] {
        // This has to come before the texts: ChangeGallery clears m_error, and clearing it later
        // would drop what the texts recorded.
        DisplayViewAndGallery();
        const int16_t view = m_nav.currentView();
        const QString section = sGetViewSectionNameForPresText(view);
        // A sign, symbol or unit wraps with its figure.
        m_txtView->setPlainText(
            figurewrap::withFiguresJoined(m_texts.DisplayViewText(section, view, m_context, m_error)));
        m_txtResults->setPlainText(
            figurewrap::withFiguresJoined(m_texts.DisplayResultsText(section, view, m_context, m_error)));
        updateNavigationButtons();
    });
    // Sent after the drawing steps, so that a receiver finds the new view's contents in the
    // window.
    Q_EMIT displayed(m_nav.currentView());
}

void ResultWindow::DisplayViewAndGallery()
{
    Routine r(TraceLevel::Views, kModule, "DisplayViewAndGallery");
    r.run([&] {
        const int16_t view = m_nav.currentView();
        // This has to precede ChangeView, while shownView still names the view whose tab is set.
        // Going from view 3 to view 7 unchecks item 3 and checks item 7; when both are the same
        // view, its item ends up checked. Numbers that are no view give no item and are passed
        // over.
        if (QAction *shown = m_menus.viewItem(m_nav.shownView()))
            shown->setChecked(false);
        if (QAction *current = m_menus.viewItem(view))
            current->setChecked(true);
        ChangeView();
        ChangeGallery();
        // The toolbar button and the Edit item stand for the same command, so both are enabled or
        // disabled together.
        const bool profile = ViewNavigator::profileEnabled(view);
        setToolbarButtonEnabled(resultbutton::Profile, profile);
        m_menus.item(ViewMenu::Edit, kEditProfile)->setEnabled(profile);
    });
}

void ResultWindow::ChangeView()
{
    Routine r(TraceLevel::Views, kModule, "ChangeView");
    r.run([&] {
        // Without a tab from the navigator, or with one beyond the tabs now in the strip, the
        // strip stays as it is. Signals are blocked so that setting the tab from code is not taken
        // for a choice by the user.
        if (const std::optional<int> tab = m_nav.changeView(); tab && *tab < m_tabs->count()) {
            const QSignalBlocker quiet(m_tabs);
            m_tabs->setCurrentIndex(*tab);
            m_strip->scrollToTab(*tab);
        }
    });
}

void ResultWindow::ChangeGallery()
{
    Routine r(TraceLevel::Views, kModule, "ChangeGallery");
    r.run([&] {
        // The record is cleared first and shown last, so it covers this view alone. Cells of
        // tables with year columns are computed during DisplayTable for the column widths, so
        // their errors are known here before the grid paints.
        m_error.clear();
        DisplayTable(*m_grid, m_tables, m_nav.currentView(), m_host.fixedColumns());
        DisplayGraph();
        showRecordedError();
    });
}

void ResultWindow::DisplayGraph()
{
    Routine r(TraceLevel::Views, kModule, "DisplayGraph");
    r.run([&] {
        m_graph->setContent(m_graphs.DisplayGraph(m_nav.currentView()));
        m_graph->setVisible(true);
    });
}

// Ties each toolbar button to a menu item, so a command has one action behind both. It runs at
// load and again on each activation, as the toolbar is the host's and not the window's own.
void ResultWindow::loadToolbarStrip()
{
    m_host.loadToolbarStrip();
    const auto file = [this](int16_t index) { return m_menus.item(ViewMenu::File, index); };
    shareToolbarButtons(
        {{resultbutton::New, file(kFileNew)},
         {resultbutton::Open, file(kFileOpen)},
         {resultbutton::Save, file(kFileSave)},
         {resultbutton::Print, file(kFilePrint)},
         {resultbutton::TableOnly, m_menus.item(ViewMenu::View, kViewTableOnly)},
         {resultbutton::GraphOnly, m_menus.item(ViewMenu::View, kViewGraphOnly)},
         {resultbutton::Profile, m_menus.item(ViewMenu::Edit, kEditProfile)},
         {resultbutton::PresentationText, m_menus.item(ViewMenu::View, kViewPresentationText)},
         {resultbutton::Close, file(kFileClose)}});
}

// The group is taken from the button first, so first to last have to belong to one group. Without
// a toolbar nothing happens.
void ResultWindow::setToolbarButtonsLatching(int first, int last, bool releasable)
{
    ToolbarControl *toolbar = m_host.toolbar();
    if (!toolbar)
        return;
    toolbar->setGroupReleasable(toolbar->buttonGroup(first), releasable);
    for (int button = first; button <= last; ++button)
        toolbar->setButtonStyle(button, ToolbarControl::ButtonStyle::Group);
}

// captions holds the labels of the whole strip, separated by "|", and firstTab is the position,
// from 0, of the first tab of the set to show. Signals stay blocked throughout, since removing,
// adding and selecting tabs would each report a change of the current tab.
void ResultWindow::showTabsFrom(int firstTab, const QString &captions)
{
    Routine r(TraceLevel::Views, kModule, "showTabsFrom");
    r.run([&] {
        const QSignalBlocker quiet(m_tabs);
        const QStringList labels = captions.split(u'|');
        // The tabs are rebuilt only when a label or their number differs; otherwise the strip
        // keeps them.
        bool same = labels.size() == m_tabs->count();
        for (int i = 0; same && i < m_tabs->count(); ++i)
            same = m_tabs->tabText(i) == labels.at(i);
        if (!same) {
            while (m_tabs->count() > 0)
                m_tabs->removeTab(m_tabs->count() - 1);
            for (const QString &label : labels)
                m_tabs->addTab(label);
        }
        // std::clamp needs a lower bound no greater than the upper one, so the upper bound is kept
        // from falling to -1.
        const int first = std::clamp(firstTab, 0, std::max(0, m_tabs->count() - 1));
        // The tab of the view whose tab is set, as long as it belongs to the set shown.
        const int shownTab = m_nav.shownView() - 1;
        // With first 6, a shown view 8 has tab 7 and keeps it, while a shown view 3 has tab 2,
        // which lies before the set, so tab 6 is chosen.
        m_tabs->setCurrentIndex(shownTab >= first && shownTab < m_tabs->count() ? shownTab : first);
        // The earlier sets' tabs stay in the strip, out of sight to the left: the
        // set's first tab is the first in sight, however wide the window.
        m_strip->setFirstVisibleTab(first);
        m_strip->scrollToTab(m_tabs->currentIndex());
    });
}

// Mode 1 shows the table alone, 2 the graph with its text, and any other value both. Each case
// sets both panels, so the result does not depend on the mode before.
void ResultWindow::setDisplayMode(int mode)
{
    m_displayMode = mode;
    // The cast relies on buildLayout having given m_elsView a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(m_elsView->layout());
    switch (mode) {
    case 1:
        m_elsText->hide();
        m_elsGallery->show();
        break;
    case 2:
        m_elsGallery->hide();
        m_elsText->show();
        break;
    default:
        m_elsText->show();
        m_elsGallery->show();
        break;
    }
    // Both panels share the room equally; a hidden one gives it all to the other.
    layout->setStretchFactor(m_elsText, 1);
    layout->setStretchFactor(m_elsGallery, 1);
}

void ResultWindow::goToView(int16_t view)
{
    m_host.showView(view);
}

// Handles key presses on the tab bar that stand for a move between views; all other events take
// the normal path.
bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tabs || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The keys move between views only while the index tab has the focus.
    const ViewKey action = ViewNavigator::keyAction(static_cast<QKeyEvent *>(event)->key());
    if (action == ViewKey::None)
        return QWidget::eventFilter(watched, event);
    Routine r(TraceLevel::Events, kModule, "Form_KeyDown");
    r.run([&] {
        switch (action) {
        case ViewKey::Previous:
            pressPrevious();
            break;
        case ViewKey::Next:
            pressNext();
            break;
        case ViewKey::First:
            m_host.showView(VIEW_FIRST);
            break;
        case ViewKey::Last:
            m_host.showView(VIEW_LAST);
            break;
        case ViewKey::None:
            break;
        }
    });
    // The key is used up here; passed on, an arrow key could also make the tab bar move its own
    // current tab.
    return true;
}

// Brings the toolbar, display mode and view back in line with this window when it becomes active.
// The tab strip is hidden meanwhile, so the steps in between do not show in it.
void ResultWindow::activated()
{
    Routine r(TraceLevel::Events, kModule, "Form_Activate");
    r.run([&] {
        // The buttons have to be loaded before their styles are set below.
        loadToolbarStrip();
        m_strip->hide();
        // Releasing the latched mode shows table and graph; a view set stays chosen.
        setToolbarButtonsLatching(resultbutton::TableOnly, resultbutton::GraphOnly, true);
        m_host.viewCommand(modeItem(m_host.displayMode()));
        m_host.setCurrentActionToResults();
        setToolbarButtonsLatching(resultbutton::SetA, resultbutton::SetC, false);
        m_host.showView(m_nav.currentView());
        m_strip->show();
    });
}

// Shows the trace item that the constructor hides when tracing is off at load.
void ResultWindow::showTraceItem()
{
    m_menus.item(ViewMenu::File, kFileTrace)->setVisible(true);
}

void ResultWindow::menuCommand(ViewMenu menu, int16_t index)
{
    // Indexed by the ViewMenu value, so the names have to stand in the order of that enumeration.
    static constexpr const char *kHandlers[] = {"mnuFileItem_Click",   "mnuEditItem_Click",
                                                "mnuViewItem_Click",   "mnuOptionsItem_Click",
                                                "mnuWindowItem_Click", "mnuHelpItem_Click"};
    Routine r(TraceLevel::Events, kModule, kHandlers[int(menu)]);
    r.run([&] {
        if (menu == ViewMenu::View && index <= 3) // 1 to 3 are the set submenus
            return;
        m_host.menuCommand(menu, index);
    });
}

void ResultWindow::updateViewMenuChecks()
{
    Routine r(TraceLevel::Events, kModule, "mnuView_Click");
    r.run([&] {
        // modeItem returns one of the three items for any mode, so exactly one ends up checked.
        const int16_t checked = modeItem(m_host.displayMode());
        for (int16_t item : {kTableOnly, kGraphOnly, kTableAndGraph})
            m_menus.item(ViewMenu::View, item)->setChecked(item == checked);
    });
}

void ResultWindow::updateOptionsMenuChecks()
{
    Routine r(TraceLevel::Events, kModule, "mnuOptions_Click");
    r.run([&] { m_menus.item(ViewMenu::Options, kOptionsSaveLayout)->setChecked(m_host.saveLayout()); });
}

// Read back from the widget, so it is the text of the last display() and empty before the first.
QString ResultWindow::presentationText() const
{
    return m_txtView->toPlainText();
}

// Only asks and closes nothing, so a frame can call it before its own close. The question about
// unseen views comes first, and a refusal there skips the save prompt.
bool ResultWindow::queryClose(CloseOrigin origin)
{
    if (!mayCloseWithUnseenViews(origin))
        return false;
    // The save prompt: Cancel, or a save that was wanted and did not complete,
    // keeps the window with its analysis and changes.
    Routine r(TraceLevel::Events, kModule, "Form_Unload");
    // The false is the answer if the prompt itself fails: the window then stays open with its
    // changes. The question about unseen views falls back to true instead, which leaves the
    // decision to this prompt.
    return r.run([&] { return m_host.mayDiscardAnalysis(); }, false);
}

bool ResultWindow::mayCloseWithUnseenViews(CloseOrigin origin)
{
    Routine r(TraceLevel::Events, kModule, "Form_QueryUnload");
    return r.run(
        [&] {
            // A set comes back only when there is a question to ask; otherwise the close goes on
            // without a message.
            const std::optional<ViewSet> unseen =
                m_nav.closeQuestion(origin, m_host.untitledAnalysis(), runFlags().developerMode);
            if (!unseen)
                return true;
            switch (MsgBoxQuestion(DllLoadString(UnseenViews), msg::YesNoCancel)) {
            case msg::Yes:
                // Yes means the user wants to see the views, so the window stays open and moves to
                // the first view of that set. Cancel also keeps it open, but leaves the view
                // alone.
                m_host.showView(boundsOf(*unseen).first);
                return false;
            case msg::No:
                return true;
            default:
                return false;
            }
        },
        true);
}

// To be called only after queryClose has agreed, since it clears the mark of unsaved changes
// without asking.
void ResultWindow::closeAnalysis()
{
    Routine r(TraceLevel::Events, kModule, "Form_Unload");
    r.run([&] {
        m_host.clearDirty();
        m_host.setResultWindowOpen(false);
        m_host.analysisClosed();
    });
    // From here on closeEvent accepts at once and ResultViews::window() no longer returns this
    // window.
    markUnloaded();
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    // The analysis has already been given up, so a further close event must not ask the questions
    // again.
    if (isUnloaded()) {
        event->accept();
        return;
    }
    const CloseOrigin origin = m_closeOrigin.value_or(CloseOrigin::User);
    // The origin holds for one attempt. If it stayed after a refusal, a later close by the user
    // would still count as the frame's.
    m_closeOrigin.reset();
    if (!queryClose(origin)) {
        // An ignored event keeps the window open, and WA_DeleteOnClose does not delete it.
        event->ignore();
        return;
    }
    closeAnalysis();
    event->accept();
}
