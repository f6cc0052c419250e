/*
 * Flattens the yearly result tables into text, one line per figure, each with its full path.
 * printResultTables hands every table to a Printer, which calls the print overload for each year's
 * record. That overload calls back with single values or with nested records, and a nested record
 * leads to the next overload. The path is shared state: it grows on the way into a record and
 * shrinks on the way out. The order of the statements in the overloads is the order of the lines,
 * so moving one changes the output.
 */
#include "tests/tools/resultprinter.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace {

class Printer
{
public:
    // The shortest text that reads back as the same double, so two different finite results never
    // print alike: 5.0 gives 5 and 100000.0 gives 1e+05.
    void value(std::string_view name, double v)
    {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        line(name, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
    // Serves int16_t fields with plain digits. A field of type int would be ambiguous between the
    // two overloads and would not compile.
    void value(std::string_view name, int16_t v) { line(name, std::to_string(v)); }

    // The print overloads are declared further down; the call finds them when the template is
    // instantiated, because Printer lives in the same namespace. A record type without an overload
    // is a compile error. Push and pop must stay paired, or all later lines would carry a wrong
    // path.
    template <class Record> void nested(std::string name, const Record &record)
    {
        m_path.push_back(std::move(name));
        print(*this, record);
        m_path.pop_back();
    }

    // The bounds come from the array's type and both ends are included. Round brackets mark an
    // element, as in Task(2), where table() uses square ones for a year.
    template <class Record, int First, int Last>
    void members(std::string_view name, const IndexedArray<Record, First, Last> &array)
    {
        for (int k = First; k <= Last; ++k)
            nested(std::string(name) + '(' + std::to_string(k) + ')', array[k]);
    }

    // Years count from 1 to MAX_YEARS inclusive; an element 0 would not be printed.
    template <class Record> void table(std::string_view name, const YearArray<Record> &columns)
    {
        for (int i = 1; i <= MAX_YEARS; ++i)
            nested(std::string(name) + '[' + std::to_string(i) + ']', columns[i]);
    }

    // Moves the text out, so it is the last call on a Printer.
    std::string take() { return std::move(m_out); }

private:
    // With gISStaffResults[2] and LANMgr on the path, the name Cost and the text 75 give
    // gISStaffResults[2].LANMgr.Cost=75.
    void line(std::string_view name, std::string_view text)
    {
        for (const std::string &part : m_path) {
            m_out += part;
            m_out += '.';
        }
        m_out += name;
        m_out += '=';
        m_out += text;
        m_out += '\n';
    }

    std::vector<std::string> m_path;
    std::string m_out;
};

// The label is the member's name as written, so VALUE(Cost) becomes p.value("Cost", r.Cost) and
// renaming a member changes the output. Both macros rely on the parameters being called p and r.
#define VALUE(field) p.value(#field, r.field)
#define NESTED(field) p.nested(#field, r.field)

// Here and in the overloads below, a member appears in the output only if it is listed; one added
// to a record but not here is left out without any compiler message.
void print(Printer &p, const StaffCostFigures &r)
{
    VALUE(HeadCount);
    VALUE(Salary);
    VALUE(Cost);
}

void print(Printer &p, const ISStaffResults &r)
{
    VALUE(NumServers);
    VALUE(NumClients);
    NESTED(LANMgr);
    NESTED(SupportMgr);
    NESTED(SupportStaff);
    NESTED(Total);
    VALUE(ServersPerLANMgr);
    VALUE(ClientsPerSupportStaff);
    VALUE(EquipmentExp);
    VALUE(TrainingExp);
    VALUE(SupportExp);
    VALUE(ISMgrTravel);
    VALUE(ISSupportStaffTravel);
    VALUE(TotalTravel);
    VALUE(TotalExpenses);
    VALUE(TotalCost);
    VALUE(CumTotalCost);
    VALUE(CurMgmtSystemExp);
    VALUE(CumCurMgmtSystemExp);
}

void print(Printer &p, const TaskHourFigures &r)
{
    VALUE(TaskTime);
    VALUE(Frequency);
    VALUE(HoursPerYear);
    VALUE(PctOfTotal);
}

void print(Printer &p, const MgmtTimeResults &r)
{
    // An array needs members() with its name given by hand, since NESTED would pass the whole
    // array as one record.
    p.members("Task", r.Task);
    NESTED(TasksSubtotal);
    NESTED(Desktop);
    NESTED(Proactive);
    NESTED(Total);
}

// Even a record with a single figure adds its own step, so its line ends in .Cost= after the name
// of the member that holds it.
void print(Printer &p, const CostFigure &r)
{
    VALUE(Cost);
}

void print(Printer &p, const MgmtCostsResults &r)
{
    NESTED(Tasks);
    NESTED(Desktop);
    NESTED(Proactive);
    NESTED(Total);
    NESTED(CumTotal);
}

void print(Printer &p, const SupportResults &r)
{
    VALUE(CallsPerWeek);
    VALUE(CallsPerYear);
    VALUE(AvgCallLength);
    VALUE(HoursPerWeek);
    VALUE(HoursPerYear);
    VALUE(StaffHourlyRate);
    VALUE(StaffCost);
    VALUE(CumStaffCost);
    VALUE(UserSalary);
    VALUE(UserHourlyRate);
    VALUE(UserLoss);
    VALUE(CumUserLoss);
}

void print(Printer &p, const DowntimeResults &r)
{
    VALUE(DowntimeMinPerServerWeek);
    VALUE(DowntimeHrsPerWeek);
    VALUE(NumUsers);
    VALUE(AffectedUsers);
    VALUE(AffectedUsersPcnt);
    VALUE(UnproductiveUsers);
    VALUE(UnproductivityPcnt);
    VALUE(LostHrsPerWeek);
    VALUE(LostHrsPerYear);
    VALUE(UserSalary);
    VALUE(UserHourlyRate);
    VALUE(UserLoss);
    VALUE(CumUserLoss);
}

void print(Printer &p, const ProductCostsResults &r)
{
    VALUE(Licensing);
    VALUE(Implementation);
    VALUE(AddHWSW);
    VALUE(Training);
    VALUE(Total);
    VALUE(CumTotal);
}

void print(Printer &p, const StaffHeadCost &r)
{
    VALUE(HeadCount);
    VALUE(Cost);
}

void print(Printer &p, const ISStaffSavingsResults &r)
{
    NESTED(LANMgr);
    NESTED(SupportMgr);
    NESTED(SupportStaff);
    NESTED(Total);
    VALUE(EquipmentExp);
    VALUE(TrainingExp);
    VALUE(SupportExp);
    VALUE(ISMgrTravel);
    VALUE(ISSupportStaffTravel);
    VALUE(TotalTravel);
    VALUE(TotalExpenses);
    VALUE(TotalCost);
    VALUE(SalarySavings);
    VALUE(TravelSavings);
    VALUE(OtherExpenseSavings);
    VALUE(TotalSavings);
    VALUE(CumSavings);
}

void print(Printer &p, const ChangedTaskFigures &r)
{
    VALUE(TaskTime);
    VALUE(Frequency);
    VALUE(HoursPerYear);
}

void print(Printer &p, const MgmtSavingsResults &r)
{
    p.members("Task", r.Task);
    NESTED(TasksSubtotal);
    NESTED(Desktop);
    NESTED(Proactive);
    NESTED(Total);
    NESTED(TasksCost);
    NESTED(DesktopCost);
    NESTED(ProactiveCost);
    // TotalCost is a record here and a single value in ISStaffResults, so its lines carry one more
    // step after the name.
    NESTED(TotalCost);
    VALUE(TasksSavings);
    VALUE(DesktopSavings);
    VALUE(ProactiveSavings);
    VALUE(TotalSavings);
    VALUE(CumSavings);
}

void print(Printer &p, const SupportFigures &r)
{
    VALUE(CallsPerYear);
    VALUE(HoursPerYear);
    VALUE(StaffCost);
    VALUE(UserLoss);
}

void print(Printer &p, const SupportSavingsResults &r)
{
    // The step Current or WithProduct in the path is what tells apart figures that bear the same
    // name in both.
    NESTED(Current);
    NESTED(WithProduct);
    VALUE(StaffSavings);
    VALUE(CumStaffSavings);
    VALUE(UserSavings);
    VALUE(CumUserSavings);
    VALUE(TotalSavings);
    VALUE(CumSavings);
}

void print(Printer &p, const DowntimeFigures &r)
{
    VALUE(HoursPerYear);
    VALUE(UserLoss);
}

void print(Printer &p, const DowntimeSavingsResults &r)
{
    NESTED(Current);
    NESTED(WithProduct);
    VALUE(Savings);
    VALUE(CumSavings);
}

void print(Printer &p, const CostBreakdown &r)
{
    VALUE(MgmtEfficiency);
    VALUE(CumMgmtEfficiency);
    VALUE(MgmtProductivity);
    VALUE(CumMgmtProductivity);
    VALUE(UserProductivity);
    VALUE(CumUserProductivity);
    VALUE(NetMgmtSystem);
    VALUE(CumNetMgmtSystem);
    VALUE(Total);
    VALUE(CumTotal);
}

void print(Printer &p, const SummaryResults &r)
{
    // Before and After are written out in full first; the savings that follow stand directly under
    // the year.
    NESTED(Before);
    NESTED(After);
    VALUE(MgmtEfficiencySavings);
    VALUE(CumMgmtEfficiencySavings);
    VALUE(MgmtProductivitySavings);
    VALUE(CumMgmtProductivitySavings);
    VALUE(UserProductivitySavings);
    VALUE(CumUserProductivitySavings);
    VALUE(CostAvoidance);
    VALUE(CumCostAvoidance);
    VALUE(TotalSavings);
    VALUE(CumTotalSavings);
    VALUE(NPV);
    VALUE(IRR);
    VALUE(PaybackMonth);
}

#undef VALUE
#undef NESTED

} // namespace

// The table names are literals, independent of the member names beside them. All years of one
// table are written before the next table begins, so year 2 of gISStaffResults comes ahead of year
// 1 of gMgmtTimeResults.
std::string printResultTables(const RoiResults &results)
{
    Printer p;
    p.table("gISStaffResults", results.isStaffResults);
    p.table("gMgmtTimeResults", results.mgmtTimeResults);
    p.table("gMgmtCostsResults", results.mgmtCostsResults);
    p.table("gSupportResults", results.supportResults);
    p.table("gDowntimeResults", results.downtimeResults);
    p.table("gProductCostsResults", results.productCostsResults);
    p.table("gISStaffSavingsResults", results.isStaffSavingsResults);
    p.table("gMgmtSavingsResults", results.mgmtSavingsResults);
    p.table("gSupportSavingsResults", results.supportSavingsResults);
    p.table("gDowntimeSavingsResults", results.downtimeSavingsResults);
    p.table("gSummaryResults", results.summaryResults);
    return p.take();
}
