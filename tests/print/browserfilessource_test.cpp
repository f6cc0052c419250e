// The browser reports through the browser's own readers, on the shipped subject
// "Ownership": every topic printed with its text, the current topic alone.

#include "print/browserfilessource.h"
#include "print/printreports.h"
#include "tests/testlib/recordingprintdevice.h"

#include "browser/browserstate.h"
#include "common/program.h"

#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

// Fixture that drives PrintReports in Browser mode with a real BrowserFilesReportSource and a
// recording device. The message script is shared through ScriptedMessages::current(), so it is
// cleared before and after each test.
class BrowserFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        state.Section = QStringLiteral("Ownership");
        context.settingsFile = program::settingsFile();
        context.reportTitle = QStringLiteral("Tollmere");
        context.browser = &source;
    }
    void TearDown() override { ScriptedMessages::current().clear(); }

    // The ASSERT here leaves only this helper. A test that calls it carries on with its own checks
    // after a wrong outcome.
    void print(PrintChoice choice, PrintReports::Outcome expected = PrintReports::Outcome::Printed)
    {
        PrintReports reports(device, context, sheet, {});
        ASSERT_EQ(reports.print(PrintMode::Browser, choice, false), expected);
    }

    BrowserState state;
    // Zero-based index, also used as topics[selected], so 2 is the third topic. The lambda below
    // reads it through this when called.
    int selected = 2;
    // Built before SetUp fills state.Section, so the source has to see later changes of state. It
    // must stay declared after state, and context after roi and intl.
    BrowserFilesReportSource source{state,
                                    {[this] { return selected; }, [] { return 3; },
                                     [] { return QStringLiteral("Reducing LAN Cost of Ownership"); }}};
    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    PrintReportContext context{roi, intl};
    RecordingPrintDevice device;
    ReportSheet sheet;
};

TEST_F(BrowserFilesTest, AllTopicsUpToTheWindowsCountPrintWithTheirTexts)
{
    QList<BrowserReportTopic> topics;
    ASSERT_TRUE(source.loadTopics(context.settingsFile, state.Section, topics));
    ASSERT_GE(topics.size(), 3);
    print(PrintChoice::FullReport);
    const QStringList texts = device.texts();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(texts.contains(topics[i].Caption)) << topics[i].Caption.toStdString();
    // The window's count is 3, so the topic at index 3 must stay off the paper. value() keeps the
    // lookup in range when the tree holds exactly three topics.
    EXPECT_FALSE(texts.contains(topics.value(3).Caption));
    EXPECT_TRUE(device.ended());
    EXPECT_EQ(sheet.progress(), 100);
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

TEST_F(BrowserFilesTest, TheCurrentTopicIsTheWindowsSelection)
{
    QList<BrowserReportTopic> topics;
    ASSERT_TRUE(source.loadTopics(context.settingsFile, state.Section, topics));
    const QString text = source.loadText(source.topicDirectory(context.settingsFile, state.Section),
                                         topics[selected].FileStem);
    ASSERT_FALSE(text.isEmpty());
    print(PrintChoice::CurrentView);
    EXPECT_TRUE(device.texts().contains(topics[selected].Caption));
    // Paper breaks the text into several ops. Joining them with blanks restores a line broken at a
    // blank, and 20 characters are enough to recognise the topic.
    EXPECT_TRUE(device.texts().join(u' ').contains(text.left(20)));
}

TEST_F(BrowserFilesTest, AMissingTreeFileIsTheBrowsersOwnMessage)
{
    state.Section = QStringLiteral("NoSuchSubject");
    print(PrintChoice::FullReport, PrintReports::Outcome::Failed); // so no file is written
    EXPECT_TRUE(device.ops().isEmpty());
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains(u"Tree file:")) << shown[0].text.toStdString();
}

} // namespace
