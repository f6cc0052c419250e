#pragma once

// The result tables the eleven calculations fill, one record per year column
// (1 = "Today"). A calculation clears all six columns and fills 1 to the
// analysis period, so columns after the period hold zero. "Cum" fields are
// running sums from column 1.

#include "model/yeararray.h"

#include <cstdint>

struct StaffCostFigures {
    double HeadCount = 0;
    double Salary = 0; // yearly salary in that column
    double Cost = 0;

    bool operator==(const StaffCostFigures &) const = default;
};

struct ISStaffResults {
    double NumServers = 0;
    double NumClients = 0;
    StaffCostFigures LANMgr;
    StaffCostFigures SupportMgr;
    StaffCostFigures SupportStaff;
    StaffCostFigures Total; // total head count, average salary, total salary cost
    double ServersPerLANMgr = 0;
    double ClientsPerSupportStaff = 0;
    double EquipmentExp = 0;
    double TrainingExp = 0;
    double SupportExp = 0;
    double ISMgrTravel = 0;
    double ISSupportStaffTravel = 0;
    double TotalTravel = 0;
    double TotalExpenses = 0;
    double TotalCost = 0;
    double CumTotalCost = 0;
    double CurMgmtSystemExp = 0;
    double CumCurMgmtSystemExp = 0;

    bool operator==(const ISStaffResults &) const = default;
};

// One task in one column; the subtotal and total carry only hours and shares.
struct TaskHourFigures {
    double TaskTime = 0;  // minutes
    double Frequency = 0; // per month
    double HoursPerYear = 0;
    double PctOfTotal = 0; // percent

    bool operator==(const TaskHourFigures &) const = default;
};

struct MgmtTimeResults {
    TaskArray<TaskHourFigures> Task;
    TaskHourFigures TasksSubtotal;
    TaskHourFigures Desktop;
    TaskHourFigures Proactive;
    TaskHourFigures Total;

    bool operator==(const MgmtTimeResults &) const = default;
};

struct CostFigure {
    double Cost = 0;

    bool operator==(const CostFigure &) const = default;
};

struct MgmtCostsResults {
    CostFigure Tasks; // the eight numbered tasks together
    CostFigure Desktop;
    CostFigure Proactive;
    CostFigure Total;
    CostFigure CumTotal;

    bool operator==(const MgmtCostsResults &) const = default;
};

struct SupportResults {
    double CallsPerWeek = 0;
    double CallsPerYear = 0;
    double AvgCallLength = 0; // minutes
    double HoursPerWeek = 0;
    double HoursPerYear = 0;
    double StaffHourlyRate = 0; // of a support staff member
    double StaffCost = 0;
    double CumStaffCost = 0;
    double UserSalary = 0; // end user, yearly
    double UserHourlyRate = 0;
    double UserLoss = 0; // end users' time lost in calls
    double CumUserLoss = 0;

    bool operator==(const SupportResults &) const = default;
};

struct DowntimeResults {
    double DowntimeMinPerServerWeek = 0;
    double DowntimeHrsPerWeek = 0; // all servers
    double NumUsers = 0;
    double AffectedUsers = 0;
    double AffectedUsersPcnt = 0;
    double UnproductiveUsers = 0;
    double UnproductivityPcnt = 0;
    double LostHrsPerWeek = 0;
    double LostHrsPerYear = 0;
    double UserSalary = 0;
    double UserHourlyRate = 0;
    double UserLoss = 0;
    double CumUserLoss = 0;

    bool operator==(const DowntimeResults &) const = default;
};

// Kellwander's own costs.
struct ProductCostsResults {
    double Licensing = 0;
    double Implementation = 0;
    double AddHWSW = 0;
    double Training = 0;
    double Total = 0;
    double CumTotal = 0;

    bool operator==(const ProductCostsResults &) const = default;
};

struct StaffHeadCost {
    double HeadCount = 0;
    double Cost = 0;

    bool operator==(const StaffHeadCost &) const = default;
};

// IS staff with Kellwander and what that saves.
struct ISStaffSavingsResults {
    StaffHeadCost LANMgr;
    StaffHeadCost SupportMgr;
    StaffHeadCost SupportStaff;
    StaffHeadCost Total;
    double EquipmentExp = 0;
    double TrainingExp = 0;
    double SupportExp = 0;
    double ISMgrTravel = 0;
    double ISSupportStaffTravel = 0;
    double TotalTravel = 0;
    double TotalExpenses = 0;
    double TotalCost = 0;
    double SalarySavings = 0;
    double TravelSavings = 0;
    double OtherExpenseSavings = 0;
    double TotalSavings = 0;
    double CumSavings = 0;

    bool operator==(const ISStaffSavingsResults &) const = default;
};

// One task with Kellwander; the subtotal and total carry only hours.
struct ChangedTaskFigures {
    double TaskTime = 0;
    double Frequency = 0;
    double HoursPerYear = 0;

    bool operator==(const ChangedTaskFigures &) const = default;
};

struct MgmtSavingsResults {
    TaskArray<ChangedTaskFigures> Task;
    ChangedTaskFigures TasksSubtotal;
    ChangedTaskFigures Desktop;
    ChangedTaskFigures Proactive;
    ChangedTaskFigures Total;
    CostFigure TasksCost; // with Kellwander
    CostFigure DesktopCost;
    CostFigure ProactiveCost;
    CostFigure TotalCost;
    double TasksSavings = 0;
    double DesktopSavings = 0;
    double ProactiveSavings = 0;
    double TotalSavings = 0;
    double CumSavings = 0;

    bool operator==(const MgmtSavingsResults &) const = default;
};

struct SupportFigures {
    double CallsPerYear = 0;
    double HoursPerYear = 0;
    double StaffCost = 0;
    double UserLoss = 0;

    bool operator==(const SupportFigures &) const = default;
};

struct SupportSavingsResults {
    SupportFigures Current;
    SupportFigures WithProduct;
    double StaffSavings = 0;
    double CumStaffSavings = 0;
    double UserSavings = 0;
    double CumUserSavings = 0;
    double TotalSavings = 0;
    double CumSavings = 0;

    bool operator==(const SupportSavingsResults &) const = default;
};

struct DowntimeFigures {
    double HoursPerYear = 0;
    double UserLoss = 0;

    bool operator==(const DowntimeFigures &) const = default;
};

struct DowntimeSavingsResults {
    DowntimeFigures Current;
    DowntimeFigures WithProduct;
    double Savings = 0;
    double CumSavings = 0;

    bool operator==(const DowntimeSavingsResults &) const = default;
};

// The costs of one situation (without or with Kellwander) in one column.
struct CostBreakdown {
    double MgmtEfficiency = 0;
    double CumMgmtEfficiency = 0;
    double MgmtProductivity = 0;
    double CumMgmtProductivity = 0;
    double UserProductivity = 0;
    double CumUserProductivity = 0;
    double NetMgmtSystem = 0;
    double CumNetMgmtSystem = 0;
    double Total = 0;
    double CumTotal = 0;

    bool operator==(const CostBreakdown &) const = default;
};

struct SummaryResults {
    CostBreakdown Before; // without Kellwander
    CostBreakdown After;  // with Kellwander
    double MgmtEfficiencySavings = 0;
    double CumMgmtEfficiencySavings = 0;
    double MgmtProductivitySavings = 0;
    double CumMgmtProductivitySavings = 0;
    double UserProductivitySavings = 0;
    double CumUserProductivitySavings = 0;
    double CostAvoidance = 0;
    double CumCostAvoidance = 0;
    double TotalSavings = 0;
    double CumTotalSavings = 0;
    // Meaningful in column 1 only; they describe the whole analysis period.
    double NPV = 0;
    double IRR = 0;           // percent
    int16_t PaybackMonth = 0; // -1 when the investment never pays back

    bool operator==(const SummaryResults &) const = default;
};

// The eleven result tables.
struct RoiResults {
    YearArray<ISStaffResults> isStaffResults;
    YearArray<MgmtTimeResults> mgmtTimeResults;
    YearArray<MgmtCostsResults> mgmtCostsResults;
    YearArray<SupportResults> supportResults;
    YearArray<DowntimeResults> downtimeResults;
    YearArray<ProductCostsResults> productCostsResults;
    YearArray<ISStaffSavingsResults> isStaffSavingsResults;
    YearArray<MgmtSavingsResults> mgmtSavingsResults;
    YearArray<SupportSavingsResults> supportSavingsResults;
    YearArray<DowntimeSavingsResults> downtimeSavingsResults;
    YearArray<SummaryResults> summaryResults;

    bool operator==(const RoiResults &) const = default;
};
