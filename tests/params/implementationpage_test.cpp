/*
 * Checks the implementation cost grid at two levels. First the grid is used alone, without a
 * window, for its layout, cell texts, row editor description, totals and saving, for each period
 * on offer. Then the real page is opened with scripts for it and for the row editors it opens, so
 * that values travel from the record to the grid, through an editor, back to the grid and, on OK,
 * to the record. Grid rows and columns count from one, and column 1 holds the labels, so year
 * column y is shown in grid column y + 1.
 */
#include "params/implementationpage.h"

#include "tests/params/dialogscripts.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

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

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Year column y: 10 y hours at 45.50, hardware and software 1000 y, training 250.
ImplementationCostParms sampleCosts()
{
    // Fills all six year columns whatever the period. Hours and hardware grow with the year, so a
    // cell taken from the wrong column shows; the rate and the training costs are the same
    // throughout. Column 1 totals 10 * 45.50 + 1000 + 250 = 1705.
    ImplementationCostParms costs;
    for (int y = 1; y <= MAX_YEARS; ++y) {
        costs.ImplementationHrsYr[y] = 10 * y;
        costs.ImplementationRateYr[y] = 45.5;
        costs.AddHWSWCostsYr[y] = 1000 * y;
        costs.TrainingCostsYr[y] = 250;
    }
    return costs;
}

// Builds expected amounts with the program's own formatter under the default settings. The
// literals in the tests, such as "$45.50", are what check the format itself.
QString money(double whole)
{
    const IntlSettings intl = IntlSettings::defaults();
    return NumberFormat(intl).FmtCurrency(whole, 2);
}

// ---- The cost grid without a window ----------------------------------------------

class CostGridPeriodTest : public ::testing::TestWithParam<int16_t>
{
protected:
    // Must stay above format, which is built from it: members are initialised in the order of
    // their declaration.
    IntlSettings intl = IntlSettings::defaults();
    NumberFormat format{intl};
};

TEST_P(CostGridPeriodTest, ColumnsFollowThePeriodAndRowsTheCosts)
{
    const int16_t period = GetParam();
    ImplementationCostGrid grid(period, format);
    grid.load(sampleCosts());
    const TableLayout layout = grid.SetupTableImpCosts(true);
    EXPECT_EQ(layout.rows, 7);
    // One column for the labels and one for each year of the period. The layout's list counts from
    // zero while the grid counts from one, so grid column c is entry c - 1 here.
    ASSERT_EQ(layout.columns.size(), period + 1);
    EXPECT_EQ(layout.columns[0].heading, QStringLiteral("Kellwander Implementation Costs"));
    EXPECT_EQ(layout.columns[1].heading, QStringLiteral("Today"));
    for (int c = 3; c <= period + 1; ++c)
        EXPECT_EQ(layout.columns[c - 1].heading, QStringLiteral("Year %1").arg(c - 2));
    // The longest label, "Additional hardware/software costs", has 34 characters.
    EXPECT_DOUBLE_EQ(layout.columns[0].width, 36);
    EXPECT_DOUBLE_EQ(layout.columns[1].width, 14);

    const QStringList labels = {QString(),
                                QStringLiteral("Implementation hours"),
                                QStringLiteral("Implementation hourly labor rate"),
                                QStringLiteral("Additional hardware/software costs"),
                                QStringLiteral("Training costs"),
                                QString(),
                                QStringLiteral("Total costs")};
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(grid.DisplayTableImpCosts(row, 1), labels[row - 1]);
    // For y = 2 the total is 20 * 45.50 + 2000 + 250 = 3160, written below as 455 * y + 1000 * y +
    // 250. Rows 1 and 6 are spacers and stay blank.
    for (int c = 2; c <= period + 1; ++c) {
        const int y = c - 1;
        SCOPED_TRACE(y);
        EXPECT_EQ(grid.DisplayTableImpCosts(1, c), QString());
        EXPECT_EQ(grid.DisplayTableImpCosts(2, c), QString::number(10 * y));
        EXPECT_EQ(grid.DisplayTableImpCosts(3, c), QStringLiteral("$45.50"));
        EXPECT_EQ(grid.DisplayTableImpCosts(4, c), money(1000 * y));
        EXPECT_EQ(grid.DisplayTableImpCosts(5, c), QStringLiteral("$250"));
        EXPECT_EQ(grid.DisplayTableImpCosts(6, c), QString());
        EXPECT_EQ(grid.DisplayTableImpCosts(7, c), money(455 * y + 1000 * y + 250));
    }
    // The first column past the period and the first row past the total give an empty text, not an
    // error.
    EXPECT_EQ(grid.DisplayTableImpCosts(2, period + 2), QString());
    EXPECT_EQ(grid.DisplayTableImpCosts(8, 2), QString());
}

TEST_P(CostGridPeriodTest, EditorHasOneFieldPerYearLabelledLikeTheGrid)
{
    const int16_t period = GetParam();
    ImplementationCostGrid grid(period, format);
    QStringList headings = {QStringLiteral("Today")};
    // A period of 4 gives "Today" and "Year 1" to "Year 3", since "Today" is one of its columns.
    for (int k = 1; k < period; ++k)
        headings << QStringLiteral("Year %1").arg(k);
    struct Case {
        int row;
        const char *frame;
        const char *rule;
        int length;
    };
    // The currency stands in the frame caption of the amounts but not of the hours. Each length is
    // that of the largest value the row allows: 999999 has 6 characters, and 999999999.99 has 12
    // with its point.
    for (const Case c :
         {Case{2, "Implementation hours ", "tnm|0|0|999999|1|0|:", 6},
          Case{3, "Implementation hourly labor rate (EUR) ", "tnm|1|0|999999999.99|1|2|:", 12},
          Case{4, "Additional hardware/software costs (EUR) ", "tnm|0|0|999999999999|100|0|:", 12},
          Case{5, "Training costs (EUR) ", "tnm|0|0|999999999999|100|0|:", 12}}) {
        SCOPED_TRACE(c.row);
        const RowEditorLayout layout =
            grid.editorLayout(c.row, grid.DisplayTableImpCosts(c.row, 1), headings, QStringLiteral("EUR"));
        EXPECT_STREQ(layout.sourceName, "PRMCURED");
        EXPECT_EQ(layout.textBase, 21700);
        EXPECT_EQ(layout.helpId, 78);
        // The editor has six fields whatever the period, while the list of fields checked below
        // has one entry per year of the period; the page tests see the surplus fields hidden.
        EXPECT_EQ(layout.fieldCount, 6);
        EXPECT_FALSE(layout.hasDescription);
        EXPECT_EQ(layout.frameCaption, QString::fromLatin1(c.frame));
        ASSERT_EQ(layout.fields.size(), period);
        EXPECT_EQ(layout.fields[0].label, QStringLiteral("Today: "));
        EXPECT_EQ(layout.fields[period - 1].label, QStringLiteral("Year %1: ").arg(period - 1));
        for (const RowEditorField &field : layout.fields) {
            EXPECT_EQ(field.rule, QString::fromLatin1(c.rule));
            EXPECT_EQ(field.maxLength, c.length);
        }
    }
}

// The values are typed as int16_t to match the parameter of the fixture. The generated names hold
// letters and digits alone, because GoogleTest rejects other characters in them.
INSTANTIATE_TEST_SUITE_P(Periods, CostGridPeriodTest, ::testing::Values(int16_t(4), int16_t(5), int16_t(6)),
                         [](const auto &info) { return "Period" + std::to_string(info.param); });

TEST(CostGridTest, TotalRoundsTheSumOnceAndKeepsEveryYearColumn)
{
    const IntlSettings intl = IntlSettings::defaults();
    const NumberFormat format(intl);
    ImplementationCostGrid grid(4, format);
    ImplementationCostParms costs = sampleCosts();
    costs.ImplementationHrsYr[1] = 10;
    costs.ImplementationRateYr[1] = 45.5;
    costs.AddHWSWCostsYr[1] = 1000;
    costs.TrainingCostsYr[1] = 250;
    // The sum is 1 * 0.25 + 0.25 + 0 = 0.5, and the expected total of 1 also fixes that a half is
    // rounded up.
    costs.ImplementationHrsYr[2] = 1;
    costs.ImplementationRateYr[2] = 0.25; // 0.25 + 0.25 + 0 rounds to 1 once, not 0 + 0
    costs.AddHWSWCostsYr[2] = 0.25;
    costs.TrainingCostsYr[2] = 0;
    costs.ImplementationHrsYr[3] = 10.4; // from a file: shown rounded, kept as it is
    grid.load(costs);
    EXPECT_EQ(grid.DisplayTableImpCosts(7, 2), QStringLiteral("$1,705"));
    // total takes the year column, whereas DisplayTableImpCosts takes the grid column, so the
    // total of year column 2 would be shown in grid column 3.
    EXPECT_DOUBLE_EQ(grid.total(2), 1);
    EXPECT_EQ(grid.DisplayTableImpCosts(2, 4), QStringLiteral("10"));
    // Saving into an empty record shows that the grid kept the unrounded 10.4 and the columns it
    // does not display.
    ImplementationCostParms saved;
    grid.save(saved);
    EXPECT_EQ(saved, costs); // years 4 and 5 beyond the period too
}

// ---- The page and the currency row editor -------------------------------------------

class ImplementationPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        roi.parms.implementationCosts = sampleCosts();
    }

    // The settings file is asked for at each call, so a test that sets up its own program folder
    // must do so before it runs the page.
    PageContext context()
    {
        return PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, program::settingsFile()};
    }

    // The page and the editors share one queue of scripts, so the scripts have to be added in the
    // order in which the dialogs open: the page first, then its editors. Returns true when the
    // page was accepted.
    bool runPage()
    {
        ParameterPages pages(context(), dialogs.runner());
        registerGridPages(pages, [this] {
            GridPageOptions options;
            options.runEditor = dialogs.runner();
            return options;
        });
        return pages.showPage(6, sGetViewNameFromType(7));
    }

    // The queue checks the type of the dialog that opens, so a script meant for the page fails the
    // test if an editor comes up in its turn.
    void onPage(std::function<void(ImplementationPage &)> script)
    {
        dialogs.add<ImplementationPage>(std::move(script));
    }
    void onEditor(std::function<void(GridRowEditor &)> script)
    {
        dialogs.add<GridRowEditor>(std::move(script));
    }

    // The cell must be chosen before the click, because the button is disabled without an editable
    // row and a disabled button ignores click. The click returns after the editor has run its
    // script and closed, so the caller can check the grid straight away.
    static void editCostRow(ImplementationPage &page, int row)
    {
        page.tabs()->setCurrentIndex(1);
        page.costGrid()->setCurrentCell(row, 2);
        page.editCostButton()->click();
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = true;
    int dirtyMarks = 0;
    DialogScripts dialogs;
};

TEST_F(ImplementationPageTest, FitsASmallScreen)
{
    onPage([](ImplementationPage &p) {
        // The height of a widget leaves out the window frame, so room for a title bar is added
        // before comparing with a screen of 800 by 600.
        constexpr int kTitleBar = 30;
        EXPECT_LE(p.height() + kTitleBar, 600);
        EXPECT_LE(p.width(), 800);
    });
    runPage();
}

TEST_F(ImplementationPageTest, PageShowsItsTabsTextsAndNotes)
{
    onPage([](ImplementationPage &p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Kellwander Implementation Cost Profile"));
        EXPECT_EQ(p.tabs()->count(), 2);
        EXPECT_EQ(p.tabs()->tabText(0), QStringLiteral("License Costs"));
        EXPECT_EQ(p.tabs()->tabText(1), QStringLiteral("Additional Costs"));
        EXPECT_EQ(p.tabs()->currentIndex(), 0);
        EXPECT_EQ(p.helpId(), 78);
        // The notes are the lines of the text file, each followed by a blank.
        EXPECT_TRUE(p.costNote()->text().startsWith(QStringLiteral("Enter, for each year")));
        EXPECT_TRUE(p.costNote()->text().endsWith(QStringLiteral("training costs. ")));
        EXPECT_TRUE(p.licenseInstruction()->text().startsWith(QStringLiteral("Select a year, then add")));
        EXPECT_TRUE(p.licenseInstruction()->text().endsWith(QStringLiteral("licence category. ")));
        // The record is left at its default period of 6: six year columns and the labels.
        EXPECT_EQ(p.costGrid()->columns(), 7);
        EXPECT_EQ(p.costGrid()->rows(), 7);
        EXPECT_FALSE(p.editCostButton()->isEnabled());
    });
    // The script presses no button, so the queue cancels the page and the result is false.
    EXPECT_FALSE(runPage());
    EXPECT_EQ(dialogs.opened(), 1);
}

TEST_F(ImplementationPageTest, MissingNotesLeaveALoneBlank)
{
    ScratchProgramDir dir;
    // One entry names a file that is not there and the other is empty. Both must give the single
    // blank without a message and without keeping the page from opening.
    dir.write(QStringLiteral("PLUXO.INI"), crlf({"[Files]", "ImpAddCostsNoteText=NOSUCH.TXT,ImpAddCostsNote",
                                                 "ImpLicenseCostsInstructText="}));
    onPage([](ImplementationPage &p) {
        EXPECT_EQ(p.costNote()->text(), QStringLiteral(" "));
        EXPECT_EQ(p.licenseInstruction()->text(), QStringLiteral(" "));
    });
    runPage();
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(ImplementationPageTest, OnlyTheFourCostRowsCanBeEdited)
{
    onPage([](ImplementationPage &p) {
        p.tabs()->setCurrentIndex(1);
        for (int row = 1; row <= 7; ++row) {
            p.costGrid()->setCurrentCell(row, 2);
            EXPECT_EQ(p.editCostButton()->isEnabled(), row >= 2 && row <= 5) << row;
            // Double-clicks are sent for rows 1, 6 and 7 too, to show that they open nothing. The
            // editors have no script, so the queue counts and cancels them.
            Q_EMIT p.costGrid()->cellDoubleClicked(row, 2);
        }
    });
    runPage();
    // The double clicks on rows 2 to 5 opened the editor; the others nothing.
    EXPECT_EQ(dialogs.opened(), 5);
}

TEST_F(ImplementationPageTest, PeriodOfFourShowsFourYearsAndKeepsTheOthers)
{
    roi.analysisPeriod = 4;
    onPage([](ImplementationPage &p) {
        EXPECT_EQ(p.costGrid()->columns(), 5);
        EXPECT_EQ(p.costGrid()->heading(5), QStringLiteral("Year 3"));
        // The editor's script, added further down, runs inside this call; the checks after it see
        // the grid with the accepted value.
        editCostRow(p, 4);
        EXPECT_EQ(p.costGrid()->cellText(4, 5), QStringLiteral("$9,000"));
        // 40 * 45.5 + 9000 + 250 = 11070: the total row follows the accepted value while the page
        // is still open.
        EXPECT_EQ(p.costGrid()->cellText(7, 5), money(40 * 45.5 + 9000 + 250));
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        EXPECT_EQ(e.frame()->title(), QStringLiteral("Additional hardware/software costs ($) "));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(e.field(i)->isHidden(), i >= 4) << i;
        EXPECT_EQ(e.label(0)->text(), QStringLiteral("Today: "));
        EXPECT_EQ(e.label(3)->text(), QStringLiteral("Year 3: "));
        // Editor fields count from zero, so field 3 is year column 4 and grid column 5.
        EXPECT_EQ(e.field(3)->text(), QStringLiteral("4000"));
        e.field(3)->setText(QStringLiteral("9000"));
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    EXPECT_EQ(dirtyMarks, 1);
    // Year columns 5 and 6 lie beyond the period and are not shown, yet they must come back from
    // OK as they were.
    ImplementationCostParms expected = sampleCosts();
    expected.AddHWSWCostsYr[4] = 9000;
    EXPECT_EQ(roi.parms.implementationCosts, expected);
}

TEST_F(ImplementationPageTest, RateKeepsTwoDecimalsAndTrainingAnyWholeAmount)
{
    onPage([](ImplementationPage &p) {
        editCostRow(p, 3);
        EXPECT_EQ(p.costGrid()->cellText(3, 2), QStringLiteral("$52.75"));
        editCostRow(p, 5);
        EXPECT_EQ(p.costGrid()->cellText(5, 2), QStringLiteral("$1,234"));
        EXPECT_EQ(p.costGrid()->cellText(7, 2), money(10 * 52.75 + 1000 + 1234));
        p.okButton()->click();
    });
    // Serves the first editor, opened for the rate row; the script after it serves the training
    // row. Swapping the two would put each value into the wrong row.
    onEditor([](GridRowEditor &e) {
        EXPECT_EQ(e.field(0)->text(), QStringLiteral("45.50"));
        e.field(0)->setText(QStringLiteral("52.75"));
        e.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        e.field(0)->setText(QStringLiteral("1234")); // the step of 100 governs only the spinner
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    EXPECT_DOUBLE_EQ(roi.parms.implementationCosts.ImplementationRateYr[1], 52.75);
    EXPECT_DOUBLE_EQ(roi.parms.implementationCosts.TrainingCostsYr[1], 1234);
}

TEST_F(ImplementationPageTest, FractionalHoursAreStoredRoundedOnlyWhenTheirRowIsAccepted)
{
    roi.parms.implementationCosts.ImplementationHrsYr[2] = 10.4;
    onPage([](ImplementationPage &p) {
        EXPECT_EQ(p.costs().DisplayTableImpCosts(2, 3), QStringLiteral("10"));
        p.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    EXPECT_DOUBLE_EQ(roi.parms.implementationCosts.ImplementationHrsYr[2], 10.4);

    // Starts over with an empty queue and fresh counts for a second opening of the page.
    dialogs = DialogScripts();
    onPage([](ImplementationPage &p) {
        editCostRow(p, 2);
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) { e.okButton()->click(); });
    EXPECT_TRUE(runPage());
    // The editor shows 10 for the stored 10.4, and its OK writes the fields back to the row,
    // including those nobody touched. Without the editor, as in the first half, the fraction
    // survives the page's OK.
    EXPECT_DOUBLE_EQ(roi.parms.implementationCosts.ImplementationHrsYr[2], 10);
}

TEST_F(ImplementationPageTest, CancelledEditorChangesNothingAndAcceptedOneCountsForCancel)
{
    onPage([](ImplementationPage &p) {
        editCostRow(p, 2);
        EXPECT_EQ(p.costGrid()->cellText(2, 2), QStringLiteral("10"));
        p.cancelButton()->click(); // no question: nothing accepted yet
    });
    onEditor([](GridRowEditor &e) {
        e.field(0)->setText(QStringLiteral("77"));
        e.cancelButton()->click();
    });
    // The one answer serves the editor, where 77 was typed. A question from the page as well would
    // raise the count of messages to two.
    ScriptedMessages::current().answer(msg::Yes); // the editor's question
    EXPECT_FALSE(runPage());
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 1);

    ScriptedMessages::current().clear();
    dialogs = DialogScripts();
    onPage([](ImplementationPage &p) {
        editCostRow(p, 2);
        p.cancelButton()->click();
    });
    // Accepting the row without typing anything is enough to count as a change, so this time the
    // question comes from the page.
    onEditor([](GridRowEditor &e) { e.okButton()->click(); });
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_FALSE(runPage());
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    // Neither half reaches the record: an accepted row changes what the page holds, and that is
    // stored on the page's OK.
    EXPECT_EQ(roi.parms.implementationCosts, sampleCosts());
    EXPECT_EQ(dirtyMarks, 0);
}

TEST_F(ImplementationPageTest, TheRowEditorTakesTheFirstKeyInItsFirstField)
{
    onPage([](ImplementationPage &p) {
        editCostRow(p, 5);
        EXPECT_EQ(p.costGrid()->cellText(5, 2), QStringLiteral("$9,999,999,999"));
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        // The keys go to whatever has the focus, as a user's would, so the editor must have put it
        // in the first field by itself.
        ASSERT_EQ(e.focusWidget(), e.field(0));
        QApplication::processEvents(); // the focus selects the whole text
        // Ten digits exceed what a 32-bit integer can hold, so the amount must be carried as a
        // double. If the old text were not selected, the digits would be added to its 250.
        QTest::keyClicks(e.focusWidget(), QStringLiteral("9999999999"));
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    EXPECT_DOUBLE_EQ(roi.parms.implementationCosts.TrainingCostsYr[1], 9999999999.0);
}

TEST_F(ImplementationPageTest, EditorRangeMessageKeepsItOpen)
{
    onPage([](ImplementationPage &p) {
        editCostRow(p, 3);
        p.okButton()->click();
    });
    onEditor([](GridRowEditor &e) {
        // Just above the limit of 999999999.99. The first OK shows the message, puts the limit
        // into the field and leaves the editor open; the second finds a valid value and closes it.
        e.field(1)->setText(QStringLiteral("1000000000"));
        e.okButton()->click();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.field(1)->text(), QStringLiteral("999999999.99"));
        e.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    // The single message shows that the second OK was accepted without another question.
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text,
              QStringLiteral("Data must be in range 0.00 to 999999999.99"));
    EXPECT_DOUBLE_EQ(roi.parms.implementationCosts.ImplementationRateYr[2], 999999999.99);
}

} // namespace
