// The result window in the running shell, over the model's real file steps
// and pages: File New and a refused Open from the open window leave the frame
// with the sub-windows and questions a user expects, and Edit's profile page
// recalculates what the window shows.

#include "shell/resultwindowlink.h"

#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"
#include "model/roimodel.h"
#include "params/recordpage.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/unboundgrid.h"
#include "shell/analysissteps.h"
#include "shell/commandnumbers.h"
#include "shell/filecommands.h"
#include "shell/framewindow.h"
#include "shell/menucommands.h"
#include "shell/parameterdialogslink.h"
#include "shell/preferences.h"
#include "shell/shell.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"
#include "tests/shell/testshelloptions.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"
#include "views/resultviews.h"
#include "views/resultwindow.h"
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

class ResultWindowLinkTest : public ::testing::Test
{
protected:
    ResultWindowLinkTest() : steps(session), model(session.roi), flags(runFlags()), cwd(QDir::currentPath())
    {
        ScriptedMessages::current().clear();
        // No introduction text: the start shows no window of its own.
        for (const char *name :
             {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "PLUXO.HLP", "VIEWTEXT.TXT", "RESULTS.TXT"})
            dir.copyFromBin(QString::fromLatin1(name));
        // Has the extension of an analysis but not the content, so opening it is refused.
        dir.write(QStringLiteral("NOTES.QJL"), QByteArray("Shopping list\r\n"));

        // The record passed in is not used: the steps were built on the same session whose roi the
        // model holds.
        model.setDefaultsLoader([this](RoiData &) { return steps.loadDefaultParameters(); });
        windows.runAllModels = [this] { model.RunAllModels(); };
        // The address of fileDialogs is handed over so that the options can set it to the dialogs
        // the shell gets.
        shell = std::make_unique<Shell>(session, steps, windows, testShellOptions(timers, &fileDialogs));
        link = std::make_unique<ResultWindowLink>(session, *shell, model, [this](QDialog &dialog) {
            auto *page = qobject_cast<ParameterPage *>(&dialog);
            // A failed assertion leaves only this callback, not the test, and the dialog then goes
            // unanswered.
            ASSERT_TRUE(page) << dialog.objectName().toStdString();
            pages.append(page->objectName());
            if (fillPage)
                fillPage(*page);
            // Goes through the page's own OK and Cancel handlers, not QDialog's accept and reject,
            // so what the page does on OK is tested with it.
            if (acceptPages)
                page->onOkClicked();
            else
                page->onCancelClicked();
        });
        link->install(windows);
        // Takes the result window's link by reference, so it is built after it and goes before it
        // in the destructor.
        parameterDialogs = std::make_unique<ParameterDialogsLink>(session, *shell, model, *link);
        parameterDialogs->install(windows);
        EXPECT_EQ(shell->Main({QStringLiteral("pluxo"), QStringLiteral("/d")}), Shell::Outcome::Running);
        // Set directly, as the tests do not choose a kind of analysis in the launcher.
        session.currentAction = cmd::action::ReturnOnInvestment;
    }
    ~ResultWindowLinkTest() override
    {
        // The windows go with the frame, before what they call on.
        shell.reset();
        parameterDialogs.reset();
        link.reset();
        // The flags and the current directory belong to the whole process and would otherwise
        // carry over into the next test.
        runFlags() = flags;
        QDir::setCurrent(cwd);
        ScriptedMessages::current().clear();
    }

    void file(int16_t command)
    {
        shell->files()->mnuFileItemHandler(command);
        // Qt deletes a window closed with deleteLater only when control returns to an event loop,
        // and these tests run none. Without this, windows already closed could still be counted by
        // subWindows().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A new analysis with the introduction profile as proposed, in its window.
    void openNewAnalysis()
    {
        // Needs acceptPages to be true: a cancelled introduction page leaves no window. A failed
        // assertion here ends only this helper, so the caller goes on.
        file(cmd::file::New);
        ASSERT_TRUE(window());
        ASSERT_TRUE(session.changed.IsDirty());
    }
    // Null while no result window is open. Ask again after a file command instead of keeping the
    // pointer, as the window may have been replaced.
    ResultWindow *window() { return link->views().window(); }
    // The sub-windows of the frame by the name of what they hold ("" for an empty one).
    QStringList subWindows()
    {
        QStringList names;
        // Creation order keeps the launcher first, whichever window is active, so the lists can be
        // compared as they are.
        for (QMdiSubWindow *sub : shell->frame()->mdiArea()->subWindowList(QMdiArea::CreationOrder))
            names << (sub->widget() ? sub->widget()->objectName() : QString());
        return names;
    }
    QStringList shownTexts()
    {
        // Gives the texts shown since the last call, because taking them empties the record. A
        // call whose result is ignored simply clears it.
        QStringList texts;
        for (const ScriptedMessages::Shown &s : ScriptedMessages::current().takeShown())
            texts.append(s.text);
        return texts;
    }
    QString menuBarTitles()
    {
        QStringList titles;
        for (QAction *action : shell->frame()->menuBar()->actions())
            titles << action->text();
        return titles.join(u' ');
    }

    ScratchProgramDir dir;
    Session session;
    ModelAnalysisSteps steps;
    AnalysisWindows windows;
    RoiModel model;
    ManualTimers timers;
    RunFlags flags;
    QString cwd;
    FakeFileDialogs *fileDialogs = nullptr;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<ResultWindowLink> link;
    std::unique_ptr<ParameterDialogsLink> parameterDialogs;
    // This and fillPage are read when a page comes up, so they must be set before the command that
    // shows it. With no fillPage, the page is answered as proposed.
    bool acceptPages = true;
    std::function<void(ParameterPage &)> fillPage;
    QStringList pages;
};

TEST_F(ResultWindowLinkTest, FileNewFromTheWindowLeavesOneWindowOrNone)
{
    struct Case {
        const char *name;
        bool profileAccepted;
        QStringList subWindows;
    };
    const Case cases[] = {
        {"accepted", true, {QStringLiteral("frmTavren"), QStringLiteral("frmView")}},
        {"cancelled", false, {QStringLiteral("frmTavren")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The first New needs an accepted page whatever the case asks for; the case's own answer
        // applies to the second New.
        acceptPages = true;
        openNewAnalysis();
        EXPECT_EQ(subWindows(), (QStringList{QStringLiteral("frmTavren"), QStringLiteral("frmView")}));

        acceptPages = c.profileAccepted;
        // Queued before the command, since the question is asked and answered inside it.
        ScriptedMessages::current().answer(msg::No); // the changes of the first New
        file(cmd::file::New);
        EXPECT_EQ(subWindows(), c.subWindows);
        // Cancelling the page does not bring the earlier analysis back: the No has already given
        // it up, so its window is gone too.
        EXPECT_EQ(bool(window()), c.profileAccepted);
        // The active child's menus, never an empty bar.
        EXPECT_TRUE(menuBarTitles().startsWith(QStringLiteral("&File"))) << menuBarTitles().toStdString();

        if (window()) {
            // The second New left changes of its own, so closing asks again and needs another
            // answer.
            ScriptedMessages::current().answer(msg::No);
            file(cmd::file::Close);
        }
        EXPECT_EQ(subWindows(), QStringList{QStringLiteral("frmTavren")});
        // Drops the questions of this round before the next one starts.
        shownTexts();
    }
}

TEST_F(ResultWindowLinkTest, ARefusedOpenAsksAboutTheChangesOnceAndKeepsTheWindow)
{
    openNewAnalysis();
    // Put together before the Open, while displayName is still that of the analysis the question
    // is about.
    const QString question = session.file.displayName + DllLoadString(1003);
    fileDialogs->openAnswers.append(dir.file(QStringLiteral("NOTES.QJL")));
    ScriptedMessages::current().answer(msg::No);
    file(cmd::file::Open);
    const QStringList texts = shownTexts();
    // The question and the refusal make two; asking again after the refusal would make three.
    ASSERT_EQ(texts.size(), 2) << texts.join(u'\n').toStdString();
    EXPECT_EQ(texts.first(), question);
    // Open and save requests go into the same list, so a Save As would have made it two.
    EXPECT_TRUE(fileDialogs->requests.size() == 1) << "no Save As after the refused file";
    EXPECT_TRUE(window());
    EXPECT_EQ(subWindows(), (QStringList{QStringLiteral("frmTavren"), QStringLiteral("frmView")}));
    EXPECT_TRUE(session.file.untitled);
    EXPECT_TRUE(session.changed.IsDirty()) << "the No is for a file that was read in its place";
}

// Outside developer mode too, a refusal is the one message: the opened
// analysis stays in its window, named and unchanged.
TEST_F(ResultWindowLinkTest, ARefusedOpenKeepsTheOpenedAnalysisWithOneMessage)
{
    // Set after the start, so it holds for the commands below whatever Main made of its arguments.
    // The destructor puts the saved flags back.
    runFlags().developerMode = false;
    QDir().mkpath(dir.file(QStringLiteral("examples")));
    // The analysis names its data file, so the two are copied together for the first Open to
    // succeed.
    dir.copyFromBin(QStringLiteral("examples/BRINDLE.QJL"));
    dir.copyFromBin(QStringLiteral("examples/BRINDLE.QVR"));
    const QString opened = dir.file(QStringLiteral("examples/BRINDLE.QJL"));
    fileDialogs->openAnswers.append(opened);
    file(cmd::file::Open);
    ASSERT_TRUE(window());
    // Also empties the record, so the one message counted later belongs to the refused Open.
    ASSERT_TRUE(shownTexts().isEmpty());
    // A copy, so a load that overwrote the record before failing would show up in the comparison
    // at the end.
    const QString company = session.roi.customer.Company;

    // LOST.QJL is BRINDLE.QJL naming a data file that is not there.
    QFile brindle(opened);
    ASSERT_TRUE(brindle.open(QIODevice::ReadOnly));
    // If the text to replace were not in the file, LOST.QJL would open like BRINDLE.QJL and the
    // message count below would fail.
    dir.write(QStringLiteral("examples/LOST.QJL"),
              brindle.readAll().replace("File=BRINDLE.QVR", "File=LOST.QVR"));
    fileDialogs->openAnswers.append(dir.file(QStringLiteral("examples/LOST.QJL")));
    file(cmd::file::Open);
    const QStringList texts = shownTexts();
    // The opened analysis has no changes, so no question about them is added to the refusal.
    ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.first().contains(dir.file(QStringLiteral("examples/LOST.QVR"))))
        << texts.first().toStdString();
    EXPECT_EQ(subWindows(), (QStringList{QStringLiteral("frmTavren"), QStringLiteral("frmView")}));
    EXPECT_EQ(session.file.commonFile, opened);
    EXPECT_EQ(session.file.displayName, QStringLiteral("BRINDLE.QJL"));
    EXPECT_FALSE(session.file.untitled);
    EXPECT_EQ(session.roi.customer.Company, company);
    EXPECT_FALSE(session.changed.IsDirty());
}

TEST_F(ResultWindowLinkTest, AnAcceptedProfilePageRecalculatesTheOpenWindow)
{
    openNewAnalysis();
    shell->menus()->mnuMultipleViewItemHandler(2);
    ASSERT_EQ(window()->currentView(), 2);
    // Finds the row by its label in column 1 and gives column 2, so the test does not depend on
    // the row's place. Rows count from 1. With no such row the text is empty, on which the
    // accepted case fails.
    const auto serversToday = [&] {
        const UnboundGrid &grid = *window()->grid();
        for (int row = 1; row <= grid.rows(); ++row) {
            if (grid.cellText(row, 1) == DllLoadString(11023))
                return grid.cellText(row, 2);
        }
        return QString();
    };
    const QString before = serversToday();
    // If the value were 77 already, accepting the page would prove nothing.
    ASSERT_NE(before, QStringLiteral("77"));

    struct Case {
        const char *name;
        bool accepted;
        const char *servers;
    };
    // Cancelled comes first because it compares with the value read before the loop, which the
    // accepted case then changes. A null servers text means unchanged.
    for (const Case &c : {Case{"cancelled", false, nullptr}, Case{"accepted", true, "77"}}) {
        SCOPED_TRACE(c.name);
        acceptPages = c.accepted;
        fillPage = [](ParameterPage &page) {
            // The cast is unchecked and relies on the customer profile being a RecordPage.
            NumericField *servers = static_cast<RecordPage &>(page).field(QStringLiteral("tnm0(0)"));
            ASSERT_TRUE(servers);
            servers->setText(QStringLiteral("77"));
        };
        pages.clear();
        shell->menus()->mnuEditItemHandler(cmd::edit::CustomerProfile);
        EXPECT_EQ(pages.size(), 1);
        // Recalculating must not move the user to another view.
        EXPECT_EQ(window()->currentView(), 2);
        EXPECT_EQ(serversToday(), c.servers ? QString::fromLatin1(c.servers) : before);
    }
}

// Table only and graph only each lead back to table and graph, by the latched
// button pressed again and by the View menu, and a choice kept over a restart
// can be left the same way.
TEST_F(ResultWindowLinkTest, TheOneSidedModesLeadBackToTableAndGraph)
{
    openNewAnalysis();
    ToolbarControl *bar = shell->frame()->toolbar();
    ASSERT_TRUE(bar);
    const auto menu = [&](int16_t item) {
        // The window is looked up when the action runs, not when the step is built: the restart
        // loop builds its steps first, and closes and reopens the window before the second one
        // acts.
        return [this, item] { window()->menus().item(ResultMenus::Menu::View, item)->trigger(); };
    };
    const auto button = [&](int number) { return [bar, number] { bar->clickButton(number); }; };
    struct Step {
        const char *how;
        std::function<void()> act;
        int16_t mode;
    };
    // Mode 1 is table only, 2 graph only and 3 both. Preference, window, panels, toolbar and menu
    // must all agree; in mode 3 neither button is down.
    const auto check = [&](int16_t mode) {
        EXPECT_EQ(session.prefs.displayTableGraph, mode);
        EXPECT_EQ(window()->displayMode(), mode);
        // Asks whether the panel would show within its window, so the answer does not depend on
        // the frame being on screen.
        EXPECT_EQ(window()->galleryPanel()->isVisibleTo(window()), mode != 2);
        EXPECT_EQ(window()->textPanel()->isVisibleTo(window()), mode != 1);
        EXPECT_EQ(bar->isButtonDown(resultbutton::TableOnly), mode == 1);
        EXPECT_EQ(bar->isButtonDown(resultbutton::GraphOnly), mode == 2);
        QMenu *view = window()->menus().menu(ResultMenus::Menu::View);
        // Sent by hand, as the menu is not really opened and marks set on opening would be out of
        // date.
        Q_EMIT view->aboutToShow();
        for (int16_t item : {int16_t(31), int16_t(32), int16_t(33)}) {
            QAction *action = window()->menus().item(ResultMenus::Menu::View, item);
            EXPECT_TRUE(action->isVisible() && action->isEnabled()) << item;
            // The menu numbers are the mode plus 30: in mode 2, item 32 is checked and 31 and 33
            // are not.
            EXPECT_EQ(action->isChecked(), item == 30 + mode) << item;
        }
    };
    // The steps form a chain, each starting from the mode the one before left. That is why the
    // same button gives 1 from both sides but 3 when it is already down; the order cannot be
    // changed freely.
    const Step steps[] = {
        {"table button", button(resultbutton::TableOnly), 1},
        {"table button again", button(resultbutton::TableOnly), 3},
        {"graph button", button(resultbutton::GraphOnly), 2},
        {"graph button again", button(resultbutton::GraphOnly), 3},
        {"menu table only", menu(31), 1},
        {"menu table and graph", menu(33), 3},
        {"menu graph only", menu(32), 2},
        {"table button from graph only", button(resultbutton::TableOnly), 1},
        {"graph button from table only", button(resultbutton::GraphOnly), 2},
        {"menu table and graph from graph only", menu(33), 3},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.how);
        step.act();
        check(step.mode);
    }

    // A restart with a one-sided mode saved opens that way, and leaves it again.
    for (const Step &saved :
         {Step{"graph only", button(resultbutton::GraphOnly), 2}, Step{"table only", menu(31), 1}}) {
        SCOPED_TRACE(saved.how);
        // Works because the mode is 3 at this point, after the steps above and after each round:
        // from mode 2, the graph button would lead to 3 instead.
        saved.act();
        ASSERT_TRUE(session.prefs.writeAtExit(session.program.iniFile));
        // A fresh object filled from the file, so the mode has to survive writing and reading to
        // get through.
        Preferences restarted;
        restarted.readOthers(session.program.iniFile);
        ASSERT_EQ(restarted.displayTableGraph, saved.mode);
        // Without changes the Close asks nothing, so no answer needs to be queued.
        session.changed.ClearDirty();
        file(cmd::file::Close);
        ASSERT_FALSE(window());
        // Swapped while no window is open, so that the next one has to take its mode from the
        // preferences on opening.
        session.prefs = restarted;
        openNewAnalysis();
        check(saved.mode);
        // Presses the button that is already latched for this mode, which releases it and gives 3.
        button(saved.mode == 1 ? resultbutton::TableOnly : resultbutton::GraphOnly)();
        check(3);
    }
}

} // namespace
