// The feature analysis's steps in the shell's commands: the action's start,
// the step of File New, closing before a new analysis and the action window,
// with the dialog flag each leaves.

#include "tests/featurewindows/featurewindowfixture.h"

#include "featurewindows/productnamedialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>

#include "platform/widgets/unboundgrid.h"

namespace {

// Drives the analysis steps through a scripted host and scripted dialogs. The two helpers decide
// what the next product-name dialog will do, so they must be called before the step that brings it
// up.
class FeatureAnalysisTest : public ::testing::Test, public FeatureWindowFixture
{
protected:
    void acceptName(const char *name)
    {
        // The lambda keeps the pointer and not a copy of the text, so the name must outlive it, as
        // a string literal does. The cast is unchecked: the step under test must show the
        // product-name dialog and no other.
        answer = [name](QDialog &dialog) {
            auto &named = static_cast<ProductNameDialog &>(dialog);
            named.nameBox()->setText(QString::fromLatin1(name));
            named.onOkClicked();
        };
    }
    void cancelName()
    {
        answer = [](QDialog &dialog) { static_cast<ProductNameDialog &>(dialog).onCancelClicked(); };
    }
};

TEST_F(FeatureAnalysisTest, WithoutAnAnalysisTheActionAsksNewOrOpen)
{
    struct Case {
        const char *name;
        std::optional<bool> answer;
        QList<int16_t> commands;
    };
    // New ends in file command 1 and open in file command 2, while cancelling sends none. The
    // launcher is repainted in all three cases.
    const Case cases[] = {
        {"cancelled", std::nullopt, {}},
        {"new", false, {1}},
        {"open", true, {2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        host.fileCommands.clear();
        host.newOrOpenAnswer = c.answer;
        dialogOK = true;
        features().ActionItemHandler();
        EXPECT_EQ(host.calls, (QStringList{"new or open", "repaint launcher"}));
        EXPECT_EQ(host.fileCommands, c.commands);
        EXPECT_FALSE(features().isOpen()) << "New or Open opens the window";
    }
}

TEST_F(FeatureAnalysisTest, WithAnAnalysisTheActionNamesTheProductOnceAndOpensTheWindow)
{
    // The file name in the panel is what makes this a case with an analysis; the test above sets
    // none.
    host.panel = QStringLiteral("brindle.qvb");
    cancelName();
    features().ActionItemHandler();
    EXPECT_EQ(dialogsShown, QStringList{"frmFBAIntro"});
    EXPECT_FALSE(features().isOpen());
    // A cancelled name is not remembered as given, so the next run of the action asks again.
    EXPECT_FALSE(data.otherNamed);

    acceptName("Brightline");
    features().ActionItemHandler();
    ASSERT_TRUE(features().isOpen());
    EXPECT_TRUE(data.otherNamed);
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(data.otherName, "Brightline");

    // Named already: the window is made again without a question.
    dialogsShown.clear();
    features().ActionItemHandler();
    EXPECT_TRUE(dialogsShown.isEmpty());
    EXPECT_TRUE(features().isOpen());
    EXPECT_EQ(host.action, 3) << "unloading kept the action";
}

TEST_F(FeatureAnalysisTest, NewAsksForTheComparedProduct)
{
    acceptName("Brightline");
    // Set beforehand to show, further down, that a successful naming leaves the change mark alone.
    host.dirty = true;
    features().FileItemHandler();
    EXPECT_TRUE(dialogOK);
    EXPECT_TRUE(data.otherNamed);
    EXPECT_EQ(data.otherName, "Brightline");
    features().ShowActionWindow();
    ASSERT_TRUE(features().isOpen());
    // Column 4 belongs to the compared product, so the name has travelled from the dialog through
    // the data into the grid.
    EXPECT_EQ(window().grid()->heading(4), "Brightline");
    EXPECT_TRUE(host.dirty);

    // Named already: New asks nothing.
    dialogsShown.clear();
    features().FileItemHandler();
    EXPECT_TRUE(dialogsShown.isEmpty());
}

TEST_F(FeatureAnalysisTest, CancellingTheNameAfterNewLeavesNoAnalysis)
{
    cancelName();
    host.dirty = true;
    host.name = QStringLiteral("New analysis");
    features().FileItemHandler();
    EXPECT_FALSE(dialogOK);
    EXPECT_FALSE(data.otherNamed);
    EXPECT_TRUE(host.name.isEmpty());
    EXPECT_TRUE(host.commonFile.isEmpty());
    // In the host, untitled turns false in analysisAbandoned and not in analysisClosed, so this
    // and the empty name show which way was taken.
    EXPECT_FALSE(host.untitled);
    EXPECT_FALSE(host.dirty);
    host.dirty = true; // New marks the analysis changed before its last step
    // The lowered dialog flag from the cancelled name carries over to this step, which opens
    // nothing and clears the change mark again.
    features().ShowActionWindow();
    EXPECT_FALSE(features().isOpen());
    EXPECT_FALSE(host.dirty);
}

TEST_F(FeatureAnalysisTest, OtherActionsAskNothingInNew)
{
    // The start value in the host is 3, the feature analysis; with another action the same step
    // must pass without a dialog.
    host.action = 2;
    features().FileItemHandler();
    EXPECT_TRUE(dialogsShown.isEmpty());
}

TEST_F(FeatureAnalysisTest, ClosingBeforeANewAnalysisKeepsTheAction)
{
    open();
    ASSERT_TRUE(features().isOpen());
    features().CloseFeatureWindow();
    EXPECT_FALSE(features().isOpen());
    EXPECT_FALSE(host.windowOpen);
    EXPECT_EQ(host.action, 3);
    features().CloseFeatureWindow(); // nothing open: nothing happens
    EXPECT_EQ(host.action, 3);
}

TEST_F(FeatureAnalysisTest, AnOpenWindowIsPreparedAgainAndShown)
{
    open();
    // Taken after opening, so shows made on the way there do not count.
    const int before = shows;
    features().ShowFBAForm();
    EXPECT_EQ(shows, before + 1);
    EXPECT_EQ(host.window->indexTab()->count(), 3);
}

TEST_F(FeatureAnalysisTest, TheFramesClosingAsksOnceAndTheWindowThenClosesQuietly)
{
    open();
    host.dirty = true;
    host.savePrompt = [] { return false; };
    EXPECT_FALSE(features().queryCloseForFrame());
    host.savePrompt = [this] {
        host.dirty = false;
        return true;
    };
    // The first query was refused and counted as prompt 1; this one is prompt 2 and is granted.
    // The window's own close then finds dirty set again but adds no third prompt.
    EXPECT_TRUE(features().queryCloseForFrame());
    host.dirty = true; // whatever is left, the frame asked already
    EXPECT_TRUE(window().close());
    EXPECT_EQ(host.savePrompts, 2);
}

} // namespace
