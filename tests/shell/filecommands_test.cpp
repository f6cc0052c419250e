// The File commands with scripted answers: the save prompt, New, Open, Save and
// Save As, and what each leaves in the dialog flag.

#include "shell/filecommands.h"

#include "tests/shell/shellfakes.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

namespace {

// Drives FileCommands with fakes for everything around it: the analysis steps, the windows, the
// file dialogs, the frame and the shell's dialogs. A test prepares the session, queues the
// answers, runs one or more commands, and then compares the recorded calls and the flags left
// behind. The fixture starts with an untitled, unchanged return on investment analysis. A file
// dialog with no queued answer counts as cancelled, and several tests depend on that. The
// parameterized fixtures build on this one to run the same checks over several commands or
// outcomes.
class FileCommandsTest : public ::testing::Test
{
protected:
    FileCommandsTest() : steps(session), windows(session), shellDialogs(session)
    {
        session.intl = IntlSettings::defaults();
        session.untitledName = QStringLiteral("New analysis");
        session.program.iniFile = dir.file(QStringLiteral("PLUXO.INI"));
        SetUntitled(session.file);
        session.currentAction = cmd::action::ReturnOnInvestment;
        // A save with an empty customer name asks for customer information. The name is filled in
        // so that this question does not get into the other tests.
        session.roi.customer.Name = QStringLiteral("Ada Brindle");
        messages().clear();
    }
    static ScriptedMessages &messages() { return ScriptedMessages::current(); }
    // Takes the messages out of the record as it reads them, so each call returns only what was
    // shown since the one before.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const ScriptedMessages::Shown &s : messages().takeShown())
            texts.append(s.text);
        return texts;
    }
    // A named analysis with unsaved changes.
    void changedNamedAnalysis()
    {
        // Only the path is set here; no file is created for it.
        session.file.commonFile = dir.file(QStringLiteral("A.QJL"));
        session.file.displayName = QStringLiteral("A.QJL");
        session.file.untitled = false;
        session.changed.SetDirty();
    }
    // Enters through the same dispatcher for each command, so the choice by command number is
    // tested along with the command.
    void run(int16_t command) { files.mnuFileItemHandler(command); }

    ScratchProgramDir dir;
    Session session;
    FakeSteps steps;
    RecordingWindows windows;
    FakeFileDialogs dialogs;
    FakeFrame frame;
    FakeShellDialogs shellDialogs;
    // Built from the members above, and members are initialised in the order they are declared, so
    // this one has to stay last.
    FileCommands files{session, steps, windows.windows, dialogs, frame, shellDialogs};
};

TEST_F(FileCommandsTest, AnUnchangedAnalysisIsNotPromptedFor)
{
    // 0 means that no question was asked, which callers can tell apart from Yes, No and Cancel.
    EXPECT_EQ(files.DirtyCheck(), 0);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(FileCommandsTest, ThePromptNamesTheAnalysisAndNoDropsTheChanges)
{
    changedNamedAnalysis();
    messages().answer(msg::No);
    EXPECT_EQ(files.DirtyCheck(), msg::No);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("A.QJL has been changed, would you like to save?")});
    // Answering No clears the changed mark here. Open treats the same answer differently and keeps
    // the mark until a file has been read.
    EXPECT_FALSE(session.changed.IsDirty());
}

TEST_F(FileCommandsTest, YesSavesAndCancelKeepsEverything)
{
    changedNamedAnalysis();
    messages().answer(msg::Yes);
    EXPECT_EQ(files.DirtyCheck(), msg::Yes);
    // A named analysis is saved under its own path, with no file dialog in between.
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("save ") + session.file.commonFile});
    EXPECT_FALSE(session.changed.IsDirty());

    // The save has just cleared the mark, so it is set again to make the second prompt appear.
    session.changed.SetDirty();
    messages().answer(msg::Cancel);
    EXPECT_EQ(files.DirtyCheck(), msg::Cancel);
    EXPECT_TRUE(session.changed.IsDirty());
}

// Yes to the prompt whose save does not complete: the command stops and the
// changes stay, whichever command asked.
struct UnfinishedSave {
    const char *name;
    int16_t command;
    bool untitled; // an untitled analysis goes through Save As
    // Counts only when untitled is true, because a named analysis is saved without the Save As
    // dialog.
    bool saveAsCancelled;
};

class UnfinishedSaveTest : public FileCommandsTest, public ::testing::WithParamInterface<UnfinishedSave>
{
};

TEST_P(UnfinishedSaveTest, KeepsTheAnalysisOpenAndChanged)
{
    const UnfinishedSave &c = GetParam();
    if (c.untitled) {
        // The fixture already starts untitled, so marking the change is enough.
        session.changed.SetDirty();
        // Without a queued path the Save As dialog is cancelled, and with one it is accepted and
        // the save itself fails.
        if (!c.saveAsCancelled)
            dialogs.saveAnswers.append(dir.file(QStringLiteral("B.QJL")));
    } else {
        changedNamedAnalysis();
    }
    // Set for all cases. Those that cancel Save As stop before a save is tried.
    steps.saveWorks = false;
    // A file is ready in case an Open wrongly went on past the prompt. The command would then
    // record an open call, and the loop below would catch it.
    dialogs.openAnswers.append(dir.file(QStringLiteral("OTHER.QJL")));
    messages().answer(msg::Yes);
    run(c.command);
    EXPECT_TRUE(session.changed.IsDirty());
    // Save calls are allowed, since some cases do try to save. Only calls that begin or load
    // another analysis are ruled out.
    for (const QString &call : steps.calls) {
        EXPECT_FALSE(call.startsWith(QStringLiteral("new"))) << call.toStdString();
        EXPECT_FALSE(call.startsWith(QStringLiteral("open"))) << call.toStdString();
    }
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("intro page")));
}

INSTANTIATE_TEST_SUITE_P(Commands, UnfinishedSaveTest,
                         ::testing::Values(UnfinishedSave{"NewSaveAsCancelled", cmd::file::New, true, true},
                                           UnfinishedSave{"NewSaveFailed", cmd::file::New, false, false},
                                           UnfinishedSave{"NewSaveAsFailed", cmd::file::New, true, false},
                                           UnfinishedSave{"OpenSaveFailed", cmd::file::Open, false, false},
                                           UnfinishedSave{"OpenSaveAsCancelled", cmd::file::Open, true,
                                                          true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, WindowsAboutToCloseMayDiscardOnlyAfterACompletedAnswer)
{
    // Nothing has changed yet, so the answer is yes without a question and no scripted reply is
    // needed.
    EXPECT_TRUE(files.mayDiscardAnalysis());
    changedNamedAnalysis();
    messages().answer(msg::Cancel);
    EXPECT_FALSE(files.mayDiscardAnalysis());
    // Yes alone is not enough: the save behind it has to succeed. The two refusals leave the
    // analysis changed, which is why each later call asks again.
    steps.saveWorks = false;
    messages().answer(msg::Yes);
    EXPECT_FALSE(files.mayDiscardAnalysis());
    messages().answer(msg::No);
    EXPECT_TRUE(files.mayDiscardAnalysis());
}

TEST_F(FileCommandsTest, OpenAnsweredNoKeepsTheChangesMarkedUntilAFileIsRead)
{
    // The changes were given up in the prompt, but the analysis is still the one in memory.
    // Clearing the mark before another file has replaced it would let those changes be lost later
    // without a question.
    changedNamedAnalysis();
    messages().answer(msg::No);
    run(cmd::file::Open); // the dialog is cancelled
    EXPECT_TRUE(session.changed.IsDirty());

    // With a window open, a refused file must leave that window and its analysis in place.
    session.roiViewOpen = true;
    steps.openOutcome = OpenOutcome::NotCommonFile;
    dialogs.openAnswers.append(dir.file(QStringLiteral("NOTES.TXT")));
    messages().answer(msg::No);
    run(cmd::file::Open); // refused before anything was read
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("unload result")));
    EXPECT_TRUE(session.changed.IsDirty()) << "the window keeps the changed analysis";
    EXPECT_EQ(session.file.displayName, QStringLiteral("A.QJL"));
    // Counts both Opens so far, the cancelled one and the refused one, as nothing has read the
    // record before this line.
    EXPECT_EQ(shownTexts().size(), 2) << "one question for each Open";

    // Without a window, the changes stay marked after a refused file too.
    session.roiViewOpen = false;
    session.changed.SetDirty();
    dialogs.openAnswers.append(dir.file(QStringLiteral("NOTES.TXT")));
    messages().answer(msg::No);
    run(cmd::file::Open);
    EXPECT_TRUE(session.changed.IsDirty());

    // Only now does a file really load and replace the analysis, and the mark goes with the old
    // one.
    steps.openOutcome = OpenOutcome::Loaded;
    dialogs.openAnswers.append(dir.file(QStringLiteral("BRINDLE.QJL")));
    messages().answer(msg::No);
    run(cmd::file::Open);
    EXPECT_FALSE(session.changed.IsDirty());
}

TEST_F(FileCommandsTest, NewRunsTheStepsInOrderAndSetsTheFlag)
{
    // With the result window marked open, New has to unload it first, which is the first entry in
    // the list of window calls.
    session.roiViewOpen = true;
    run(cmd::file::New);
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("new roi")});
    // Compares the whole list, so the order counts: the old window goes before the profile page
    // appears, and the analysis window opens last.
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("unload result"), QStringLiteral("feature new"),
                                          QStringLiteral("intro page"), QStringLiteral("action window")}));
    EXPECT_EQ(session.currentAction, cmd::action::ReturnOnInvestment); // put back after the unload
    EXPECT_EQ(frame.calls, (QStringList{QStringLiteral("repaint launcher"), QStringLiteral("panel hidden"),
                                        QStringLiteral("panel shown")}));
    // Once the profile page is accepted, the new analysis counts as changed, so closing it will
    // ask about saving.
    EXPECT_TRUE(session.changed.IsDirty());
    EXPECT_TRUE(session.dialogOK);
    EXPECT_FALSE(session.openExisting);
}

TEST_F(FileCommandsTest, NewWithTheProfileCancelledLeavesAnUntitledUnchangedAnalysis)
{
    // Makes the profile page report a cancel.
    windows.introAccepted = false;
    session.dialogOK = false;
    run(cmd::file::New);
    // The command stops after the cancelled page and opens no analysis window. The analysis stays
    // unchanged, so leaving it asks nothing.
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("action window")));
    EXPECT_FALSE(session.changed.IsDirty());
    EXPECT_TRUE(session.file.untitled);
    EXPECT_FALSE(session.dialogOK);
}

TEST_F(FileCommandsTest, NewFeatureBenefitAnalysisHasNoProfilePage)
{
    session.currentAction = cmd::action::FeatureBenefit;
    // The open feature window is closed first, where the return on investment case unloads its
    // result window.
    session.fbaViewOpen = true;
    run(cmd::file::New);
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("new fba")});
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("close feature"), QStringLiteral("feature new"),
                                          QStringLiteral("action window")}));
}

TEST_F(FileCommandsTest, OpenOffersTheFilesOfTheAction)
{
    // Two cancelled dialogs, one for each Open below. The fake records the request even when it is
    // cancelled, and the requests are what is compared.
    dialogs.openAnswers = {std::nullopt, std::nullopt};
    run(cmd::file::Open);
    session.currentAction = cmd::action::FeatureBenefit;
    session.openExt = QStringLiteral("QVB");
    run(cmd::file::Open);
    // An ASSERT, because the at() calls below need both requests to exist.
    ASSERT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(dialogs.requests.at(0).filter, QStringLiteral("ROI Files|*.QJL|All Files|*.*"));
    EXPECT_EQ(dialogs.requests.at(0).initialFile, QStringLiteral("*.QJL"));
    EXPECT_EQ(dialogs.requests.at(1).filter, QStringLiteral("Feature Benefit Files|*.QVB|All Files|*.*"));
    // The bar-separated pairs become Qt's form: ROI Files|*.QJL turns into ROI Files (*.qjl
    // *.QJL), and *.* turns into *. Both letter cases are listed so that the filter also matches
    // where file names are case-sensitive.
    EXPECT_EQ(qtNameFilter(dialogs.requests.at(0).filter),
              QStringLiteral("ROI Files (*.qjl *.QJL);;All Files (*)"));
}

TEST_F(FileCommandsTest, ACancelledOpenClearsTheFlagAndLoadsNothing)
{
    // Starts true, so that finding it false shows the cancelled Open cleared it.
    session.dialogOK = true;
    run(cmd::file::Open);
    EXPECT_FALSE(session.dialogOK);
    EXPECT_TRUE(steps.calls.isEmpty());
}

TEST_F(FileCommandsTest, AnOpenedFileBecomesTheAnalysis)
{
    session.fbaViewOpen = false;
    const QString path = dir.file(QStringLiteral("BRINDLE.QJL"));
    dialogs.openAnswers.append(path);
    run(cmd::file::Open);
    // The path from the dialog reaches the steps unaltered, and it is the only step called.
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("open ") + path});
    EXPECT_TRUE(session.dialogOK);
    EXPECT_EQ(session.file.displayName, QStringLiteral("BRINDLE.QJL"));
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("action window")));
}

// A file the steps turn down, together with the action that was current when it was chosen.
struct Refusal {
    const char *name;
    int16_t action;
    OpenOutcome outcome;
};

class RefusedFileTest : public FileCommandsTest, public ::testing::WithParamInterface<Refusal>
{
protected:
    // The part both tests share. It sets the current action and the outcome itself, but the caller
    // must have set the open windows and the file names before.
    void refuse()
    {
        const Refusal &c = GetParam();
        session.currentAction = c.action;
        steps.openOutcome = c.outcome;
        dialogs.openAnswers.append(dir.file(QStringLiteral("NOTES.TXT")));
        // Set to true first, so the check below proves that the refusal clears it.
        session.dialogOK = true;
        run(cmd::file::Open);
        EXPECT_FALSE(session.dialogOK);
        EXPECT_FALSE(windows.calls.contains(QStringLiteral("unload result")));
        EXPECT_FALSE(windows.calls.contains(QStringLiteral("unload feature")));
        EXPECT_FALSE(windows.calls.contains(QStringLiteral("action window")));
        // The fake steps show no message of their own, so an empty record means the command did
        // not add a second one.
        EXPECT_TRUE(shownTexts().isEmpty()) << "the refusal is the steps' one message";
    }
};

// The window shows the analysis it showed before, unchanged and named as
// before, with no question about it.
TEST_P(RefusedFileTest, LeavesTheShownAnalysisAsItWas)
{
    const Refusal &c = GetParam();
    // Marks the one window that belongs to the case's action as open, so each case has exactly one
    // shown analysis to protect.
    session.roiViewOpen = c.action == cmd::action::ReturnOnInvestment;
    session.fbaViewOpen = c.action == cmd::action::FeatureBenefit;
    session.file.commonFile = dir.file(QStringLiteral("A.QJL"));
    session.file.displayName = QStringLiteral("A.QJL");
    // The data file's path is checked along with the main one, since restoring only one of them
    // would mix two analyses.
    session.file.roiDataFile = dir.file(QStringLiteral("A.QVR"));
    session.file.untitled = false;
    session.roi.customer.Company = QStringLiteral("Brindlemoor Logistics");
    refuse();
    EXPECT_EQ(session.file.commonFile, dir.file(QStringLiteral("A.QJL")));
    EXPECT_EQ(session.file.roiDataFile, dir.file(QStringLiteral("A.QVR")));
    EXPECT_EQ(session.file.displayName, QStringLiteral("A.QJL"));
    EXPECT_FALSE(session.file.untitled);
    EXPECT_EQ(session.roi.customer.Company, QStringLiteral("Brindlemoor Logistics"));
    EXPECT_FALSE(session.changed.IsDirty());
}

TEST_P(RefusedFileTest, WithNoWindowShownLeavesAnUntitledAnalysis)
{
    // The analysis has a name but no window shows it, so there is nothing on screen to keep and
    // the refusal falls back to an untitled one.
    session.file.commonFile = dir.file(QStringLiteral("A.QJL"));
    session.file.untitled = false;
    refuse();
    EXPECT_TRUE(session.file.untitled);
    EXPECT_EQ(session.file.displayName, QStringLiteral("New analysis"));
}

// WrongKind appears twice, once for each action, because it is the action that decides which kind
// of file is wrong.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RefusedFileTest,
    ::testing::Values(
        Refusal{"NotCommonFile", cmd::action::ReturnOnInvestment, OpenOutcome::NotCommonFile},
        Refusal{"ForeignDataFile", cmd::action::ReturnOnInvestment, OpenOutcome::ForeignDataFile},
        Refusal{"NotAnRoiFile", cmd::action::ReturnOnInvestment, OpenOutcome::WrongKind},
        Refusal{"NotLoaded", cmd::action::ReturnOnInvestment, OpenOutcome::NotLoaded},
        Refusal{"DataFileMissing", cmd::action::ReturnOnInvestment, OpenOutcome::DataFileMissing},
        Refusal{"NotAFeatureFile", cmd::action::FeatureBenefit, OpenOutcome::WrongKind}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, OpeningIntoTheFeatureWindowRedisplaysIt)
{
    // Counts display() and gives fixed answers to the rest, so the test sees nothing but the
    // redisplay.
    struct View : FeatureViewControl {
        int currentView() const override { return 1; }
        void setCurrentView(int) override {}
        int gallery() const override { return 0; }
        void setGallery(int) override {}
        void display() override { ++displays; }
        void pressPrevious() override {}
        void pressNext() override {}
        int helpContext() const override { return 53; }
        int displays = 0;
    } view;
    // Hands out a pointer to a local object, so commands that use it have to run inside this test
    // body.
    windows.windows.featureView = [&view]() -> FeatureViewControl * { return &view; };
    session.currentAction = cmd::action::FeatureBenefit;
    session.fbaViewOpen = true;
    dialogs.openAnswers.append(dir.file(QStringLiteral("BRINDLE.QVB")));
    run(cmd::file::Open);
    // Exactly one redisplay, so a second, needless one would fail the test as well.
    EXPECT_EQ(view.displays, 1);
}

TEST_F(FileCommandsTest, SavingAnUntitledAnalysisAsksForAName)
{
    // The file name panel is filled only while an analysis window is open, and its text is checked
    // below.
    session.roiViewOpen = true;
    session.changed.SetDirty();
    const QString path = dir.file(QStringLiteral("Brindle.QJL"));
    dialogs.saveAnswers.append(path);
    run(cmd::file::Save);
    ASSERT_EQ(dialogs.requests.size(), 1);
    // An untitled analysis has no path to suggest, so the dialog starts from the pattern. A named
    // one starts from its own path.
    EXPECT_EQ(dialogs.requests.at(0).initialFile, QStringLiteral("*.QJL"));
    EXPECT_EQ(dialogs.requests.at(0).defaultExt, QStringLiteral("QJL"));
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("save as ") + path});
    EXPECT_TRUE(session.dialogOK);
    // The panel takes the name without its folder and in lower case, so Brindle.QJL appears as
    // brindle.qjl.
    EXPECT_EQ(frame.fileNamePanel, QStringLiteral("brindle.qjl"));
    EXPECT_FALSE(session.changed.IsDirty());
}

TEST_F(FileCommandsTest, SaveAsTheSameNameIsAPlainSave)
{
    changedNamedAnalysis();
    // Choosing the current path again leads to a save call and not a save as call.
    dialogs.saveAnswers.append(session.file.commonFile);
    run(cmd::file::SaveAs);
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests.at(0).initialFile, session.file.commonFile);
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("save ") + session.file.commonFile});
}

TEST_F(FileCommandsTest, AFailedOrCancelledSaveIsNotAnAcceptedCommand)
{
    changedNamedAnalysis();
    // The failed save leaves the analysis changed, so the user is still asked about it later.
    steps.saveWorks = false;
    run(cmd::file::Save);
    EXPECT_FALSE(session.dialogOK);
    EXPECT_TRUE(session.changed.IsDirty());
    // Set back to true, so that the cancelled Save As has something to clear.
    session.dialogOK = true;
    run(cmd::file::SaveAs); // the dialog is cancelled
    EXPECT_FALSE(session.dialogOK);
}

TEST_F(FileCommandsTest, TheFileNamePanelShowsOnlyWhileAnAnalysisWindowIsOpen)
{
    // Names the analysis but opens no window, so the save goes through and the panel stays empty.
    changedNamedAnalysis();
    run(cmd::file::Save);
    EXPECT_TRUE(frame.fileNamePanel.isEmpty());
}

TEST_F(FileCommandsTest, SavingAsksOnceForTheCustomer)
{
    changedNamedAnalysis();
    // An empty name is what brings up the question during a save.
    session.roi.customer.Name.clear();
    messages().answer(msg::No);
    run(cmd::file::Save);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral(
                  "Would you like to enter customer information so that your reports can be personalized?")});
    // Answering No fills in this name, so the field is no longer empty and the second Save below
    // asks nothing.
    EXPECT_EQ(session.roi.customer.Name, QStringLiteral("Unspecified User"));
    run(cmd::file::Save);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(FileCommandsTest, TheCustomerPromptAnsweredYesGivesTheDialogsAnswer)
{
    session.roi.customer.Name.clear();
    // Yes only opens the customer dialog. The result is that dialog's answer, so cancelling it
    // gives false in spite of the Yes.
    windows.customerAccepted = false;
    messages().answer(msg::Yes);
    EXPECT_FALSE(files.AskforCustomerInfo());
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("customer")));
}

// One command and the single call it should cause. A null pointer means that side should record no
// call at all.
struct Dispatch {
    int16_t command;
    const char *frameCall;
    const char *dialogCall;
};

class FileDispatchTest : public FileCommandsTest, public ::testing::WithParamInterface<Dispatch>
{
};

TEST_P(FileDispatchTest, EachCommandReachesItsWindow)
{
    const Dispatch &c = GetParam();
    run(c.command);
    // Both lists are compared whole, so a command that reached its own window and another one too
    // would fail.
    EXPECT_EQ(frame.calls, c.frameCall ? QStringList{QString::fromLatin1(c.frameCall)} : QStringList());
    EXPECT_EQ(shellDialogs.calls,
              c.dialogCall ? QStringList{QString::fromLatin1(c.dialogCall)} : QStringList());
}

// The last two cases expect no call on either side: a separator, and the number 57. The cases have
// no name function, so the test names end in their positions, from 0 for Close to 6 for 57.
INSTANTIATE_TEST_SUITE_P(Commands, FileDispatchTest,
                         ::testing::Values(Dispatch{cmd::file::Close, "close child", nullptr},
                                           Dispatch{cmd::file::Introduction, nullptr, "intro"},
                                           Dispatch{cmd::file::Print, nullptr, "print"},
                                           Dispatch{cmd::file::Trace, nullptr, "trace"},
                                           Dispatch{cmd::file::Exit, "close frame", nullptr},
                                           Dispatch{cmd::Separator1, nullptr, nullptr},
                                           Dispatch{57, nullptr, nullptr}));

TEST_F(FileCommandsTest, PrintSetupIsTheDialogAlone)
{
    run(cmd::file::PrintSetup);
    // Counted by the file dialogs' fake, as this command does not go through the shell's dialogs
    // like Print does.
    EXPECT_EQ(dialogs.printSetups, 1);
    EXPECT_TRUE(shownTexts().isEmpty());
}

} // namespace
