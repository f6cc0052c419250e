// The feature benefit analysis in the running shell: File New with the
// compared product's name, Open of a feature benefit file, Save of the feature
// list while the window is open, and the window's toolbar strip, over the
// model's real file steps.

#include "shell/featurewindowlink.h"

#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "featurewindows/featureanalysis.h"
#include "featurewindows/featuremenus.h"
#include "featurewindows/featurenavigator.h"
#include "featurewindows/featurepicker.h"
#include "featurewindows/featurewindow.h"
#include "featurewindows/productnamedialog.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/unboundgrid.h"
#include "shell/analysissteps.h"
#include "shell/filecommands.h"
#include "shell/framewindow.h"
#include "shell/menucommands.h"
#include "shell/shell.h"
#include "shell/toolbarcommands.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/shell/testshelloptions.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

namespace {

// Runs the real Shell, the model's own file steps and a FeatureWindowLink together, and answers
// only the dialogs by script. Commands enter through the File handler, the toolbar and the menus,
// and the results are read from the feature window, the session, the frame and the saved file.
// File dialogs take their answers from a queue, while the link's dialogs go to the answer
// callback, so both must be prepared before the command runs. The link is installed after the
// shell is built and before Main starts it.
class FeatureWindowLinkTest : public ::testing::Test
{
protected:
    FeatureWindowLinkTest() : steps(session), flags(runFlags()), cwd(QDir::currentPath())
    {
        ScriptedMessages::current().clear();
        // No introduction text: the start shows no window of its own.
        for (const char *name :
             {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "PLUXO.HLP", "FEATURE.DAT", "NOTES.TXT"})
            dir.copyFromBin(QString::fromLatin1(name));
        // The example lives in a subfolder but is written to the top of the scratch folder, where
        // the tests open it. If it cannot be read, nothing is written.
        QFile example(QStringLiteral(TOLLMERE_BIN_DIR "/examples/BRINDLE.QVB"));
        if (example.open(QIODevice::ReadOnly))
            dir.write(QStringLiteral("BRINDLE.QVB"), example.readAll());

        // The address of fileDialogs goes into the options, because the pointer is still null at
        // this point. Tests use it later to queue their answers.
        shell = std::make_unique<Shell>(session, steps, windows, testShellOptions(timers, &fileDialogs));
        // Each dialog is recorded by its object name even when no answer is set, so a test can
        // also prove that none was shown.
        link = std::make_unique<FeatureWindowLink>(session, *shell, [this](QDialog &dialog) {
            shownDialogs.append(dialog.objectName());
            if (answer)
                answer(dialog);
        });
        link->install(windows);
        EXPECT_EQ(shell->Main({QStringLiteral("pluxo"), QStringLiteral("/d")}), Shell::Outcome::Running);
        // Selects the kind of analysis without going through the launcher. The File commands go by
        // the current action and the extension, so both are set once the shell is running.
        session.currentAction = cmd::action::FeatureBenefit;
        session.openExt = QStringLiteral("QVB");
    }
    ~FeatureWindowLinkTest() override
    {
        // The windows go with the frame, before what they call on.
        shell.reset();
        link.reset();
        runFlags() = flags;
        QDir::setCurrent(cwd);
        // The scripted messages are shared by the whole process, so answers left over here are
        // dropped before another test runs.
        ScriptedMessages::current().clear();
    }

    // Only prepares the answer, so call it before the command that shows the dialog. The name is
    // kept as a pointer and must outlive that command, as a string literal does.
    void nameTheProduct(const char *name)
    {
        answer = [this, name](QDialog &dialog) {
            auto &named = static_cast<ProductNameDialog &>(dialog);
            // Copied before OK is pressed, because the dialog belongs to the caller and may be
            // gone when the test looks at the text.
            introduction = named.introText()->toPlainText();
            named.nameBox()->setText(QString::fromLatin1(name));
            named.onOkClicked();
        };
    }
    // Asks the link each time and gives null while no feature window is open, so a result should
    // not be kept across a File Close.
    FeatureWindow *window() { return link->analysis().window(); }
    void file(int16_t command) { shell->files()->mnuFileItemHandler(command); }
    // The titles keep their ampersands and their order, so a comparison covers the access keys and
    // the arrangement too.
    QStringList menuTitles()
    {
        QStringList titles;
        for (QAction *action : shell->frame()->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    ScratchProgramDir dir;
    Session session;
    ModelAnalysisSteps steps;
    AnalysisWindows windows;
    ManualTimers timers;
    RunFlags flags;
    QString cwd;
    FakeFileDialogs *fileDialogs = nullptr;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<FeatureWindowLink> link;
    std::function<void(QDialog &)> answer;
    QStringList shownDialogs;
    QString introduction;
};

TEST_F(FeatureWindowLinkTest, NewNamesTheComparedProductAndOpensTheWindow)
{
    // Has to come before File New, which shows the name dialog during the call.
    nameTheProduct("Brightline");
    file(cmd::file::New);
    EXPECT_EQ(shownDialogs, QStringList{"frmFBAIntro"});
    EXPECT_TRUE(introduction.startsWith("The feature benefit analysis compares"))
        << "from the settings' text file";
    ASSERT_TRUE(window());
    EXPECT_TRUE(session.fbaViewOpen);
    EXPECT_TRUE(session.dialogOK);
    // A new analysis counts as changed from the start, unlike one that has just been opened from a
    // file.
    EXPECT_TRUE(session.changed.IsDirty());
    EXPECT_TRUE(session.features.otherNamed);
    EXPECT_EQ(session.features.otherName, "Brightline");
    // Column 4 of the grid belongs to the compared product, so its heading is the name typed in
    // the dialog.
    EXPECT_EQ(window()->grid()->heading(4), "Brightline");
    EXPECT_EQ(window()->indexTab()->count(), 6) << "the shipped list";
    EXPECT_EQ(shell->frame()->fileNamePanelText(), "new analysis");
    EXPECT_EQ(shell->frame()->activeWindow(), ShellFrame::ActiveWindow::FeatureWindow);
    EXPECT_EQ(menuTitles(), (QStringList{"&File", "&Edit", "&View", "&Options", "&Window", "&Help"}));
    ToolbarControl *toolbar = shell->frame()->toolbar();
    EXPECT_EQ(toolbar->buttonCount(), 10);
    EXPECT_EQ(toolbar->buttonTip(5), " Go to the next view");
    EXPECT_EQ(session.currentAction, cmd::action::FeatureBenefit);
}

TEST_F(FeatureWindowLinkTest, CancellingTheNameAfterNewLeavesNoAnalysis)
{
    // Cancels by calling the dialog's own handler, with the name box left as it was.
    answer = [](QDialog &dialog) { static_cast<ProductNameDialog &>(dialog).onCancelClicked(); };
    file(cmd::file::New);
    EXPECT_FALSE(window());
    EXPECT_FALSE(session.fbaViewOpen);
    // By now New has begun an analysis, and cancelling has to take back all of it: the changed
    // mark, the file names and the text in the frame's panel.
    EXPECT_FALSE(session.changed.IsDirty());
    EXPECT_TRUE(session.file.commonFile.isEmpty());
    EXPECT_TRUE(session.file.displayName.isEmpty());
    EXPECT_TRUE(shell->frame()->fileNamePanelText().isEmpty());
}

TEST_F(FeatureWindowLinkTest, OpenShowsTheFilesListAndSaveWritesItBack)
{
    // Queued before Open, which takes its path from this list without showing a real file dialog.
    fileDialogs->openAnswers.append(dir.file(QStringLiteral("BRINDLE.QVB")));
    file(cmd::file::Open);
    EXPECT_TRUE(shownDialogs.isEmpty()) << "the file names its compared product";
    ASSERT_TRUE(window());
    EXPECT_TRUE(session.dialogOK);
    EXPECT_FALSE(session.changed.IsDirty());
    // The panel shows the file name in lower case and without its folder, so BRINDLE.QVB appears
    // as brindle.qvb.
    EXPECT_EQ(shell->frame()->fileNamePanelText(), "brindle.qvb");
    // Row 2 is the first feature, and column 1 holds its name.
    EXPECT_EQ(window()->grid()->cellText(2, 1), "Automatic hardware inventory");
    EXPECT_EQ(window()->grid()->heading(4), "Vantry NetControl");

    // The compared product's rating of the first feature: 2 becomes -1.
    window()->gridDoubleClick(2, 4);
    FeaturePicker *picker = window()->ratingPicker();
    ASSERT_TRUE(picker->isVisible());
    // Row 5 of the picker is the rating -1. Return takes the current cell, so no mouse is needed.
    picker->setCurrentCell(5, 1);
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_TRUE(session.changed.IsDirty());

    file(cmd::file::Save);
    EXPECT_TRUE(session.dialogOK);
    EXPECT_FALSE(session.changed.IsDirty());
    const QByteArray saved = dir.read(QStringLiteral("BRINDLE.QVB"));
    // Ties the grid to the file: the cell at row 2, column 4 is stored as Feature1Other. The line
    // ending is checked as well, and a failure prints the first 600 bytes of the file.
    EXPECT_TRUE(saved.contains("Feature1Other=-1\r\n")) << saved.left(600).toStdString();
    // The tab captions come back with their ampersands and with bars between them, although only a
    // rating was edited.
    EXPECT_TRUE(saved.contains("TabCaption=&Inventory|&Monitoring|"));
}

TEST_F(FeatureWindowLinkTest, TheToolbarMovesBetweenViewsAndGalleries)
{
    fileDialogs->openAnswers.append(dir.file(QStringLiteral("BRINDLE.QVB")));
    file(cmd::file::Open);
    ASSERT_TRUE(window());
    // Calls the handler directly by button number, without a click on the toolbar itself.
    ToolbarCommands &buttons = *shell->toolbarCommands();
    buttons.MDIToolbarHandler(5); // next
    // Views count from 1 and tabs from 0, so view 2 goes with tab index 1.
    EXPECT_EQ(window()->currentView(), 2);
    EXPECT_EQ(window()->indexTab()->currentIndex(), 1);
    shell->menus()->mnuViewItemHandler(6); // the summary from the View menu
    EXPECT_EQ(window()->currentView(), 6);
    // The graph button is available on the summary, view 6, and is switched off again on view 5
    // below.
    EXPECT_TRUE(shell->frame()->toolbar()->isButtonEnabled(7));
    buttons.MDIToolbarHandler(7); // graph
    EXPECT_EQ(window()->gallery(), 1);
    EXPECT_TRUE(shell->frame()->toolbar()->isButtonDown(7));
    buttons.MDIToolbarHandler(4); // previous: a feature view shows its table
    EXPECT_EQ(window()->currentView(), 5);
    EXPECT_EQ(window()->gallery(), 0);
    EXPECT_FALSE(shell->frame()->toolbar()->isButtonEnabled(7));
}

// The summary view's table only and graph only lead back to table and graph,
// by the latched button pressed again and by the View menu; a feature view has
// no graph and keeps its table.
TEST_F(FeatureWindowLinkTest, TheSummaryGalleriesLeadBackToTableAndGraph)
{
    fileDialogs->openAnswers.append(dir.file(QStringLiteral("BRINDLE.QVB")));
    file(cmd::file::Open);
    ASSERT_TRUE(window());
    ToolbarControl *bar = shell->frame()->toolbar();
    // Builds the step without running it. The window and its menu item are looked up when the step
    // is run, and the number is captured by value.
    const auto menu = [this](int16_t item) {
        return [this, item] { window()->menus().item(FeatureMenus::Menu::View, item)->trigger(); };
    };
    // Presses the button on the toolbar control itself, so the latching of the button takes part
    // in the test.
    const auto button = [bar](int number) { return [bar, number] { bar->clickButton(number); }; };
    // Gallery 0 is the table alone, 1 the graph alone and 2 both. For 2, the grid and the graph
    // are both visible, neither button is down, and item 13 is the checked one, since 11 + 2 = 13.
    const auto check = [&](int gallery) {
        EXPECT_EQ(window()->gallery(), gallery);
        // Asks about visibility relative to the feature window, so the answer does not depend on
        // whether the windows around it are on screen.
        EXPECT_EQ(window()->grid()->isVisibleTo(window()), gallery != 1);
        EXPECT_EQ(window()->graphPanel()->isVisibleTo(window()), gallery != 0);
        EXPECT_EQ(bar->isButtonDown(featurebutton::Table), gallery == 0);
        EXPECT_EQ(bar->isButtonDown(featurebutton::Graph), gallery == 1);
        for (int16_t item : {int16_t(11), int16_t(12), int16_t(13)})
            EXPECT_EQ(window()->menus().item(FeatureMenus::Menu::View, item)->isChecked(),
                      item == 11 + gallery)
                << item;
    };
    struct Step {
        const char *how;
        std::function<void()> act;
        int gallery;
    };
    // Each step starts from the state the one before it left, so the order matters. The table
    // button gives 2 when pressed in gallery 0, but 0 when pressed in gallery 2. A step added in
    // the middle changes what the later ones should expect.
    const Step steps[] = {
        {"the summary view", [this] { shell->menus()->mnuViewItemHandler(6); }, 0},
        {"table button again", button(featurebutton::Table), 2},
        {"graph button", button(featurebutton::Graph), 1},
        {"graph button again", button(featurebutton::Graph), 2},
        {"table button", button(featurebutton::Table), 0},
        {"menu table and graph", menu(13), 2},
        {"menu graph only", menu(12), 1},
        {"menu table only", menu(11), 0},
        {"menu table and graph again", menu(13), 2},
        {"previous: a feature view shows its table", [&] { bar->clickButton(featurebutton::Previous); }, 0},
        {"table button again on a feature view", button(featurebutton::Table), 0},
        {"menu table and graph on a feature view", menu(13), 0},
    };
    for (const Step &step : steps) {
        // All steps share the same checks, so a failure needs the step's name to be traced to its
        // place.
        SCOPED_TRACE(step.how);
        step.act();
        check(step.gallery);
    }
    // The last steps end on a feature view, where the item for table and graph and the graph
    // button are both disabled.
    EXPECT_FALSE(window()->menus().item(FeatureMenus::Menu::View, 13)->isEnabled());
    EXPECT_FALSE(bar->isButtonEnabled(featurebutton::Graph));
}

TEST_F(FeatureWindowLinkTest, FileCloseAsksAboutChangesAndEmptiesTheAnalysis)
{
    fileDialogs->openAnswers.append(dir.file(QStringLiteral("BRINDLE.QVB")));
    file(cmd::file::Open);
    ASSERT_TRUE(window());
    // Opening leaves the analysis unchanged, and Close asks only about changes, so one is marked
    // by hand.
    session.changed.SetDirty();
    ScriptedMessages::current().answer(msg::Cancel);
    file(cmd::file::Close);
    EXPECT_TRUE(window()) << "Cancel keeps the window";
    // The change is still marked after Cancel, so the second Close asks again and needs an answer
    // of its own.
    ScriptedMessages::current().answer(msg::No);
    file(cmd::file::Close);
    // Objects released with deleteLater() wait for an event loop, and none is running here. This
    // delivers their deletion now, before window() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window());
    EXPECT_FALSE(session.fbaViewOpen);
    EXPECT_EQ(session.currentAction, cmd::action::None);
    EXPECT_TRUE(session.file.commonFile.isEmpty());
    EXPECT_TRUE(shell->frame()->fileNamePanelText().isEmpty());
    EXPECT_FALSE(shell->frame()->toolbar()->isVisible());
    EXPECT_TRUE(shell->frame()->mdiArea()->subWindowList().size() == 1) << "the launcher only";
}

} // namespace
