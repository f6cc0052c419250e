// The trace-settings dialog reads and sets the level mask and the flush option.

#include "common/windows/tracedialog.h"

#include "common/ini.h"
#include "common/program.h"
#include "common/runflags.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace {

// Trace state lives outside the dialog, so each test starts from a settings file in a scratch
// directory, a zero mask and flushing off.
class TraceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TraceInit(dir.file(QStringLiteral("PLUXO.INI")));
        SetTraceFlags(0);
        TraceFlushSet(false);
    }
    // The run flag outlives the fixture, so it is switched off here to keep tracing from leaking
    // into the next test.
    void TearDown() override { runFlags().traceOn = false; }
    ScratchProgramDir dir;
};

TEST_F(TraceDialogTest, ShowsTheLevelsInTheirOrderWithTheMaskChecked)
{
    SetTraceFlags(uint16_t(TraceLevel::Model) | uint16_t(TraceLevel::Generic2));
    TraceFlushSet(true);
    // Starts as true so that the check below proves the constructor itself cleared it.
    bool dialogOK = true;
    TraceDialog dialog(nullptr, dialogOK);
    EXPECT_FALSE(dialogOK); // cleared when it loads
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trace"));
    EXPECT_EQ(dialog.levelBox(0)->text(), QStringLiteral("&Model "));
    EXPECT_EQ(dialog.levelBox(9)->text(), QStringLiteral("&Views"));
    EXPECT_TRUE(dialog.levelBox(0)->isChecked());
    EXPECT_FALSE(dialog.levelBox(1)->isChecked());
    EXPECT_TRUE(dialog.levelBox(11)->isChecked());
    EXPECT_TRUE(dialog.flushBox()->isChecked());
}

TEST_F(TraceDialogTest, OkSetsTheMaskAndWritesIt)
{
    bool dialogOK = false;
    TraceDialog dialog(nullptr, dialogOK);
    dialog.levelBox(11)->setChecked(true); // Generic 2, the top bit
    dialog.levelBox(5)->setChecked(true);  // Utilities
    dialog.accept();
    EXPECT_TRUE(dialogOK);
    // Box numbers are not bit numbers: box 11 gives the top bit 0x8000 and box 5 gives 0x0001.
    EXPECT_EQ(TraceFlags(), 0x8001);
    // The mask is stored as a signed 16-bit number: 0x8001 is 32769, and 32769 - 65536 = -32767.
    EXPECT_EQ(IniGetString(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), QString(),
                           program::settingsFile()),
              QStringLiteral("-32767"));
}

TEST_F(TraceDialogTest, CancelChangesNothing)
{
    SetTraceFlags(uint16_t(TraceLevel::Events));
    bool dialogOK = false;
    TraceDialog dialog(nullptr, dialogOK);
    // Ticked before the reject, so a dialog that applied each click at once would fail here.
    dialog.levelBox(0)->setChecked(true);
    dialog.reject();
    EXPECT_FALSE(dialogOK);
    EXPECT_EQ(TraceFlags(), uint16_t(TraceLevel::Events));
}

} // namespace
