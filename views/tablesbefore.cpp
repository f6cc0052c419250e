// The tables of the executive summary and return-on-investment views (1 and 12)
// and of the costs before Kellwander (views 2 to 6).
#include "model/parameters.h"
#include "views/resulttable.h"
#include "views/tablerows.h"
#include "views/viewcatalogue.h"

namespace tablerows {

namespace {

using R = const RoiResults &;

// Three blocks over one array, summaryResults, and then the three closing figures. The Before and
// After blocks list the same five fields in the same order, seven rows apart: MgmtEfficiency is on
// rows 3 and 10, Total on rows 7 and 14. Both blocks must change together. The totals and savings
// are read as they stand in the results; nothing is added up or subtracted here.
TableDefinition summaryTable()
{
    // The choice goes by field, not by form: all rows but the last two are money, yet
    // NetMgmtSystem and the totals fill the Today column while the rows beside them show dashes
    // there.
    constexpr Cells D = Cells::DashesToday;
    constexpr Cells E = Cells::EveryColumn;
    // NPV, IRR and PaybackMonth have a single cell each, in the Today column, so they do not vary
    // from year to year as the rows above do.
    constexpr Cells T = Cells::TodayOnly;
    constexpr Form M = Form::Money;
    return {
        VIEW_SUMMARY,
        "SetupTableSummary",
        "DisplayTableSummary",
        TraceLevel::Events,
        GRID_TODAY_AND_YEARS,
        26,
        38,
        {
            heading(2, 11084),
            figure(3, 11085, D, M, [](R r, int e) { return r.summaryResults[e].Before.MgmtEfficiency; }),
            figure(4, 11086, D, M, [](R r, int e) { return r.summaryResults[e].Before.MgmtProductivity; }),
            figure(5, 11087, D, M, [](R r, int e) { return r.summaryResults[e].Before.UserProductivity; }),
            figure(6, 11088, E, M, [](R r, int e) { return r.summaryResults[e].Before.NetMgmtSystem; }),
            figure(7, 11089, E, M, [](R r, int e) { return r.summaryResults[e].Before.Total; }),
            heading(9, 11090),
            figure(10, 11091, D, M, [](R r, int e) { return r.summaryResults[e].After.MgmtEfficiency; }),
            figure(11, 11092, D, M, [](R r, int e) { return r.summaryResults[e].After.MgmtProductivity; }),
            figure(12, 11093, D, M, [](R r, int e) { return r.summaryResults[e].After.UserProductivity; }),
            figure(13, 11094, E, M, [](R r, int e) { return r.summaryResults[e].After.NetMgmtSystem; }),
            figure(14, 11095, E, M, [](R r, int e) { return r.summaryResults[e].After.Total; }),
            heading(16, 11096),
            figure(17, 11097, D, M, [](R r, int e) { return r.summaryResults[e].MgmtEfficiencySavings; }),
            figure(18, 11098, D, M, [](R r, int e) { return r.summaryResults[e].MgmtProductivitySavings; }),
            figure(19, 11099, D, M, [](R r, int e) { return r.summaryResults[e].UserProductivitySavings; }),
            figure(20, 11100, D, M, [](R r, int e) { return r.summaryResults[e].CostAvoidance; }),
            figure(21, 11101, E, M, [](R r, int e) { return r.summaryResults[e].TotalSavings; }),
            figure(22, 11102, E, M, [](R r, int e) { return r.summaryResults[e].CumTotalSavings; }),
            figure(24, 11103, T, M, [](R r, int e) { return r.summaryResults[e].NPV; }),
            figure(25, 11104, T, Form::Irr, [](R r, int e) { return r.summaryResults[e].IRR; }),
            figure(26, 11105, T, Form::Payback,
                   [](R r, int e) { return double(r.summaryResults[e].PaybackMonth); }),
        },
    };
}

// Three staff groups follow each other, each with headcount, salary and cost, and then the
// expenses. Headcounts and salaries fill the Today column, costs show dashes there. The last row,
// CurMgmtSystemExp, is money too but fills every column, so the cells of a new row have to be
// chosen field by field. The ratios ServersPerLANMgr and ClientsPerSupportStaff arrive finished in
// the results; no division takes place here, so a headcount of zero is not a case this table has
// to handle.
TableDefinition isStaffTable()
{
    constexpr Cells D = Cells::DashesToday;
    constexpr Cells E = Cells::EveryColumn;
    constexpr Form M = Form::Money;
    constexpr Form N1 = Form::N1;
    return {
        VIEW_ISSTAFF,
        "SetupTableISStaff",
        "DisplayTableISStaff",
        TraceLevel::Views,
        GRID_TODAY_AND_YEARS,
        29,
        38,
        {
            figure(2, 11023, E, Form::N0, [](R r, int e) { return r.isStaffResults[e].NumServers; }),
            figure(3, 11024, E, Form::N0, [](R r, int e) { return r.isStaffResults[e].NumClients; }),
            heading(5, 11025),
            figure(6, 11026, E, N1, [](R r, int e) { return r.isStaffResults[e].LANMgr.HeadCount; }),
            figure(7, 11027, E, N1, [](R r, int e) { return r.isStaffResults[e].ServersPerLANMgr; }),
            figure(8, 11028, E, M, [](R r, int e) { return r.isStaffResults[e].LANMgr.Salary; }),
            figure(9, 11029, D, M, [](R r, int e) { return r.isStaffResults[e].LANMgr.Cost; }),
            heading(10, 11030),
            figure(11, 11031, E, N1, [](R r, int e) { return r.isStaffResults[e].SupportMgr.HeadCount; }),
            figure(12, 11032, E, M, [](R r, int e) { return r.isStaffResults[e].SupportMgr.Salary; }),
            figure(13, 11033, D, M, [](R r, int e) { return r.isStaffResults[e].SupportMgr.Cost; }),
            heading(14, 11034),
            figure(15, 11035, E, N1, [](R r, int e) { return r.isStaffResults[e].SupportStaff.HeadCount; }),
            figure(16, 11036, E, N1, [](R r, int e) { return r.isStaffResults[e].ClientsPerSupportStaff; }),
            figure(17, 11037, E, M, [](R r, int e) { return r.isStaffResults[e].SupportStaff.Salary; }),
            figure(18, 11038, D, M, [](R r, int e) { return r.isStaffResults[e].SupportStaff.Cost; }),
            figure(19, 11039, D, M, [](R r, int e) { return r.isStaffResults[e].Total.Cost; }),
            heading(21, 11040),
            figure(22, 11041, D, M, [](R r, int e) { return r.isStaffResults[e].TotalTravel; }),
            figure(23, 11042, D, M, [](R r, int e) { return r.isStaffResults[e].EquipmentExp; }),
            figure(24, 11043, D, M, [](R r, int e) { return r.isStaffResults[e].TrainingExp; }),
            figure(25, 11044, D, M, [](R r, int e) { return r.isStaffResults[e].SupportExp; }),
            figure(26, 11045, D, M, [](R r, int e) { return r.isStaffResults[e].TotalExpenses; }),
            figure(27, 11046, D, M, [](R r, int e) { return r.isStaffResults[e].TotalCost; }),
            figure(29, 11047, E, M, [](R r, int e) { return r.isStaffResults[e].CurMgmtSystemExp; }),
        },
    };
}

// Weekly hours are shown with a decimal and yearly hours whole. Both are separate fields of the
// results, so the yearly figure is not derived from the rounded weekly one on screen. The hourly
// rates use Money2 and the yearly amounts Money. Rows 6 and 9 are left out, which sets each rate
// and the amount below it apart as a pair.
TableDefinition supportTable()
{
    constexpr Cells E = Cells::EveryColumn;
    return {
        VIEW_SUPPORT,
        "SetupTableSupport",
        "DisplayTableSupport",
        TraceLevel::Views,
        GRID_YEARS_ONLY,
        11,
        38,
        {
            figure(2, 11106, E, Form::N0, [](R r, int e) { return r.supportResults[e].CallsPerWeek; }),
            figure(3, 11107, E, Form::Minutes1, [](R r, int e) { return r.supportResults[e].AvgCallLength; }),
            figure(4, 11108, E, Form::Hours1, [](R r, int e) { return r.supportResults[e].HoursPerWeek; }),
            figure(5, 11109, E, Form::Hours0, [](R r, int e) { return r.supportResults[e].HoursPerYear; }),
            figure(7, 11110, E, Form::Money2, [](R r, int e) { return r.supportResults[e].StaffHourlyRate; }),
            figure(8, 11111, E, Form::Money, [](R r, int e) { return r.supportResults[e].StaffCost; }),
            figure(10, 11112, E, Form::Money2, [](R r, int e) { return r.supportResults[e].UserHourlyRate; }),
            figure(11, 11113, E, Form::Money, [](R r, int e) { return r.supportResults[e].UserLoss; }),
        },
    };
}

// Hours per year in column 2, the share of all staff hours in column 3, both of "Today".
RowDefinition taskShare(int32_t row, int32_t label, bool indent,
                        const TaskHourFigures &(*figures)(const MgmtTimeResults &))
{
    // Both functions reach their figure through the same selector, so hours and share on one row
    // cannot come from different tasks. The selector is a plain function pointer and is captured
    // by value, which lets the row outlive this call.
    return {row,
            label,
            indent,
            Cells::EveryColumn,
            Form::Hours1,
            [figures](R r, int e) { return figures(r.mgmtTimeResults[e]).HoursPerYear; },
            [figures](R r, int e) { return figures(r.mgmtTimeResults[e]).PctOfTotal; }};
}

// Each row below the heading carries two functions, one for the hours and one for PctOfTotal, to
// suit the layout with hours and share; the grids by year mostly need one. The share is taken from
// the results, not worked out from the hours here.
TableDefinition mgmtTimeTable()
{
    TableDefinition table{
        VIEW_MGMT_TIME,
        "SetupTableMgmtTime",
        "DisplayTableMgmtTime",
        TraceLevel::Views,
        TABLE_TODAY_HOURS_AND_SHARE,
        16,
        66,
        {heading(2, 11079)},
    };
    // Task k goes on row 2 + k, so task 1 stands on row 3 under the heading. With the subtotal
    // fixed on row 11 there is room for eight tasks (2 + 8 = 10), the same limit as in
    // mgmtSavingsTable.
    for (int k = 1; k <= NUM_MGMT_TASKS; ++k) {
        // Written out instead of calling taskShare: these functions must capture k, and a lambda
        // with a capture does not convert to the function pointer that taskShare takes.
        table.rowDefinitions.push_back({2 + k, taskNameId(k), true, Cells::EveryColumn, Form::Hours1,
                                        [k](R r, int e) { return r.mgmtTimeResults[e].Task[k].HoursPerYear; },
                                        [k](R r, int e) { return r.mgmtTimeResults[e].Task[k].PctOfTotal; }});
    }
    // The return type has to be spelled out. Without it the lambda would return a copy of the
    // TaskHourFigures, and its type would no longer match the pointer taskShare expects.
    table.rowDefinitions.push_back(
        taskShare(11, 11080, false,
                  [](const MgmtTimeResults &m) -> const TaskHourFigures & { return m.TasksSubtotal; }));
    // Desktop and Proactive stand below the subtotal because they are not part of Task[k]. They
    // are not indented here, while the task rows above are.
    table.rowDefinitions.push_back(
        taskShare(13, taskNameId(TASK_DESKTOP), false,
                  [](const MgmtTimeResults &m) -> const TaskHourFigures & { return m.Desktop; }));
    table.rowDefinitions.push_back(
        taskShare(14, taskNameId(TASK_PROACTIVE), false,
                  [](const MgmtTimeResults &m) -> const TaskHourFigures & { return m.Proactive; }));
    table.rowDefinitions.push_back(taskShare(
        16, 11081, false, [](const MgmtTimeResults &m) -> const TaskHourFigures & { return m.Total; }));
    return table;
}

// Desktop and Proactive take their labels from taskNameId, as in the time and savings tables, so a
// task carries the same name in all three. Total.Cost on row 6 is the very field that
// mgmtSavingsTable shows on its row 3, which makes the two views agree on the cost before.
TableDefinition mgmtCostsTable()
{
    constexpr Cells E = Cells::EveryColumn;
    constexpr Form M = Form::Money;
    return {
        VIEW_MGMT_COSTS,
        "SetupTableMgmtCosts",
        "DisplayTableMgmtCosts",
        TraceLevel::Views,
        GRID_YEARS_ONLY,
        6,
        50,
        {
            figure(2, 11069, E, M, [](R r, int e) { return r.mgmtCostsResults[e].Tasks.Cost; }),
            figure(3, taskNameId(TASK_DESKTOP), E, M,
                   [](R r, int e) { return r.mgmtCostsResults[e].Desktop.Cost; }),
            figure(4, taskNameId(TASK_PROACTIVE), E, M,
                   [](R r, int e) { return r.mgmtCostsResults[e].Proactive.Cost; }),
            figure(6, 11070, E, M, [](R r, int e) { return r.mgmtCostsResults[e].Total.Cost; }),
        },
    };
}

// The two UsersAndShare rows take a second function: the number of users comes first, the
// percentage second, and the order must be kept. The label ids skip 11003 between rows 4 and 5, so
// they do not simply count up with the rows.
TableDefinition downtimeTable()
{
    constexpr Cells E = Cells::EveryColumn;
    return {
        VIEW_DOWNTIME,
        "SetupTableDowntime",
        "DisplayTableDowntime",
        TraceLevel::Views,
        GRID_YEARS_ONLY,
        10,
        34,
        {
            figure(2, 11000, E, Form::Hours1,
                   [](R r, int e) { return r.downtimeResults[e].DowntimeHrsPerWeek; }),
            figure(3, 11001, E, Form::N0, [](R r, int e) { return r.downtimeResults[e].NumUsers; }),
            figure(
                4, 11002, E, Form::UsersAndShare,
                [](R r, int e) { return r.downtimeResults[e].AffectedUsers; },
                [](R r, int e) { return r.downtimeResults[e].AffectedUsersPcnt; }),
            figure(
                5, 11004, E, Form::UsersAndShare,
                [](R r, int e) { return r.downtimeResults[e].UnproductiveUsers; },
                [](R r, int e) { return r.downtimeResults[e].UnproductivityPcnt; }),
            figure(6, 11005, E, Form::Hours1, [](R r, int e) { return r.downtimeResults[e].LostHrsPerWeek; }),
            figure(7, 11006, E, Form::Hours0, [](R r, int e) { return r.downtimeResults[e].LostHrsPerYear; }),
            figure(9, 11007, E, Form::Money2, [](R r, int e) { return r.downtimeResults[e].UserHourlyRate; }),
            figure(10, 11008, E, Form::Money, [](R r, int e) { return r.downtimeResults[e].UserLoss; }),
        },
    };
}

} // namespace

// Gives nullptr for a view it does not cover, among them the ones tableAfterKellwander serves, so
// the caller has to test the result. The tables are static objects shared by all callers, who must
// neither delete nor outlive them.
const TableDefinition *tableBeforeKellwander(int16_t view)
{
    // All six are built on the first call, whichever view is asked for. The initialisation of
    // local statics is guarded by the language, so it happens once even if two threads arrive
    // together.
    static const TableDefinition summary = summaryTable();
    static const TableDefinition isStaff = isStaffTable();
    static const TableDefinition support = supportTable();
    static const TableDefinition mgmtTime = mgmtTimeTable();
    static const TableDefinition mgmtCosts = mgmtCostsTable();
    static const TableDefinition downtime = downtimeTable();
    switch (view) {
    // Two view numbers share one table. The definition itself carries VIEW_SUMMARY, so a caller
    // that asked for VIEW_EXECUTIVE_SUMMARY cannot read its own view number back from it.
    case VIEW_EXECUTIVE_SUMMARY:
    case VIEW_SUMMARY:
        return &summary;
    case VIEW_ISSTAFF:
        return &isStaff;
    case VIEW_SUPPORT:
        return &support;
    case VIEW_MGMT_TIME:
        return &mgmtTime;
    case VIEW_MGMT_COSTS:
        return &mgmtCosts;
    case VIEW_DOWNTIME:
        return &downtime;
    default:
        return nullptr;
    }
}

} // namespace tablerows
