/*
 * Builds the feature window's menus from one table and sends their commands to a single handler as
 * a menu and a command number. The View menu starts with one view item; prepareViewItems adds or
 * hides the others to suit the current list of views. Items are looked up by command number, so
 * the numbers in the table and those the window uses must agree.
 */
#include "featurewindows/featuremenus.h"

#include "featurewindows/featurenavigator.h"

#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/windows/menutable.h"
#include "platform/widgets/controltag.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <vector>

namespace {

// A menu's position here is its Menu value: the constructor casts the position and menu() looks it
// up again, so the order must follow ViewMenu. In the View menu the numbers 2 to 9 are left free
// for the items that addViewItem makes.
const std::array<MenuDefinition, 6> kMenus = {{
    {"mnuFile",
     2150,
     2151,
     5,
     {{1, 2152, 2153, 20},
      {2, 2154, 2155, 21},
      {3, 2156, 2157, 72},
      menuSeparator(10),
      {11, 2159, 2160, 22},
      {12, 2161, 2162, 23},
      {13, 2163, 2164, 66},
      {14, 2165, 2166, 25},
      menuSeparator(20),
      {98, 2168},
      {99, 2169, 2170, 26}}},
    {"mnuEdit",
     2171,
     2172,
     56,
     {{1, 2173, 2174, 35}, menuSeparator(10), {11, 2176, 2177, 54}, {12, 2178, 2179, 55}}},
    {"mnuView",
     2180,
     2181,
     59,
     {{1, 2182}, menuSeparator(10), {11, 2184, 2185, 8}, {12, 2186, 2187, 9}, {13, 1126, 1127, 59}}},
    {"mnuOptions",
     2188,
     2189,
     57,
     {{1, 2190, 2191, 18}, {9, 2192, 2193, 19}, menuSeparator(10), {11, 2195, 2196, 58}}},
    {"mnuWindow", 2197, 2198, 11, {{1, 2199, 2200, 13}, {2, 2201, 2202, 14}, {3, 2203, 2204, 15}}},
    {"mnuHelp", 2205, 2206, 12, {{1, 2207, 2208, 16}, menuSeparator(10), {99, 2210, 2211, 17}}},
}};

constexpr int32_t kViewStatus = 12000; // "Change to the %s view"
// Comes to 10, the number of the first separator in the View table above; the two must change
// together.
constexpr int16_t kViewSeparator = FeatureNavigator::kMenuViews + 1;

} // namespace

// The callbacks keep this, so the object must stay at its address for as long as the owner's menus
// can be triggered.
FeatureMenus::FeatureMenus(QWidget *owner, Handler handler) : m_handler(std::move(handler))
{
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        const Menu which = Menu(m);
        m_menus.append(
            buildMenu(owner, kMenus.at(m), [this, which](int16_t index) { m_handler(which, index); }));
    }
    for (int16_t index : {int16_t(1), int16_t(11), int16_t(12), int16_t(13)})
        item(Menu::View, index)->setCheckable(true);
    item(Menu::Options, 9)->setCheckable(true);
}

QAction *FeatureMenus::item(Menu which, int16_t index) const
{
    return menuItem(menu(which), index, MenuSearch::OwnItems);
}

// The range check keeps the separator and the gallery items 11 to 13 from being returned as views;
// view 0, nothing shown, gives nullptr too.
QAction *FeatureMenus::viewItem(int view) const
{
    return view >= 1 && view < kViewSeparator ? item(Menu::View, int16_t(view)) : nullptr;
}

QAction *FeatureMenus::addViewItem(int16_t index)
{
    QMenu *view = menu(Menu::View);
    auto *action = new QAction(view);
    action->setObjectName(QStringLiteral("mnuViewItem(%1)").arg(index));
    setMenuIndex(action, index);
    action->setCheckable(true);
    // In number order, before the separator.
    QAction *before = item(Menu::View, kViewSeparator);
    // With items 1 and 6 present, a new item 4 finds 6 as the next higher one and goes before it.
    // When there is no higher item, the separator set above stays the place.
    for (int16_t later = int16_t(index + 1); later < kViewSeparator; ++later) {
        if (QAction *existing = item(Menu::View, later)) {
            before = existing;
            break;
        }
    }
    view->insertAction(before, action);
    QObject::connect(action, &QAction::triggered, view, [this, index] { m_handler(Menu::View, index); });
    return action;
}

void FeatureMenus::prepareViewItems(const std::vector<FeatureView> &views)
{
    const int count = int(views.size());
    // Runs over the numbers 1 to 9, so a list of 12 views gets nine items and the last three are
    // reached by their tabs. Items are hidden rather than deleted, and a longer list later uses
    // them again.
    for (int v = 1; v < kViewSeparator; ++v) {
        QAction *action = viewItem(v);
        if (v > count) {
            if (action)
                action->setVisible(false);
            continue;
        }
        if (!action)
            action = addViewItem(int16_t(v));
        const FeatureView &view = views.at(size_t(v - 1));
        action->setText(view.MenuCaption);
        action->setVisible(true);
        action->setChecked(false);
        setControlTag(action, sPrint(DllLoadString(kViewStatus), {view.Caption}));
    }
}
