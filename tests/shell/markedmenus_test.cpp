// Under "/*" every looked-up caption is shown between asterisks, but a
// separator stays a separator in every menu of the program.

#include "common/runflags.h"
#include "common/textmark.h"
#include "featurewindows/featuremenus.h"
#include "shell/menutable.h"
#include "views/resultmenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// The flag is shared by the whole program. It has to be on before a test builds its menus, and it
// is reset afterwards so that later tests in the same run read plain captions.
class MarkedMenusTest : public ::testing::Test
{
protected:
    void SetUp() override { runFlags().markStrings = true; }
    void TearDown() override { runFlags().markStrings = false; }

    // Every item of the menus and their submenus: no "-" item that is not a
    // separator, and the separators there are.
    static int checkSeparators(const QList<QMenu *> &menus)
    {
        int separators = 0;
        for (const QMenu *menu : menus) {
            for (const QAction *action : menu->actions()) {
                // A separator's "-" that was marked before it was recognized would end up as an
                // ordinary item reading "*-*".
                EXPECT_FALSE(action->text().contains(QStringLiteral("*-*")))
                    << qPrintable(action->objectName());
                if (action->isSeparator())
                    ++separators;
                else
                    EXPECT_TRUE(action->text().startsWith(u'*')) << qPrintable(action->objectName());
                // An item that opens a submenu is checked for its own caption first, then the
                // separators inside the submenu are added to the count.
                if (action->menu())
                    separators += checkSeparators({action->menu()});
            }
        }
        return separators;
    }

    QWidget owner;
};

TEST_F(MarkedMenusTest, LauncherAndFrameMenusKeepTheirSeparators)
{
    const auto built = [this](const std::vector<MenuDefinition> &tables) {
        QList<QMenu *> menus;
        for (const MenuDefinition &table : tables)
            menus.append(buildMenu(&owner, table, nullptr));
        return menus;
    };
    // In the launcher these are the File separator, number 20, and the Help separator, number 10.
    EXPECT_EQ(checkSeparators(built(launcherMenus())), 2);
    EXPECT_EQ(checkSeparators(built(frameMenus())), 1);
}

TEST_F(MarkedMenusTest, ResultAndFeatureWindowMenusKeepTheirSeparators)
{
    // The callbacks are empty because no item is triggered; only captions and separators are read.
    const ResultMenus result(
        &owner, [](ResultMenus::Menu, int16_t) {}, [](int16_t) {});
    EXPECT_EQ(checkSeparators(result.menus()), 5);
    const FeatureMenus feature(&owner, [](FeatureMenus::Menu, int16_t) {});
    EXPECT_EQ(checkSeparators(feature.menus()), 6);
}

struct UnmarkCase {
    bool marking;
    const char *text;
    const char *unmarked;
};

// Has no SetUp because each case sets the flag itself; the reset is still needed after a marking
// case.
class UnmarkedTextTest : public ::testing::TestWithParam<UnmarkCase>
{
protected:
    void TearDown() override { runFlags().markStrings = false; }
};

// The second check makes the round trip in both modes, so the two functions must follow the same
// flag.
TEST_P(UnmarkedTextTest, ReadsPastTheMarksOnlyWhileMarking)
{
    const UnmarkCase c = GetParam();
    runFlags().markStrings = c.marking;
    EXPECT_EQ(unmarkedText(QString::fromLatin1(c.text)), QString::fromLatin1(c.unmarked));
    // What marking puts on, unmarking takes off.
    EXPECT_EQ(unmarkedText(markLookedUpText(QStringLiteral("-"))), QStringLiteral("-"));
}

// Both marks must be there to be removed. "**" is a marked empty text and gives "", but a lone "*"
// cannot hold two marks and "*a" has no closing one, so both stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, UnmarkedTextTest,
                         ::testing::Values(UnmarkCase{true, "*-*", "-"}, UnmarkCase{true, "*1*", "1"},
                                           UnmarkCase{true, "**", ""}, UnmarkCase{true, "*", "*"},
                                           UnmarkCase{true, "-", "-"}, UnmarkCase{true, "*a", "*a"},
                                           UnmarkCase{false, "*-*", "*-*"}));

} // namespace
