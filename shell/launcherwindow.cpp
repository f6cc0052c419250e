/*
 * Builds the launcher's menus, its panel of picture buttons and its contact line, and passes what
 * the user picks to the command handlers in the hooks. The menus come first, then the panel, and
 * one tip control watches both and sends its texts to the status line hook. A button and the
 * Action menu share one handler, so both routes run the same command. Closing is turned into
 * minimizing until m_closeAllowed is set.
 */
#include "shell/launcherwindow.h"

#include "common/ini.h"
#include "common/intl.h"
#include "common/runflags.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/tooltipcontrol.h"
#include "shell/commandnumbers.h"
#include "shell/menutable.h"
#include "shell/session.h"
#include "shell/statuslinetips.h"
#include "shell/toolbaricons.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmTavren";
constexpr int kHelpContext = 1;

// One row for each button of the panel. The action number less one also serves as an index:
// buildPanel uses it to pick the picture and actionButton to find the button. Row order must
// therefore follow the action numbers, starting at 1.
struct ActionButton {
    int16_t action;
    const char *name;
    const char *labelName;
    int32_t labelId;
    int32_t statusId; // the Action menu item's status text, also the button's tip
};
constexpr ActionButton kButtons[] = {
    {cmd::action::Ownership, "cmdOwnership", "lblOwnership", 7565, 7692},
    {cmd::action::ReturnOnInvestment, "cmdView", "lblView", 7563, 7665},
    {cmd::action::FeatureBenefit, "cmdFeature", "lblFeature", 7561, 7693},
    {cmd::action::Explore, "cmdExplore", "lblExplore", 7564, 7668},
};

} // namespace

LauncherWindow::LauncherWindow(Session &session, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_session(session), m_hooks(std::move(hooks)), m_tips(new ToolTipControl(this))
{
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmTavren"));
    r.run([&] {
        setWindowTitle(DllLoadString(7500));
        buildMenus();
        buildPanel();
        // The hook is called without a check, so the caller must have set it; an empty
        // std::function would throw here.
        m_hooks.hideToolbar();
        applyTipSettings();
        // Needs the contact label, which buildPanel creates.
        setContactLine();
        ShadeForm(this, shadePattern());
        bindHelpKey(this, kHelpContext);
    });
}

// Picks a handler for each menu by its table name. A name that matches none of the four tests gets
// the help handler, so a new menu in the table needs its own branch here.
void LauncherWindow::buildMenus()
{
    const CommandHandlers &c = m_hooks.commands;
    for (const MenuDefinition &menuTable : launcherMenus()) {
        const QString name = QString::fromLatin1(menuTable.name);
        std::function<void(int16_t)> handler;
        if (name == u"mnuFile")
            handler = c.file;
        else if (name == u"mnuAction")
            handler = c.action;
        else if (name == u"mnuOptions")
            handler = c.options;
        else if (name == u"mnuWindow")
            handler = c.window;
        else
            handler = c.help;
        QMenu *menu = buildMenu(this, menuTable, handler);
        m_tips->watchMenu(menu);
        m_menus.append(menu);
    }
    // Looks the item up through m_menus, so it must follow the loop that fills the list.
    setTraceItemVisible(runFlags().traceOn);
    if (QAction *international = menuItem(menu(QStringLiteral("mnuOptions")), cmd::options::International))
        international->setVisible(IntlFileExists());
    if (QAction *saveLayout = menuItem(menu(QStringLiteral("mnuOptions")), cmd::options::SaveLayout)) {
        saveLayout->setCheckable(true);
        // The tick is set from the preference each time the menu opens, so it is right even if the
        // preference changed elsewhere or a click toggled the item.
        connect(menu(QStringLiteral("mnuOptions")), &QMenu::aboutToShow, this,
                [this, saveLayout] { saveLayout->setChecked(m_session.prefs.saveLayout); });
    }
}

void LauncherWindow::buildPanel()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("els"));
    // Without this a child widget shows its parent's background, and the palette colour set below
    // would not appear.
    m_panel->setAutoFillBackground(true);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, QColor(236, 236, 228));
    m_panel->setPalette(palette);

    auto *grid = new QGridLayout(m_panel);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    const QList<QIcon> pictures = toolbaricons::launcherPictures();
    int row = 0;
    for (const ActionButton &entry : kButtons) {
        auto *button = new QToolButton(m_panel);
        button->setObjectName(QString::fromLatin1(entry.name));
        // Action 1 takes picture 0. A number beyond the list gives an empty icon, as value checks
        // the range.
        button->setIcon(pictures.value(entry.action - 1));
        button->setIconSize(QSize(48, 48));
        setControlTag(button, u':' + DllLoadString(entry.statusId));
        const int16_t action = entry.action;
        connect(button, &QToolButton::clicked, this, [this, action] {
            Routine click(TraceLevel::Events, kModule, "cmd_Click");
            click.run([&] { m_hooks.commands.action(action); });
        });
        m_tips->watch(button);
        auto *label = new QLabel(DllLoadString(entry.labelId), m_panel);
        label->setObjectName(QString::fromLatin1(entry.labelName));
        QFont font = label->font();
        // A 10-point font becomes 13 points.
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setBold(true);
        label->setFont(font);
        grid->addWidget(button, row, 0);
        grid->addWidget(label, row, 1);
        m_buttons.append(button);
        ++row;
    }
    m_contact = new QLabel(this);
    m_contact->setObjectName(QStringLiteral("lblContact"));
    m_tips->watch(m_contact);
    // Hidden and left out of the layout, so it takes no space; it can still be found by its object
    // name.
    auto *product = new QLabel(m_session.program.msgTitle, this);
    product->setObjectName(QStringLiteral("lblProduct"));
    product->hide();

    auto *layout = new QVBoxLayout(this);
    // This stretch and the one at the end share the spare height, which keeps the panel and
    // contact line in the middle.
    layout->addStretch();
    layout->addWidget(m_panel, 0, Qt::AlignCenter);
    layout->addSpacing(12);
    layout->addWidget(m_contact, 0, Qt::AlignCenter);
    layout->addStretch();

    showTipsOnStatusLine(*m_tips, this, [this](const QString &text) { m_hooks.statusLine(text); });
}

void LauncherWindow::applyTipSettings()
{
    // Taken once: the launcher keeps them until the next start.
    m_tips->setTipsEnabled(m_session.prefs.tipHelp);
    m_tips->setDelay(m_session.prefs.tipDelayMilliseconds());
}

// The bar in the stored text is kept in the tag and becomes a space in the label: "Desk|12" gives
// the tag ":Desk|12" and the text "Desk 12".
void LauncherWindow::setContactLine()
{
    const QString contact = IniGetString(QStringLiteral("Company"), QStringLiteral("Contact"), QString(),
                                         m_session.program.localizedDefaultsFile);
    setControlTag(m_contact, u':' + contact);
    m_contact->setText(ReplaceString(contact, QStringLiteral("|"), QStringLiteral(" ")));
}

// Returns nullptr when no menu has the name, which includes any call made before buildMenus has
// run.
QMenu *LauncherWindow::menu(const QString &name) const
{
    for (QMenu *m : m_menus) {
        if (m->objectName() == name)
            return m;
    }
    return nullptr;
}

// Action 1 gives the first button. A number outside the list, such as 0 or 5, gives nullptr rather
// than a failed index.
QToolButton *LauncherWindow::actionButton(int action) const
{
    return m_buttons.value(action - 1);
}

void LauncherWindow::setTraceItemVisible(bool visible)
{
    if (QAction *trace = menuItem(menu(QStringLiteral("mnuFile")), cmd::file::Trace))
        trace->setVisible(visible);
}

void LauncherWindow::childActivated()
{
    m_hooks.hideToolbar();
}

// Ignoring the event also keeps the surrounding sub window open, because QMdiSubWindow closes its
// inner widget first and stops if that refuses. Inside an MDI area the parent is the window to
// minimize; elsewhere the launcher minimizes itself.
void LauncherWindow::closeEvent(QCloseEvent *event)
{
    if (m_closeAllowed) {
        event->accept();
        return;
    }
    // Closed by hand: it stays, as an icon.
    event->ignore();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showMinimized();
    else
        showMinimized();
}
