// The task and implementation pages as the running shell reaches them: they
// join the page registry when the first page opens, and the opening goes on
// to the hook that was there before.

#include "shell/gridpageslink.h"

#include "model/roimodel.h"
#include "params/parameterpages.h"
#include "shell/resultwindowlink.h"
#include "shell/shell.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

TEST(GridPagesLinkTest, PagesJoinTheRegistryAtTheFirstOpening)
{
    ScriptedMessages::current().clear();
    Session session;
    FakeSteps steps(session);
    RecordingWindows windows(session);
    ManualTimers timers;
    Shell::Options options;
    options.timers = timers.factory();
    options.singleInstance = false;
    options.fileDialogs = [](QWidget *) { return std::unique_ptr<FileDialogs>(new FakeFileDialogs); };
    Shell shell(session, steps, windows.windows, options);
    RoiModel model(session.roi);
    ResultWindowLink results(session, shell, model);

    installGridPages(windows.windows, results, session);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(windows.windows.showParameterPage(5, QStringLiteral("View6")));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("page 5 View6")});
    for (const int16_t page : {int16_t(2), int16_t(3), int16_t(6), int16_t(8)})
        EXPECT_TRUE(results.pages().hasPage(page)) << page;
    EXPECT_FALSE(results.pages().hasPage(5));
}

} // namespace
