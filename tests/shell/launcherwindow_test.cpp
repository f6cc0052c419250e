// The launcher's menu bar item by item as the user reads it (captions, status
// texts, help topics, order) and the commands its items run.

#include "shell/launcherwindow.h"

#include "common/runflags.h"
#include "platform/widgets/controltag.h"
#include "shell/menutable.h"
#include "shell/session.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {

// One expected row. A separator row stops at the isSeparator check in the table test, so its empty
// caption and zero help topic are never compared.
struct Item {
    int index; // 0: the menu itself
    const char *caption;
    const char *status; // nullptr: a separator
    int help;
};

// One test instance per menu. The items must not be empty: the test takes front() as the heading
// and expects items.size() - 1 actions in the menu.
struct MenuCase {
    const char *menu;
    std::vector<Item> items; // the menu first, then its items in order
};

// The indexes are command numbers, not positions, so they have gaps: under mnuFile the rows after
// the heading are 4, 14, 20, 98 and 99. The order of the rows alone gives the expected order on
// screen, so a new row must stand where the item appears. The table is a local static, so the
// returned reference stays valid after the call.
const std::vector<MenuCase> &launcherTable()
{
    static const std::vector<MenuCase> table = {
        {"mnuFile",
         {{0, "&File", "File Operations", 30},
          {4, "&Introduction...", "Display the introduction window", 71},
          {14, "P&rint Setup...", "Modify printer setup", 25},
          {20, "", nullptr, 0},
          {98, "&Trace...", "Modify debug tracing values", 0},
          {99, "E&xit", "Exit Application", 26}}},
        {"mnuAction",
         {{0, "&Action", "Action Operations", 31},
          {1, "&Reducing Network Management Costs", "Learn how to reduce network management costs", 64},
          {2, "Return on Investment &Analysis", "System Analysis and Product Solutions", 2},
          {3, "&Feature Benefit Analysis", "Compare Kellwander with other products", 53},
          {4, "&Exploring Further", "Learn more about Quorle Kellwander", 4}}},
        {"mnuOptions",
         {{0, "&Options", "Option Operations", 32},
          {1, "&Preferences...", "Modify preferences", 18},
          {2, "&International...", "Modify international settings", 48},
          {9, "&Save Layout on Exit", "Retain screen layout", 19}}},
        {"mnuWindow",
         {{0, "&Window", "Window Operations", 11},
          {1, "&Cascade", "Cascade all child windows", 13},
          {2, "&Tile", "Tile all child windows", 14},
          {3, "&Arrange Icons", "Arrange all child icons", 15}}},
        {"mnuHelp",
         {{0, "&Help", "Help Operations", 12},
          {1, "&Contents...", "Show Help table of contents", 16},
          {10, "", nullptr, 0},
          {99, "&About...", "Credit and version information", 17}}},
    };
    return table;
}

// Builds a launcher whose five command hooks only write down what was asked. Choosing Exit is
// therefore expected to leave "mnuFile 99" in the commands list and nothing else.
class LauncherTest : public ::testing::Test
{
protected:
    // The settings file and its path are put in place before the launcher is constructed, so that
    // anything its constructor reads through the session finds them already there.
    LauncherTest()
    {
        // The script is reached through a static call and does not belong to the fixture, so it is
        // emptied here to keep one test's messages out of the next.
        ScriptedMessages::current().clear();
        dir.write(QStringLiteral("PLUXOLOC.INI"), crlf({"[Company]", "Contact=Call us"}));
        session.program.localizedDefaultsFile = dir.file(QStringLiteral("PLUXOLOC.INI"));
        LauncherWindow::Hooks hooks;
        // Makes one handler per menu, so that the same index from two menus can be told apart. The
        // handler keeps the bare pointer to the menu name, so only strings that live on, such as
        // the literals below, may be passed. It also keeps this, so it must not be called after
        // the fixture is gone.
        const auto recorder = [this](const char *menu) {
            return [this, menu](int16_t index) {
                commands.append(QStringLiteral("%1 %2").arg(menu).arg(index));
            };
        };
        hooks.commands.file = recorder("mnuFile");
        hooks.commands.action = recorder("mnuAction");
        hooks.commands.options = recorder("mnuOptions");
        hooks.commands.window = recorder("mnuWindow");
        hooks.commands.help = recorder("mnuHelp");
        launcher = std::make_unique<LauncherWindow>(session, std::move(hooks));
    }

    ScratchProgramDir dir;
    Session session;
    QStringList commands;
    // Declared last so that it is destroyed first, while the commands list its hooks write to and
    // the session it was built on still exist.
    std::unique_ptr<LauncherWindow> launcher;
};

// Takes only the parameter interface, because LauncherTest already brings in ::testing::Test and
// TestWithParam would add that base a second time.
class LauncherMenusTest : public LauncherTest, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(LauncherMenusTest, ItemsFollowTheTableAndRunTheirCommands)
{
    const MenuCase &c = GetParam();
    QMenu *menu = launcher->menu(QString::fromLatin1(c.menu));
    // Fatal on purpose: the pointer is used from the next lines on.
    ASSERT_TRUE(menu);
    const Item &head = c.items.front();
    EXPECT_EQ(menu->title(), QString::fromLatin1(head.caption));
    EXPECT_EQ(controlTag(menu->menuAction()), QString::fromLatin1(head.status));
    EXPECT_EQ(menu->menuAction()->property("helpContext").toInt(), head.help);

    const QList<QAction *> actions = menu->actions();
    // The heading row has no action of its own, so the six mnuFile rows stand for five actions.
    // The check is fatal because the loop below indexes the actions by row.
    ASSERT_EQ(actions.size(), qsizetype(c.items.size() - 1));
    for (size_t i = 1; i < c.items.size(); ++i) {
        const Item &item = c.items.at(i);
        QAction *action = actions.at(qsizetype(i - 1));
        // The action found by position must be the one found by number, which checks the order and
        // the numbering together. Separators are numbered too, so they pass through this check as
        // well.
        EXPECT_EQ(action, menuItem(menu, int16_t(item.index))) << item.index;
        if (!item.status) {
            EXPECT_TRUE(action->isSeparator()) << item.index;
            continue;
        }
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
        EXPECT_EQ(controlTag(action), QString::fromLatin1(item.status));
        EXPECT_EQ(action->property("helpContext").toInt(), item.help) << item.caption;
        // Emptied before each trigger, so the comparison fails both when the command does not run
        // and when it runs twice.
        commands.clear();
        action->trigger();
        EXPECT_EQ(commands, QStringList{QStringLiteral("%1 %2").arg(c.menu).arg(item.index)});
    }
}

// The menu name becomes the end of the test name. It must be unique in the table and made of
// letters, digits or underscores, or googletest rejects it.
INSTANTIATE_TEST_SUITE_P(Launcher, LauncherMenusTest, ::testing::ValuesIn(launcherTable()),
                         [](const auto &info) { return std::string(info.param.menu); });

// A hidden item stays in the menu's action list, which is why the table test above still counts
// and triggers International although it is not shown here.
TEST_F(LauncherTest, TraceAndInternationalShowOnlyWhenThereIsSomethingToSet)
{
    QMenu *file = launcher->menu(QStringLiteral("mnuFile"));
    QMenu *options = launcher->menu(QStringLiteral("mnuOptions"));
    EXPECT_EQ(menuItem(file, 98)->isVisible(), runFlags().traceOn);
    EXPECT_FALSE(menuItem(options, 2)->isVisible()); // no international settings file here
    launcher->setTraceItemVisible(true);
    EXPECT_TRUE(menuItem(file, 98)->isVisible());
}

TEST_F(LauncherTest, SaveLayoutIsCheckedAsThePreferenceStandsWhenTheMenuOpens)
{
    QMenu *options = launcher->menu(QStringLiteral("mnuOptions"));
    QAction *saveLayout = menuItem(options, 9);
    for (const bool on : {true, false}) {
        session.prefs.saveLayout = on;
        // The menu is never really opened, so its signal is sent by hand. The preference changes
        // after the launcher was built, so the check mark has to be refreshed at this moment;
        // trying both values catches a mark that is stuck.
        Q_EMIT options->aboutToShow();
        EXPECT_EQ(saveLayout->isChecked(), on);
    }
}

} // namespace
