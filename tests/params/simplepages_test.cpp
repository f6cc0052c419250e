/*
 * Opens the plain parameter pages through ParameterPages, drives them by script and compares
 * widgets and the RoiData record with tables. The tables pair a widget name with an accessor into
 * the record, so one set of parameterized tests serves seven pages; a second table holds range
 * limits. PageFixture keeps the record, the settings and the result flags as members, which lets
 * one test open several pages in a row over the same data. The script runs while the dialog is
 * shown, so widgets are checked inside it and the record after it. The staff ratios are also
 * checked without a window.
 */
#include "params/simplepages.h"

#include "tests/testlib/scriptedmessages.h"

#include "common/intl.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"
#include "params/parameterpages.h"
#include "params/recordfield.h"
#include "params/recordpage.h"
#include "params/staffratios.h"
#include "params/staffsavingspage.h"
#include "platform/widgets/spinbutton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// ---- The record field behind each field of each page ------------------------

template <class Access> RecordField at(Access access)
{
    // The accessors passed in end in "-> auto &" because plain return type deduction would give a
    // copy of the member. The tests write through these records as well as read them, so an
    // accessor has to yield the member itself.
    return recordField(access);
}

// One widget and the record member it edits. The defaults suit a whole number on the first tab, so
// the tables of the pages with one tab give decimals only where a field shows a fraction.
struct FieldCase {
    QString name;
    RecordField record;
    int decimals = 0;
    int tab = 0;
};

// Lists 52 fields: six rows of six years, six salary values and ten expense values. A field's
// position in the list also decides the numbers the tests load and type, so moving an entry
// changes its values but not the outcome. A field added to the page needs an entry here, because
// the load test compares the two counts.
QList<FieldCase> staffFields()
{
    QList<FieldCase> fields;
    // Adds one row of six year fields. Widget indexes run on from first, while the record arrays
    // are subscripted from 1 to 6: with first 6, year 1 gives tnm0(6) and NumClientsYr[1], and
    // year 6 gives tnm0(11) and NumClientsYr[6].
    const auto years = [&](int array, int first, int tab, int decimals, auto access) {
        for (int year = 1; year <= 6; ++year) {
            // The accessor and the year are captured by value, since the record is used long after
            // this call and its loop variable are gone. A capture by reference would dangle.
            fields.append({QStringLiteral("tnm%1(%2)").arg(array).arg(first + year - 1),
                           recordField([ access, year ](auto &d) -> auto & { return access(d)[year]; }),
                           decimals, tab});
        }
    };
    years(
        0, 0, 0, 0, [](auto &d) -> auto & { return d.parms.isStaffParms.NumServersYr; });
    years(
        0, 6, 0, 0, [](auto &d) -> auto & { return d.parms.isStaffParms.NumClientsYr; });
    fields.append(
        {"tnm1(0)", at([](auto &d) -> auto & { return d.parms.isStaffParms.LANMgr.Salary; }), 0, 1});
    fields.append({"tnm1(1)",
                   at([](auto &d) -> auto & { return d.parms.isStaffParms.LANMgr.SalaryGrowthPcnt; }), 0, 1});
    fields.append(
        {"tnm1(2)", at([](auto &d) -> auto & { return d.parms.isStaffParms.SupportMgr.Salary; }), 0, 1});
    fields.append({"tnm1(3)",
                   at([](auto &d) -> auto & { return d.parms.isStaffParms.SupportMgr.SalaryGrowthPcnt; }), 0,
                   1});
    fields.append(
        {"tnm1(4)", at([](auto &d) -> auto & { return d.parms.isStaffParms.SupportStaff.Salary; }), 0, 1});
    fields.append({"tnm1(5)",
                   at([](auto &d) -> auto & { return d.parms.isStaffParms.SupportStaff.SalaryGrowthPcnt; }),
                   0, 1});
    // The three head count rows are the fields of this page with one decimal. Here year 3 becomes
    // tnm1(8) on tab 1 and HeadCountYr[3], the same pair that the staff_head_count range case
    // uses.
    years(
        1, 6, 1, 1, [](auto &d) -> auto & { return d.parms.isStaffParms.LANMgr.HeadCountYr; });
    years(
        1, 12, 1, 1, [](auto &d) -> auto & { return d.parms.isStaffParms.SupportMgr.HeadCountYr; });
    years(
        1, 18, 1, 1, [](auto &d) -> auto & { return d.parms.isStaffParms.SupportStaff.HeadCountYr; });
    fields.append({"tnm2(0)",
                   at([](auto &d) -> auto & { return d.parms.isStaffParms.EquipmentExpense.Expense; }), 0,
                   2});
    fields.append({"tnm2(1)", at([](auto &d) -> auto & {
                       return d.parms.isStaffParms.EquipmentExpense.ExpenseGrowthPcnt;
                   }),
                   0, 2});
    fields.append({"tnm2(2)",
                   at([](auto &d) -> auto & { return d.parms.isStaffParms.TrainingExpense.Expense; }), 0, 2});
    fields.append(
        {"tnm2(3)",
         at([](auto &d) -> auto & { return d.parms.isStaffParms.TrainingExpense.ExpenseGrowthPcnt; }), 0, 2});
    fields.append(
        {"tnm2(4)", at([](auto &d) -> auto & { return d.parms.isStaffParms.SupportExpense.Expense; }), 0, 2});
    fields.append(
        {"tnm2(5)",
         at([](auto &d) -> auto & { return d.parms.isStaffParms.SupportExpense.ExpenseGrowthPcnt; }), 0, 2});
    fields.append({"tnm2(6)",
                   at([](auto &d) -> auto & { return d.parms.isStaffParms.ISMgrTravelExpense.Expense; }), 0,
                   2});
    fields.append({"tnm2(7)", at([](auto &d) -> auto & {
                       return d.parms.isStaffParms.ISMgrTravelExpense.ExpenseGrowthPcnt;
                   }),
                   0, 2});
    fields.append({"tnm2(8)", at([](auto &d) -> auto & {
                       return d.parms.isStaffParms.ISSupportStaffTravelExpense.Expense;
                   }),
                   0, 2});
    fields.append({"tnm2(9)", at([](auto &d) -> auto & {
                       return d.parms.isStaffParms.ISSupportStaffTravelExpense.ExpenseGrowthPcnt;
                   }),
                   0, 2});
    years(
        2, 10, 2, 0, [](auto &d) -> auto & { return d.parms.isStaffParms.CurMgmtSystemExpenseYr; });
    return fields;
}

// These entries leave decimals and tab at their defaults. The salary and its growth, tnm0(4) and
// tnm0(5), are the same record members that the downtime page shows under other indexes.
QList<FieldCase> supportFields()
{
    return {
        {"tnm0(0)", at([](auto &d) -> auto & { return d.parms.supportParms.NumSupportCalls; })},
        {"tnm0(1)", at([](auto &d) -> auto & { return d.parms.supportParms.SupportCallGrowthPcnt; })},
        {"tnm0(2)", at([](auto &d) -> auto & { return d.parms.supportParms.AvgCallLength; })},
        {"tnm0(3)", at([](auto &d) -> auto & { return d.parms.supportParms.AvgCallLengthGrowthPcnt; })},
        {"tnm0(4)", at([](auto &d) -> auto & { return d.parms.supportParms.Salary; })},
        {"tnm0(5)", at([](auto &d) -> auto & { return d.parms.supportParms.SalaryGrowthPcnt; })},
    };
}

// The last two entries lead into supportParms, not downtimeParms: the page edits the salary that
// belongs to the support record. Pointing them at downtimeParms would break the sharing that
// SharedSalaryTest checks.
QList<FieldCase> downtimeFields()
{
    return {
        {"tnm0(0)",
         at([](auto &d) -> auto & { return d.parms.downtimeParms.ServerDowntimePerWeekPerServer; })},
        {"tnm0(1)", at([](auto &d) -> auto & { return d.parms.downtimeParms.DowntimeGrowthPcnt; })},
        {"tnm0(2)", at([](auto &d) -> auto & { return d.parms.downtimeParms.AffectedUsersPcnt; })},
        {"tnm0(3)", at([](auto &d) -> auto & { return d.parms.downtimeParms.AffectedUsersGrowthPcnt; })},
        {"tnm0(4)", at([](auto &d) -> auto & { return d.parms.downtimeParms.UnproductivityLevelPcnt; })},
        {"tnm0(5)",
         at([](auto &d) -> auto & { return d.parms.downtimeParms.UnproductivityLevelGrowthPcnt; })},
        {"tnm0(6)", at([](auto &d) -> auto & { return d.parms.supportParms.Salary; })},
        {"tnm0(7)", at([](auto &d) -> auto & { return d.parms.supportParms.SalaryGrowthPcnt; })},
    };
}

// What a test needs to open a page and recognise it. The window is compared with the dialog's
// object name, and tabCaptions is the number of a string that holds the captions of all tabs,
// separated by a vertical bar. The fields are a function, so a list is built when a test asks for
// it and not while the static table is set up.
struct PageCase {
    const char *name;
    int16_t page;
    const char *window;
    int helpId;
    int32_t tabCaptions;
    std::function<QList<FieldCase>()> fields;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in its
// messages. Without it a failure would show the struct as raw bytes.
void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

// The name becomes the last part of the test name, so it has to be unique in the table and made of
// letters, digits and underscores. A new entry runs through all the SimplePageTest tests without
// further code.
const PageCase kPages[] = {
    {"staff", 1, "PRMSTAFF", 73, 22902, staffFields},
    {"support", 4, "PRMSUPP", 76, 22702, supportFields},
    {"downtime", 5, "PRMDOWN", 77, 21902, downtimeFields},
    {"staff_savings", 7, "PRMSSAV", 79, 23002,
     [] {
         return QList<FieldCase>{{"tnm0(0)", at([](auto &d) -> auto & {
                                      return d.parms.isStaffSavingsParms.ChangeInServersPerLANMgr;
                                  })},
                                 {"tnm0(1)", at([](auto &d) -> auto & {
                                      return d.parms.isStaffSavingsParms.ChangeInDesktopsPerSupportPerson;
                                  })}};
     }},
    {"support_savings", 9, "PRMSUSAV", 81, 22802,
     [] {
         return QList<FieldCase>{
             {"tnm0(0)",
              at([](auto &d) -> auto & { return d.parms.supportSavingsParms.SupportCallChangePcnt; })},
             {"tnm0(1)",
              at([](auto &d) -> auto & { return d.parms.supportSavingsParms.AvgCallLengthChangePcnt; })}};
     }},
    {"downtime_savings", 10, "PRMDSAV", 82, 22002,
     [] {
         return QList<FieldCase>{{"tnm0(0)", at([](auto &d) -> auto & {
                                      return d.parms.downtimeSavingsParms.ReductionInDowntimePcnt;
                                  })}};
     }},
    {"summary", 11, "PRMSUMM", 83, 23102,
     [] {
         // The trailing 1 is the number of decimals. As the sole field it has index 0, so the
         // tests load 1.5 and type 60.5.
         return QList<FieldCase>{
             {"tnm0(0)", at([](auto &d) -> auto & { return d.parms.summaryParms.CostOfFunds; }), 1}};
     }},
};

// ---- Opening a page as the Edit command does --------------------------------

class PageFixture
{
public:
    // The message script is reached through a static accessor, so answers and messages of an
    // earlier test could still be in it. It is cleared once for each fixture and not in runPage,
    // which means that the messages of several pages opened in one test add up.
    PageFixture() { ScriptedMessages::current().clear(); }

    // Opens a page and runs the script where a user would work with the dialog. The result is that
    // of showPage, which the tests expect to be true after an accepted OK and false after Cancel
    // or when the page was still open at the end. As dialogOK, dirtyMarks and the record carry
    // over to the next call, a test that opens two pages sees the sum of both.
    bool runPage(int16_t page, const std::function<void(RecordPage &)> &script,
                 const QString &viewName = QStringLiteral("Sample View"))
    {
        ParameterPages pages(PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, QString()},
                             [&](QDialog &dialog) {
                                 dialog.show();
                                 // A widget reports hasFocus() only in the active window, so
                                 // without this the focus checks after a refused value would fail
                                 // however the page behaves.
                                 QApplication::setActiveWindow(&dialog);
                                 // The runner gets a plain QDialog. The static cast holds as long
                                 // as the pages opened here are built on RecordPage, and nothing
                                 // checks it at run time.
                                 script(static_cast<RecordPage &>(dialog));
                                 // Read before done(), which hides the dialog. A refused OK and a
                                 // confirmed Cancel both make showPage return false, and this flag
                                 // is what tells them apart.
                                 stillOpen = dialog.isVisible();
                                 // Ends a page that the script left open, also when a failed
                                 // ASSERT returned from the script early, so that showPage can
                                 // come back.
                                 if (stillOpen)
                                     dialog.done(QDialog::Rejected);
                             });
        registerSimplePages(pages);
        return pages.showPage(page, viewName);
    }

    // Sends real key events, so the key filter and the length limit of the field take part, which
    // setText() would not show for the filter. Selecting the whole text first makes the first key
    // replace the loaded value instead of adding to it.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    // Starts as true so that a test can see Cancel turn it to false. A test that expects true
    // after OK therefore shows that the page left it alone or set it again.
    bool dialogOK = true;
    // Counts the calls of the callback given to the page. An accepted page is expected to call it
    // once, not once for each field, and a cancelled page not at all.
    int dirtyMarks = 0;
    bool stillOpen = false;
};

// Fixed notation without grouping, the form the tests expect in an edit field: 19.5 with one
// decimal gives "19.5" and 60 with none gives "60".
QString valueText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A value of its own for each field: loaded i + 1, typed i + 60 (a half more
// where the field takes a decimal); within every rule of these pages.
double loadedValue(int i, int decimals)
{
    return i + 1 + (decimals ? 0.5 : 0);
}
double typedValue(int i, int decimals)
{
    // The longest list has 52 fields, so loaded values stay below 60, where the typed ones begin.
    // A field that kept its old value, or two fields wired to each other's record, therefore shows
    // up as a wrong number. For index 18 of the staff page, a head count, the pair is 19.5 and
    // 78.5.
    return i + 60 + (decimals ? 0.5 : 0);
}

// GoogleTest builds a new object for each test and parameter, so the record, the flags and the
// counters from PageFixture start afresh each time.
class SimplePageTest : public ::testing::TestWithParam<PageCase>, protected PageFixture
{
};

TEST_P(SimplePageTest, IsTheRegisteredPageWithItsTexts)
{
    const PageCase &c = GetParam();
    runPage(c.page, [&](RecordPage &page) {
        EXPECT_EQ(page.objectName(), QString::fromLatin1(c.window));
        EXPECT_EQ(page.helpId(), c.helpId);
        EXPECT_EQ(page.windowTitle(), QStringLiteral("Sample View Profile"));
        const QStringList tabs = DllLoadString(c.tabCaptions).split(u'|');
        // Guards the subscripts in the loop below. Inside the script ASSERT returns from the
        // lambda alone; runPage then closes the dialog and the test goes on after it.
        ASSERT_EQ(page.tabs()->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i)
            EXPECT_EQ(page.tabs()->tabText(i), tabs[i]);
        EXPECT_EQ(page.tabs()->currentIndex(), 0);
        // Every label got its text; no placeholder is left.
        for (const QLabel *label : page.findChildren<QLabel *>()) {
            // The check for an empty text skips names that begin with lblRatio, while the check
            // for a leftover %s covers each label whatever its name.
            if (label->objectName().startsWith(u"lbl") && !label->objectName().startsWith(u"lblRatio")) {
                EXPECT_FALSE(label->text().isEmpty()) << qPrintable(label->objectName());
            }
            EXPECT_FALSE(label->text().contains(u"%s")) << qPrintable(label->objectName());
        }
        page.onCancelClicked();
    });
}

// On an 800 x 600 screen the page, with a title bar, fits, and every label
// shows all its lines.
TEST_P(SimplePageTest, FitsASmallScreenWithEveryLabelWhole)
{
    runPage(GetParam().page, [&](RecordPage &page) {
        // height() of a Qt window leaves out the frame, so the title bar is added by hand. That
        // leaves the page at most 570 pixels.
        constexpr int kTitleBar = 30;
        EXPECT_LE(page.height() + kTitleBar, 600);
        EXPECT_LE(page.width(), 800);
        for (const QLabel *label : page.findChildren<QLabel *>()) {
            if (label->wordWrap() && label->isVisible()) {
                // heightForWidth() gives the height the wrapped text needs at the width the layout
                // gave the label. A label lower than that would cut off its last lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << qPrintable(label->objectName());
            }
        }
        page.onCancelClicked();
    });
}

TEST_P(SimplePageTest, LoadsEveryFieldAndOkWritesEveryFieldBack)
{
    const PageCase &c = GetParam();
    const QList<FieldCase> fields = c.fields();
    for (int i = 0; i < fields.size(); ++i)
        fields[i].record.write(roi, loadedValue(i, fields[i].decimals));

    EXPECT_TRUE(runPage(c.page, [&](RecordPage &page) {
        // Together with the lookup by name below, the equal counts tie widgets and table entries
        // one to one. Without this check a numeric field that nobody entered in the table would go
        // unnoticed.
        EXPECT_EQ(page.findChildren<NumericField *>().size(), fields.size()) << "a field without a record";
        for (int i = 0; i < fields.size(); ++i) {
            NumericField *field = page.field(fields[i].name);
            ASSERT_NE(field, nullptr) << qPrintable(fields[i].name);
            EXPECT_EQ(field->text(), valueText(loadedValue(i, fields[i].decimals), fields[i].decimals))
                << qPrintable(fields[i].name);
            // A field may sit inside further containers on its tab, so the test asks for an
            // ancestor rather than the direct parent.
            EXPECT_TRUE(page.tabs()->widget(fields[i].tab)->isAncestorOf(field))
                << qPrintable(fields[i].name);
            // setText() reaches fields on tabs that are not current as well, so the test fills the
            // whole page without switching tabs.
            field->setText(valueText(typedValue(i, fields[i].decimals), fields[i].decimals));
        }
        page.onOkClicked();
    }));
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(dirtyMarks, 1);
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_DOUBLE_EQ(fields[i].record.read(roi), typedValue(i, fields[i].decimals))
            << qPrintable(fields[i].name);
}

TEST_P(SimplePageTest, CancelAsksOnlyAfterAChangeAndLeavesTheRecords)
{
    const PageCase &c = GetParam();
    const QList<FieldCase> fields = c.fields();
    for (int i = 0; i < fields.size(); ++i)
        fields[i].record.write(roi, loadedValue(i, fields[i].decimals));
    // Copied after the loaded values are written, so the comparison at the end covers the state
    // the page was opened with.
    const RoiData before = roi;

    // Nothing was changed, so Cancel has to close the page without a question. No answer is
    // scripted for this run, and the message list must still be empty after it.
    EXPECT_FALSE(runPage(c.page, [](RecordPage &page) { page.onCancelClicked(); }));
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());

    // Answers are used in the order they are given: the first Cancel meets No and the page stays,
    // the second meets Yes and the page closes.
    ScriptedMessages::current().answer(msg::No);
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_FALSE(runPage(c.page, [&](RecordPage &page) {
        // Emitting the spinner's signal stands for a click on its upper half. One step on the
        // first field is enough of a change to make Cancel ask.
        Q_EMIT page.spinner(fields[0].name)->spinUp();
        page.onCancelClicked();
        EXPECT_TRUE(page.isVisible()) << "No keeps the page open";
        page.onCancelClicked();
        EXPECT_FALSE(page.isVisible());
    }));
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 2);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    EXPECT_EQ(ScriptedMessages::current().shown()[0].icon, msg::Icon::Question);
    EXPECT_FALSE(dialogOK);
    EXPECT_EQ(dirtyMarks, 0);
    EXPECT_TRUE(roi.parms == before.parms);
}

INSTANTIATE_TEST_SUITE_P(Pages, SimplePageTest, ::testing::ValuesIn(kPages),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Ranges -----------------------------------------------------------------

struct RangeCase {
    // The accepted text is entered first and must reach the record as stored. The refused text is
    // entered in a second run; the field must then show clamped, the bound nearer to the refused
    // value, while the record still holds stored.
    const char *name;
    int16_t page;
    int tab;
    const char *field;
    const char *accepted;
    double stored;
    RecordField record;
    const char *refused;
    const char *bounds; // as the range message shows them
    const char *clamped;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class RangeTest : public ::testing::TestWithParam<RangeCase>, protected PageFixture
{
};

TEST_P(RangeTest, BoundIsAcceptedAndOneBeyondIsRefused)
{
    const RangeCase &c = GetParam();
    // Opens the page anew on each call over the same record, so the second run begins with the
    // accepted value already loaded.
    const auto enter = [&](const char *text) {
        return runPage(c.page, [&](RecordPage &page) {
            // The field's tab is brought to the front first, since a field on a hidden tab could
            // not take the focus that is checked below. The assertion confirms the switch, because
            // a page may turn one down when a value is out of range.
            page.tabs()->setCurrentIndex(c.tab);
            ASSERT_EQ(page.tabs()->currentIndex(), c.tab);
            NumericField *field = page.field(QString::fromLatin1(c.field));
            field->setText(QString::fromLatin1(text));
            page.onOkClicked();
            // After OK the page is still visible only if the value was refused, so the accepted
            // run skips these checks.
            if (page.isVisible()) {
                EXPECT_EQ(field->text(), QString::fromLatin1(c.clamped));
                EXPECT_TRUE(field->hasFocus());
            }
        });
    };
    EXPECT_TRUE(enter(c.accepted));
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    EXPECT_DOUBLE_EQ(c.record.read(roi), c.stored);

    EXPECT_FALSE(enter(c.refused));
    // stillOpen describes the latest runPage call, here the refused one. The message count also
    // starts from the empty list confirmed above, which is why exactly one message is expected.
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text,
              QStringLiteral("Data must be in range ") + QString::fromLatin1(c.bounds));
    EXPECT_EQ(ScriptedMessages::current().shown()[0].icon, msg::Icon::Exclamation);
    EXPECT_DOUBLE_EQ(c.record.read(roi), c.stored) << "a refused value is not stored";
}

// Most entries accept a bound and refuse the next whole number. The entries staff_head_count and
// cost_of_funds accept 2.5 and 7.5 instead, which shows that the fraction reaches the record, and
// unproductive accepts its lower bound but is refused above the upper one.
INSTANTIATE_TEST_SUITE_P(
    Fields, RangeTest,
    ::testing::Values(
        RangeCase{"staff_growth", 1, 1, "tnm1(1)", "-100", -100,
                  at([](auto &d) -> auto & { return d.parms.isStaffParms.LANMgr.SalaryGrowthPcnt; }), "-101",
                  "-100 to 500", "-100"},
        RangeCase{"staff_head_count", 1, 1, "tnm1(8)", "2.5", 2.5,
                  at([](auto &d) -> auto & { return d.parms.isStaffParms.LANMgr.HeadCountYr[3]; }), "100000",
                  "0.0 to 99999.0", "99999.0"},
        RangeCase{"call_length", 4, 0, "tnm0(2)", "480", 480,
                  at([](auto &d) -> auto & { return d.parms.supportParms.AvgCallLength; }), "481", "0 to 480",
                  "480"},
        RangeCase{"downtime_minutes", 5, 0, "tnm0(0)", "10080", 10080,
                  at([](auto &d) -> auto & { return d.parms.downtimeParms.ServerDowntimePerWeekPerServer; }),
                  "10081", "0 to 10080", "10080"},
        RangeCase{"affected_users", 5, 0, "tnm0(2)", "100", 100,
                  at([](auto &d) -> auto & { return d.parms.downtimeParms.AffectedUsersPcnt; }), "101",
                  "0 to 100", "100"},
        RangeCase{"unproductive", 5, 0, "tnm0(4)", "0", 0,
                  at([](auto &d) -> auto & { return d.parms.downtimeParms.UnproductivityLevelPcnt; }), "101",
                  "0 to 100", "100"},
        RangeCase{"staff_savings", 7, 0, "tnm0(1)", "500", 500, at([](auto &d) -> auto & {
                      return d.parms.isStaffSavingsParms.ChangeInDesktopsPerSupportPerson;
                  }),
                  "501", "-100 to 500", "500"},
        RangeCase{"support_savings", 9, 0, "tnm0(0)", "-99", -99,
                  at([](auto &d) -> auto & { return d.parms.supportSavingsParms.SupportCallChangePcnt; }),
                  "-100", "-99 to 500", "-99"},
        RangeCase{"call_length_savings", 9, 0, "tnm0(1)", "-99", -99,
                  at([](auto &d) -> auto & { return d.parms.supportSavingsParms.AvgCallLengthChangePcnt; }),
                  "-100", "-99 to 500", "-99"},
        RangeCase{"downtime_savings", 10, 0, "tnm0(0)", "-100", -100,
                  at([](auto &d) -> auto & { return d.parms.downtimeSavingsParms.ReductionInDowntimePcnt; }),
                  "-101", "-100 to 500", "-100"},
        RangeCase{"cost_of_funds", 11, 0, "tnm0(0)", "7.5", 7.5,
                  at([](auto &d) -> auto & { return d.parms.summaryParms.CostOfFunds; }), "500.1",
                  "0.0 to 500.0", "500.0"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- The IS staff page ---------------------------------------------------------

class StaffPageTest : public ::testing::Test, protected PageFixture
{
};

// Each of the six year rows loses its last 6 - period columns. For period 4 the loop runs over
// columns 4 and 5, so the row that begins at tnm0(6) expects tnm0(10) and tnm0(11), and the page
// has twelve disabled fields in all.
TEST_F(StaffPageTest, YearColumnsBeyondThePeriodAreDisabled)
{
    struct Case {
        int16_t period;
        int disabledPerRow;
    };
    for (const Case c : {Case{4, 2}, Case{5, 1}, Case{6, 0}}) {
        SCOPED_TRACE(c.period);
        roi.analysisPeriod = c.period;
        runPage(1, [&](RecordPage &page) {
            QStringList expected;
            // The pairs repeat the widget array and the first index that staffFields() passes to
            // years(). A row moved on the page has to be changed in both places.
            for (const auto &[array, first] : {std::pair{0, 0}, {0, 6}, {1, 6}, {1, 12}, {1, 18}, {2, 10}}) {
                for (int year = 6 - c.disabledPerRow; year < 6; ++year)
                    expected << QStringLiteral("tnm%1(%2)").arg(array).arg(first + year);
            }
            QStringList disabled;
            for (NumericField *field : page.findChildren<NumericField *>()) {
                if (!field->isEnabled()) {
                    disabled << field->objectName();
                    EXPECT_FALSE(page.spinner(field->objectName())->isEnabled());
                }
            }
            // The order of findChildren() is not that of the table, so both lists are sorted
            // before they are compared.
            disabled.sort();
            expected.sort();
            EXPECT_EQ(disabled, expected);
            page.onCancelClicked();
        });
    }
}

// Typed with keys because the filter is the point of the test. A head count takes the decimal
// point, while the salary drops that key and keeps the digits around it, so 2.5 ends up as 25.
TEST_F(StaffPageTest, DecimalsOnlyWhereTheRuleHasThem)
{
    runPage(1, [](RecordPage &page) {
        page.tabs()->setCurrentIndex(1);
        type(page.field(QStringLiteral("tnm1(6)")), QStringLiteral("2.5"));
        EXPECT_EQ(page.field(QStringLiteral("tnm1(6)"))->text(), QStringLiteral("2.5"));
        type(page.field(QStringLiteral("tnm1(0)")), QStringLiteral("2.5"));
        EXPECT_EQ(page.field(QStringLiteral("tnm1(0)"))->text(), QStringLiteral("25"));
        page.onCancelClicked();
    });
}

// The key filter lets the minus through although the range begins at 0, so the range check on
// leaving the tab has to catch it. The page then goes back to tab 0, sets the nearer bound and
// returns the focus to the field.
TEST_F(StaffPageTest, NegativeServerCountStopsTheTabSwitch)
{
    roi.parms.isStaffParms.NumServersYr[1] = 20;
    runPage(1, [](RecordPage &page) {
        NumericField *servers = page.field(QStringLiteral("tnm0(0)"));
        type(servers, QStringLiteral("-5"));
        EXPECT_EQ(servers->text(), QStringLiteral("-5")) << "a leading minus gets through the key filter";
        page.tabs()->setCurrentIndex(1);
        EXPECT_EQ(page.tabs()->currentIndex(), 0);
        EXPECT_EQ(servers->text(), QStringLiteral("0"));
        EXPECT_TRUE(servers->hasFocus());
        page.onCancelClicked();
    });
    // The first message is the one that matters here; the test does not count how many follow.
    ASSERT_FALSE(ScriptedMessages::current().shown().isEmpty());
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text,
              QStringLiteral("Data must be in range 0 to 999999"));
}

// tnm0(6) is the first client field and belongs to NumClientsYr[1]. An empty text counts as zero
// and passes OK instead of being refused or leaving the old 450 in place.
TEST_F(StaffPageTest, EmptiedFieldIsStoredAsZero)
{
    roi.parms.isStaffParms.NumClientsYr[1] = 450;
    EXPECT_TRUE(runPage(1, [](RecordPage &page) {
        page.field(QStringLiteral("tnm0(6)"))->clear();
        page.onOkClicked();
    }));
    EXPECT_EQ(roi.parms.isStaffParms.NumClientsYr[1], 0);
}

// The symbol is set before the page opens, and the three labels must show it between the brackets
// of their texts.
TEST_F(StaffPageTest, CurrencySymbolGoesIntoTheMoneyHeads)
{
    intl.sCurrency = QStringLiteral("VM");
    runPage(1, [](RecordPage &page) {
        EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("lbl(5)"))->text(),
                  QStringLiteral(" Burdened Salary (VM) "));
        EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("lbl(30)"))->text(),
                  QStringLiteral(" Annual Expense (VM) "));
        EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("lbl(33)"))->text(),
                  QStringLiteral("Current network management system expenses (VM): "));
        page.onCancelClicked();
    });
}

// ---- Support and downtime share the end user's salary ---------------------------

class SharedSalaryTest : public ::testing::Test, protected PageFixture
{
};

// Page 5 shows the salary as tnm0(6) and page 4 as tnm0(4), both from supportParms. The value goes
// from 40000 to 45000 on the first page, is read and raised to 47000 on the second, and is there
// when the first one opens again. The growth of 4 travels the same way.
TEST_F(SharedSalaryTest, ThePageAcceptedLastDecides)
{
    roi.parms.supportParms.Salary = 40000;
    EXPECT_TRUE(runPage(5, [](RecordPage &page) {
        EXPECT_EQ(page.field(QStringLiteral("tnm0(6)"))->text(), QStringLiteral("40000"));
        page.field(QStringLiteral("tnm0(6)"))->setText(QStringLiteral("45000"));
        page.field(QStringLiteral("tnm0(7)"))->setText(QStringLiteral("4"));
        page.onOkClicked();
    }));
    EXPECT_TRUE(runPage(4, [](RecordPage &page) {
        EXPECT_EQ(page.field(QStringLiteral("tnm0(4)"))->text(), QStringLiteral("45000"));
        EXPECT_EQ(page.field(QStringLiteral("tnm0(5)"))->text(), QStringLiteral("4"));
        page.field(QStringLiteral("tnm0(4)"))->setText(QStringLiteral("47000"));
        page.onOkClicked();
    }));
    runPage(5, [](RecordPage &page) {
        EXPECT_EQ(page.field(QStringLiteral("tnm0(6)"))->text(), QStringLiteral("47000"));
        page.onCancelClicked();
    });
    EXPECT_EQ(roi.parms.supportParms.Salary, 47000);
}

// The length limit drops the fourth key, so typing 4800 leaves 480, which is just the upper bound
// of the field.
TEST_F(SharedSalaryTest, CallLengthTakesThreeCharacters)
{
    runPage(4, [](RecordPage &page) {
        type(page.field(QStringLiteral("tnm0(2)")), QStringLiteral("4800"));
        EXPECT_EQ(page.field(QStringLiteral("tnm0(2)"))->text(), QStringLiteral("480"));
        page.onCancelClicked();
    });
}

// ---- Staff ratios ---------------------------------------------------------------

struct RatioCase {
    // The percentage is the change applied to the old ratio, so 50 stands for half as much again.
    const char *name;
    double servers;
    double lanManagers;
    double percent;
    double oldRatio;
    double newRatio;
};

void PrintTo(const RatioCase &c, std::ostream *os)
{
    *os << c.name;
}

class StaffRatioTest : public ::testing::TestWithParam<RatioCase>
{
};

// Works on the staff record alone. The 999 servers in element 2 would give a far larger ratio if
// the calculation took the wrong year.
TEST_P(StaffRatioTest, OldAndNew)
{
    const RatioCase &c = GetParam();
    ISStaffParms staff;
    staff.NumServersYr[1] = c.servers;
    staff.LANMgr.HeadCountYr[1] = c.lanManagers;
    staff.NumServersYr[2] = 999; // only "Today" counts
    const StaffRatios ratios = StaffRatios::today(staff);
    EXPECT_DOUBLE_EQ(ratios.serversPerLanManager, c.oldRatio);
    EXPECT_DOUBLE_EQ(StaffRatios::changed(ratios.serversPerLanManager, c.percent), c.newRatio);
}

// Ten servers for two managers make 5, and 50 % more makes 7.5. A cut of 100 % would leave 0 and
// one of 99 % would leave 0.05, yet both are expected as 0.1. An old ratio of zero stays zero,
// whether the managers or the servers are missing, so there is neither a division by zero nor a
// rise to 0.1.
INSTANTIATE_TEST_SUITE_P(Cases, StaffRatioTest,
                         ::testing::Values(RatioCase{"half_again", 10, 2, 50, 5, 7.5},
                                           RatioCase{"everything_off", 10, 2, -100, 5, 0.1},
                                           RatioCase{"nearly_off", 10, 2, -99, 5, 0.1},
                                           RatioCase{"no_managers", 10, 0, 50, 0, 0},
                                           RatioCase{"no_servers", 0, 2, -100, 0, 0},
                                           RatioCase{"unchanged", 7, 2, 0, 3.5, 3.5}),
                         [](const auto &info) { return std::string(info.param.name); });

// The value is rounded to one decimal before it is grouped: 1234.56 becomes 1,234.6. Both
// separators come from the settings passed in.
TEST(StaffRatioText, OneDecimalWithTheSettingsSeparators)
{
    IntlSettings intl = IntlSettings::defaults();
    EXPECT_EQ(StaffRatios::text(12.5, intl), QStringLiteral("12.5 : 1"));
    EXPECT_EQ(StaffRatios::text(1234.56, intl), QStringLiteral("1,234.6 : 1"));
    intl.sDecimal = QStringLiteral(",");
    intl.sThousand = QStringLiteral(".");
    EXPECT_EQ(StaffRatios::text(12.5, intl), QStringLiteral("12,5 : 1"));
}

class StaffSavingsPageTest : public ::testing::Test, protected PageFixture
{
protected:
    // Gives 10 / 2 = 5 servers for a LAN manager and 300 / 4 = 75 desktops for a support person.
    // The change of 50 % turns the first into 7.5; the second change is left as it is, so both
    // desktop ratios begin at 75.
    void SetUp() override
    {
        roi.parms.isStaffParms.NumServersYr[1] = 10;
        roi.parms.isStaffParms.LANMgr.HeadCountYr[1] = 2;
        roi.parms.isStaffParms.NumClientsYr[1] = 300;
        roi.parms.isStaffParms.SupportStaff.HeadCountYr[1] = 4;
        roi.parms.isStaffSavingsParms.ChangeInServersPerLANMgr = 50;
    }
    // Valid for page 7 alone, as the cast is not checked. Indexes 0 and 1 are the old and new
    // servers ratio, 2 and 3 the old and new desktops ratio.
    static QString ratio(RecordPage &page, int index)
    {
        return static_cast<StaffSavingsPage &>(page).ratioLabel(index)->text();
    }
};

TEST_F(StaffSavingsPageTest, RatiosFollowTheTyping)
{
    runPage(7, [](RecordPage &page) {
        EXPECT_EQ(ratio(page, 0), QStringLiteral("5.0 : 1"));
        EXPECT_EQ(ratio(page, 1), QStringLiteral("7.5 : 1"));
        EXPECT_EQ(ratio(page, 2), QStringLiteral("75.0 : 1"));
        EXPECT_EQ(ratio(page, 3), QStringLiteral("75.0 : 1"));
        NumericField *servers = page.field(QStringLiteral("tnm0(0)"));
        type(servers, QStringLiteral("-"));
        EXPECT_EQ(ratio(page, 1), QStringLiteral("5.0 : 1")) << "a minus alone counts as 0 %";
        // Adds to the minus that is already there. The type() helper would select it and replace
        // it, leaving 100 instead of -100.
        QTest::keyClicks(servers, QStringLiteral("100"));
        EXPECT_EQ(ratio(page, 1), QStringLiteral("0.1 : 1"));
        // One step raises the desktop change to 1 %: 75 becomes 75.75 and is shown as 75.8.
        Q_EMIT page.spinner(QStringLiteral("tnm0(1)"))->spinUp();
        EXPECT_EQ(ratio(page, 3), QStringLiteral("75.8 : 1"));
        EXPECT_EQ(ratio(page, 0), QStringLiteral("5.0 : 1")) << "the old ratio stays";
        page.onCancelClicked();
    });
}

// The three support managers must not count as support staff: if they did, the desktop ratios
// would be 100 and not zero. Zero ratios do not keep the page from being accepted.
TEST_F(StaffSavingsPageTest, NoHeadsGiveZeroRatios)
{
    roi.parms.isStaffParms.LANMgr.HeadCountYr[1] = 0;
    roi.parms.isStaffParms.SupportStaff.HeadCountYr[1] = 0;
    roi.parms.isStaffParms.SupportMgr.HeadCountYr[1] = 3;
    EXPECT_TRUE(runPage(7, [](RecordPage &page) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ratio(page, i), QStringLiteral("0.0 : 1"));
        page.onOkClicked();
    }));
}

} // namespace
