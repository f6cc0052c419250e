/*
 * Checks the license parts of a cost analysis at three levels: the work list that holds them, the
 * rows of the part editor, and the page and editor working together as dialogs. The parts lie in
 * one list in the order they were added; the grid of a year picks out its own parts by position,
 * and edits and deletions go back through that position. The page works on its own copy and writes
 * it back at OK. Dialog tests queue their scripts before the page is run, in the order in which
 * the dialogs open, and an editor's script runs inside the page script's button click.
 */
#include "params/licenseparteditor.h"
#include "params/licenseworklist.h"
#include "params/parteditorrows.h"

#include "tests/params/dialogscripts.h"
#include "tests/testlib/scriptedmessages.h"

#include "common/format.h"
#include "common/intl.h"
#include "common/program.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"
#include "params/gridpages.h"
#include "params/implementationpage.h"
#include "params/parameterpages.h"
#include "platform/widgets/unboundgrid.h"
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The year is a column number, not a year of the period: 1 is "Today", 2 is "Year 1", and so on up
// to 6.
LicensePart part(int16_t year, const char *category, double quantity = 1, double unitCost = 100)
{
    return LicensePart{year, QString::fromLatin1(category), quantity, unitCost};
}

LicensePartList listOf(std::initializer_list<LicensePart> parts)
{
    LicensePartList list;
    for (const LicensePart &p : parts)
        list.append(p);
    return list;
}

LicenseCatalogue catalogue()
{
    LicenseCatalogue c;
    // The names and prices are counted from 0 but the catalogue from 1, so entry 3 is "Site" at
    // 1995. The editor counts its rows from 0 again and shows that entry in row 2.
    const char *names[] = {"Workgroup",       "Department", "Site",       "Enterprise",
                           "Enterprise Plus", "Console",    "Agent Pack", "Support"};
    const double prices[] = {495, 995, 1995, 3995, 6995, 1495, 295, 2500};
    for (int i = 1; i <= MAX_LICENSE_CATEGORIES; ++i)
        c[i] = LicenseCategory{i <= 5, QString::fromLatin1(names[i - 1]), 100.0 * i, prices[i - 1]};
    return c;
}

class LicenseWorkListTest : public ::testing::Test
{
protected:
    // The order of these members matters: the format is built from the settings and the list from
    // the format, and members are initialised in the order they are declared.
    IntlSettings intl = IntlSettings::defaults();
    NumberFormat format{intl};
    LicenseWorkList list{format};
};

TEST_F(LicenseWorkListTest, NthPartOfAYearWalksTheListInOrder)
{
    // Positions count from 1 over the whole list, whatever the year. Year 1 has the parts a, c and
    // e at 1, 3 and 5.
    ASSERT_TRUE(list.load(listOf({part(1, "a"), part(2, "b"), part(1, "c"), part(3, "d"), part(1, "e")})));
    struct Case {
        int n;
        int16_t year;
        bool found;
        int position;
    };
    // n also counts from 1: asking for part 0, or for one more than the year has, finds nothing.
    for (const Case c : {Case{1, 1, true, 1}, Case{2, 1, true, 3}, Case{3, 1, true, 5}, Case{4, 1, false, 0},
                         Case{1, 2, true, 2}, Case{1, 3, true, 4}, Case{2, 3, false, 0}, Case{1, 4, false, 0},
                         Case{0, 1, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.n) + " of year " + std::to_string(c.year));
        int position = 0;
        EXPECT_EQ(list.GetNthEntryForYr(c.n, c.year, position), c.found);
        // The position has a meaning only when a part was found, so it is not checked otherwise.
        if (c.found) {
            EXPECT_EQ(position, c.position);
        }
    }
    EXPECT_EQ(list.count(1), 3);
    EXPECT_EQ(list.count(2), 1);
    EXPECT_EQ(list.count(6), 0);

    LicenseWorkList empty(format);
    empty.load(LicensePartList());
    int position = 0;
    EXPECT_FALSE(empty.GetNthEntryForYr(1, 1, position));
}

TEST_F(LicenseWorkListTest, PartsOfEachYearKeepTheirOrderThroughAddsAndDeletes)
{
    list.load(LicensePartList());
    list.add(part(1, "first today"));
    list.add(part(2, "year one"));
    list.add(part(1, "second today"));
    // The arguments are row, column and year. Row 1 of the grid stays empty, so the first part of
    // a year is in row 2 and the second in row 3.
    EXPECT_EQ(list.DisplayTableLicenseCosts(2, 1, 1), QStringLiteral("first today"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(3, 1, 1), QStringLiteral("second today"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(2, 1, 2), QStringLiteral("year one"));

    int position = 0;
    ASSERT_TRUE(list.GetNthEntryForYr(1, 1, position));
    // Takes a position in the whole list, not a grid row or a number within the year. The parts
    // behind it move up by one, so positions obtained earlier are out of date after a removal.
    list.remove(position);
    EXPECT_EQ(list.count(1), 1);
    EXPECT_EQ(list.count(2), 1);
    EXPECT_EQ(list.parts(), listOf({part(2, "year one"), part(1, "second today")}));

    // A replaced part keeps its year column.
    list.replace(1, part(5, "renamed", 3, 7));
    // The new part came in with year 5 but is stored with year 2. A replacement can change the
    // category, quantity and price, but cannot move a part to another year.
    EXPECT_EQ(list.parts()[1], part(2, "renamed", 3, 7));
    EXPECT_EQ(list.count(5), 0);

    // Removed from the back, so that position 1 still means the same part for the second call.
    list.remove(2);
    list.remove(1);
    // Saving has to replace what the target holds. If an empty list were skipped, or parts merely
    // appended, "stale" would survive.
    LicensePartList saved = listOf({part(1, "stale")});
    list.save(saved);
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(LicenseWorkListTest, AYearTakesFiftyPartsByAdd)
{
    list.load(LicensePartList());
    // Counting from 1 adds 49 parts, which leaves room for exactly one more.
    for (int k = 1; k < MAX_PARTS_PER_YEAR; ++k)
        list.add(part(1, "p"));
    EXPECT_TRUE(list.canAdd(1));
    list.add(part(1, "p"));
    EXPECT_EQ(list.count(1), 50);
    EXPECT_FALSE(list.canAdd(1));
    EXPECT_TRUE(list.canAdd(2));

    // A file may hold more: they are all shown.
    LicensePartList many;
    for (int k = 0; k < 60; ++k)
        many.append(part(3, "q"));
    list.load(many);
    // A grid has three rows besides its parts: an empty one on top, an empty one below the parts,
    // and the total. Hence 60 + 3 = 63. The limit of 50 holds back adding, not loading.
    EXPECT_EQ(list.gridRows(3), 63);
    EXPECT_FALSE(list.canAdd(3));
}

TEST_F(LicenseWorkListTest, GridOfAnEmptyYearIsTwoEmptyRowsAndAZeroTotal)
{
    list.load(listOf({part(2, "elsewhere")}));
    EXPECT_EQ(list.gridRows(1), 3);
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(list.DisplayTableLicenseCosts(1, column, 1), QString());
        EXPECT_EQ(list.DisplayTableLicenseCosts(2, column, 1), QString());
    }
    EXPECT_EQ(list.DisplayTableLicenseCosts(3, 1, 1), QStringLiteral("Total costs"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(3, 2, 1), QStringLiteral("----------"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(3, 3, 1), QStringLiteral("----------"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(3, 4, 1), QStringLiteral("$0"));
    // Row 2 is where the first part would be. In an empty year it must not count as a part, or it
    // could be edited and deleted.
    EXPECT_FALSE(list.isPartRow(2, 1));
}

TEST_F(LicenseWorkListTest, LineCostsShowWholeUnitsAndTheTotalRoundsOnce)
{
    list.load(listOf({part(4, "Console", 1250, 2.5), part(4, "Agent", 1, 0.5), part(4, "Agent", 1, 0.5),
                      part(4, "Agent", 1, 0.5)}));
    const TableLayout layout = list.SetupTableLicenseCosts(4, false);
    EXPECT_EQ(layout.rows, 7);
    ASSERT_EQ(layout.columns.size(), 4);
    const QStringList headings = {"Part Description", "Quantity", "Unit List Price", "Total Cost"};
    const std::array<double, 4> widths = {30, 20, 20, 16};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(layout.columns[c].heading, headings[c]);
        EXPECT_DOUBLE_EQ(layout.columns[c].width, widths[std::size_t(c)]);
        EXPECT_EQ(layout.columns[c].alignment, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    EXPECT_EQ(list.DisplayTableLicenseCosts(2, 1, 4), QStringLiteral("Console"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(2, 2, 4), QStringLiteral("1,250"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(2, 3, 4), QStringLiteral("$3"));
    // Computed from the exact price: 1250 x 2.5 = 3125. The rounded $3 shown beside it would give
    // 3750, so displayed values must not be used for further sums.
    EXPECT_EQ(list.DisplayTableLicenseCosts(2, 4, 4), QStringLiteral("$3,125"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(3, 4, 4), QStringLiteral("$1"));
    EXPECT_EQ(list.DisplayTableLicenseCosts(6, 1, 4), QString());
    // 3125 + 3 x 0.5 = 3126.5: rounded once to 3127, where the lines shown add to 3128.
    EXPECT_DOUBLE_EQ(list.yearTotal(4), 3126.5);
    EXPECT_EQ(list.DisplayTableLicenseCosts(7, 4, 4), QStringLiteral("$3,127"));
}

TEST_F(LicenseWorkListTest, PartOutsideTheYearColumnsIsKeptButCountedNowhere)
{
    const LicensePartList parts = listOf({part(1, "today"), part(7, "hand-edited"), part(0, "none")});
    // False reports that some part has no year column, yet the list is loaded all the same. Saving
    // gives back the three parts in their old order, so a caller may carry on after the report.
    EXPECT_FALSE(list.load(parts));
    EXPECT_EQ(list.count(1), 1);
    LicensePartList saved;
    list.save(saved);
    EXPECT_EQ(saved, parts);
}

TEST(PartEditorRowsTest, StartsFromTheCatalogueAndFindsTheEditedPart)
{
    const LicenseCatalogue c = catalogue();
    const PartEditorRows adding(c, PartEditMode::Add, part(1, "Site", 4, 10));
    // When adding, no row is chosen and the part passed in has no influence: Site shows quantity 1
    // and its catalogue price, not the 4 and 10 of the part.
    EXPECT_EQ(adding.selected(), -1);
    for (int i = 0; i < 8; ++i) {
        // Captions end in a space that is not part of the category. categoryOf takes it off again,
        // and without that a stored part would no longer match its catalogue entry.
        EXPECT_EQ(adding.row(i).caption, c[i + 1].Category + u' ');
        EXPECT_DOUBLE_EQ(adding.row(i).quantity, 1);
        EXPECT_DOUBLE_EQ(adding.row(i).unitCost, c[i + 1].UnitCost);
    }

    const PartEditorRows editing(c, PartEditMode::Edit, part(1, "Site", 4, 10));
    // Only the row of the edited part takes over the part's own figures; the others keep quantity
    // 1 and the catalogue price.
    EXPECT_EQ(editing.selected(), 2);
    EXPECT_DOUBLE_EQ(editing.row(2).quantity, 4);
    EXPECT_DOUBLE_EQ(editing.row(2).unitCost, 10);
    EXPECT_DOUBLE_EQ(editing.row(0).quantity, 1);

    // A category no longer in the catalogue: the first row, the part's
    // quantity, the first entry's price.
    const PartEditorRows gone(c, PartEditMode::Edit, part(1, "Retired", 9, 10));
    EXPECT_EQ(gone.selected(), 0);
    EXPECT_DOUBLE_EQ(gone.row(0).quantity, 9);
    EXPECT_DOUBLE_EQ(gone.row(0).unitCost, 495);
    EXPECT_EQ(PartEditorRows::categoryOf(QStringLiteral("Site ")), QStringLiteral("Site"));
}

// ---- The licence tab and the part editor ---------------------------------------

class LicenseTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        roi.licenseCategories = catalogue();
        roi.licenseParts = listOf({part(1, "Workgroup", 2, 495), part(2, "Console", 1, 1495)});
    }

    bool runPage()
    {
        // The page and the editor it opens get their runner from the same set of scripts, so one
        // queue serves both and opened() counts both kinds of dialog.
        ParameterPages pages(
            PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, program::settingsFile()},
            dialogs.runner());
        registerGridPages(pages, [this] {
            GridPageOptions options;
            options.runEditor = dialogs.runner();
            return options;
        });
        return pages.showPage(6, sGetViewNameFromType(7));
    }

    void onPage(std::function<void(ImplementationPage &)> script)
    {
        dialogs.add<ImplementationPage>(std::move(script));
    }
    void onEditor(std::function<void(LicensePartEditor &)> script)
    {
        dialogs.add<LicensePartEditor>(std::move(script));
    }

    static void chooseYear(ImplementationPage &page, int index)
    {
        // QComboBox sends activated only when a user picks an entry, not when the index is set by
        // code, so the signal is sent by hand.
        page.yearList()->setCurrentIndex(index);
        Q_EMIT page.yearList()->activated(index);
    }
    static void editPart(ImplementationPage &page, int row)
    {
        // The edit button is enabled only while a part's row is current, and clicking a disabled
        // button does nothing. The click returns once the editor has closed, so callers can check
        // the grid right after it.
        page.licenseGrid()->setCurrentCell(row, 1);
        page.editPartButton()->click();
    }
    // Chooses row i in the editor with its figures and presses OK.
    static void choose(LicensePartEditor &editor, int i, const char *quantity, const char *price)
    {
        // The option comes first because a row's quantity and price are enabled only once that row
        // is chosen.
        editor.option(i)->click();
        editor.quantity(i)->setText(QString::fromLatin1(quantity));
        editor.unitCost(i)->setText(QString::fromLatin1(price));
        editor.okButton()->click();
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = true;
    int dirtyMarks = 0;
    DialogScripts dialogs;
};

TEST_F(LicenseTabTest, StartsOnTodayWithTheYearsOfThePeriod)
{
    for (const int16_t period : {int16_t(4), int16_t(5), int16_t(6)}) {
        SCOPED_TRACE(period);
        roi.analysisPeriod = period;
        // Drops the script of the previous period and sets the count of opened dialogs back for
        // the check at the end of the loop.
        dialogs = DialogScripts();
        onPage([period](ImplementationPage &p) {
            ASSERT_EQ(p.yearList()->count(), period);
            EXPECT_EQ(p.yearList()->itemText(0), QStringLiteral("Today"));
            // "Today" takes the first of the entries, so a period of 4 ends with "Year 3".
            EXPECT_EQ(p.yearList()->itemText(period - 1), QStringLiteral("Year %1").arg(period - 1));
            EXPECT_EQ(p.yearList()->currentIndex(), 0);
            EXPECT_EQ(p.year(), 1);
            EXPECT_EQ(p.licenseGrid()->rows(), 4);
            EXPECT_EQ(p.licenseGrid()->cellText(2, 1), QStringLiteral("Workgroup"));
            EXPECT_EQ(p.licenseGrid()->cellText(2, 2), QStringLiteral("2"));
            EXPECT_EQ(p.licenseGrid()->cellText(2, 3), QStringLiteral("$495"));
            EXPECT_EQ(p.licenseGrid()->cellText(2, 4), QStringLiteral("$990"));
            EXPECT_EQ(p.licenseGrid()->cellText(4, 4), QStringLiteral("$990"));
            EXPECT_TRUE(p.addButton()->isEnabled());
            EXPECT_FALSE(p.editPartButton()->isEnabled());
            EXPECT_FALSE(p.deleteButton()->isEnabled());
            p.licenseGrid()->setCurrentCell(2, 1);
            EXPECT_TRUE(p.editPartButton()->isEnabled());
            EXPECT_TRUE(p.deleteButton()->isEnabled());
            // Row 4 is the total. It can be made current like any other row, but there is nothing
            // in it to delete.
            p.licenseGrid()->setCurrentCell(4, 1);
            EXPECT_FALSE(p.deleteButton()->isEnabled());

            chooseYear(p, 1);
            EXPECT_EQ(p.year(), 2);
            EXPECT_EQ(p.licenseGrid()->cellText(2, 1), QStringLiteral("Console"));
            chooseYear(p, 2);
            EXPECT_EQ(p.licenseGrid()->rows(), 3);
            EXPECT_EQ(p.licenseGrid()->cellText(3, 4), QStringLiteral("$0"));
        });
        runPage();
        // The expectations above sit inside the script, so without this check a page that never
        // opened would pass unnoticed.
        EXPECT_EQ(dialogs.opened(), 1);
    }
}

TEST_F(LicenseTabTest, AddedPartJoinsTheYearAndReachesTheListOnlyAtOk)
{
    onPage([this](ImplementationPage &p) {
        chooseYear(p, 1);
        p.addButton()->click();
        EXPECT_EQ(p.licenseGrid()->rows(), 5);
        EXPECT_EQ(p.licenseGrid()->cellText(3, 1), QStringLiteral("Site"));
        // 4 x 1500 = 6000 for the new part; with the Console at 1495 the year comes to 7495.
        EXPECT_EQ(p.licenseGrid()->cellText(3, 4), QStringLiteral("$6,000"));
        EXPECT_EQ(p.licenseGrid()->cellText(5, 4), QStringLiteral("$7,495"));
        // The grid already shows three parts in the two years together, while the document still
        // has two until OK is pressed.
        EXPECT_EQ(roi.licenseParts.highestIndex(), 2);
        p.okButton()->click();
    });
    onEditor([](LicensePartEditor &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Add License Part Cost"));
        EXPECT_EQ(e.tabs()->tabText(0), QStringLiteral("License Part Information"));
        EXPECT_EQ(e.priceHeading()->text(), QStringLiteral("Unit List Price ($)"));
        EXPECT_EQ(e.helpId(), 0);
        for (int i = 0; i < 8; ++i) {
            EXPECT_FALSE(e.option(i)->isChecked());
            EXPECT_FALSE(e.quantity(i)->isEnabled());
            EXPECT_FALSE(e.unitCost(i)->isEnabled());
            EXPECT_EQ(e.quantity(i)->tag(), QStringLiteral("tnm|0|1|999999|1|0|:"));
            EXPECT_EQ(e.unitCost(i)->tag(), QStringLiteral("tnm|0|0|999999999999|100|0|:"));
            EXPECT_EQ(e.quantity(i)->maxLength(), 6);
            EXPECT_EQ(e.unitCost(i)->maxLength(), 12);
        }
        EXPECT_EQ(e.option(2)->text(), QStringLiteral("Site "));
        EXPECT_EQ(e.unitCost(2)->text(), QStringLiteral("1995"));
        choose(e, 2, "4", "1500");
    });
    EXPECT_TRUE(runPage());
    EXPECT_EQ(dirtyMarks, 1);
    // The editor does not ask for a year; the new part gets column 2 from the year chosen on the
    // page. The price typed there is kept with the part in place of the catalogue's 1995.
    EXPECT_EQ(roi.licenseParts,
              listOf({part(1, "Workgroup", 2, 495), part(2, "Console", 1, 1495), part(2, "Site", 4, 1500)}));
}

// What the user sees of a grid once its window has laid itself out again.
bool everyColumnInView(UnboundGrid *grid)
{
    // Laying out a window can post further events, so a single pass might measure the grid before
    // it has settled.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    // A scroll bar whose maximum is 0 has nowhere to go, which means that the columns fit the
    // visible width.
    return grid->horizontalScrollBar()->maximum() == 0;
}

TEST_F(LicenseTabTest, TheEditorTakesTheFirstKeyAndAWiderTotalStaysInView)
{
    onPage([](ImplementationPage &p) {
        EXPECT_TRUE(everyColumnInView(p.licenseGrid())) << "as the page opens";
        editPart(p, 2);
        // 999999 x 9999999999 has 16 digits; five commas and the dollar sign make it 22
        // characters. The row's total was "$990" before, so the column has to grow.
        EXPECT_GT(p.licenseGrid()->cellText(2, 4).size(), 20) << "wider than the column was";
        EXPECT_TRUE(everyColumnInView(p.licenseGrid())) << "Total Cost behind the scroll bar";
        p.addButton()->click();
        p.okButton()->click();
    });
    onEditor([](LicensePartEditor &e) {
        ASSERT_EQ(e.focusWidget(), e.quantity(0)) << "the quantity of the part being edited";
        QApplication::processEvents(); // the focus selects the whole text
        QTest::keyClicks(e.focusWidget(), QStringLiteral("999999"));
        // A total of 22 characters: still room for it on an 800-pixel screen (a
        // wider one scrolls, as the page never grows past the screen).
        e.unitCost(0)->setText(QStringLiteral("9999999999"));
        e.okButton()->click();
    });
    onEditor([](LicensePartEditor &e) {
        EXPECT_EQ(e.focusWidget(), e.option(0)) << "no part chosen yet: the choice first";
        e.cancelButton()->click();
    });
    EXPECT_TRUE(runPage());
    // Exactly 999999 shows that the typed digits took the place of the old quantity 2 and were not
    // added to it.
    EXPECT_DOUBLE_EQ(roi.licenseParts[1].Quantity, 999999);
}

TEST_F(LicenseTabTest, EditedPartKeepsItsYearAndPlace)
{
    onPage([](ImplementationPage &p) {
        editPart(p, 2);
        EXPECT_EQ(p.licenseGrid()->cellText(2, 1), QStringLiteral("Department"));
        // 3 x 995 = 2985, shown in the total row: one part in row 2, the empty row 3, then the
        // total in row 4.
        EXPECT_EQ(p.licenseGrid()->cellText(4, 4), QStringLiteral("$2,985"));
        p.okButton()->click();
    });
    onEditor([](LicensePartEditor &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Edit License Part Cost"));
        EXPECT_TRUE(e.option(0)->isChecked());
        EXPECT_TRUE(e.quantity(0)->isEnabled());
        EXPECT_FALSE(e.quantity(1)->isEnabled());
        EXPECT_EQ(e.quantity(0)->text(), QStringLiteral("2"));
        choose(e, 1, "3", "995");
    });
    EXPECT_TRUE(runPage());
    // The part is still the first in the list and still of year 1, because an edit replaces it in
    // place instead of deleting and adding.
    EXPECT_EQ(roi.licenseParts, listOf({part(1, "Department", 3, 995), part(2, "Console", 1, 1495)}));
}

TEST_F(LicenseTabTest, PartOutsideTheCatalogueOpensOnTheFirstRow)
{
    roi.licenseParts = listOf({part(1, "Retired", 7, 10)});
    onPage([](ImplementationPage &p) {
        editPart(p, 2); // cancelled
        EXPECT_EQ(p.licenseGrid()->cellText(2, 1), QStringLiteral("Retired"));
        // Accepting without touching anything does change this part: it takes on the category and
        // price of the first row and keeps only its quantity of 7.
        editPart(p, 2); // accepted unchanged
        EXPECT_EQ(p.licenseGrid()->cellText(2, 1), QStringLiteral("Workgroup"));
        p.okButton()->click();
    });
    onEditor([](LicensePartEditor &e) {
        EXPECT_TRUE(e.option(0)->isChecked());
        EXPECT_EQ(e.quantity(0)->text(), QStringLiteral("7"));
        EXPECT_EQ(e.unitCost(0)->text(), QStringLiteral("495"));
        e.cancelButton()->click(); // the selection at loading is no change: no question
    });
    onEditor([](LicensePartEditor &e) { e.okButton()->click(); });
    EXPECT_TRUE(runPage());
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    EXPECT_EQ(roi.licenseParts, listOf({part(1, "Workgroup", 7, 495)}));
}

TEST_F(LicenseTabTest, EditorRefusesOkWithoutAChoiceAndQuantitiesBelowOne)
{
    roi.licenseParts = listOf({part(1, "Site", 0, 1995)});
    onPage([](ImplementationPage &p) {
        p.addButton()->click();
        editPart(p, 2);
    });
    onEditor([](LicensePartEditor &e) {
        e.okButton()->click();
        // A refused OK leaves the editor open, so the user can choose a part and try again.
        EXPECT_TRUE(e.isVisible());
    });
    onEditor([](LicensePartEditor &e) {
        EXPECT_EQ(e.quantity(2)->text(), QStringLiteral("0"));
        e.okButton()->click();
        EXPECT_TRUE(e.isVisible());
        // The quantity 0 came from the stored part, not from typing, and is still checked at OK.
        // The field is set to the lowest value allowed, so a second OK would pass.
        EXPECT_EQ(e.quantity(2)->text(), QStringLiteral("1"));
    });
    runPage();
    const auto shown = ScriptedMessages::current().shown();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0].text, QStringLiteral("You must select a license part from the list."));
    EXPECT_EQ(shown[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(shown[1].text, QStringLiteral("Data must be in range 1 to 999999"));
}

TEST_F(LicenseTabTest, ChoosingARowCountsAsAChange)
{
    onPage([](ImplementationPage &p) { p.addButton()->click(); });
    onEditor([](LicensePartEditor &e) {
        e.option(4)->click();
        EXPECT_TRUE(e.quantity(4)->isEnabled());
        EXPECT_TRUE(e.unitCost(4)->isEnabled());
        // Choosing another row disables the fields of the former one, so the fields of one row at
        // most can be edited at a time.
        e.option(5)->click();
        EXPECT_FALSE(e.quantity(4)->isEnabled());
        EXPECT_TRUE(e.quantity(5)->isEnabled());
        e.cancelButton()->click();
    });
    ScriptedMessages::current().answer(msg::Yes);
    runPage();
    // A choice made by the user is enough for Cancel to ask, even with no figure altered. The row
    // chosen when an existing part is loaded does not count in this way.
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    EXPECT_EQ(roi.licenseParts.highestIndex(), 2);
}

TEST_F(LicenseTabTest, DeleteNeedsNoQuestionAndTheLastDeletionLeavesAnEmptyList)
{
    roi.licenseParts = listOf({part(1, "Site", 1, 1995)});
    onPage([](ImplementationPage &p) {
        p.licenseGrid()->setCurrentCell(2, 1);
        p.deleteButton()->click();
        EXPECT_EQ(p.licenseGrid()->rows(), 3);
        EXPECT_EQ(p.licenseGrid()->cellText(3, 4), QStringLiteral("$0"));
        // Row 2 is still current, but it is now an empty row, so the button must be updated after
        // a deletion and not only when the current cell moves.
        EXPECT_FALSE(p.deleteButton()->isEnabled());
        p.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    EXPECT_TRUE(roi.licenseParts.isEmpty());
}

TEST_F(LicenseTabTest, DeletingTheFirstTodayPartLeavesTheOthers)
{
    roi.licenseParts = listOf({part(1, "a"), part(2, "b"), part(1, "c")});
    onPage([](ImplementationPage &p) {
        p.licenseGrid()->setCurrentCell(2, 1);
        p.deleteButton()->click();
        // "b" lies between the two in the list but belongs to another year. The grid row has to be
        // turned into a list position, and "c" moves up from row 3 to row 2.
        EXPECT_EQ(p.licenseGrid()->cellText(2, 1), QStringLiteral("c"));
        p.cancelButton()->click(); // the deletion counts: asked, Yes
    });
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_FALSE(runPage());
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(roi.licenseParts.highestIndex(), 3); // cancelled: untouched

    ScriptedMessages::current().clear();
    // The first run has used up its script, so the second run needs a new set.
    dialogs = DialogScripts();
    onPage([](ImplementationPage &p) {
        p.licenseGrid()->setCurrentCell(2, 1);
        p.deleteButton()->click();
        p.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    EXPECT_EQ(roi.licenseParts, listOf({part(2, "b"), part(1, "c")}));
}

TEST_F(LicenseTabTest, FiftyFirstPartIsRefusedBeforeTheEditorOpens)
{
    LicensePartList full;
    // Fills "Today" to its limit directly in the document; the page opens with the full list as it
    // stands.
    for (int k = 0; k < MAX_PARTS_PER_YEAR; ++k)
        full.append(part(1, "Site"));
    roi.licenseParts = full;
    onPage([](ImplementationPage &p) {
        p.addButton()->click();
        chooseYear(p, 1);
        p.addButton()->click(); // another year still takes one
        EXPECT_EQ(p.parts().count(2), 1);
    });
    onEditor([](LicensePartEditor &e) { choose(e, 0, "1", "495"); });
    runPage();
    // The page and one editor. The first click on Add showed the message and opened nothing; only
    // the click made in the other year got as far as the editor.
    EXPECT_EQ(dialogs.opened(), 2);
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text,
              QStringLiteral("A maximum of 50 parts are allowed per year."));
    EXPECT_EQ(ScriptedMessages::current().shown()[0].icon, msg::Icon::Exclamation);
}

TEST_F(LicenseTabTest, PartsOfYearsBeyondThePeriodStayAndAreSaved)
{
    roi.analysisPeriod = 4;
    roi.licenseParts = listOf({part(1, "a"), part(5, "year four"), part(6, "year five")});
    onPage([](ImplementationPage &p) {
        // Columns 5 and 6 cannot be chosen with a period of 4, but their parts are in the work
        // list and go back at OK. Otherwise shortening the period and pressing OK would lose them.
        EXPECT_EQ(p.yearList()->count(), 4);
        p.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    EXPECT_EQ(roi.licenseParts, listOf({part(1, "a"), part(5, "year four"), part(6, "year five")}));
}

TEST_F(LicenseTabTest, PartBeyondYearSixIsReportedAndKept)
{
    roi.licenseParts = listOf({part(1, "a"), part(9, "hand-edited")});
    onPage([](ImplementationPage &p) {
        // The part of year 9 appears in no year, so "Today" has its single part and the three
        // fixed rows.
        EXPECT_EQ(p.licenseGrid()->rows(), 4);
        EXPECT_EQ(p.costGrid()->rows(), 7); // the rest of the page loaded
        p.okButton()->click();
    });
    EXPECT_TRUE(runPage());
    // One message for the whole run: the report comes at loading, and saving the same part again
    // brings no second one.
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 1); // the error report
    EXPECT_EQ(roi.licenseParts, listOf({part(1, "a"), part(9, "hand-edited")}));
}

} // namespace
