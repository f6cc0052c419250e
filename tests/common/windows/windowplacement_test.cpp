// Where windows go: centring, and the frame's position kept in the settings file.

#include "common/windows/windowplacement.h"

#include "common/ini.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

TEST(WindowPositionText, ReadsFiveNumbersAndWritesThemBack)
{
    const auto position = WindowPosition::parse(QStringLiteral("0 1200 900 9600 7200"));
    // ASSERT rather than EXPECT, since the lines below dereference the optional.
    ASSERT_TRUE(position);
    EXPECT_EQ(position->state, 0);
    EXPECT_EQ(position->twips, QRect(1200, 900, 9600, 7200));
    // Fifteen twips make a pixel: 1200 / 15 = 80, 900 / 15 = 60, 9600 / 15 = 640 and 7200 / 15 =
    // 480.
    EXPECT_EQ(position->pixels(), QRect(80, 60, 640, 480));
    EXPECT_EQ(position->toText(), QStringLiteral("0 1200 900 9600 7200"));
    EXPECT_FALSE(WindowPosition::parse(QString()));
}

TEST(WindowPositionText, HugeNumbersDoNotOverflow)
{
    // The fields are state, left, top, width and height. The width 1e300 is cut to the limit of
    // 100,000,000 twips, and the height "x" reads as 0 instead of making the parse fail.
    const auto position = WindowPosition::parse(QStringLiteral("0 99999999999999 -99999999999999 1e300 x"));
    ASSERT_TRUE(position);
    EXPECT_EQ(position->twips.width(), 100'000'000);
    EXPECT_EQ(position->twips.height(), 0);
    EXPECT_FALSE(fitsOnScreens(position->pixels(), {screenRect()}));
}

TEST(WindowPositionText, OnlyARectangleWhollyOnAScreenFits)
{
    // Two screens side by side: the second begins at x = 800, so a rectangle at 900 fits only
    // there.
    const QList<QRect> screens = {QRect(0, 0, 800, 600), QRect(800, 0, 800, 600)};
    EXPECT_TRUE(fitsOnScreens(QRect(10, 10, 300, 200), screens));
    EXPECT_TRUE(fitsOnScreens(QRect(900, 10, 300, 200), screens));
    EXPECT_FALSE(fitsOnScreens(QRect(-10, 10, 300, 200), screens));
    // Covers x from 700 to 999, partly on each screen; being covered by both together is not
    // enough.
    EXPECT_FALSE(fitsOnScreens(QRect(700, 10, 300, 200), screens)); // across the seam
    // An empty rectangle does not fit even though its corner is on a screen.
    EXPECT_FALSE(fitsOnScreens(QRect(10, 10, 0, 0), screens));
}

struct RecallCase {
    const char *name;
    const char *text; // "%w" and "%h": the screen's size in twips
    bool recalled;
    bool maximized;
};

class RecallPositionTest : public ::testing::TestWithParam<RecallCase>
{
};

TEST_P(RecallPositionTest, RestoresOnScreenAndNeverAsAnIcon)
{
    const RecallCase &c = GetParam();
    ScratchProgramDir dir;
    const QString ini = dir.file(QStringLiteral("PLUXO.INI"));
    QString text = QString::fromLatin1(c.text);
    // Puts the left edge one pixel past the last column, whatever the screen's size: a screen 1280
    // wide at x = 0 ends at column 1279, and 1280 * 15 twips convert back to x = 1280.
    text.replace(QStringLiteral("%w"), QString::number(screenRect().width() * 15));
    IniWriteString(QStringLiteral("Preferences"), QStringLiteral("MDI"), text, ini);
    QWidget window;
    window.resize(200, 100);
    EXPECT_EQ(RecallPosition(&window, QStringLiteral("MDI"), ini), c.recalled);
    EXPECT_EQ(window.isMaximized(), c.maximized);
    // Holds for every case, including those stored with the minimized state 1.
    EXPECT_FALSE(window.isMinimized());
}

// State 0 is normal, 1 minimized and 2 maximized. The maximized case is recalled with an empty
// rectangle, while a minimized one still needs its rectangle on a screen: -30000 twips is x =
// -2000, so it is refused. State 5 is refused although its rectangle would fit. The names become
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Positions, RecallPositionTest,
    ::testing::Values(RecallCase{"Normal", "0 150 150 3000 1500", true, false},
                      RecallCase{"Maximized", "2 0 0 0 0", true, true},
                      RecallCase{"MinimizedComesBackNormal", "1 150 150 3000 1500", true, false},
                      RecallCase{"MinimizedOffScreen", "1 -30000 150 3000 1500", false, false},
                      RecallCase{"BeyondTheRightEdge", "0 %w 0 1500 1500", false, false},
                      RecallCase{"LeftOfTheScreen", "0 -3000 0 1500 1500", false, false},
                      RecallCase{"UnknownState", "5 0 0 1500 1500", false, false},
                      RecallCase{"Missing", "", false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecallPosition, AKeptPlaceIsTheWindowsPlace)
{
    ScratchProgramDir dir;
    const QString ini = dir.file(QStringLiteral("PLUXO.INI"));
    IniWriteString(QStringLiteral("Preferences"), QStringLiteral("MDI"),
                   QStringLiteral("0 150 300 3000 1500"), ini);
    QWidget window;
    ASSERT_TRUE(RecallPosition(&window, QStringLiteral("MDI"), ini));
    // 150 / 15 = 10, 300 / 15 = 20, 3000 / 15 = 200 and 1500 / 15 = 100. All four are multiples of
    // 15, so saving can give back the same text without rounding.
    EXPECT_EQ(window.geometry(), QRect(10, 20, 200, 100));
    ASSERT_TRUE(SavePosition(&window, QStringLiteral("MDI"), ini));
    EXPECT_EQ(IniGetString(QStringLiteral("Preferences"), QStringLiteral("MDI"), QString(), ini),
              QStringLiteral("0 150 300 3000 1500"));
}

TEST(CenterForm, CentresOverTheParentAndKeepsTheRightAndBottomEdgesOnScreen)
{
    QWidget parent;
    parent.setGeometry(100, 100, 400, 300);
    QDialog dialog;
    dialog.resize(200, 100);
    CenterForm(&parent, &dialog);
    const QRect outer = parent.frameGeometry();
    // Half the difference of the outer sizes is the offset: without frame margins (400 - 200) / 2
    // = 100 across and (300 - 100) / 2 = 100 down.
    EXPECT_EQ(dialog.pos(), QPoint(outer.x() + (outer.width() - dialog.frameGeometry().width()) / 2,
                                   outer.y() + (outer.height() - dialog.frameGeometry().height()) / 2));

    const QRect screen = screenRect();
    // Plain centring would overshoot here: leaving frame margins aside, the dialog would start at
    // right - 100 + (120 - 200) / 2 = right - 140 and end 59 pixels past the last column, and 29
    // rows below the last one.
    parent.setGeometry(screen.right() - 100, screen.bottom() - 50, 120, 60);
    CenterForm(&parent, &dialog);
    // Position plus width is one past the last column, so equality means the dialog just touches
    // the edge.
    EXPECT_LE(dialog.x() + dialog.frameGeometry().width(), screen.x() + screen.width());
    EXPECT_LE(dialog.y() + dialog.frameGeometry().height(), screen.y() + screen.height());
}

} // namespace
