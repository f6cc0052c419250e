/*
 * Builds the result window's menus from constant tables and looks up their items by command
 * number. The constructor creates each menu, then fills View in two steps, the three set submenus
 * first and kViewItems after them. Choices leave through two callbacks: ordinary items report
 * their menu and number, view items their view number alone. The submenus' status texts are made
 * from the captions, so they are set once all captions are in place.
 */
#include "views/resultmenus.h"

#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/windows/menutable.h"
#include "platform/widgets/controltag.h"
#include "views/viewcatalogue.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <vector>

namespace {

// The View menu's items after its three set submenus.
const std::vector<MenuItemDefinition> kViewItems = {
    menuSeparator(20),  {21, 10200, 10201}, menuSeparator(30),
    {31, 10203, 10204}, {32, 10205, 10206}, {33, 10207, 10208},
};

// The constructor turns the position of an entry into its Menu value, and menu() uses that value
// as an index, so the order here has to follow Menu. View has no items here because its submenus
// must come before them.
const std::array<MenuDefinition, 6> kMenus = {{
    {"mnuFile",
     10150,
     10151,
     0,
     {{1, 10152, 10153},
      {2, 10154, 10155},
      {3, 10156, 10157},
      menuSeparator(10),
      {11, 10159, 10160},
      {12, 10161, 10162},
      {13, 10163, 10164},
      {14, 10165, 10166},
      menuSeparator(20),
      {98, 10171, 10172},
      {99, 10173, 10174}}},
    {"mnuEdit", 10175, 10176, 0, {{1, 10177, 10178}, {2, 10179, 10180}, {3, 10181, 10182}}},
    {"mnuView", 10183, 10184, 0, {}},
    {"mnuOptions",
     10209,
     10210,
     0,
     {{1, 10211, 10212}, {2, 10213, 10214}, {3, 10215, 10216}, {9, 10217, 10218}}},
    {"mnuWindow", 10219, 10220, 0, {{1, 10221, 10222}, {2, 10223, 10224}, {3, 10225, 10226}}},
    {"mnuHelp", 10227, 10228, 0, {{1, 10229, 10230}, menuSeparator(10), {99, 10232, 10233}}},
}};

// One set submenu. The captions of its views have consecutive ids from firstItemId on: in set B,
// view 4 takes 10188 + (4 - 2) = 10190.
struct SetMenu {
    const char *name;
    int16_t index;
    int32_t captionId;
    int32_t statusId; // what the captions give the head before its status is built
    int firstView;
    int32_t firstItemId;
};

const std::array<SetMenu, 3> kSetMenus = {{
    {"mnuViewSetA", 1, 10185, 0, 1, 10234},
    {"mnuViewSetB", 2, 10186, 10187, 2, 10188},
    {"mnuViewSetC", 3, 30000, 0, 7, 10193},
}};

constexpr int32_t kViewStatus = 12000; // "Change to the %s view"
constexpr int32_t kSetStatus = 12001;  // "Change to the %s views"

// The ampersand marks the access key in a caption and would stand as a plain character in a status
// text.
QString withoutAmpersands(const QString &caption)
{
    return ReplaceString(caption, QStringLiteral("&"), QString());
}

} // namespace

ResultMenus::ResultMenus(QWidget *owner, Handler handler, ViewHandler viewHandler)
{
    // No help key: F1 in these menus does what it does in the window.
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        const Menu which = Menu(m);
        const auto command = [handler, which](int16_t index) { handler(which, index); };
        QMenu *menu = buildMenu(owner, kMenus.at(m), command, MenuHelpKey::None);
        m_menus.append(menu);
        if (which == Menu::View) {
            buildViewMenu(menu, viewHandler);
            addMenuItems(menu, menu->objectName(), kViewItems, command, MenuHelpKey::None);
        }
    }
    // These items are used without a null check, so 31 to 33 have to stay in kViewItems and 9 in
    // the Options entry.
    for (int16_t mode : {int16_t(31), int16_t(32), int16_t(33)})
        item(Menu::View, mode)->setCheckable(true);
    item(Menu::Options, 9)->setCheckable(true);
}

void ResultMenus::buildViewMenu(QMenu *view, const ViewHandler &viewHandler)
{
    for (const SetMenu &set : kSetMenus) {
        QMenu *sub = view->addMenu(DllLoadString(set.captionId));
        sub->setObjectName(QString::fromLatin1(set.name));
        QAction *head = sub->menuAction();
        head->setObjectName(QStringLiteral("mnuViewItem(%1)").arg(set.index));
        setMenuIndex(head, set.index);
        if (set.statusId != 0)
            setControlTag(head, DllLoadString(set.statusId));
        m_setMenus.append(sub);
        const int lastView = boundsOf(viewSetOf(set.firstView)).last;
        for (int v = set.firstView; v <= lastView; ++v) {
            QAction *action = sub->addAction(DllLoadString(set.firstItemId + (v - set.firstView)));
            action->setObjectName(QStringLiteral("%1Item(%2)").arg(sub->objectName()).arg(v));
            setMenuIndex(action, int16_t(v));
            action->setCheckable(true);
            const int16_t number = int16_t(v);
            QObject::connect(action, &QAction::triggered, sub,
                             [viewHandler, number] { viewHandler(number); });
            // Views are appended in the order of kSetMenus, which has to run through them without
            // a gap: viewItem expects view v at position v - 1.
            m_viewItems.append(action);
        }
    }
    // Built after the captions, so they replace the status that the captions gave set B.
    for (QMenu *sub : m_setMenus) {
        setControlTag(sub->menuAction(),
                      sPrint(DllLoadString(kSetStatus), {withoutAmpersands(sub->title())}));
        for (QAction *action : sub->actions())
            setControlTag(action, sPrint(DllLoadString(kViewStatus), {withoutAmpersands(action->text())}));
    }
}

QAction *ResultMenus::item(Menu which, int16_t index) const
{
    return menuItem(menu(which), index, MenuSearch::OwnItems);
}

// View 7 is at position 6. A number that is no view gives nullptr, which callers have to test.
QAction *ResultMenus::viewItem(int view) const
{
    return isViewNumber(view) ? m_viewItems.value(view - 1) : nullptr;
}
