#pragma once

// The parameter records of an analysis: the customer's network today, the
// changes expected with Kellwander, the licence catalogue and the chosen parts,
// and the customer information. Plain data; the model, the file code and the
// parameter pages share them through RoiData.
//
// Units: money, counts, hours and minutes are doubles in the current currency;
// a percentage parameter is a whole percent (20 = 20 %, applied as x (1 + p/100)).
// Yearly arrays are indexed 1..6 (1 = "Today"), task arrays 1..8.

#include "model/yeararray.h"

#include <QString>

#include <cstdint>
#include <vector>

using Percent = int16_t;

// The management tasks in their fixed order: 1..8 numbered, then these two.
inline constexpr int TASK_DESKTOP = 9;
inline constexpr int TASK_PROACTIVE = 10;
inline constexpr int NUM_ALL_TASKS = 10;
// The display name of task k (1..10) is the text of this id.
constexpr int taskNameId(int task)
{
    return 5000 + 2 * (task - 1);
}

// Starting values of a new analysis. After the introduction page is accepted,
// SupportCallsPerWeekPerUser holds the total calls per week and the three
// "per" fields hold head counts; the seeding relies on that.
struct IntroProfile {
    double NumServers = 0;
    Percent ServerGrowthPcnt = 0;
    double NumClients = 0;
    Percent ClientGrowthPcnt = 0;
    double SupportCallsPerWeekPerUser = 0;
    double AvgCallLength = 0;                  // minutes
    double ServerDowntimePerWeekPerServer = 0; // minutes
    double UsersPerLANMgr = 0;
    double SalaryLANMgr = 0;
    Percent LANMgrGrowthPcnt = 0;
    double SupportStaffPerSupportMgr = 0;
    double SalarySupportMgr = 0;
    Percent SupportMgrGrowthPcnt = 0;
    double UsersPerSupportStaff = 0;
    double SalarySupportStaff = 0;
    Percent SupportStaffGrowthPcnt = 0;

    bool operator==(const IntroProfile &) const = default;
};

// One staff group.
struct StaffCategoryParms {
    double Salary = 0; // burdened yearly salary in "Today"
    Percent SalaryGrowthPcnt = 0;
    YearArray<double> HeadCountYr; // one decimal

    bool operator==(const StaffCategoryParms &) const = default;
};

// One kind of staff expense, per person.
struct ExpenseParms {
    double Expense = 0; // yearly amount in "Today"
    Percent ExpenseGrowthPcnt = 0;

    bool operator==(const ExpenseParms &) const = default;
};

struct ISStaffParms {
    YearArray<double> NumServersYr;
    YearArray<double> NumClientsYr;
    StaffCategoryParms LANMgr;
    StaffCategoryParms SupportMgr;
    StaffCategoryParms SupportStaff;
    ExpenseParms EquipmentExpense;
    ExpenseParms TrainingExpense;
    ExpenseParms SupportExpense;
    ExpenseParms ISMgrTravelExpense;          // per LAN manager and support manager
    ExpenseParms ISSupportStaffTravelExpense; // per support staff member
    YearArray<double> CurMgmtSystemExpenseYr;

    bool operator==(const ISStaffParms &) const = default;
};

// One task today.
struct MgmtTaskParms {
    double TaskTime = 0;  // minutes per occurrence
    double Frequency = 0; // occurrences per month

    bool operator==(const MgmtTaskParms &) const = default;
};

// One task's percentages.
struct TaskPcntParms {
    Percent TaskTimePcnt = 0;
    Percent FrequencyPcnt = 0;

    bool operator==(const TaskPcntParms &) const = default;
};

// The ten tasks of a task table: Task(1..8), Desktop, Proactive. entry(k)
// reaches them by task number 1..10 for code that walks all ten.
template <class Entry> struct TaskTable {
    TaskArray<Entry> Task;
    Entry Desktop;
    Entry Proactive;

    Entry &entry(int task)
    {
        return task == TASK_DESKTOP ? Desktop : task == TASK_PROACTIVE ? Proactive : Task[task];
    }
    const Entry &entry(int task) const
    {
        return task == TASK_DESKTOP ? Desktop : task == TASK_PROACTIVE ? Proactive : Task[task];
    }

    bool operator==(const TaskTable &) const = default;
};

// Time and monthly frequency of each task today.
using MgmtTaskTable = TaskTable<MgmtTaskParms>;
// Annual change of each task's time and frequency, column to column.
using MgmtTaskGrowthTable = TaskTable<TaskPcntParms>;
// Change Kellwander brings to each task's time and frequency, every column.
using MgmtTaskChangeTable = TaskTable<TaskPcntParms>;

struct SupportParms {
    double NumSupportCalls = 0; // per week, all users, "Today"
    Percent SupportCallGrowthPcnt = 0;
    double AvgCallLength = 0; // minutes, "Today"
    Percent AvgCallLengthGrowthPcnt = 0;
    double Salary = 0; // end user, yearly, "Today"
    Percent SalaryGrowthPcnt = 0;

    bool operator==(const SupportParms &) const = default;
};

struct DowntimeParms {
    double ServerDowntimePerWeekPerServer = 0; // minutes, "Today"
    Percent DowntimeGrowthPcnt = 0;
    Percent AffectedUsersPcnt = 0;
    Percent AffectedUsersGrowthPcnt = 0;
    Percent UnproductivityLevelPcnt = 0;
    Percent UnproductivityLevelGrowthPcnt = 0;

    bool operator==(const DowntimeParms &) const = default;
};

struct ImplementationCostParms {
    YearArray<double> ImplementationHrsYr;
    YearArray<double> ImplementationRateYr; // hourly, two decimals
    YearArray<double> AddHWSWCostsYr;
    YearArray<double> TrainingCostsYr;

    bool operator==(const ImplementationCostParms &) const = default;
};

// One entry of the licence catalogue.
struct LicenseCategory {
    bool IsLicense = false; // the seeding may choose it
    QString Category;
    double MaxUsers = 0; // users one licence covers
    double UnitCost = 0;

    bool operator==(const LicenseCategory &) const = default;
};

inline constexpr int MAX_LICENSE_CATEGORIES = 8;
using LicenseCatalogue = IndexedArray<LicenseCategory, 1, MAX_LICENSE_CATEGORIES>;

// One licence purchase of the analysis.
struct LicensePart {
    int16_t YrIndex = 0; // year column 1..6 it is bought in; at least 1 in a valid part
    QString Category;
    double Quantity = 0;
    double UnitCost = 0;

    bool operator==(const LicensePart &) const = default;
};

// The parts page admits at most this many parts per year column.
inline constexpr int MAX_PARTS_PER_YEAR = 50;

// The chosen licence parts, indexed from 1; an empty list has highest index 0.
// Walk it as for (int k = 1; k <= parts.highestIndex(); ++k).
class LicensePartList
{
public:
    int highestIndex() const { return static_cast<int>(m_parts.size()); }
    bool isEmpty() const { return m_parts.empty(); }

    LicensePart &operator[](int index) { return m_parts[offset(index)]; }
    const LicensePart &operator[](int index) const { return m_parts[offset(index)]; }

    void append(const LicensePart &part) { m_parts.push_back(part); }
    void removeAt(int index) { m_parts.erase(m_parts.begin() + static_cast<std::ptrdiff_t>(offset(index))); }
    void clear() { m_parts.clear(); }

    auto begin() { return m_parts.begin(); }
    auto end() { return m_parts.end(); }
    auto begin() const { return m_parts.begin(); }
    auto end() const { return m_parts.end(); }

    bool operator==(const LicensePartList &) const = default;

private:
    std::size_t offset(int index) const
    {
        if (index < 1 || index > highestIndex())
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return static_cast<std::size_t>(index - 1);
    }

    std::vector<LicensePart> m_parts;
};

// Staff-ratio changes with Kellwander, percent.
struct ISStaffSavingsParms {
    Percent ChangeInServersPerLANMgr = 0;
    Percent ChangeInDesktopsPerSupportPerson = 0;

    bool operator==(const ISStaffSavingsParms &) const = default;
};

// Support-call changes with Kellwander, percent.
struct SupportSavingsParms {
    Percent SupportCallChangePcnt = 0;
    Percent AvgCallLengthChangePcnt = 0;

    bool operator==(const SupportSavingsParms &) const = default;
};

// Downtime change with Kellwander, percent (a reduction is negative).
struct DowntimeSavingsParms {
    Percent ReductionInDowntimePcnt = 0;

    bool operator==(const DowntimeSavingsParms &) const = default;
};

struct SummaryParms {
    double CostOfFunds = 0; // yearly percent, one decimal; the discount rate of the NPV

    bool operator==(const SummaryParms &) const = default;
};

// The customer and who prepared the analysis.
struct CustomerInfo {
    QString Name; // contact person
    QString Company;
    IndexedArray<QString, 0, 2> Adr;
    QString Phone;
    QString Fax;
    QString Industry;
    IndexedArray<QString, 0, 3> Preparer; // line 0 defaults to "Quorle, Inc" when a file lacks it

    bool operator==(const CustomerInfo &) const = default;
};

// The eleven records the calculations read and the rollback restores.
// The introduction profile, the catalogue, the parts, the customer and the
// analysis period are deliberately not among them.
struct ModelParms {
    ISStaffParms isStaffParms;
    MgmtTaskTable mgmtTasks;
    MgmtTaskGrowthTable mgmtTaskGrowth;
    SupportParms supportParms;
    DowntimeParms downtimeParms;
    ImplementationCostParms implementationCosts;
    ISStaffSavingsParms isStaffSavingsParms;
    MgmtTaskChangeTable mgmtTaskChange;
    SupportSavingsParms supportSavingsParms;
    DowntimeSavingsParms downtimeSavingsParms;
    SummaryParms summaryParms;

    bool operator==(const ModelParms &) const = default;
};
