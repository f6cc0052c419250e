// The tables of Kellwander's implementation cost (view 7) and of the savings
// (views 8 to 11), each area before Kellwander set against the same area with it.
#include "model/parameters.h"
#include "views/resulttable.h"
#include "views/tablerows.h"
#include "views/viewcatalogue.h"

namespace tablerows {

namespace {

using R = const RoiResults &;

// Holds no figures itself: each row pairs a row number and a label id with a function that reads
// one field of productCostsResults[e] when it is called. Rows carry explicit numbers, so leaving
// out 6 sets Total on row 7 apart from the four costs on rows 2 to 5. The 8 in the header equals
// the highest row number, as it does in the other tables here; keep the two in step.
TableDefinition implementationTable()
{
    constexpr Cells E = Cells::EveryColumn;
    constexpr Form M = Form::Money;
    return {
        VIEW_IMPLEMENTATION,
        "SetupTableImplementation",
        "DisplayTableImplementation",
        TraceLevel::Events,
        GRID_TODAY_AND_YEARS,
        8,
        38,
        {
            figure(2, 11017, E, M, [](R r, int e) { return r.productCostsResults[e].Licensing; }),
            figure(3, 11018, E, M, [](R r, int e) { return r.productCostsResults[e].Implementation; }),
            figure(4, 11019, E, M, [](R r, int e) { return r.productCostsResults[e].AddHWSW; }),
            figure(5, 11020, E, M, [](R r, int e) { return r.productCostsResults[e].Training; }),
            figure(7, 11021, E, M, [](R r, int e) { return r.productCostsResults[e].Total; }),
            figure(8, 11022, E, M, [](R r, int e) { return r.productCostsResults[e].CumTotal; }),
        },
    };
}

// Draws on two result arrays: rows 3 to 8 read isStaffResults, which isStaffTable shows too, and
// rows 11 to 24 read isStaffSavingsResults. Both are indexed with the same e, so element e must
// stand for the same column in both. The label ids run from 11048 to 11068 without a gap while the
// row numbers skip 9 and 22, so one cannot be worked out from the other.
TableDefinition isStaffSavingsTable()
{
    // This grid has a Today column, so each row must say what goes there: headcounts fill it,
    // money rows use DashesToday.
    constexpr Cells D = Cells::DashesToday;
    constexpr Cells E = Cells::EveryColumn;
    constexpr Form M = Form::Money;
    constexpr Form N1 = Form::N1;
    return {
        VIEW_ISSTAFF_SAVINGS,
        "SetupTableISStaffSavings",
        "DisplayTableISStaffSavings",
        TraceLevel::Events,
        GRID_TODAY_AND_YEARS,
        24,
        48,
        {
            heading(2, 11048),
            figure(3, 11049, E, N1, [](R r, int e) { return r.isStaffResults[e].LANMgr.HeadCount; }),
            figure(4, 11050, E, N1, [](R r, int e) { return r.isStaffResults[e].SupportMgr.HeadCount; }),
            figure(5, 11051, E, N1, [](R r, int e) { return r.isStaffResults[e].SupportStaff.HeadCount; }),
            figure(6, 11052, D, M, [](R r, int e) { return r.isStaffResults[e].Total.Cost; }),
            figure(7, 11053, D, M, [](R r, int e) { return r.isStaffResults[e].TotalExpenses; }),
            figure(8, 11054, D, M, [](R r, int e) { return r.isStaffResults[e].TotalCost; }),
            heading(10, 11055),
            figure(11, 11056, E, N1, [](R r, int e) { return r.isStaffSavingsResults[e].LANMgr.HeadCount; }),
            figure(12, 11057, E, N1,
                   [](R r, int e) { return r.isStaffSavingsResults[e].SupportMgr.HeadCount; }),
            figure(13, 11058, E, N1,
                   [](R r, int e) { return r.isStaffSavingsResults[e].SupportStaff.HeadCount; }),
            figure(14, 11059, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].Total.Cost; }),
            heading(15, 11060),
            figure(16, 11061, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].TotalTravel; }),
            figure(17, 11062, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].EquipmentExp; }),
            figure(18, 11063, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].TrainingExp; }),
            figure(19, 11064, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].SupportExp; }),
            figure(20, 11065, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].TotalExpenses; }),
            figure(21, 11066, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].TotalCost; }),
            figure(23, 11067, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].TotalSavings; }),
            figure(24, 11068, D, M, [](R r, int e) { return r.isStaffSavingsResults[e].CumSavings; }),
        },
    };
}

// Both halves come from supportSavingsResults, so the figures before are read from Current and not
// from supportResults. The halves list the same four fields in the same order, six rows apart:
// CallsPerYear is on rows 3 and 9, UserLoss on rows 6 and 12. Change both halves together, or the
// rows can no longer be compared.
TableDefinition supportSavingsTable()
{
    constexpr Cells E = Cells::EveryColumn;
    constexpr Form M = Form::Money;
    return {
        VIEW_SUPPORT_SAVINGS,
        "SetupTableSupportSavings",
        "DisplayTableSupportSavings",
        TraceLevel::Events,
        GRID_YEARS_ONLY,
        15,
        38,
        {
            heading(2, 11114),
            figure(3, 11115, E, Form::N0,
                   [](R r, int e) { return r.supportSavingsResults[e].Current.CallsPerYear; }),
            figure(4, 11116, E, Form::Hours0,
                   [](R r, int e) { return r.supportSavingsResults[e].Current.HoursPerYear; }),
            figure(5, 11117, E, M, [](R r, int e) { return r.supportSavingsResults[e].Current.StaffCost; }),
            figure(6, 11118, E, M, [](R r, int e) { return r.supportSavingsResults[e].Current.UserLoss; }),
            heading(8, 11119),
            figure(9, 11120, E, Form::N0,
                   [](R r, int e) { return r.supportSavingsResults[e].WithProduct.CallsPerYear; }),
            figure(10, 11121, E, Form::Hours0,
                   [](R r, int e) { return r.supportSavingsResults[e].WithProduct.HoursPerYear; }),
            figure(11, 11122, E, M,
                   [](R r, int e) { return r.supportSavingsResults[e].WithProduct.StaffCost; }),
            figure(12, 11123, E, M,
                   [](R r, int e) { return r.supportSavingsResults[e].WithProduct.UserLoss; }),
            figure(14, 11124, E, M, [](R r, int e) { return r.supportSavingsResults[e].TotalSavings; }),
            figure(15, 11125, E, M, [](R r, int e) { return r.supportSavingsResults[e].CumSavings; }),
        },
    };
}

// Assembled in three steps because the middle part depends on NUM_MGMT_TASKS: the rows up to the
// heading, one row per task, then the rest. Rows 2 and 3 take their figures from mgmtTimeResults
// and mgmtCostsResults; the rows below the heading read mgmtSavingsResults.
TableDefinition mgmtSavingsTable()
{
    constexpr Cells E = Cells::EveryColumn;
    constexpr Form M = Form::Money;
    constexpr Form H1 = Form::Hours1;
    TableDefinition table{
        VIEW_MGMT_SAVINGS,
        "SetupTableMgmtSavings",
        "DisplayTableMgmtSavings",
        TraceLevel::Events,
        GRID_YEARS_ONLY,
        24,
        34,
        {
            figure(2, 11071, E, H1, [](R r, int e) { return r.mgmtTimeResults[e].Total.HoursPerYear; }),
            figure(3, 11072, E, M, [](R r, int e) { return r.mgmtCostsResults[e].Total.Cost; }),
            heading(5, 11073),
        },
    };
    // Task k goes on row 5 + k, so task 1 stands on row 6, right under the heading. The subtotal
    // is fixed on row 14, which leaves room for eight tasks (5 + 8 = 13); a ninth would share the
    // subtotal's row.
    for (int k = 1; k <= NUM_MGMT_TASKS; ++k) {
        // k is captured by value because the function is called after the loop has ended, when a
        // reference to k would dangle.
        table.rowDefinitions.push_back(subItem(figure(5 + k, taskNameId(k), E, H1, [k](R r, int e) {
            return r.mgmtSavingsResults[e].Task[k].HoursPerYear;
        })));
    }
    // Listed apart so that these rows can follow the tasks, which keeps the list in ascending row
    // order. Desktop and Proactive are fields of their own outside Task[k], though their labels
    // come from taskNameId as well.
    const std::vector<RowDefinition> rest = {
        figure(14, 11074, E, H1,
               [](R r, int e) { return r.mgmtSavingsResults[e].TasksSubtotal.HoursPerYear; }),
        subItem(figure(16, taskNameId(TASK_DESKTOP), E, H1,
                       [](R r, int e) { return r.mgmtSavingsResults[e].Desktop.HoursPerYear; })),
        subItem(figure(17, taskNameId(TASK_PROACTIVE), E, H1,
                       [](R r, int e) { return r.mgmtSavingsResults[e].Proactive.HoursPerYear; })),
        // Whole hours here, where the other hour rows show a decimal.
        figure(19, 11075, E, Form::Hours0,
               [](R r, int e) { return r.mgmtSavingsResults[e].Total.HoursPerYear; }),
        figure(21, 11076, E, M, [](R r, int e) { return r.mgmtSavingsResults[e].TotalCost.Cost; }),
        figure(23, 11077, E, M, [](R r, int e) { return r.mgmtSavingsResults[e].TotalSavings; }),
        figure(24, 11078, E, M, [](R r, int e) { return r.mgmtSavingsResults[e].CumSavings; }),
    };
    table.rowDefinitions.insert(table.rowDefinitions.end(), rest.begin(), rest.end());
    return table;
}

// Laid out like the support savings, with two fields in each half and the halves four rows apart:
// HoursPerYear is on rows 3 and 7, UserLoss on rows 4 and 8.
TableDefinition downtimeSavingsTable()
{
    constexpr Cells E = Cells::EveryColumn;
    constexpr Form M = Form::Money;
    return {
        VIEW_DOWNTIME_SAVINGS,
        "SetupTableDowntimeSavings",
        "DisplayTableDowntimeSavings",
        TraceLevel::Events,
        GRID_YEARS_ONLY,
        11,
        36,
        {
            heading(2, 11009),
            figure(3, 11010, E, Form::Hours0,
                   [](R r, int e) { return r.downtimeSavingsResults[e].Current.HoursPerYear; }),
            figure(4, 11011, E, M, [](R r, int e) { return r.downtimeSavingsResults[e].Current.UserLoss; }),
            heading(6, 11012),
            figure(7, 11013, E, Form::Hours0,
                   [](R r, int e) { return r.downtimeSavingsResults[e].WithProduct.HoursPerYear; }),
            figure(8, 11014, E, M,
                   [](R r, int e) { return r.downtimeSavingsResults[e].WithProduct.UserLoss; }),
            figure(10, 11015, E, M, [](R r, int e) { return r.downtimeSavingsResults[e].Savings; }),
            figure(11, 11016, E, M, [](R r, int e) { return r.downtimeSavingsResults[e].CumSavings; }),
        },
    };
}

} // namespace

// Gives nullptr for a view outside these five, so the caller has to test the result. The pointer
// leads to a static object: it stays valid until the program ends and must not be deleted.
const TableDefinition *tableAfterKellwander(int16_t view)
{
    // The first call builds all five tables, whichever view it asks for, and later calls reuse
    // them. They can be kept because no result goes into a builder: the row functions are handed
    // the results on each call, so recalculated figures need no rebuild.
    static const TableDefinition implementation = implementationTable();
    static const TableDefinition isStaffSavings = isStaffSavingsTable();
    static const TableDefinition supportSavings = supportSavingsTable();
    static const TableDefinition mgmtSavings = mgmtSavingsTable();
    static const TableDefinition downtimeSavings = downtimeSavingsTable();
    switch (view) {
    case VIEW_IMPLEMENTATION:
        return &implementation;
    case VIEW_ISSTAFF_SAVINGS:
        return &isStaffSavings;
    case VIEW_SUPPORT_SAVINGS:
        return &supportSavings;
    case VIEW_MGMT_SAVINGS:
        return &mgmtSavings;
    case VIEW_DOWNTIME_SAVINGS:
        return &downtimeSavings;
    default:
        return nullptr;
    }
}

} // namespace tablerows
