/*
 * Prints the analysis parameters as labelled values, section by section, and closes with the
 * customer's details. A section method hands its body to section(), which prints the heading
 * first; the body formats numbers with the small helpers, gathers them into string lists and
 * passes them on through lines() or single(). Results of the report printer go through
 * requirePrinted, so a failed print call ends the section at that point and the method returns
 * false. PrintAllModelParms() chains the sections and stops at the first false. The methods keep
 * no state between calls, so a section can also be printed alone.
 */
#include "print/parameterreport.h"

#include "common/format.h"
#include "common/hourglass.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "print/printerror.h"
#include "print/printtext.h"
#include "views/viewcatalogue.h"

namespace {

constexpr auto kModule = "MODEL";
constexpr TraceLevel kLevel = TraceLevel::Print;

namespace text {
// Numbers of texts looked up through t(). Labels that belong to one section stand as plain numbers
// in the methods below.
constexpr int32_t Today = 1067;
constexpr int32_t Year = 1068;
constexpr int32_t View = 8000;
constexpr int32_t CustomerInformation = 8001;
constexpr int32_t Contact = 8002;
constexpr int32_t Phone = 8003;
constexpr int32_t Fax = 8004;
constexpr int32_t BusinessType = 8005;
constexpr int32_t PreparedByLines = 8006;
constexpr int32_t PreparedByOneLine = 8007;
constexpr int32_t AnnualChange = 8008;
constexpr int32_t Minutes = 12010;
} // namespace text

} // namespace

using printtext::t;

// The three arguments are kept as references, so they must outlive the report. The data is read
// when a section prints, not here.
ParameterReport::ParameterReport(ReportPrinter &printer, const RoiData &data, const IntlSettings &intl)
    : m_printer(printer), m_data(data), m_intl(intl)
{
}

// A control character cannot be mistaken for part of a formatted number, which may itself hold
// commas, points or blanks depending on the settings.
QString ParameterReport::separator()
{
    return QString(QChar(1));
}

QString ParameterReport::whole(double value) const
{
    return NumberFormat(m_intl).Fmt(value, 0, true);
}

QString ParameterReport::tenths(double value) const
{
    return NumberFormat(m_intl).Fmt(value, 1, true);
}

// Appends the sign without scaling: 5 gives "5%". The parameters therefore have to hold
// percentages, not fractions.
QString ParameterReport::percent(double value) const
{
    return whole(value) + u'%';
}

QString ParameterReport::money(double value) const
{
    return NumberFormat(m_intl).FmtCurrency(value, 2);
}

QString ParameterReport::cents(double value) const
{
    return NumberFormat(m_intl).FmtCurrency(value, 1);
}

// The series starts at index 1, which is today; index 0 is not read. Index k is labelled as year k
// - 1, so a period of 3 gives today from values[1], year 1 from values[2] and year 2 from
// values[3]. A period of 1 leaves just the entry for today.
template <class Format>
QStringList ParameterReport::yearSeries(const YearArray<double> &values, Format &&format) const
{
    QStringList items{t(text::Today) + QStringLiteral(": ") + format(values[1])};
    for (int k = 2; k <= m_data.analysisPeriod; ++k)
        items << t(text::Year) + u' ' + whole(k - 1) + QStringLiteral(": ") + format(values[k]);
    return items;
}

// The same task number, counted from 1, picks both the name and the value, which keeps the labels
// in step with the task tables.
template <class Value> QStringList ParameterReport::taskList(Value &&value) const
{
    QStringList items;
    for (int task = 1; task <= NUM_ALL_TASKS; ++task)
        items << t(taskNameId(task)) + QStringLiteral(": ") + value(task);
    return items;
}

// The separator is passed along with the joined text so that the printer can tell the items apart;
// it must be the one used for the join.
void ParameterReport::lines(int32_t labelId, const QStringList &items)
{
    requirePrinted(m_printer.PrintParameterAndValue(t(labelId), items.join(separator()), separator(), true));
}

void ParameterReport::single(int32_t labelId, const QString &value)
{
    requirePrinted(m_printer.PrintParameterAndValue(t(labelId), value, separator(), false));
}

// A parameter section: its heading, then its lines; a failed report routine
// ends the section with one error report.
template <class Body> bool ParameterReport::section(const char *routine, int16_t view, Body &&body)
{
    // The guard carries the name of the calling section method, not of this helper.
    Routine r(kLevel, kModule, routine);
    return r.run(
        [&] {
            requirePrinted(m_printer.PrintParameterSectionHeader(
                sGetViewNameFromType(view) + u' ' + t(text::View), true));
            // The body returns nothing, so coming back from it counts as success. A failure inside
            // has to leave it as an exception, and run() then yields the false given below.
            body();
            return true;
        },
        false);
}

bool ParameterReport::PrintAllModelParms()
{
    Routine r(kLevel, kModule, "PrintAllModelParms");
    return r.run(
        [&] {
            HourglassScope hourglass;
            // The chain of && fixes the order on paper and stops at the first failure. If the
            // seventh section fails, six have been printed and the last five are never started.
            const bool printed = PrintISStaffParms() && PrintSupportParms() && PrintMgmtTimeParms() &&
                                 PrintMgmtCostsParms() && PrintDowntimeParms() &&
                                 PrintKellwanderCostsParms() && PrintISStaffSavingsParms() &&
                                 PrintSupportSavingsParms() && PrintMgmtSavingsParms() &&
                                 PrintDowntimeSavingsParms() && PrintSummaryParms() && PrintCustomerParms();
            // The failed section has already been through its own guard; this makes the whole run
            // fail too.
            requirePrinted(printed);
            return true;
        },
        false);
}

bool ParameterReport::PrintISStaffParms()
{
    return section("PrintISStaffParms", 2, [&] {
        const ISStaffParms &p = m_data.parms.isStaffParms;
        const auto wholeOf = [&](double v) { return whole(v); };
        const auto tenthsOf = [&](double v) { return tenths(v); };
        lines(8017, yearSeries(p.NumServersYr, wholeOf));
        lines(8018, yearSeries(p.NumClientsYr, wholeOf));
        // Prints two blocks for a staff group: salary with its growth, then the head count by
        // year. Head counts keep one decimal, so that 2.5 people do not become a whole number.
        const auto staff = [&](int32_t profileId, int32_t headcountId, const StaffCategoryParms &group) {
            lines(profileId, {t(8019) + money(group.Salary), t(8020) + percent(group.SalaryGrowthPcnt)});
            lines(headcountId, yearSeries(group.HeadCountYr, tenthsOf));
        };
        staff(8021, 8022, p.LANMgr);
        staff(8023, 8024, p.SupportMgr);
        staff(8025, 8026, p.SupportStaff);
        // The same five rows are printed twice, first with amounts and then with growth rates; the
        // callable picks the field. Text 8030 serves both travel rows, and the closing text, 8034
        // or 8035, tells them apart.
        const auto expenses = [&](auto &&value) {
            return QStringList{
                t(8027) + value(p.EquipmentExpense) + t(8033), t(8028) + value(p.TrainingExpense) + t(8033),
                t(8029) + value(p.SupportExpense) + t(8033), t(8030) + value(p.ISMgrTravelExpense) + t(8034),
                t(8030) + value(p.ISSupportStaffTravelExpense) + t(8035)};
        };
        lines(8031, expenses([&](const ExpenseParms &e) { return money(e.Expense); }));
        lines(8032, expenses([&](const ExpenseParms &e) { return percent(e.ExpenseGrowthPcnt); }));
        lines(8036, yearSeries(p.CurMgmtSystemExpenseYr, [&](double v) { return money(v); }));
    });
}

bool ParameterReport::PrintSupportParms()
{
    return section("PrintSupportParms", 3, [&] {
        const SupportParms &p = m_data.parms.supportParms;
        const QString today = t(text::Today) + QStringLiteral(": ");
        // Support figures are held as today's value and a yearly growth rate, so they are printed
        // as a pair instead of a year series.
        lines(8051,
              {today + whole(p.NumSupportCalls), t(text::AnnualChange) + percent(p.SupportCallGrowthPcnt)});
        lines(8052, {today + whole(p.AvgCallLength) + u' ' + t(text::Minutes),
                     t(text::AnnualChange) + percent(p.AvgCallLengthGrowthPcnt)});
        lines(8055, {t(8053) + money(p.Salary), t(8054) + percent(p.SalaryGrowthPcnt)});
    });
}

bool ParameterReport::PrintMgmtTimeParms()
{
    return section("PrintMgmtTimeParms", 4, [&] {
        const MgmtTaskTable &tasks = m_data.parms.mgmtTasks;
        lines(8048,
              taskList([&](int k) { return whole(tasks.entry(k).TaskTime) + u' ' + t(text::Minutes); }));
        lines(8049, taskList([&](int k) { return whole(tasks.entry(k).Frequency); }));
    });
}

bool ParameterReport::PrintMgmtCostsParms()
{
    return section("PrintMgmtCostsParms", 5, [&] {
        // Despite the method's name, the figures are growth percentages of task time and
        // frequency, not amounts of money.
        const MgmtTaskGrowthTable &growth = m_data.parms.mgmtTaskGrowth;
        lines(8044, taskList([&](int k) { return percent(growth.entry(k).TaskTimePcnt); }));
        lines(8045, taskList([&](int k) { return percent(growth.entry(k).FrequencyPcnt); }));
    });
}

bool ParameterReport::PrintDowntimeParms()
{
    return section("PrintDowntimeParms", 6, [&] {
        const DowntimeParms &p = m_data.parms.downtimeParms;
        const SupportParms &support = m_data.parms.supportParms;
        const QString today = t(text::Today) + QStringLiteral(": ");
        const QString change = t(text::AnnualChange);
        lines(8009, {today + whole(p.ServerDowntimePerWeekPerServer) + u' ' + t(text::Minutes),
                     change + percent(p.DowntimeGrowthPcnt)});
        lines(8010, {today + percent(p.AffectedUsersPcnt), change + percent(p.AffectedUsersGrowthPcnt)});
        lines(8011, {today + percent(p.UnproductivityLevelPcnt),
                     change + percent(p.UnproductivityLevelGrowthPcnt)});
        // Salary and growth come from the support parameters, so this block repeats the two
        // figures of the support section under other labels.
        lines(8014, {t(8012) + money(support.Salary), t(8013) + percent(support.SalaryGrowthPcnt)});
    });
}

bool ParameterReport::PrintKellwanderCostsParms()
{
    return section("PrintKellwanderCostsParms", 7, [&] {
        const ImplementationCostParms &p = m_data.parms.implementationCosts;
        const auto moneyOf = [&](double v) { return money(v); };
        lines(8040, yearSeries(p.ImplementationHrsYr, [&](double v) { return whole(v); }));
        lines(8041, yearSeries(p.ImplementationRateYr, [&](double v) { return cents(v); }));
        lines(8042, yearSeries(p.AddHWSWCostsYr, moneyOf));
        lines(8043, yearSeries(p.TrainingCostsYr, moneyOf));
    });
}

bool ParameterReport::PrintISStaffSavingsParms()
{
    return section("PrintISStaffSavingsParms", 8, [&] {
        const ISStaffSavingsParms &p = m_data.parms.isStaffSavingsParms;
        lines(8039, {t(8037) + percent(p.ChangeInServersPerLANMgr),
                     t(8038) + percent(p.ChangeInDesktopsPerSupportPerson)});
    });
}

bool ParameterReport::PrintSupportSavingsParms()
{
    return section("PrintSupportSavingsParms", 9, [&] {
        const SupportSavingsParms &p = m_data.parms.supportSavingsParms;
        lines(8058,
              {t(8056) + percent(p.SupportCallChangePcnt), t(8057) + percent(p.AvgCallLengthChangePcnt)});
    });
}

bool ParameterReport::PrintMgmtSavingsParms()
{
    return section("PrintMgmtSavingsParms", 10, [&] {
        const MgmtTaskChangeTable &change = m_data.parms.mgmtTaskChange;
        lines(8046, taskList([&](int k) { return percent(change.entry(k).TaskTimePcnt); }));
        lines(8047, taskList([&](int k) { return percent(change.entry(k).FrequencyPcnt); }));
    });
}

bool ParameterReport::PrintDowntimeSavingsParms()
{
    return section("PrintDowntimeSavingsParms", 11, [&] {
        // A single item, yet printed through lines(), which passes true as the last argument where
        // single() passes false.
        lines(8016, {t(8015) + percent(m_data.parms.downtimeSavingsParms.ReductionInDowntimePcnt)});
    });
}

bool ParameterReport::PrintSummaryParms()
{
    return section("PrintSummaryParms", 12, [&] {
        // Formatted here because percent() drops decimals: a rate of 8.5 has to keep its half.
        single(8050, NumberFormat(m_intl).Fmt(m_data.parms.summaryParms.CostOfFunds, 1, true) + u'%');
    });
}

bool ParameterReport::PrintCustomerParms()
{
    // Has its own guard instead of section(), whose heading is built from a view name; this
    // heading is a fixed text.
    Routine r(TraceLevel::Model, kModule, "PrintCustomerParms");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            const CustomerInfo &c = m_data.customer;
            requirePrinted(m_printer.PrintParameterSectionHeader(t(text::CustomerInformation), true));
            QString address = c.Company;
            for (int i = 0; i <= 2; ++i) {
                // Empty address lines are skipped, so they leave no gap in the printed block.
                if (!c.Adr[i].isEmpty())
                    address += QStringLiteral("\r\n") + c.Adr[i];
            }
            requirePrinted(m_printer.layout().PrintText(address));
            // An empty value prints nothing at all, not even its label.
            const auto entry = [&](int32_t labelId, const QString &value) {
                if (!value.isEmpty())
                    single(labelId, value);
            };
            entry(text::Contact, c.Name);
            entry(text::Phone, c.Phone);
            entry(text::Fax, c.Fax);
            entry(text::BusinessType, c.Industry);
            // The first preparer line decides: when it is empty, the other three are not looked
            // at.
            if (!c.Preparer[0].isEmpty()) {
                QStringList further;
                for (int i = 1; i <= 3; ++i) {
                    if (!c.Preparer[i].isEmpty())
                        further << c.Preparer[i];
                }
                // The label depends on how many lines are filled. With the first and third filled,
                // both are printed as a list under the label for several lines; with the first
                // alone, the one-line label is used.
                if (further.isEmpty())
                    single(text::PreparedByOneLine, c.Preparer[0]);
                else
                    lines(text::PreparedByLines, QStringList{c.Preparer[0]} + further);
            }
            return true;
        },
        false);
}
