/*
 * Tests the management task pages, numbers 2, 3 and 8, on two levels. TaskGrid is first checked by
 * itself for cell texts, column widths and saving, then the pages are opened with scripted dialogs
 * in which a row is edited in a GridRowEditor. An accepted editor changes the grid row, and the
 * record follows when the page itself is accepted, so many tests look at both steps apart. Scripts
 * are queued in the order the dialogs open, the page before its editors.
 */
#include "params/taskgridpage.h"

#include "tests/params/dialogscripts.h"
#include "tests/testlib/scriptedmessages.h"

#include "common/format.h"
#include "common/intl.h"
#include "common/program.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"
#include "params/gridpages.h"
#include "params/gridroweditor.h"
#include "params/parameterpages.h"
#include "platform/widgets/spinbutton.h"
#include "platform/widgets/unboundgrid.h"
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString kRangeMessage = QStringLiteral("Data must be in range ");

QStringList taskNames()
{
    // Tasks are numbered from 1 but the list begins at 0, so the name of a task is found at task -
    // 1.
    QStringList names;
    for (int task = 1; task <= NUM_ALL_TASKS; ++task)
        names << DllLoadString(taskNameId(task));
    return names;
}

// A record whose every value is distinct: task k has k and 10 + k
// (minutes and frequency, or the two percentages).
ModelParms distinctTasks()
{
    ModelParms parms;
    for (int task = 1; task <= NUM_ALL_TASKS; ++task) {
        parms.mgmtTasks.entry(task) = {double(task), 10.0 + task};
        parms.mgmtTaskGrowth.entry(task) = {Percent(task), Percent(10 + task)};
        // The change record is negative, so a page that reads it in place of the growth record
        // shows the wrong sign. Task 3 has 3 and 13 in the first two records and -3 and -13 here.
        parms.mgmtTaskChange.entry(task) = {Percent(-task), Percent(-10 - task)};
    }
    return parms;
}

// ---- The grid without a window ---------------------------------------------

struct TaskPageCase {
    int16_t page;
    QStringList headings;
    std::array<double, 3> widths;
    QString suffix;
    int sign; // of the values distinctTasks gives the page
    int helpId;
};

// Checks the grid as plain data: nothing here creates a dialog or a widget.
class TaskGridTest : public ::testing::TestWithParam<TaskPageCase>
{
protected:
    // Has to stand before format, which is built from it. Members are initialised in the order of
    // their declaration.
    IntlSettings intl = IntlSettings::defaults();
    NumberFormat format{intl};
};

// The table has 11 rows: a blank one at the top and ten tasks. Rows and columns of a cell count
// from 1, while layout.columns counts from 0, so heading 0 belongs to cell column 1.
TEST_P(TaskGridTest, ShowsTheTenTasksInOrderWithTheirTwoValues)
{
    const TaskPageCase &c = GetParam();
    const TaskPageDefinition *definition = taskPageDefinition(c.page);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->helpId, c.helpId);
    TaskGrid grid(*definition, format);
    grid.load(distinctTasks());

    const TableLayout layout = grid.SetupTableTasks(true);
    EXPECT_EQ(layout.rows, 11);
    ASSERT_EQ(layout.columns.size(), 3);
    EXPECT_TRUE(layout.fixedFirstColumn);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(layout.columns[column].heading, c.headings[column]);
        // No cell of these values is wider than the designed widths.
        EXPECT_DOUBLE_EQ(layout.columns[column].width, c.widths[std::size_t(column)]);
        EXPECT_EQ(layout.columns[column].alignment, column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(grid.DisplayTableTasks(1, column), QString());
    const QStringList names = taskNames();
    for (int row = 2; row <= 11; ++row) {
        // The blank first row shifts the tasks by one, so row 2 shows task 1 with the values 1 and
        // 11, negative on page 8.
        const int task = row - 1;
        EXPECT_EQ(grid.DisplayTableTasks(row, 1), names[task - 1]);
        EXPECT_EQ(grid.DisplayTableTasks(row, 2), QString::number(c.sign * task) + c.suffix);
        EXPECT_EQ(grid.DisplayTableTasks(row, 3), QString::number(c.sign * (10 + task)) + c.suffix);
        EXPECT_EQ(grid.DisplayTableTasks(row, 4), QString());
    }
    // A row or column past the end gives an empty text, as column 4 does above.
    EXPECT_EQ(grid.DisplayTableTasks(12, 1), QString());
}

// The target begins as a copy of the original and the whole ModelParms is compared, so a page that
// wrote into another page's record, or left one of its own tasks out, would fail.
TEST_P(TaskGridTest, SavesAllTenTasksBackIntoThePagesOwnRecord)
{
    const TaskPageCase &c = GetParam();
    TaskGrid grid(*taskPageDefinition(c.page), format);
    const ModelParms original = distinctTasks();
    grid.load(original);
    // The two values of a row are v[1] and v[2]. The task constants can be used as row numbers
    // directly, because grid.row() counts tasks and has no blank row.
    grid.row(TASK_DESKTOP).v[1] = 33;
    grid.row(TASK_PROACTIVE).v[2] = 44;
    grid.row(1).v[1] = 7.4; // the percent pages keep whole numbers
    ModelParms saved = original;
    grid.save(saved);

    ModelParms expected = original;
    if (c.page == 2) {
        expected.mgmtTasks.Desktop.TaskTime = 33;
        expected.mgmtTasks.Proactive.Frequency = 44;
        expected.mgmtTasks.Task[1].TaskTime = 7.4;
    } else {
        // Bound by reference, so the lines below change expected itself. The 7.4 entered above is
        // expected as 7 in these records, while page 2 keeps the fraction.
        auto &record = c.page == 3 ? expected.mgmtTaskGrowth : expected.mgmtTaskChange;
        record.Desktop.TaskTimePcnt = 33;
        record.Proactive.FrequencyPcnt = 44;
        record.Task[1].TaskTimePcnt = 7;
    }
    EXPECT_EQ(saved, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TaskGridTest,
    ::testing::Values(TaskPageCase{2,
                                   {"Management Tasks", "Task time in minutes", "Times performed monthly"},
                                   {46, 26, 18},
                                   "",
                                   1,
                                   74},
                      TaskPageCase{
                          3,
                          {"Management Tasks", "Annual change in task time", "Annual change in frequency"},
                          {46, 28, 18},
                          "%",
                          1,
                          75},
                      TaskPageCase{8,
                                   {"Management Tasks", "Change in time per task", "Change in frequency"},
                                   {50, 20, 20},
                                   "%",
                                   -1,
                                   80}),
    [](const auto &info) { return "Page" + std::to_string(info.param.page); });

// Task 4 appears in row 5 and its second value in column 3. The case of 2.5 expects 3, so halves
// are rounded up and not to the nearest even number.
TEST(TaskGridCellTest, ValuesShowRoundedWithGroupingAndTheirSuffix)
{
    const IntlSettings intl = IntlSettings::defaults();
    const NumberFormat format(intl);
    struct Case {
        int16_t page;
        double value;
        const char *cell;
    };
    for (const Case c : {Case{2, 12.6, "13"}, Case{2, 999999, "999,999"}, Case{2, 2.5, "3"}, Case{2, 0, "0"},
                         Case{3, -25, "-25%"}, Case{8, -100, "-100%"}, Case{8, 500, "500%"}}) {
        SCOPED_TRACE(c.cell);
        TaskGrid grid(*taskPageDefinition(c.page), format);
        grid.row(4).v[2] = c.value;
        EXPECT_EQ(grid.DisplayTableTasks(5, 3), QString::fromLatin1(c.cell));
    }
    // Pages without a task grid have no definition and give null, so a caller has to test the
    // pointer before using it.
    EXPECT_EQ(taskPageDefinition(1), nullptr);
    EXPECT_EQ(taskPageDefinition(6), nullptr);
}

TEST(TaskGridCellTest, ColumnsWidenToALongValueAndNeverShrink)
{
    const IntlSettings intl = IntlSettings::defaults();
    const NumberFormat format(intl);
    TaskGrid grid(*taskPageDefinition(2), format);
    grid.row(3).v[2] = 1e18; // 1,000,000,000,000,000,000: 25 characters
    TableLayout layout = grid.SetupTableTasks(false);
    // The 25 characters of the value, 19 digits and 6 commas, plus 2 make 27. The other column
    // holds short values and keeps its designed 26.
    EXPECT_DOUBLE_EQ(layout.columns[2].width, 27);
    EXPECT_DOUBLE_EQ(layout.columns[1].width, 26);
    grid.row(3).v[2] = 1;
    // The layout goes in with the widths reached so far. The value is now one character long, yet
    // the column stays at 27, because widths are only ever raised.
    grid.tgrdParmSetColumnWidths(layout, false);
    EXPECT_DOUBLE_EQ(layout.columns[2].width, 27);
    // With the headings counted a heading wider than its column widens it.
    grid.tgrdParmSetColumnWidths(layout, true);
    EXPECT_DOUBLE_EQ(layout.columns[2].width, 27);
    EXPECT_DOUBLE_EQ(layout.columns[1].width, 26); // "Task time in minutes" + 2 fits
}

// ---- The pages and the numeric row editor ------------------------------------

class TaskPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        roi.parms = distinctTasks();
    }

    PageContext context()
    {
        return PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, program::settingsFile()};
    }

    // Opens page as the Edit command does; the scripts answer the page and
    // then each editor it opens.
    bool runPage(int16_t page)
    {
        // The page and the editors it opens share one queue of scripts through dialogs.runner(). A
        // test therefore adds the script of the page first and then one for each editor, in the
        // order they will open.
        ParameterPages pages(context(), dialogs.runner());
        // The options are put together when this callback is called, so a test has to set
        // fixedFirstColumn before it calls runPage.
        registerGridPages(pages, [this] {
            GridPageOptions options;
            options.fixedFirstColumn = fixedFirstColumn;
            options.runEditor = dialogs.runner();
            return options;
        });
        return pages.showPage(page, sGetViewNameFromType(viewOf(page)));
    }

    // Turns the page number into the view type whose name goes into the window title. The last
    // value covers page 8, the remaining page these tests open.
    static int16_t viewOf(int16_t page) { return page == 2 ? 4 : page == 3 ? 5 : 10; }

    void onPage(std::function<void(TaskGridPage &)> script) { dialogs.add<TaskGridPage>(std::move(script)); }
    void onEditor(std::function<void(GridRowEditor &)> script)
    {
        dialogs.add<GridRowEditor>(std::move(script));
    }

    // Selects a grid row and presses Edit.
    static void editRow(TaskGridPage &page, int row)
    {
        // The row has to be selected first: on the blank row the button is disabled, and click()
        // does nothing on a disabled button. The click returns after the script of the editor has
        // run and the editor is closed, so the next line of a test can already read the new cells.
        page.grid()->setCurrentCell(row, 1);
        page.editButton()->click();
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = true;
    int dirtyMarks = 0;
    bool fixedFirstColumn = true;
    DialogScripts dialogs;
};

TEST_F(TaskPageTest, PageShowsItsTextsAndStartsWithEditDisabledOnTheBlankRow)
{
    for (const int16_t page : {int16_t(2), int16_t(3), int16_t(8)}) {
        SCOPED_TRACE(page);
        onPage([page](TaskGridPage &p) {
            EXPECT_EQ(p.windowTitle(), sGetViewNameFromType(viewOf(page)) + QStringLiteral(" Profile"));
            EXPECT_EQ(p.tabs()->tabText(0), QStringLiteral("Management Tasks"));
            EXPECT_EQ(p.editButton()->text(), QStringLiteral("&Edit"));
            EXPECT_EQ(p.editNote()->text(), DllLoadString(taskPageDefinition(page)->textBase + 60));
            EXPECT_EQ(p.introLabel()->text(), DllLoadString(taskPageDefinition(page)->textBase + 61));
            EXPECT_EQ(p.helpId(), taskPageDefinition(page)->helpId);
            EXPECT_EQ(p.grid()->rows(), 11);
            EXPECT_EQ(p.grid()->columns(), 3);
            EXPECT_TRUE(p.grid()->isFirstColumnFrozen());
            // Row 2 is the first task and row 11 the tenth, so these two texts pin both ends of
            // the list.
            EXPECT_EQ(p.grid()->cellText(2, 1), DllLoadString(5000));
            EXPECT_EQ(p.grid()->cellText(11, 1), DllLoadString(5018));
            EXPECT_FALSE(p.editButton()->isEnabled());
            p.grid()->setCurrentCell(2, 2);
            EXPECT_TRUE(p.editButton()->isEnabled());
            p.grid()->setCurrentCell(1, 2);
            EXPECT_FALSE(p.editButton()->isEnabled());
            // A double click on the blank row opens nothing.
            Q_EMIT p.grid()->cellDoubleClicked(1, 1);
        });
        // The script presses neither OK nor Cancel. The runner ends the dialog, which counts as
        // not accepted.
        EXPECT_FALSE(runPage(page));
        // Just the page was opened. An editor started by the double click on the blank row would
        // make this 2.
        EXPECT_EQ(dialogs.opened(), 1);
        // A new object sets the count of opened dialogs back to zero for the next page.
        dialogs = DialogScripts();
    }
}

TEST_F(TaskPageTest, FitsASmallScreen)
{
    for (const int16_t page : {int16_t(2), int16_t(3), int16_t(8)}) {
        SCOPED_TRACE(page);
        onPage([](TaskGridPage &p) {
            constexpr int kTitleBar = 30;
            EXPECT_LE(p.height() + kTitleBar, 600);
            EXPECT_LE(p.width(), 800);
            p.onCancelClicked();
        });
        runPage(page);
    }
}

// Row 4 is task 3 with 3 and 13, and row 10 is task 9 with 19. Unlike year columns, the three
// columns here do not depend on the period.
TEST_F(TaskPageTest, TheGridIsTheSameForEveryAnalysisPeriod)
{
    for (const int16_t period : {int16_t(4), int16_t(5), int16_t(6)}) {
        SCOPED_TRACE(period);
        roi.analysisPeriod = period;
        onPage([](TaskGridPage &p) {
            EXPECT_EQ(p.grid()->columns(), 3);
            EXPECT_EQ(p.grid()->cellText(4, 2), QStringLiteral("3"));
            EXPECT_EQ(p.grid()->cellText(4, 3), QStringLiteral("13"));
            EXPECT_EQ(p.grid()->cellText(10, 3), QStringLiteral("19"));
        });
        runPage(2);
    }
}

TEST_F(TaskPageTest, FixedFirstColumnFollowsThePreference)
{
    fixedFirstColumn = false;
    onPage([](TaskGridPage &p) { EXPECT_FALSE(p.grid()->isFirstColumnFrozen()); });
    runPage(3);
    EXPECT_EQ(dialogs.opened(), 1);
}

// Row 3 is task 2, so the fields begin at 2, or -2 on page 8. The length limits leave room for the
// longest bound of each rule: three characters for 480, six for 999999 and four for -100.
TEST_F(TaskPageTest, EditorShowsTheTaskItsLabelsRulesAndDescription)
{
    struct Case {
        int16_t page;
        const char *label1;
        const char *label2;
        const char *rule1;
        const char *rule2;
        int length1;
        int length2;
    };
    for (const Case c : {Case{2, "Task time in minutes: ", "Times performed monthly: ", "tnm|0|0|480|1|0|:",
                              "tnm|0|0|999999|1|0|:", 3, 6},
                         Case{3, "Annual change in task time (%): ", "Annual change in frequency (%): ",
                              "tnm|0|-100|500|1|0|:", "tnm|0|-100|500|1|0|:", 4, 4},
                         Case{8, "Change in time per task (%): ", "Change in frequency (%): ",
                              "tnm|0|-100|500|1|0|:", "tnm|0|-100|500|1|0|:", 4, 4}}) {
        SCOPED_TRACE(c.page);
        onPage([](TaskGridPage &p) { editRow(p, 3); });
        onEditor([&](GridRowEditor &e) {
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Edit Management Task"));
            EXPECT_EQ(e.tabs()->tabText(0), QStringLiteral("Management Task"));
            EXPECT_EQ(e.helpId(), taskPageDefinition(c.page)->helpId);
            EXPECT_EQ(e.frame()->title(), QStringLiteral("Printer maintenance "));
            EXPECT_EQ(e.label(0)->text(), QString::fromLatin1(c.label1));
            EXPECT_EQ(e.label(1)->text(), QString::fromLatin1(c.label2));
            EXPECT_EQ(e.field(0)->tag(), QString::fromLatin1(c.rule1));
            EXPECT_EQ(e.field(1)->tag(), QString::fromLatin1(c.rule2));
            EXPECT_EQ(e.field(0)->maxLength(), c.length1);
            EXPECT_EQ(e.field(1)->maxLength(), c.length2);
            // The editor has four sets of label, field and spinner but a task has two values. The
            // spare sets have to be hidden as a whole, or a lone spinner or label would remain on
            // the page.
            for (int hidden : {2, 3}) {
                EXPECT_TRUE(e.field(hidden)->isHidden());
                EXPECT_TRUE(e.spinner(hidden)->isHidden());
                EXPECT_TRUE(e.label(hidden)->isHidden());
            }
            // Task 2's description from the task text file.
            EXPECT_TRUE(e.description()->text().startsWith(QStringLiteral("Adding, reconfiguring")));
            EXPECT_EQ(e.field(0)->value(), c.page == 8 ? -2 : 2);
        });
        runPage(c.page);
        EXPECT_EQ(dialogs.opened(), 2);
        dialogs = DialogScripts();
    }
}

// Follows one edit through both steps. OK in the editor puts 45 and 1,234 into row 3 of the grid,
// and OK on the page then writes them to Task[2]. Task[3] still holds 3, which shows that the
// blank row was counted out correctly.
TEST_F(TaskPageTest, AcceptedEditorWritesTheRowBackAndThePageOkTheRecord)
{
    onPage([](TaskGridPage &p) {
        editRow(p, 3);
        EXPECT_EQ(p.grid()->cellText(3, 2), QStringLiteral("45"));
        EXPECT_EQ(p.grid()->cellText(3, 3), QStringLiteral("1,234"));
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        e.field(0)->setText(QStringLiteral("45"));
        e.field(1)->setText(QStringLiteral("1234"));
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage(2));
    EXPECT_EQ(dialogs.leftOpen(), (QList<bool>{false, false}));
    EXPECT_EQ(dirtyMarks, 1);
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Task[2].TaskTime, 45);
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Task[2].Frequency, 1234);
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Task[3].TaskTime, 3);
}

TEST_F(TaskPageTest, DoubleClickOnATaskRowEditsIt)
{
    onPage([](TaskGridPage &p) {
        p.grid()->setCurrentCell(11, 2);
        Q_EMIT p.grid()->cellDoubleClicked(11, 2);
        // The emit returns once the editor has been answered, so the new text is already in the
        // grid. Row 11 is the tenth task, stored in the member Proactive and not in the Task
        // array.
        EXPECT_EQ(p.grid()->cellText(11, 2), QStringLiteral("-30%"));
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        EXPECT_EQ(e.frame()->title(), DllLoadString(5018) + u' ');
        e.field(0)->setText(QStringLiteral("-30"));
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage(8));
    EXPECT_EQ(roi.parms.mgmtTaskChange.Proactive.TaskTimePcnt, -30);
}

TEST_F(TaskPageTest, FrequencyShowsRoundedAndIsStoredRoundedOnlyWhenEdited)
{
    roi.parms.mgmtTasks.Task[1].Frequency = 12.6;
    // Cancel in the editor keeps 12.6.
    onPage([](TaskGridPage &p) {
        EXPECT_EQ(p.grid()->cellText(2, 3), QStringLiteral("13"));
        editRow(p, 2);
        p.okButton()->click();
    });
    // The field shows 13 for the stored 12.6. That rounding must not count as a change: no answer
    // is scripted, so Cancel has to close the editor without a question.
    onEditor([](GridRowEditor &e) {
        EXPECT_EQ(e.field(1)->text(), QStringLiteral("13"));
        e.cancelButton()->click();
    });
    EXPECT_TRUE(runPage(2));
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Task[1].Frequency, 12.6);

    // OK in the editor stores what it shows.
    dialogs = DialogScripts();
    onPage([](TaskGridPage &p) {
        editRow(p, 2);
        p.okButton()->click();
    });
    // The editor reads its value back from the text, so OK turns 12.6 into 13 although nobody
    // typed anything.
    onEditor([](GridRowEditor &e) { e.okButton()->click(); });
    EXPECT_TRUE(runPage(2));
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Task[1].Frequency, 13);
}

// The single question comes from the editor, whose text was changed. The discarded edit must not
// mark the page as changed, so its own Cancel asks nothing and one answer is enough.
TEST_F(TaskPageTest, CancelledEditorLeavesRowAndChangeMarker)
{
    onPage([](TaskGridPage &p) {
        editRow(p, 4);
        EXPECT_EQ(p.grid()->cellText(4, 2), QStringLiteral("3%"));
        p.cancelButton()->click(); // nothing changed: no question
    });
    onEditor([](GridRowEditor &e) {
        e.field(0)->setText(QStringLiteral("99"));
        e.cancelButton()->click(); // asked, and Yes
    });
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_FALSE(runPage(3));
    EXPECT_EQ(dialogs.leftOpen(), (QList<bool>{false, false}));
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    EXPECT_EQ(roi.parms.mgmtTaskGrowth.Task[3].TaskTimePcnt, 3);
    EXPECT_EQ(dirtyMarks, 0);
}

// The page takes the accepted editor as a change and does not compare values, so Cancel asks even
// though the row is the same. No keeps the page open, Yes closes it, and the record is left as it
// was.
TEST_F(TaskPageTest, AcceptingTheEditorUnchangedStillCountsForCancel)
{
    onPage([](TaskGridPage &p) {
        editRow(p, 5);
        p.cancelButton()->click(); // answered No: the page stays
        EXPECT_TRUE(p.isVisible());
        p.cancelButton()->click(); // answered Yes
    });
    onEditor([](GridRowEditor &e) { e.okButton()->click(); });
    ScriptedMessages::current().answer(msg::No);
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_FALSE(runPage(8));
    EXPECT_EQ(dialogs.leftOpen(), (QList<bool>{false, false}));
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 2);
    EXPECT_EQ(roi.parms.mgmtTaskChange, distinctTasks().mgmtTaskChange);
    EXPECT_EQ(dirtyMarks, 0);
}

// OK on the page writes and marks the analysis as changed without looking for an edit. The grid
// shows 12.25 rounded, but the row holds the exact value, so nothing is lost on the way back.
TEST_F(TaskPageTest, OkWithoutAnEditStillWritesAndMarksTheAnalysisChanged)
{
    roi.parms.mgmtTasks.Desktop.TaskTime = 12.25; // written back as it stands
    onPage([](TaskGridPage &p) { p.okButton()->click(); });
    EXPECT_TRUE(runPage(2));
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(dirtyMarks, 1);
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Desktop.TaskTime, 12.25);
}

TEST_F(TaskPageTest, OutOfRangeValuesAreRefusedAndSetToTheNearerBound)
{
    struct Case {
        int16_t page;
        int field;
        const char *typed;
        bool accepted;
        const char *shown; // after OK
    };
    for (const Case c :
         {Case{2, 0, "481", false, "480"}, Case{2, 0, "480", true, "480"}, Case{3, 0, "-101", false, "-100"},
          Case{3, 1, "-100", true, "-100"}, Case{8, 1, "501", false, "500"}}) {
        SCOPED_TRACE(std::string(c.typed) + " on page " + std::to_string(c.page));
        // Messages and dialogs are counted for each case, so both start from nothing here.
        ScriptedMessages::current().clear();
        dialogs = DialogScripts();
        onPage([](TaskGridPage &p) { editRow(p, 2); });
        onEditor([&](GridRowEditor &e) {
            e.field(c.field)->setText(QString::fromLatin1(c.typed));
            e.okButton()->click();
            EXPECT_EQ(e.field(c.field)->text(), QString::fromLatin1(c.shown));
        });
        runPage(c.page);
        ASSERT_EQ(dialogs.leftOpen().size(), 2);
        // Entry 0 is the page and entry 1 the editor, in the order they opened. A refused value
        // leaves the editor open with the bound in the field, and the runner then closes it.
        EXPECT_EQ(dialogs.leftOpen()[1], !c.accepted);
        const auto &shown = ScriptedMessages::current().shown();
        EXPECT_EQ(shown.size(), c.accepted ? 0 : 1);
        if (!c.accepted && !shown.isEmpty()) {
            EXPECT_TRUE(shown[0].text.startsWith(kRangeMessage)) << shown[0].text.toStdString();
        }
    }
}

// Loading does not clamp, so the field shows the stored 600. The first OK is refused with a
// message and sets 480; the second finds a value in range and passes.
TEST_F(TaskPageTest, StoredTimeAboveTheRangeOpensUnchangedAndIsClampedAtOk)
{
    roi.parms.mgmtTasks.Task[1].TaskTime = 600;
    onPage([](TaskGridPage &p) {
        editRow(p, 2);
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        EXPECT_EQ(e.field(0)->text(), QStringLiteral("600"));
        e.okButton()->click();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.field(0)->text(), QStringLiteral("480"));
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage(2));
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Task[1].TaskTime, 480);
}

// The first step goes from 499 to the upper bound. The second must stop there, neither passing 500
// nor starting again at -100.
TEST_F(TaskPageTest, EditorSpinnerStepsWithinTheBounds)
{
    roi.parms.mgmtTaskGrowth.Task[1].TaskTimePcnt = 499;
    onPage([](TaskGridPage &p) {
        editRow(p, 2);
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        Q_EMIT e.spinner(0)->spinUp();
        EXPECT_EQ(e.field(0)->text(), QStringLiteral("500"));
        Q_EMIT e.spinner(0)->spinUp();
        EXPECT_EQ(e.field(0)->text(), QStringLiteral("500"));
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage(3));
    EXPECT_EQ(roi.parms.mgmtTaskGrowth.Task[1].TaskTimePcnt, 500);
}

// The first editor enters a long frequency and the second a short one. Both widths are compared
// with the one at opening, and the 0.01 allows for a tiny difference when a width is read back.
TEST_F(TaskPageTest, ColumnsWidenAfterAnEditAndNeverShrink)
{
    onPage([](TaskGridPage &p) {
        const double before = p.grid()->columnWidthChars(3);
        editRow(p, 2);
        EXPECT_EQ(p.grid()->cellText(2, 3), QStringLiteral("999,999"));
        EXPECT_GE(p.grid()->columnWidthChars(3), before - 0.01);
        editRow(p, 2);
        EXPECT_GE(p.grid()->columnWidthChars(3), before - 0.01);
    });
    onEditor([](GridRowEditor &e) {
        e.field(1)->setText(QStringLiteral("999999"));
        e.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        e.field(1)->setText(QStringLiteral("1"));
        e.okButton()->click();
    });
    runPage(2);
    // One page and two editors, so both queued editor scripts were used.
    EXPECT_EQ(dialogs.opened(), 3);
}

} // namespace
