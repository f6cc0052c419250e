/*
 * Runs the feature window: one grid that serves both the feature views and the summary, a graph
 * for the summary, two floating pickers, legends and scores. PrepFeatureView takes over a new
 * feature list, and display() then brings tab, menus, gallery and legends into line with the
 * navigator, which holds the current view and gallery. Clicks, keys and picker choices change the
 * feature data, after which the summary is rebuilt and the clicked row redrawn. Commands that
 * reach beyond the window go to the host. Cell and graph errors collect in m_error and are shown
 * once the gallery is up.
 */
#include "featurewindows/featurewindow.h"

#include "common/format.h"
#include "common/runflags.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/helpbutton.h"
#include "features/featurescores.h"
#include "featurewindows/featureedits.h"
#include "featurewindows/featurelegends.h"
#include "featurewindows/featurepicker.h"
#include "featurewindows/featurewindowhost.h"
#include "featurewindows/summarygraph.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/graphwidget.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/unboundgrid.h"
#include "views/displaymodebuttons.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto kModule = "frmFBA";

// ScoreLabel is more than a text to display: summaryClick searches the grid's labels for it to
// recognise a row that can be toggled.
enum TextId : int32_t {
    Caption = 2000,
    TotalScore = 2500,
    ViewScore = 2501,
    ScoreLabel = 2518,
};

// Command numbers of the window's own menu items.
constexpr int16_t kFileNew = 1;
constexpr int16_t kFileOpen = 2;
constexpr int16_t kFileClose = 3;
constexpr int16_t kFileSave = 11;
constexpr int16_t kFileTrace = 98;
constexpr int16_t kFilePrint = 13;
constexpr int16_t kEditAdd = 11;
constexpr int16_t kEditDelete = 12;
constexpr int16_t kEditShowFeature = 13;
// The three gallery items follow the order of FeatureGallery, so kViewTable plus the gallery gives
// the item: 11 + 0 is the table, 11 + 1 the graph, 11 + 2 both. Renumbering one side breaks the
// check marks.
constexpr int16_t kViewTable = 11;
constexpr int16_t kViewGraph = 12;
constexpr int16_t kViewTableAndGraph = 13;
constexpr int16_t kOptionsSaveLayout = 9;
constexpr int16_t kOptionsSeparator = 10;
constexpr int16_t kOptionsProductName = 11;
constexpr int16_t kFeatureAction = 3;
// Help of the feature added by double-clicking the closing row.
constexpr int16_t kClosingRowAddHelp = 1;

const QColor kClosingRowColour(0x00, 0x00, 0xFF);

} // namespace

// m_table keeps references to the feature data and to m_error, so both must live as long as it
// does. In the body the controls are built first, since the connections and the load steps use
// them.
FeatureWindow::FeatureWindow(FeatureWindowHost &host, FeatureContext context, ModalRunner runModal,
                             QWidget *parent)
    : TabbedViewWindow(host, kModule, TraceLevel::None, parent), m_host(host), m_context(context),
      m_runModal(std::move(runModal)), m_table(m_context.data, m_error),
      m_summary(m_context.data, m_context.intl, m_error),
      m_menus(this, [this](ViewMenu menu, int16_t index) { menuCommand(menu, index); })
{
    setObjectName(QStringLiteral("frmFBA"));
    buildLayout();
    connectControls();

    Routine r(TraceLevel::None, kModule, "Form_Load");
    r.run([&] {
        if (m_host.language() == 2) {
            QFont small(QStringLiteral("Arial"));
            small.setPointSizeF(7.75);
            m_tabs->setFont(small);
        }
        LocalizeForm();
        m_menus.item(ViewMenu::File, kFileTrace)->setVisible(runFlags().traceOn);
        // The separator and the product name item stay hidden until PrepFeatureView has a feature
        // list to go with them.
        m_menus.item(ViewMenu::Options, kOptionsSeparator)->setVisible(false);
        m_menus.item(ViewMenu::Options, kOptionsProductName)->setVisible(false);
        m_nav.reset();
        m_pnlGraph->setVisible(true);
        m_graph->setVisible(false);
        m_host.setFeatureWindowOpen(true);
    });
}

FeatureWindow::~FeatureWindow() = default;

void FeatureWindow::buildLayout()
{
    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(buildViewArea(), 1);
    form->addWidget(buildParmsStrip());
}

QWidget *FeatureWindow::buildViewArea()
{
    auto *elsForm = new QWidget(this);
    elsForm->setObjectName(QStringLiteral("elsForm"));
    elsForm->setMinimumHeight(20); // 300 twips
    auto *formBox = new QVBoxLayout(elsForm);
    formBox->setContentsMargins(0, 0, 0, 0);
    formBox->setSpacing(0);
    // Has to come before the lines below, which already work through m_tabs.
    setIndexTab(new QTabBar(elsForm));
    m_tabs->setExpanding(false);
    // Many or long captions are scrolled rather than shortened.
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    formBox->addWidget(m_tabs);

    auto *elsView = new QFrame(elsForm);
    elsView->setObjectName(QStringLiteral("elsView"));
    elsView->setFrameShape(QFrame::StyledPanel);
    auto *viewBox = new QVBoxLayout(elsView);
    viewBox->setContentsMargins(4, 4, 4, 4);
    // The grid, the graph panel and the pickers are all made as children of m_elsGallery, so this
    // call must come first.
    QVBoxLayout *gallery = makeGalleryPanel(elsView);
    // The grid lies over the graph: one of them shows at a time.
    gallery->addWidget(makeGrid(m_elsGallery), 1);
    gallery->addWidget(makeGraphPanel(m_elsGallery), 1);
    // The pickers float over the grid, outside the panel's arrangement.
    m_importancePicker = new FeaturePicker(PickerKind::Importance, m_elsGallery);
    m_importancePicker->setObjectName(QStringLiteral("tgrdImportance"));
    m_ratingPicker = new FeaturePicker(PickerKind::Rating, m_elsGallery);
    m_ratingPicker->setObjectName(QStringLiteral("tgrdReq"));
    viewBox->addWidget(m_elsGallery, 1);
    formBox->addWidget(elsView, 1);
    return elsForm;
}

QWidget *FeatureWindow::buildParmsStrip()
{
    // The strip along the bottom: the legends, and the scores at the right.
    auto *elsParms = new QWidget(this);
    elsParms->setObjectName(QStringLiteral("elsParms"));
    auto *parms = new QHBoxLayout(elsParms);
    parms->setContentsMargins(4, 4, 15, 4);
    m_featureLegend = makeFeatureLegend(elsParms);
    parms->addWidget(m_featureLegend);
    m_summaryLegend = makeSummaryLegend(elsParms);
    // One legend shows at a time; display() chooses between them by the view.
    m_summaryLegend->hide();
    parms->addWidget(m_summaryLegend);
    parms->addStretch(1);
    auto *scores = new QVBoxLayout;
    scores->setContentsMargins(0, 12, 0, 0);
    scores->setSpacing(10);
    m_primaryScore = new QLabel(elsParms);
    m_primaryScore->setObjectName(QStringLiteral("lblResults(0)"));
    m_otherScore = new QLabel(elsParms);
    m_otherScore->setObjectName(QStringLiteral("lblResults(1)"));
    for (QLabel *label : {m_primaryScore, m_otherScore}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        scores->addWidget(label, 0, Qt::AlignRight);
    }
    scores->addStretch(1);
    parms->addLayout(scores);

    parms->addWidget(makeSelectButtons(elsParms));
    // As high as the taller legend, so the grid keeps its place when the legends change.
    elsParms->setMinimumHeight(
        std::max(m_featureLegend->sizeHint().height(), m_summaryLegend->sizeHint().height()) + 8);
    return elsParms;
}

// The layout is kept because the grid's widest column is fitted again at every resize, long after
// this call. It is stored before it is applied, so a resize in between already finds the new one.
void FeatureWindow::showGridLayout(const FeatureGridLayout &layout)
{
    m_gridLayout = layout;
    applyFeatureGridLayout(*m_grid, layout);
    fitWidestColumn(*m_grid, m_gridLayout);
}

void FeatureWindow::connectControls()
{
    // A press starts a new gesture. It clears a mark left by a double click whose release never
    // reached the grid, for instance because a picker opened under the pointer; otherwise the next
    // real click would be swallowed.
    connect(m_grid, &UnboundGrid::cellPressed, this, [this](int row, int column, Qt::MouseButtons buttons) {
        m_afterDoubleClick = false;
        m_clickedRow = row;
        if (buttons & Qt::RightButton)
            gridRightButton(row, column);
    });
    connect(m_grid, &UnboundGrid::cellClicked, this, [this](int row, int column) {
        // The release that ends a double click is no click of its own.
        if (std::exchange(m_afterDoubleClick, false))
            return;
        gridClick(row, column);
    });
    // Qt reports the second press as the double click and its release follows, so the mark set
    // here is still standing when that release arrives as a click.
    connect(m_grid, &UnboundGrid::cellDoubleClicked, this, [this](int row, int column) {
        gridDoubleClick(row, column);
        m_afterDoubleClick = true;
    });
    for (FeaturePicker *picker : {m_importancePicker, m_ratingPicker}) {
        connect(picker, &FeaturePicker::dismissed, this, &FeatureWindow::pickerDismissed);
    }
    connect(m_importancePicker, &FeaturePicker::chosen, this, &FeatureWindow::importanceChosen);
    connect(m_ratingPicker, &FeaturePicker::chosen, this, &FeatureWindow::ratingChosen);
    connect(m_menus.menu(ViewMenu::Options), &QMenu::aboutToShow, this,
            [this] { m_menus.item(ViewMenu::Options, kOptionsSaveLayout)->setChecked(m_host.saveLayout()); });
    // Tracing can be switched on while the window is open.
    connect(m_menus.menu(ViewMenu::File), &QMenu::aboutToShow, this,
            [this] { m_menus.item(ViewMenu::File, kFileTrace)->setVisible(runFlags().traceOn); });
    bindHelpKey(this, [this] { return helpContextOfKey(); });
    // The filter refits the columns on a resize and gives the keyboard the same actions as the
    // mouse.
    m_grid->installEventFilter(this);
}

// A resize is handled and then passed on, while an activating key ends here, so the grid does not
// act on it a second time.
bool FeatureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize)
        fitWidestColumn(*m_grid, m_gridLayout);
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad arrives with KeypadModifier and must count as a plain key.
        // With Shift, Ctrl or Alt the key goes on to the grid as usual.
        const bool activates = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_F2:
            if (!activates)
                break;
            if (onSummaryView()) {
                summaryClick();
            } else {
                // Takes the path of a double click at the current cell, so a key opens the same
                // pickers and adds a feature on the closing row.
                gridDoubleClick(m_grid->currentRowNumber(), m_grid->currentColumnNumber());
            }
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FeatureWindow::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] { setWindowTitle(DllLoadString(Caption)); });
}

// To be called after the feature list has changed and before the next display(). It renews what
// depends on the number and names of the views: the navigator, the tabs and the View menu. The
// pickers are laid out here too, which gives them the size that openPicker needs to centre them.
void FeatureWindow::PrepFeatureView()
{
    Routine r(TraceLevel::Model, kModule, "PrepFeatureView");
    r.run([&] {
        FeatureData &data = m_context.data;
        // The summary is the last view, so its number is the view count; with 8 views, views 1 to
        // 7 hold features and view 8 sums them up.
        data.summaryView = data.viewCount;
        // A new list may have fewer views, or another view in the place of the
        // summary: the next display sets tab, check marks and galleries afresh.
        m_nav.listChanged(data.summaryView);
        {
            // Removing and adding tabs moves the current index. Blocked signals keep those steps
            // from being reported as a change of tab while the bar is half built.
            const QSignalBlocker quiet(m_tabs);
            while (m_tabs->count() > 0)
                m_tabs->removeTab(m_tabs->count() - 1);
            for (const FeatureView &view : data.views)
                m_tabs->addTab(view.Caption);
            for (int t = 0; t < m_tabs->count(); ++t)
                m_tabs->setTabEnabled(t, true);
        }
        m_menus.prepareViewItems(data.views);
        m_importancePicker->prepare();
        m_ratingPicker->prepare();
        m_featureLegend->setVisible(true);
        m_menus.item(ViewMenu::Options, kOptionsSeparator)->setVisible(true);
        m_menus.item(ViewMenu::Options, kOptionsProductName)->setVisible(true);
    });
}

// Numbers other than 1 and 2 mean the table. The wish is checked against the current view, so the
// view must be set first: asking for 1 on a feature view stores the table, on the summary view the
// graph.
void FeatureWindow::setGallery(int16_t gallery)
{
    const FeatureGallery wanted = gallery == 1   ? FeatureGallery::Graph
                                  : gallery == 2 ? FeatureGallery::TableAndGraph
                                                 : FeatureGallery::Table;
    m_nav.setGallery(m_nav.galleryFor(wanted, m_nav.currentView()));
}

void FeatureWindow::setFormLoaded()
{
    display();
}

void FeatureWindow::display()
{
    Routine r(TraceLevel::None, kModule, "cmdDisplay_Click");
    r.run([&] {
        DisplayViewAndGallery();
        const bool summary = onSummaryView();
        // Legends and edit items are set after DisplayViewAndGallery. Adding and deleting features
        // is not offered on the summary, whose rows are derived from the other views.
        m_featureLegend->setVisible(!summary);
        m_summaryLegend->setVisible(summary);
        m_menus.item(ViewMenu::Edit, kEditAdd)->setEnabled(!summary);
        m_menus.item(ViewMenu::Edit, kEditDelete)->setEnabled(!summary);
        updateNavigationButtons();
    });
    // Sent after the display, so that listeners receive the gallery in effect, which may have
    // fallen back to the table on the way.
    Q_EMIT displayed(currentView(), gallery());
}

// Moves the check marks from the shown view and gallery to the current ones, then changes the
// content. The old marks are cleared before the new ones are set; in the other order, displaying
// the same view again would leave it unchecked.
void FeatureWindow::DisplayViewAndGallery()
{
    Routine r(TraceLevel::None, kModule, "DisplayViewAndGallery");
    r.run([&] {
        if (QAction *shown = m_menus.viewItem(m_nav.shownView()))
            shown->setChecked(false);
        if (QAction *current = m_menus.viewItem(m_nav.currentView())) {
            current->setChecked(true);
            current->setEnabled(true);
        }
        // Before the first display the shown gallery is -1, and 11 - 1 = 10 is the number of the
        // separator, so no gallery item is touched.
        if (QAction *shownGallery = m_menus.item(ViewMenu::View, int16_t(kViewTable + m_nav.shownGallery())))
            shownGallery->setChecked(false);
        m_menus.item(ViewMenu::View, int16_t(kViewTable + gallery()))->setChecked(true);
        // The view comes before the gallery because ChangeView can replace a gallery the new view
        // does not offer; ChangeGallery then draws the one that remains.
        ChangeView();
        ChangeGallery();
    });
}

void FeatureWindow::ChangeView()
{
    Routine r(TraceLevel::None, kModule, "ChangeView");
    r.run([&] {
        // No tab means there is nothing to change, and the tab bar and the gallery buttons stay as
        // they are.
        const std::optional<int> tab = m_nav.changeView();
        if (!tab)
            return;
        if (*tab >= 0 && *tab < m_tabs->count()) {
            // The window selects the tab itself here, so currentChanged must not be emitted as if
            // the user had picked it.
            const QSignalBlocker quiet(m_tabs);
            m_tabs->setTabEnabled(*tab, true);
            m_tabs->setCurrentIndex(*tab);
        }
        EnableGallerysForView();
    });
}

// Matches the toolbar and menu items to the current view. It is also called from activated(),
// since the toolbar belongs to the host and has to be set again when the window comes to the
// front.
void FeatureWindow::EnableGallerysForView()
{
    Routine r(TraceLevel::None, kModule, "EnableGallerysForView");
    r.run([&] {
        const int16_t view = m_nav.currentView();
        const bool graph = m_nav.graphEnabled(view);
        setToolbarButtonEnabled(featurebutton::Table, true);
        setToolbarButtonEnabled(featurebutton::Graph, graph);
        setToolbarButtonEnabled(featurebutton::Print, m_nav.printEnabled(view));
        m_menus.item(ViewMenu::View, kViewTable)->setEnabled(true);
        m_menus.item(ViewMenu::View, kViewGraph)->setEnabled(graph);
        m_menus.item(ViewMenu::View, kViewTableAndGraph)->setEnabled(graph);
        m_menus.item(ViewMenu::File, kFilePrint)->setEnabled(m_nav.printEnabled(view));
        // Met on leaving the summary with the graph showing: item 12 is unchecked, item 11 checked
        // and the table drawn. The old item must be unchecked before setGallery, because its
        // number is worked out from the gallery still stored.
        if (m_nav.galleryFor(m_nav.gallery(), view) != m_nav.gallery()) {
            // A feature view always falls back to the table.
            showDisplayModeOnToolbar(m_host.toolbar(), kFeatureModeButtons, kViewTable);
            m_menus.item(ViewMenu::View, int16_t(kViewTable + gallery()))->setChecked(false);
            m_menus.item(ViewMenu::View, kViewTable)->setChecked(true);
            m_nav.setGallery(FeatureGallery::Table);
            ChangeGallery();
        }
    });
}

// Shows the grid, the graph or both for the navigator's gallery. m_error is cleared before the
// drawing, filled by the cells and the graph as they fail, and shown at the end, so the message
// belongs to this display alone.
void FeatureWindow::ChangeGallery()
{
    Routine r(TraceLevel::None, kModule, "ChangeGallery");
    r.run([&] {
        m_error.clear();
        switch (m_nav.gallery()) {
        case FeatureGallery::Table:
            m_pnlGraph->hide();
            DisplayTable();
            m_grid->show();
            break;
        case FeatureGallery::Graph:
            m_grid->hide();
            // The pickers float over the grid and would otherwise stay on top of the graph.
            hidePickers();
            DisplayGraph();
            break;
        case FeatureGallery::TableAndGraph:
            // The grid above the graph, sharing the panel's height.
            DisplayTable();
            m_grid->show();
            DisplayGraph();
            break;
        }
        m_nav.galleryShown();
        showRecordedError();
    });
}

// Gives the grid the layout and the cell source of the current view. It is hidden meanwhile, so it
// is not painted with the new rows and the old cells, and comes back only if it was showing
// before; ChangeGallery shows it in the other case.
void FeatureWindow::DisplayTable()
{
    Routine r(TraceLevel::None, kModule, "DisplayTable");
    r.run([&] {
        // isHidden() tells whether the grid itself was hidden; isVisible() would also be false
        // while just the window is not yet on screen.
        const bool wasHidden = m_grid->isHidden();
        m_grid->hide();
        if (onSummaryView()) {
            showGridLayout(m_summary.FeatureSummaryTableSetup(m_host.fixedColumns()));
            bindSummaryGrid();
        } else {
            const int view = m_nav.currentView();
            showGridLayout(m_table.FeatureTableSetup(m_host.fixedColumns(), view));
            bindFeatureGrid(view);
        }
        DisplayResults();
        if (!wasHidden)
            m_grid->show();
    });
}

// The view is captured by value: the cells keep to this view until the grid is bound again, even
// if the navigator has moved on. The contents are fetched on request, which is why refreshing a
// row is enough after an edit.
void FeatureWindow::bindFeatureGrid(int view)
{
    m_grid->gridModel()->setCellFetch(
        [this, view](int row, int column) { return m_table.FeatureTableShow(row, int16_t(column), view); });
    // The closing row in blue.
    m_grid->gridModel()->setRowStyle([this, view](int row) {
        UnboundGridModel::RowStyle style;
        if (m_table.showsClosingRow(view, row))
            style.foreground = kClosingRowColour;
        return style;
    });
}

void FeatureWindow::bindSummaryGrid()
{
    // Replaces both callbacks of a feature view; if the row style were left, its blue closing row
    // would colour a summary row.
    m_grid->gridModel()->setCellFetch(
        [this](int row, int column) { return m_summary.FeatureSummaryTableShow(row, int16_t(column)); });
    // Headers and the total in bold.
    m_grid->gridModel()->setRowStyle([this](int row) {
        UnboundGridModel::RowStyle style;
        style.bold = m_summary.isBoldRow(row);
        return style;
    });
}

// The graph shows the summary's content whatever the current view is; the navigator keeps this
// gallery to the summary view.
void FeatureWindow::DisplayGraph()
{
    Routine r(TraceLevel::None, kModule, "DisplayGraph");
    r.run([&] {
        m_graph->setContent(FeatureSummaryGraphShow(m_context.data, m_error));
        DisplayResults();
        m_pnlGraph->setVisible(true);
        m_graph->setVisible(true);
    });
}

// Reads scores already worked out in the feature data: the total row on the summary, otherwise the
// current view's own scores. After an edit the data must therefore be brought up to date before
// this is called.
void FeatureWindow::DisplayResults()
{
    Routine r(TraceLevel::None, kModule, "DisplayResults");
    r.run([&] {
        const FeatureData &data = m_context.data;
        const NumberFormat format(m_context.intl);
        const auto score = [&](double value) { return format.Fmt(value, 2, false); };
        if (onSummaryView()) {
            const SummaryRow &total = data.totalRow();
            m_primaryScore->setText(
                sPrint(DllLoadString(TotalScore), {data.primaryProduct, score(total.PrimaryValue)}));
            m_otherScore->setText(
                sPrint(DllLoadString(TotalScore), {data.otherName, score(total.OtherValue)}));
        } else {
            const FeatureView &view = data.view(m_nav.currentView());
            m_primaryScore->setText(
                sPrint(DllLoadString(ViewScore), {data.primaryProduct, score(view.PrimaryScore)}));
            m_otherScore->setText(sPrint(DllLoadString(ViewScore), {data.otherName, score(view.OtherScore)}));
        }
        m_primaryScore->setVisible(true);
        m_otherScore->setVisible(true);
    });
}

// The navigator is not touched here; the request goes to the host as a view command.
void FeatureWindow::goToView(int16_t view)
{
    m_host.viewCommand(view);
}

// Takes over the host's toolbar when the window becomes active. The strip is loaded first, since
// the buttons are then tied to this window's menu items and enabled by the current view.
void FeatureWindow::activated()
{
    Routine r(TraceLevel::None, kModule, "Form_Activate");
    r.run([&] {
        m_host.loadToolbarStrip();
        const auto file = [this](int16_t index) { return m_menus.item(ViewMenu::File, index); };
        shareToolbarButtons({{featurebutton::New, file(kFileNew)},
                             {featurebutton::Open, file(kFileOpen)},
                             {featurebutton::Save, file(kFileSave)},
                             {featurebutton::Print, file(kFilePrint)},
                             {featurebutton::Table, m_menus.item(ViewMenu::View, kViewTable)},
                             {featurebutton::Graph, m_menus.item(ViewMenu::View, kViewGraph)},
                             {featurebutton::Close, file(kFileClose)}});
        EnableGallerysForView();
        m_host.setCurrentAction(kFeatureAction);
        // The host may have no toolbar; the rest of the activation does without it.
        if (ToolbarControl *toolbar = m_host.toolbar()) {
            toolbar->setButtonStyle(featurebutton::Table, ToolbarControl::ButtonStyle::Group);
            toolbar->setButtonStyle(featurebutton::Graph, ToolbarControl::ButtonStyle::Group);
            showDisplayModeOnToolbar(toolbar, kFeatureModeButtons, int16_t(kViewTable + gallery()));
            // Until the next display sets it by the view.
            toolbar->setButtonEnabled(featurebutton::Previous, false);
        }
    });
}

// The grid's events. ------------------------------------------------------

void FeatureWindow::gridClick(int row, int column)
{
    // Remembered because the pickers, the Edit menu and the redrawing work on this row later, when
    // the event that named it is over.
    m_clickedRow = row;
    if (onSummaryView()) {
        summaryClick();
        return;
    }
    (void)column;
    hidePickers();
    redrawClickedRow();
}

void FeatureWindow::gridRightButton(int row, int column)
{
    if (onSummaryView())
        return;
    // The click goes first, so an open picker is closed and the Edit menu acts on the row under
    // the pointer.
    gridClick(row, column);
    m_menus.menu(ViewMenu::Edit)->popup(QCursor::pos());
}

// Opens what belongs to the cell: the feature's details in column 1, the importance picker in
// column 2, a rating picker in columns 3 and 4. The closing row reacts in column 1 only, where it
// adds a feature. On the summary nothing happens, as its rows react to single clicks.
void FeatureWindow::gridDoubleClick(int row, int column)
{
    if (onSummaryView())
        return;
    m_clickedRow = row;
    m_grid->setCurrentCell(row, column);
    // Row 1 is the empty one and has no feature; from there on, grid row 5 stands for feature row
    // 4.
    if (row <= 1)
        return;
    const int view = m_nav.currentView();
    const FeatureEntry &feature =
        m_context.data.features.at(size_t(view)).at(size_t(FeatureTable::featureRowOf(row)));
    const bool closing = isClosingRow(feature);
    switch (column) {
    case 1:
        if (closing)
            addFeature(kClosingRowAddHelp);
        else
            showFeature(FeatureTable::featureRowOf(row));
        break;
    case 2:
        if (!closing)
            openPicker(*m_importancePicker,
                       ImportancePickerRowOf(m_context.data, view, FeatureTable::featureRowOf(row)));
        break;
    case 3:
    case 4:
        if (!closing) {
            // The picker later reports just the chosen row, so the product is noted now for
            // ratingChosen. The dereference relies on productOfColumn having a value for exactly
            // the columns 3 and 4 handled here.
            m_ratedProduct = *FeatureTable::productOfColumn(column);
            openPicker(*m_ratingPicker, RatingPickerRowOf(m_context.data, view,
                                                          FeatureTable::featureRowOf(row), m_ratedProduct));
        }
        break;
    default:
        break;
    }
}

// Expands or collapses a category when the current cell is in the expand column of a row whose
// label contains the score text. Clicks elsewhere are ignored.
void FeatureWindow::summaryClick()
{
    // Lets pending events finish, so that the current cell read below is up to date.
    QApplication::processEvents();
    const int row = m_grid->currentRowNumber();
    const int column = m_grid->currentColumnNumber();
    if (row <= 1 || m_grid->heading(column) != SummaryTable::expandHeading())
        return;
    // The label itself names the category to toggle, so it is read before the grid is laid out
    // anew.
    const QString label = m_grid->cellText(row, 2);
    if (!label.contains(DllLoadString(ScoreLabel)))
        return;
    ToggleSummaryCategory(m_context.data, label);
    // Toggling changes which rows show, so the layout and the callbacks are set again and the cell
    // the user was on is made current once more.
    showGridLayout(m_summary.FeatureSummaryTableSetup(true));
    bindSummaryGrid();
    m_grid->setCurrentCell(row, column);
}

void FeatureWindow::redrawClickedRow()
{
    // The row may date from a view or a list with more rows than the grid has now.
    if (m_clickedRow >= 1 && m_clickedRow <= m_grid->rows())
        m_grid->refreshRow(m_clickedRow);
}

void FeatureWindow::openPicker(FeaturePicker &picker, int pickerRow)
{
    // Closes the other picker, so no more than one is open.
    hidePickers();
    // Centred over the grid, but never left of or above its own edges.
    const QRect grid = m_grid->geometry();
    // A grid 500 wide with a picker of 200 puts it 150 from the grid's left edge. With a grid of
    // 300 and a picker of 400 the offset would be -50, and max() keeps it at the edge.
    const QPoint place(std::max(grid.left(), grid.left() + (grid.width() - picker.width()) / 2),
                       std::max(grid.top(), grid.top() + (grid.height() - picker.height()) / 2));
    picker.open(place, pickerRow);
}

// Applies the choice to the row clicked last, not to the grid's current cell. The guard drops a
// choice without a row and a click on the empty first row, which has no feature to change.
void FeatureWindow::importanceChosen(int pickerRow)
{
    if (pickerRow < 1 || m_clickedRow < 2)
        return;
    m_host.setDirty();
    SetImportanceFromPicker(m_context.data, m_nav.currentView(), FeatureTable::featureRowOf(m_clickedRow),
                            pickerRow);
    // The summary is rebuilt from the changed feature before the scores are shown again and the
    // row is redrawn, so neither displays old values.
    BuildSummaryViewContent(m_context.data);
    DisplayResults();
    hidePickers();
    redrawClickedRow();
}

// Works like importanceChosen, with the product that gridDoubleClick noted when it opened the
// picker.
void FeatureWindow::ratingChosen(int pickerRow)
{
    if (pickerRow < 1 || m_clickedRow < 2)
        return;
    m_host.setDirty();
    SetRatingFromPicker(m_context.data, m_nav.currentView(), FeatureTable::featureRowOf(m_clickedRow),
                        m_ratedProduct, pickerRow);
    BuildSummaryViewContent(m_context.data);
    DisplayResults();
    hidePickers();
    redrawClickedRow();
}

// Leaves the data alone: the window is not marked dirty and the summary is not rebuilt.
void FeatureWindow::pickerDismissed()
{
    hidePickers();
    redrawClickedRow();
}

void FeatureWindow::hidePickers()
{
    // A picker that goes with the keyboard gives it back to the grid it floats over.
    const bool hadFocus = m_importancePicker->hasFocus() || m_ratingPicker->hasFocus();
    m_importancePicker->hide();
    m_ratingPicker->hide();
    if (hadFocus)
        m_grid->setFocus(Qt::OtherFocusReason);
}

// A feature without help of its own, the empty first row and the summary view fall back to the
// window's general context.
int FeatureWindow::gridHelpContext() const
{
    if (onSummaryView())
        return kHelpContext;
    const int help = m_table.helpContextOf(m_nav.currentView(), m_grid->currentRowNumber());
    return help > 0 ? help : kHelpContext;
}

int FeatureWindow::helpContextOfKey() const
{
    const QWidget *focus = QApplication::focusWidget();
    // The focus may sit in a child of the grid, so ancestors count as well. The pickers are
    // children of the gallery panel, not of the grid, and get the general help.
    const bool inGrid = focus && (focus == m_grid || m_grid->isAncestorOf(focus));
    return inGrid ? gridHelpContext() : kHelpContext;
}

// Menus. ------------------------------------------------------------------

void FeatureWindow::menuCommand(ViewMenu menu, int16_t index)
{
    // Edit and Options are sorted out here because some of their items act on this window's own
    // data; the other menus go straight to the host.
    Routine r(TraceLevel::None, kModule, "mnuItem_Click");
    r.run([&] {
        if (menu == ViewMenu::Edit)
            onEditMenuItem(index);
        else if (menu == ViewMenu::Options)
            onOptionsMenuItem(index);
        else
            m_host.menuCommand(menu, index);
    });
}

void FeatureWindow::onEditMenuItem(int16_t index)
{
    // Numbers below 10 are general editing commands for the host; those from 11 on concern
    // features and are handled below.
    if (index < 10) {
        m_host.editCommand(index);
        return;
    }
    switch (index) {
    case kEditAdd:
        addFeature();
        break;
    case kEditDelete:
        deleteFeatures();
        break;
    case kEditShowFeature:
        // Needs a row with a feature: before the first click, or after one on the empty row, there
        // is nothing to show.
        if (m_clickedRow >= 2)
            showFeature(FeatureTable::featureRowOf(m_clickedRow));
        break;
    default:
        break;
    }
}

void FeatureWindow::onOptionsMenuItem(int16_t index)
{
    if (index == kOptionsProductName)
        changeProductName();
    else
        m_host.optionsCommand(index);
}

// Closing. ----------------------------------------------------------------

void FeatureWindow::closeEvent(QCloseEvent *event)
{
    // The analysis is already closed, so the user is not asked again and the closing steps do not
    // run twice.
    if (isUnloaded()) {
        event->accept();
        return;
    }
    if (m_askOnClose) {
        Routine r(TraceLevel::None, kModule, "Form_Unload");
        // The false is the answer when asking fails: the window then stays open and the analysis
        // is kept.
        if (!r.run([&] { return m_host.mayDiscardAnalysis(); }, false)) {
            event->ignore();
            return;
        }
    }
    closeAnalysis();
    event->accept();
}

// Ends the analysis without asking; the question belongs to closeEvent. The pickers go first,
// while the grid can still take back the focus, and the host is then told that the window and its
// analysis are gone.
void FeatureWindow::closeAnalysis()
{
    {
        Routine r(TraceLevel::None, kModule, "Form_Unload");
        r.run([&] {
            hidePickers();
            m_host.clearDirty();
            m_host.setFeatureWindowOpen(false);
            m_host.analysisClosed();
            if (ToolbarControl *toolbar = m_host.toolbar())
                toolbar->hide();
            m_host.setCurrentAction(0);
        });
    }
    // Closing traces its exit only.
    if (runFlags().traceOn)
        TraceExit(TraceLevel::Events, kModule, "Form_Unload", QString());
    // Comes last, once the host has been informed; from here on closeEvent accepts at once.
    markUnloaded();
}
