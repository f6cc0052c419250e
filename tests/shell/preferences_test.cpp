// The [Preferences] section: defaults, what the exit writes and in what order,
// and numbers that must not run out of range.

#include "shell/preferences.h"

#include "common/ini.h"
#include "model/analysisfiles.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

namespace {

// Each test has its own directory, so PLUXO.INI does not exist until the test writes it.
class PreferencesTest : public ::testing::Test
{
protected:
    QString ini() const { return dir.file(QStringLiteral("PLUXO.INI")); }
    void write(const QByteArray &text) const { dir.write(QStringLiteral("PLUXO.INI"), text); }
    ScratchProgramDir dir;
};

TEST_F(PreferencesTest, AbsentKeysGiveTheDefaults)
{
    Preferences p;
    p.readEarly(ini());
    p.readOthers(ini());
    // Neither true nor false: -1 lets the caller tell an absent key from a stored choice.
    EXPECT_EQ(p.alwaysShowIntro, -1);
    EXPECT_EQ(ReadAnalysisPeriodPreference(ini()), 6);
    EXPECT_TRUE(p.tipHelp);
    EXPECT_EQ(p.tipDelay, 2);
    EXPECT_TRUE(p.confirmExit);
    EXPECT_TRUE(p.saveLayout);
    EXPECT_TRUE(p.useFixedColInTGrid);
    EXPECT_EQ(p.displayUnits, 2);
    EXPECT_EQ(p.displayTableGraph, 3);
    EXPECT_TRUE(prefs::readFirstTime(ini()));
    EXPECT_EQ(prefs::readGraphPrint(ini()), 0);
}

TEST_F(PreferencesTest, TheExitWritesItsKeysInOrder)
{
    write(crlf({"[Preferences]", "AlwaysShowIntro=false", "DisplayTableGraph=7", "TipDelay=4",
                "ConfirmExit=false"}));
    Preferences p;
    p.readEarly(ini());
    p.readOthers(ini());
    EXPECT_EQ(p.displayTableGraph, 7); // read as it stands
    ASSERT_TRUE(p.writeAtExit(ini()));
    // Keys already in the file keep their places and only their values change, as
    // DisplayTableGraph does from 7 to 3. Absent keys are added at the end in writing order.
    // AnalysisPeriod and GraphPrint do not appear, since the exit does not write them.
    EXPECT_EQ(dir.read(QStringLiteral("PLUXO.INI")),
              crlf({"[Preferences]", "AlwaysShowIntro=false", "DisplayTableGraph=3", "TipDelay=4",
                    "ConfirmExit=false", "TipHelp=true", "SaveLayout=true", "UseFixedColInTGrid=true",
                    "DisplayUnits=2", "FirstTime=false"}));
}

TEST_F(PreferencesTest, NumbersFromTheFileStayInRange)
{
    write(crlf({"[Preferences]", "TipDelay=32767", "AnalysisPeriod=99", "GraphPrint=5"}));
    Preferences p;
    p.readEarly(ini());
    p.readOthers(ini());
    // The delay is limited in seconds before it becomes milliseconds, so 32767 gives the longest
    // delay and, further down, -5 gives 0.
    EXPECT_EQ(p.tipDelayMilliseconds(), prefs::kLongestTipDelaySeconds * 1000);
    EXPECT_EQ(ReadAnalysisPeriodPreference(ini()), 6);
    EXPECT_EQ(prefs::readGraphPrint(ini()), 0);
    p.tipDelay = -5;
    EXPECT_EQ(p.tipDelayMilliseconds(), 0);
    write(crlf({"[Preferences]", "AnalysisPeriod=1"}));
    // A period that is too small becomes 4, whereas 99 above gave 6, which is also the default.
    EXPECT_EQ(ReadAnalysisPeriodPreference(ini()), 4);
}

TEST_F(PreferencesTest, GraphPrintIsWrittenWithALeadingBlank)
{
    ASSERT_TRUE(prefs::writeGraphPrint(ini(), 1));
    // The blank belongs to the stored form, so the reader has to accept it: " 1" must come back as
    // 1.
    EXPECT_TRUE(dir.read(QStringLiteral("PLUXO.INI")).contains("GraphPrint= 1"));
    EXPECT_EQ(prefs::readGraphPrint(ini()), 1);
    ASSERT_TRUE(prefs::writeGraphPrint(ini(), 0));
    EXPECT_TRUE(dir.read(QStringLiteral("PLUXO.INI")).contains("GraphPrint= 0"));
}

} // namespace
