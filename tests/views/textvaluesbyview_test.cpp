// The figures each view's presentation and results texts take, in order: each
// listed field gets a value of its own, and the values must come back in the
// template's order and forms, for an analysis period of 4 and of 6.

#include "views/viewtexts.h"

#include "tests/testlib/scriptedmessages.h"

#include "common/intl.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// How a figure must look in the text. The form decides both the number that valueFor stores and
// the string that shown expects, so a new form needs a case in each of the two switches.
enum class Form {
    MK,      // money scaled to thousands here: "$11K"
    N0,      // "2,003"
    N1,      // "12.5"
    Irr,     // the rate without "%"
    Payback, // the months without a unit
    // No field stands behind this one: it is the period less one, so a period of 4 gives "3" and
    // one of 6 gives "5".
    Years,   // the number of years of the period
};

// Ties a printed figure to the field it comes from. The setter stays empty for Form::Years, which
// has no field to fill, so it has to be tested before the call: calling an empty std::function
// throws std::bad_function_call.
struct Value {
    Form form;
    // Writes v into the field; P is the last column of the analysis period.
    std::function<void(RoiResults &, int P, double v)> set;
};

using S = RoiResults &;

// The summary figures that views 1 (results) and 12 (both texts) show.
const std::vector<Value> kReturnOnInvestment = {
    {Form::MK, [](S r, int, double v) { r.summaryResults[2].TotalSavings = v; }},
    {Form::MK, [](S r, int P, double v) { r.summaryResults[P].CumTotalSavings = v; }},
    {Form::MK, [](S r, int, double v) { r.summaryResults[1].NPV = v; }},
    {Form::Irr, [](S r, int, double v) { r.summaryResults[1].IRR = v; }},
    {Form::Payback, [](S r, int, double v) { r.summaryResults[1].PaybackMonth = int16_t(v); }},
};

// One text of one view. Views 1, 3, 5 and 6 have a row for each of their two texts. The other
// views have a presentation row only, and ResultsRepeatThePresentationElsewhere ties their results
// text to it.
struct TextCase {
    const char *name;
    int16_t view;
    bool results; // the results text; else the presentation text
    // In the order the template takes them. The position in this list is the i passed to valueFor
    // and shown, and it counts the fields of all forms together: NumServers, second in
    // Presentation1, has i = 1 and must read "2,001".
    std::vector<Value> values;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

// Setters with a fixed index write column 1 or 2 whatever the period, while those using P must
// follow it. For a period of 4, Results5 expects "$11K", "$22K", "3", "$44K": the Years entry
// takes up i = 2, so "$33K" is skipped. Two figures in the wrong order would therefore show up as
// swapped amounts.
const TextCase kCases[] = {
    {"Presentation1",
     1,
     false,
     {
         {Form::N1, [](S r, int, double v) { r.isStaffResults[1].Total.HeadCount = v; }},
         {Form::N0, [](S r, int, double v) { r.isStaffResults[1].NumServers = v; }},
         {Form::N0, [](S r, int, double v) { r.isStaffResults[1].NumClients = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[2].Before.MgmtEfficiency = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[2].Before.MgmtProductivity = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[2].Before.UserProductivity = v; }},
         {Form::MK, [](S r, int, double v) { r.productCostsResults[1].Total = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[2].MgmtEfficiencySavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.summaryResults[P].CumMgmtEfficiencySavings = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[2].MgmtProductivitySavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.summaryResults[P].CumMgmtProductivitySavings = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[2].UserProductivitySavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.summaryResults[P].CumUserProductivitySavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.summaryResults[P].CumCostAvoidance = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[2].TotalSavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.summaryResults[P].CumTotalSavings = v; }},
         {Form::MK, [](S r, int, double v) { r.summaryResults[1].NPV = v; }},
         {Form::Irr, [](S r, int, double v) { r.summaryResults[1].IRR = v; }},
         {Form::Payback, [](S r, int, double v) { r.summaryResults[1].PaybackMonth = int16_t(v); }},
     }},
    {"Results1", 1, true, kReturnOnInvestment},
    {"Texts2",
     2,
     false,
     {
         {Form::MK, [](S r, int, double v) { r.isStaffResults[2].TotalCost = v; }},
         {Form::MK, [](S r, int P, double v) { r.isStaffResults[P].CumTotalCost = v; }},
         {Form::MK, [](S r, int P, double v) { r.isStaffResults[P].CumCurMgmtSystemExp = v; }},
     }},
    {"Presentation3",
     3,
     false,
     {
         {Form::N0, [](S r, int, double v) { r.supportResults[1].CallsPerYear = v; }},
         {Form::N1, [](S r, int, double v) { r.supportResults[1].AvgCallLength = v; }},
         {Form::MK, [](S r, int, double v) { r.supportResults[2].StaffCost = v; }},
         {Form::MK, [](S r, int P, double v) { r.supportResults[P].CumStaffCost = v; }},
         {Form::MK, [](S r, int, double v) { r.supportResults[2].UserLoss = v; }},
         {Form::MK, [](S r, int P, double v) { r.supportResults[P].CumUserLoss = v; }},
     }},
    {"Results3",
     3,
     true,
     {
         {Form::MK, [](S r, int, double v) { r.supportResults[2].StaffCost = v; }},
         {Form::MK, [](S r, int P, double v) { r.supportResults[P].CumStaffCost = v; }},
         {Form::MK, [](S r, int, double v) { r.supportResults[2].UserLoss = v; }},
         {Form::MK, [](S r, int P, double v) { r.supportResults[P].CumUserLoss = v; }},
     }},
    {"Texts4",
     4,
     false,
     {{Form::N0, [](S r, int, double v) { r.mgmtTimeResults[1].Total.HoursPerYear = v; }}}},
    {"Presentation5",
     5,
     false,
     {
         {Form::MK, [](S r, int, double v) { r.mgmtCostsResults[2].Total.Cost = v; }},
         {Form::MK, [](S r, int P, double v) { r.mgmtCostsResults[P].CumTotal.Cost = v; }},
     }},
    {"Results5",
     5,
     true,
     {
         {Form::MK, [](S r, int, double v) { r.mgmtCostsResults[2].Total.Cost = v; }},
         {Form::MK, [](S r, int P, double v) { r.mgmtCostsResults[P].Total.Cost = v; }},
         {Form::Years, {}},
         {Form::MK, [](S r, int P, double v) { r.mgmtCostsResults[P].CumTotal.Cost = v; }},
     }},
    {"Presentation6",
     6,
     false,
     {
         {Form::N1, [](S r, int, double v) { r.downtimeResults[1].DowntimeHrsPerWeek = v; }},
         {Form::MK, [](S r, int, double v) { r.downtimeResults[2].UserLoss = v; }},
         {Form::MK, [](S r, int P, double v) { r.downtimeResults[P].CumUserLoss = v; }},
     }},
    {"Results6",
     6,
     true,
     {
         {Form::MK, [](S r, int, double v) { r.downtimeResults[2].UserLoss = v; }},
         {Form::MK, [](S r, int P, double v) { r.downtimeResults[P].CumUserLoss = v; }},
     }},
    {"Texts7",
     7,
     false,
     {
         {Form::MK, [](S r, int, double v) { r.productCostsResults[1].Total = v; }},
         {Form::MK, [](S r, int P, double v) { r.productCostsResults[P].CumTotal = v; }},
     }},
    {"Texts8",
     8,
     false,
     {
         {Form::MK, [](S r, int, double v) { r.isStaffSavingsResults[2].TotalSavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.isStaffSavingsResults[P].CumSavings = v; }},
     }},
    {"Texts9",
     9,
     false,
     {
         {Form::MK, [](S r, int, double v) { r.supportSavingsResults[2].StaffSavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.supportSavingsResults[P].CumStaffSavings = v; }},
         {Form::MK, [](S r, int, double v) { r.supportSavingsResults[2].UserSavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.supportSavingsResults[P].CumUserSavings = v; }},
         {Form::MK, [](S r, int, double v) { r.supportSavingsResults[2].TotalSavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.supportSavingsResults[P].CumSavings = v; }},
     }},
    {"Texts10",
     10,
     false,
     {
         {Form::MK, [](S r, int, double v) { r.mgmtSavingsResults[2].TotalSavings = v; }},
         {Form::MK, [](S r, int P, double v) { r.mgmtSavingsResults[P].CumSavings = v; }},
     }},
    {"Texts11",
     11,
     false,
     {
         {Form::MK, [](S r, int, double v) { r.downtimeSavingsResults[2].Savings = v; }},
         {Form::MK, [](S r, int P, double v) { r.downtimeSavingsResults[P].CumSavings = v; }},
     }},
    {"Texts12", 12, false, kReturnOnInvestment},
};

// The distinct value given to the i-th field of its form, and how the text shows it.
double valueFor(Form form, int i)
{
    switch (form) {
    case Form::MK:
        // Multiples of 11,000 stay whole when scaled to thousands, so rounding cannot make two
        // fields look alike. The highest i with this form is 16, in Presentation1, which gives
        // 187,000 or "$187K", still far from the millions.
        return (i + 1) * 11000.0;
    case Form::N0:
        // Above 1,000, so that the text has to show the thousands separator: i = 2 gives 2002 and
        // "2,002".
        return 2000.0 + i;
    case Form::N1:
        // The half proves that one decimal is kept: AvgCallLength, with i = 1 in Presentation3,
        // gets 11.5.
        return 10.5 + i;
    case Form::Irr:
        // One constant is enough because no list holds this form twice; the same goes for Payback.
        return 41;
    case Form::Payback:
        return 20;
    case Form::Years:
        break;
    }
    return 0;
}

// Spells out the expected string without calling the program's own formatting, so a mistake there
// cannot cancel itself out. Each case must match the number valueFor gives for the same form and
// i.
QString shown(Form form, int i, int period)
{
    switch (form) {
    case Form::MK:
        return QStringLiteral("$%1K").arg((i + 1) * 11);
    case Form::N0:
        // Pads i with zeros to three digits; otherwise i = 1 would give "2,1" and not "2,001".
        return QStringLiteral("2,%1").arg(i, 3, 10, QChar(u'0'));
    case Form::N1:
        // Only "%1" is replaced and the ".5" stays as it is, so i = 0 gives "10.5".
        return QStringLiteral("%1.5").arg(10 + i);
    case Form::Irr:
        return QStringLiteral("41");
    case Form::Payback:
        return QStringLiteral("20");
    case Form::Years:
        return QString::number(period - 1);
    }
    return QString();
}

class TextValuesByView : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TextValuesByView, EachFieldInItsPlaceAndForm)
{
    const TextCase &c = GetParam();
    // Two periods tell the last column apart from a fixed one: a text that read column 6 in place
    // of P would pass with 6 but miss the value set in column 4.
    for (int16_t period : {4, 6}) {
        SCOPED_TRACE("period " + std::to_string(period));
        // Built anew for each period, so the figures written to column 4 in the first round cannot
        // linger in the second.
        RoiData data;
        data.analysisPeriod = period;
        QStringList expected;
        for (int i = 0; i < int(c.values.size()); ++i) {
            const Value &v = c.values[size_t(i)];
            if (v.set)
                v.set(data.results, period, valueFor(v.form, i));
            expected << shown(v.form, i, period);
        }
        const IntlSettings intl = IntlSettings::defaults();
        ViewCalcError error;
        const ViewContext context{data, intl};
        // The record of messages outlives a single test, so one left by earlier code would fail
        // the check at the end of this loop.
        ScriptedMessages::current().clear();
        const QStringList values =
            c.results ? resultsValues(c.view, context, error) : presentationValues(c.view, context, error);
        EXPECT_EQ(values, expected);
        // The count functions take no analysis and so state each list's length a second time; they
        // have to change together with the lists.
        EXPECT_EQ(values.size(), c.results ? resultsValueCount(c.view) : presentationValueCount(c.view));
        EXPECT_FALSE(error.isSet()) << error.text.toStdString();
        EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    }
}

// The row's name becomes part of the test name, where GoogleTest wants unique names of letters,
// digits and underscores; new rows in kCases must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryView, TextValuesByView, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The results texts of views 2, 4 and 7 to 12 take the values of their
// presentation texts.
TEST(TextValuesByView, ResultsRepeatThePresentationElsewhere)
{
    RoiData data;
    data.analysisPeriod = 5;
    int next = 1;
    // Gives columns 1 to 6 of these four fields multiples of 1,000 that are each used once, so
    // reading another column gives another figure. With the period of 5, view 2 takes TotalCost[2]
    // = 5,000, view 9 UserSavings[2] = 8,000 and view 10 CumSavings[5] = 19,000.
    for (int e = 1; e <= 6; ++e) {
        data.results.isStaffResults[e].TotalCost = 1000.0 * next++;
        data.results.productCostsResults[e].Total = 1000.0 * next++;
        data.results.mgmtSavingsResults[e].CumSavings = 1000.0 * next++;
        data.results.supportSavingsResults[e].UserSavings = 1000.0 * next++;
    }
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    // Views 1, 3, 5 and 6 are left out because their two texts take different lists, as their
    // separate rows in kCases show.
    for (int16_t view : {2, 4, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(resultsValues(view, context, error), presentationValues(view, context, error));
    }
}

} // namespace
