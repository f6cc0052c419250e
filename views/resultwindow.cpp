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
#include "views/viewcalcerrormessage.h"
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
constexpr int16_t kFileTrace = 98;
constexpr int16_t kOptionsInternational = 2;
constexpr int16_t kOptionsSaveLayout = 9;
constexpr int16_t kEditProfile = 2;
constexpr int16_t kEditImplementation = 3;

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

ResultWindow::ResultWindow(ResultWindowHost &host, const ViewContext &context, const ViewTexts &texts,
                           QWidget *parent)
    : QWidget(parent), m_host(host), m_context(context), m_texts(texts), m_tables(m_context, m_error),
      m_graphs(m_context, m_error),
      m_menus(
          this, [this](ResultMenus::Menu menu, int16_t index) { menuCommand(menu, index); },
          [this](int16_t view) { m_host.showView(view); }),
      m_beep([] { QApplication::beep(); })
{
    setObjectName(QStringLiteral("frmView"));
    buildLayout();
    connect(m_menus.menu(ResultMenus::Menu::View), &QMenu::aboutToShow, this, &ResultWindow::mnuView_Click);
    connect(m_menus.menu(ResultMenus::Menu::Options), &QMenu::aboutToShow, this,
            &ResultWindow::mnuOptions_Click);

    Routine r(TraceLevel::Events, kModule, "Form_Load");
    r.run([&] {
        const int16_t language = m_host.language();
        if (language >= 3 && language <= 5) {
            QFont small(QStringLiteral("Arial"));
            small.setPointSizeF(7.75);
            m_tabs->setFont(small);
        }
        LocalizeForm();

        m_menus.item(ResultMenus::Menu::File, kFileTrace)->setVisible(runFlags().traceOn);
        m_menus.item(ResultMenus::Menu::Options, kOptionsInternational)->setVisible(IntlFileExists());
        QAction *implementation = m_menus.item(ResultMenus::Menu::Edit, kEditImplementation);
        implementation->setVisible(false);
        implementation->setEnabled(false);

        m_host.loadResultToolbarStrip();

        m_host.setResultWindowOpen(true);
        m_nav.reset();
        m_txtView->clear();
        m_pnlGraph->setVisible(true);
        m_tabCaptions = BuildViewTabCaptions();
        m_displayMode = m_host.displayMode();
    });
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::buildLayout()
{
    auto *elsForm = new QVBoxLayout(this);
    elsForm->setContentsMargins(0, 0, 0, 0);
    elsForm->setSpacing(0);

    m_strip = new TabStrip(this);
    m_strip->setObjectName(QStringLiteral("itbViewStrip"));
    m_tabs = m_strip->tabBar();
    m_tabs->setObjectName(QStringLiteral("itbView"));
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->installEventFilter(this);
    connect(m_tabs, &QTabBar::currentChanged, this, &ResultWindow::itbView_Click);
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
    m_txtResults->setFixedHeight(4 * m_txtResults->fontMetrics().lineSpacing() + 8);
    parms->addWidget(m_txtResults, 1);
    auto *elsSelect = new QWidget(elsParms);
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
    connect(m_cmdPrev, &QToolButton::clicked, this, &ResultWindow::pressPrevious);
    connect(m_cmdNext, &QToolButton::clicked, this, &ResultWindow::pressNext);
    elsSelect->hide();
    parms->addWidget(elsSelect);
    view->addWidget(elsParms);

    // The graph beside its presentation text.
    m_elsText = new QWidget(m_elsView);
    m_elsText->setObjectName(QStringLiteral("elsText"));
    auto *text = new QHBoxLayout(m_elsText);
    text->setContentsMargins(0, 0, 0, 0);
    m_pnlGraph = new QFrame(m_elsText);
    m_pnlGraph->setObjectName(QStringLiteral("pnlGraph"));
    m_pnlGraph->setFrameShape(QFrame::Panel);
    m_pnlGraph->setFrameShadow(QFrame::Sunken);
    auto *graphBox = new QVBoxLayout(m_pnlGraph);
    graphBox->setContentsMargins(1, 1, 1, 1);
    m_graph = new GraphWidget(m_pnlGraph);
    m_graph->setObjectName(QStringLiteral("graView"));
    m_graph->setMinimumSize(160, 120);
    graphBox->addWidget(m_graph);
    text->addWidget(m_pnlGraph, 3);
    m_txtView = readOnlyText(m_elsText, "txtView", true);
    text->addWidget(m_txtView, 2);
    view->addWidget(m_elsText, 1);

    m_elsGallery = new QWidget(m_elsView);
    m_elsGallery->setObjectName(QStringLiteral("elsGallery"));
    auto *gallery = new QVBoxLayout(m_elsGallery);
    gallery->setContentsMargins(0, 0, 0, 0);
    m_grid = new UnboundGrid(m_elsGallery);
    m_grid->setObjectName(QStringLiteral("tgrdView"));
    gallery->addWidget(m_grid);
    view->addWidget(m_elsGallery, 1);
}

void ResultWindow::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] { setWindowTitle(DllLoadString(Caption)); });
}

void ResultWindow::setFormLoaded()
{
    Routine r(TraceLevel::Events, kModule, "lblFormLoaded_Change");
    r.run([&] { display(); });
}

void ResultWindow::display()
{
    Routine r(TraceLevel::Views, kModule, "cmdDisplay_Click");
    r.run([&] {
        DisplayViewAndGallery();
        const int16_t view = m_nav.currentView();
        const QString section = sGetViewSectionNameForPresText(view);
        // A sign, symbol or unit wraps with its figure.
        m_txtView->setPlainText(
            figurewrap::withFiguresJoined(m_texts.DisplayViewText(section, view, m_context, m_error)));
        m_txtResults->setPlainText(
            figurewrap::withFiguresJoined(m_texts.DisplayResultsText(section, view, m_context, m_error)));
        ManageTbr();
    });
    Q_EMIT displayed(m_nav.currentView());
}

void ResultWindow::DisplayViewAndGallery()
{
    Routine r(TraceLevel::Views, kModule, "DisplayViewAndGallery");
    r.run([&] {
        const int16_t view = m_nav.currentView();
        if (QAction *shown = m_menus.viewItem(m_nav.shownView()))
            shown->setChecked(false);
        if (QAction *current = m_menus.viewItem(view))
            current->setChecked(true);
        ChangeView();
        ChangeGallery();
        const bool profile = ViewNavigator::profileEnabled(view);
        setToolbarButtonEnabled(resultbutton::Profile, profile);
        m_menus.item(ResultMenus::Menu::Edit, kEditProfile)->setEnabled(profile);
    });
}

void ResultWindow::ChangeView()
{
    Routine r(TraceLevel::Views, kModule, "ChangeView");
    r.run([&] {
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
        m_error.clear();
        DisplayTable(*m_grid, m_tables, m_nav.currentView(), m_host.fixedFirstColumn());
        DisplayGraph();
        if (m_error.isSet()) {
            // Copied first: the message box lets the grid paint, which may record again.
            const ViewCalcError shown = m_error;
            DisplayViewCalcErrorMsg(shown.number, shown.text);
        }
        m_error.clear();
    });
}

void ResultWindow::DisplayGraph()
{
    Routine r(TraceLevel::Views, kModule, "DisplayGraph");
    r.run([&] {
        m_graph->setSpec(m_graphs.DisplayGraph(m_nav.currentView()));
        m_graph->setVisible(true);
    });
}

void ResultWindow::ManageTbr()
{
    Routine r(TraceLevel::Views, kModule, "ManageTbr");
    r.run([&] {
        const int16_t view = m_nav.currentView();
        setToolbarButtonEnabled(resultbutton::Previous, ViewNavigator::previousEnabled(view));
        setToolbarButtonEnabled(resultbutton::Next, ViewNavigator::nextEnabled(view));
    });
}

void ResultWindow::setToolbarButtonEnabled(int button, bool enabled)
{
    if (ToolbarControl *toolbar = m_host.toolbar())
        toolbar->setButtonEnabled(button, enabled);
}

void ResultWindow::setToolbarButtonsLatching(int first, int last)
{
    ToolbarControl *toolbar = m_host.toolbar();
    if (!toolbar)
        return;
    for (int button = first; button <= last; ++button)
        toolbar->setButtonStyle(button, ToolbarControl::ButtonStyle::Group);
}

void ResultWindow::showTabsFrom(int firstTab, const QString &captions)
{
    Routine r(TraceLevel::Views, kModule, "showTabsFrom");
    r.run([&] {
        const QSignalBlocker quiet(m_tabs);
        const QStringList labels = captions.split(u'|');
        bool same = labels.size() == m_tabs->count();
        for (int i = 0; same && i < m_tabs->count(); ++i)
            same = m_tabs->tabText(i) == labels.at(i);
        if (!same) {
            while (m_tabs->count() > 0)
                m_tabs->removeTab(m_tabs->count() - 1);
            for (const QString &label : labels)
                m_tabs->addTab(label);
        }
        const int first = std::clamp(firstTab, 0, std::max(0, m_tabs->count() - 1));
        // The tab of the view whose tab is set, as long as it belongs to the set shown.
        const int shownTab = m_nav.shownView() - 1;
        m_tabs->setCurrentIndex(shownTab >= first && shownTab < m_tabs->count() ? shownTab : first);
        // The earlier sets' tabs stay in the strip, out of sight to the left: the
        // set's first tab is the first in sight, however wide the window.
        m_strip->setFirstVisibleTab(first);
        m_strip->scrollToTab(m_tabs->currentIndex());
    });
}

void ResultWindow::itbView_Click(int tab)
{
    Routine r(TraceLevel::Events, kModule, "itbView_Click");
    r.run([&] {
        if (tab < 0 || tab == m_nav.currentView() - 1)
            return;
        m_nav.setCurrentView(int16_t(tab + 1));
        display();
    });
}

void ResultWindow::setDisplayMode(int mode)
{
    m_displayMode = mode;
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

void ResultWindow::pressPrevious()
{
    Routine r(TraceLevel::Events, kModule, "cmdPrev_Click");
    r.run([&] {
        if (const std::optional<int16_t> previous = m_nav.previousView())
            m_host.showView(*previous);
        else
            m_beep();
    });
}

void ResultWindow::pressNext()
{
    Routine r(TraceLevel::Events, kModule, "cmdNext_Click");
    r.run([&] {
        if (const std::optional<int16_t> next = m_nav.nextView())
            m_host.showView(*next);
        else
            m_beep();
    });
}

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
    return true;
}

void ResultWindow::activated()
{
    Routine r(TraceLevel::Events, kModule, "Form_Activate");
    r.run([&] {
        m_host.loadResultToolbarStrip();
        m_strip->hide();
        setToolbarButtonsLatching(resultbutton::TableOnly, resultbutton::GraphOnly);
        m_host.viewCommand(modeItem(m_host.displayMode()));
        m_host.setCurrentActionToResults();
        setToolbarButtonsLatching(resultbutton::SetA, resultbutton::SetC);
        m_host.showView(m_nav.currentView());
        m_strip->show();
    });
}

void ResultWindow::showTraceItem()
{
    m_menus.item(ResultMenus::Menu::File, kFileTrace)->setVisible(true);
}

void ResultWindow::menuCommand(ResultMenus::Menu menu, int16_t index)
{
    const auto handler = [&](const char *name, auto &&call) {
        Routine r(TraceLevel::Events, kModule, name);
        r.run([&] { call(); });
    };
    switch (menu) {
    case ResultMenus::Menu::File:
        handler("mnuFileItem_Click", [&] { m_host.fileCommand(index); });
        break;
    case ResultMenus::Menu::Edit:
        handler("mnuEditItem_Click", [&] { m_host.editCommand(index); });
        break;
    case ResultMenus::Menu::View:
        handler("mnuViewItem_Click", [&] {
            if (index > 3) // 1 to 3 are the set submenus
                m_host.viewCommand(index);
        });
        break;
    case ResultMenus::Menu::Options:
        handler("mnuOptionsItem_Click", [&] { m_host.optionsCommand(index); });
        break;
    case ResultMenus::Menu::Window:
        handler("mnuWindowItem_Click", [&] { m_host.windowCommand(index); });
        break;
    case ResultMenus::Menu::Help:
        handler("mnuHelpItem_Click", [&] { m_host.helpCommand(index); });
        break;
    }
}

void ResultWindow::mnuView_Click()
{
    Routine r(TraceLevel::Events, kModule, "mnuView_Click");
    r.run([&] {
        const int16_t checked = modeItem(m_host.displayMode());
        for (int16_t item : {kTableOnly, kGraphOnly, kTableAndGraph})
            m_menus.item(ResultMenus::Menu::View, item)->setChecked(item == checked);
    });
}

void ResultWindow::mnuOptions_Click()
{
    Routine r(TraceLevel::Events, kModule, "mnuOptions_Click");
    r.run([&] {
        m_menus.item(ResultMenus::Menu::Options, kOptionsSaveLayout)->setChecked(m_host.saveLayout());
    });
}

QString ResultWindow::presentationText() const
{
    return m_txtView->toPlainText();
}

bool ResultWindow::queryClose(CloseOrigin origin)
{
    if (!Form_QueryUnload(origin))
        return false;
    // The save prompt: Cancel, or a save that was wanted and did not complete,
    // keeps the window with its analysis and changes.
    Routine r(TraceLevel::Events, kModule, "Form_Unload");
    return r.run([&] { return m_host.mayDiscardAnalysis(); }, false);
}

bool ResultWindow::Form_QueryUnload(CloseOrigin origin)
{
    Routine r(TraceLevel::Events, kModule, "Form_QueryUnload");
    return r.run(
        [&] {
            const std::optional<ViewSet> unseen =
                m_nav.closeQuestion(origin, m_host.untitledAnalysis(), runFlags().developerMode);
            if (!unseen)
                return true;
            switch (MsgBoxQuestion(DllLoadString(UnseenViews), msg::YesNoCancel)) {
            case msg::Yes:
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

void ResultWindow::Form_Unload()
{
    Routine r(TraceLevel::Events, kModule, "Form_Unload");
    r.run([&] {
        m_host.clearDirty();
        m_host.setResultWindowOpen(false);
        m_host.analysisClosed();
    });
    m_unloaded = true;
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    const CloseOrigin origin = m_closeOrigin.value_or(CloseOrigin::User);
    m_closeOrigin.reset();
    if (!queryClose(origin)) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}
