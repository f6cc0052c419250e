/*
 * Applies Kellwander's change percentages to the current figures for staff, administration tasks,
 * support calls and downtime, and books the difference as savings. Each run walks the year columns
 * upwards, because the cumulative sums build on the column before. Column 1 is "Today": changed
 * quantities are worked out there without being priced. The four runs do not read each other's
 * results, but the task model also needs the staff table for its hourly rate.
 */
#include "model/savingsmodels.h"

#include "model/modelformulas.h"
#include "model/staffexpenses.h"

#include "common/trace.h"

using namespace formula;

namespace {

constexpr const char *Module = "MODEL";

// A ratio never falls to nothing through a reduction: at most ten people per
// server or client.
constexpr double RatioFloor = 0.1;

// The head count a staff group needs once Kellwander changes how many servers
// (or clients) one person looks after.
double changedHeadCount(double units, double headCount, Percent change)
{
    // The present ratio is units per person: 40 servers and 4 managers give 10. A group without
    // staff gets 0, which avoids a division by zero.
    const double ratio = headCount > 0 ? fin(units / headCount) : 0.0;
    double newRatio = fin(changed(ratio, change));
    // Only a group that had a ratio is held at the floor. If the change cuts the ratio of 40
    // servers to nothing, they need 40 / 0.1 = 400 people.
    if (ratio > 0 && newRatio <= RatioFloor)
        newRatio = RatioFloor;
    else if (newRatio < 0)
        newRatio = 0;
    // A ratio raised from 10 to 12.5 brings 40 servers down to 40 / 12.5 = 3.2 people; head counts
    // may be fractions, to one decimal.
    if (newRatio > 0)
        return units > 0 ? rounded(units / newRatio, 1) : headCount;
    return 0;
}

// Round(previous + value, 0) from column 2 on, the value itself in column 1.
double cumulativeRounded(double previous, double value, int i)
{
    // In column 1 the previous value is ignored, so callers pass 0 there.
    return i == 1 ? value : rounded(previous + value, 0);
}

} // namespace

// Works in two passes: the first sets head counts and salary costs, the second adds the expenses
// that depend on those head counts and compares the result with the current staff table.
bool RunISStaffSavingsModel(const RoiData &data, YearArray<ISStaffSavingsResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunISStaffSavingsModel");
    return r.run(
        [&] {
            // RoiModel passes a table that lies inside the same RoiData as data, so only this
            // model's own output may be cleared here; the current tables are still to be read.
            results.clear();
            const ISStaffSavingsParms &change = data.parms.isStaffSavingsParms;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i) {
                const ISStaffResults &c = data.results.isStaffResults[i];
                ISStaffSavingsResults &s = results[i];
                const bool today = i == 1;

                // The change is applied to this column's own current head count, not to last
                // year's changed one, so the percentage does not compound over the years.
                s.LANMgr.HeadCount =
                    changedHeadCount(c.NumServers, c.LANMgr.HeadCount, change.ChangeInServersPerLANMgr);
                s.LANMgr.Cost = today ? 0.0 : rounded(c.LANMgr.Salary * s.LANMgr.HeadCount, 0);

                s.SupportStaff.HeadCount = changedHeadCount(c.NumClients, c.SupportStaff.HeadCount,
                                                            change.ChangeInDesktopsPerSupportPerson);
                s.SupportStaff.Cost =
                    today ? 0.0 : rounded(c.SupportStaff.Salary * s.SupportStaff.HeadCount, 0);

                // Support managers keep their proportion to the support staff.
                const double mgrShare = c.SupportStaff.HeadCount > 0
                                            ? fin(c.SupportMgr.HeadCount / c.SupportStaff.HeadCount)
                                            : 0.0;
                // With 2 managers for 10 staff the share is 0.2, so 8 remaining staff need 1.6
                // managers. The changed support staff must be known first.
                s.SupportMgr.HeadCount = rounded(mgrShare * s.SupportStaff.HeadCount, 1);
                s.SupportMgr.Cost = today ? 0.0 : rounded(c.SupportMgr.Salary * s.SupportMgr.HeadCount, 0);

                // Equipment, training and support expenses are charged on this total, so it must
                // be set before fillStaffExpenses runs.
                s.Total.HeadCount =
                    rounded(s.LANMgr.HeadCount + s.SupportMgr.HeadCount + s.SupportStaff.HeadCount, 1);
                s.Total.Cost = rounded(s.LANMgr.Cost + s.SupportMgr.Cost + s.SupportStaff.Cost, 0);
            }

            const ISStaffParms &p = data.parms.isStaffParms;
            // Built from the current staff's expense parameters, so a changed expense comes from a
            // changed head count and not from a different rate.
            const StaffExpenseRates rates(p, period);
            for (int i = 1; i <= period; ++i) {
                const ISStaffResults &c = data.results.isStaffResults[i];
                ISStaffSavingsResults &s = results[i];
                fillStaffExpenses(rates, i, s);
                s.TotalCost = rounded(s.Total.Cost + s.TotalExpenses, 0);

                s.SalarySavings = rounded(c.Total.Cost - s.Total.Cost, 0);
                s.TravelSavings = rounded(c.TotalTravel - s.TotalTravel, 0);
                // Found by subtraction: on the changed side, taking salaries and travel from the
                // total leaves equipment, training and support.
                s.OtherExpenseSavings = rounded((c.TotalCost - c.Total.Cost - c.TotalTravel) -
                                                    (s.TotalCost - s.Total.Cost - s.TotalTravel),
                                                0);
                s.TotalSavings = rounded(s.SalarySavings + s.TravelSavings + s.OtherExpenseSavings, 0);
                // The sum starts at 0 whatever column 1 saved, unlike the support and downtime
                // models, which start from column 1's own value.
                s.CumSavings = i == 1 ? 0.0 : rounded(results[i - 1].CumSavings + s.TotalSavings, 0);
            }
            return true;
        },
        false);
}

namespace {

// One task with Kellwander's change applied to the column's own values.
void fillChangedTask(const TaskHourFigures &current, const TaskPcntParms &change, ChangedTaskFigures &task)
{
    // Clamping keeps a cut of more than the whole from giving negative work. The hours below use
    // these rounded values, so they agree with the figures stored beside them.
    task.TaskTime = clampAtZero(rounded(changed(current.TaskTime, change.TaskTimePcnt), 1));
    task.Frequency = clampAtZero(rounded(changed(current.Frequency, change.FrequencyPcnt), 0));
    // The factor 12 / 60 turns minutes per occurrence and occurrences per month into hours per
    // year: 30 minutes 20 times a month make 120 hours.
    task.HoursPerYear = rounded(task.TaskTime * task.Frequency * 12 / 60, 1);
}

} // namespace

// Turns changed task times into yearly hours, prices them and subtracts the cost from the current
// one. The time, cost and staff tables must all be filled for the same period.
bool RunMgmtSavingsModel(const RoiData &data, YearArray<MgmtSavingsResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunMgmtSavingsModel");
    return r.run(
        [&] {
            results.clear();
            const MgmtTaskChangeTable &change = data.parms.mgmtTaskChange;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i) {
                const MgmtTimeResults &t = data.results.mgmtTimeResults[i];
                MgmtSavingsResults &s = results[i];

                for (int k = 1; k <= NUM_MGMT_TASKS; ++k)
                    fillChangedTask(t.Task[k], change.Task[k], s.Task[k]);
                fillChangedTask(t.Desktop, change.Desktop, s.Desktop);
                fillChangedTask(t.Proactive, change.Proactive, s.Proactive);

                double subtotal = 0;
                // The terms already have one decimal; rounding after each addition only keeps
                // binary residue from building up.
                for (int k = 1; k <= NUM_MGMT_TASKS; ++k)
                    subtotal = rounded(subtotal + s.Task[k].HoursPerYear, 1);
                s.TasksSubtotal.HoursPerYear = subtotal;
                s.Total.HoursPerYear =
                    rounded(subtotal + s.Desktop.HoursPerYear + s.Proactive.HoursPerYear, 1);

                // Column 1 keeps its cleared CumSavings, which is where the sum read by column 2
                // starts.
                if (i == 1)
                    continue; // no costs and no savings in "Today"

                // Desktop and proactive hours are priced at the LAN manager's rate too, taken from
                // this column's salary.
                const double rate = hourly(data.results.isStaffResults[i].LANMgr.Salary);
                s.TasksCost.Cost = rounded(rate * s.TasksSubtotal.HoursPerYear, 0);
                s.DesktopCost.Cost = rounded(rate * s.Desktop.HoursPerYear, 0);
                s.ProactiveCost.Cost = rounded(rate * s.Proactive.HoursPerYear, 0);
                s.TotalCost.Cost = rounded(s.TasksCost.Cost + s.DesktopCost.Cost + s.ProactiveCost.Cost, 0);

                const MgmtCostsResults &m = data.results.mgmtCostsResults[i];
                // A change that adds hours gives a negative saving, which goes into the totals as
                // it is.
                s.TasksSavings = rounded(m.Tasks.Cost - s.TasksCost.Cost, 0);
                s.DesktopSavings = rounded(m.Desktop.Cost - s.DesktopCost.Cost, 0);
                s.ProactiveSavings = rounded(m.Proactive.Cost - s.ProactiveCost.Cost, 0);
                s.TotalSavings = rounded(s.TasksSavings + s.DesktopSavings + s.ProactiveSavings, 0);
                s.CumSavings = rounded(results[i - 1].CumSavings + s.TotalSavings, 0);
            }
            return true;
        },
        false);
}

bool RunSupportSavingsModel(const RoiData &data, YearArray<SupportSavingsResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunSupportSavingsModel");
    return r.run(
        [&] {
            results.clear();
            const SupportSavingsParms &change = data.parms.supportSavingsParms;
            // One nonzero percentage is enough to have both calls and length recalculated.
            const bool anyChange = change.SupportCallChangePcnt != 0 || change.AvgCallLengthChangePcnt != 0;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i) {
                const SupportResults &sp = data.results.supportResults[i];
                SupportSavingsResults &s = results[i];

                s.Current.CallsPerYear = rounded(sp.CallsPerWeek * 52, 0);
                s.Current.HoursPerYear = sp.HoursPerYear;
                s.Current.StaffCost = sp.StaffCost;
                s.Current.UserLoss = sp.UserLoss;

                // The changed hours are built from rounded weekly calls: 100 calls of 12.5 minutes
                // are 20.8 hours a week and 1082 a year.
                if (anyChange) {
                    const double calls =
                        clampAtZero(rounded(changed(sp.CallsPerWeek, change.SupportCallChangePcnt), 0));
                    const double length =
                        clampAtZero(rounded(changed(sp.AvgCallLength, change.AvgCallLengthChangePcnt), 1));
                    s.WithProduct.CallsPerYear = rounded(calls * 52, 0);
                    const double weeklyHours = rounded(calls * length / 60, 1);
                    s.WithProduct.HoursPerYear = rounded(weeklyHours * 52, 0);
                    // In "Today" the changed cost and loss stay at their cleared values, while the
                    // hours are still shown.
                    if (i > 1) {
                        s.WithProduct.StaffCost = rounded(sp.StaffHourlyRate * s.WithProduct.HoursPerYear, 0);
                        s.WithProduct.UserLoss = rounded(sp.UserHourlyRate * s.WithProduct.HoursPerYear, 0);
                    }
                } else {
                    // Copying makes the savings exactly zero. Recalculating could invent some
                    // through rounding: 12.4 weekly calls are 645 a year above, but 12 x 52 = 624
                    // in the other branch.
                    s.WithProduct = s.Current;
                }

                s.StaffSavings = rounded(s.Current.StaffCost - s.WithProduct.StaffCost, 0);
                s.UserSavings = rounded(s.Current.UserLoss - s.WithProduct.UserLoss, 0);
                s.TotalSavings = rounded(s.StaffSavings + s.UserSavings, 0);

                // Column 1 has no predecessor; results[0] must not be read.
                const SupportSavingsResults *prev = i > 1 ? &results[i - 1] : nullptr;
                s.CumStaffSavings = cumulativeRounded(prev ? prev->CumStaffSavings : 0, s.StaffSavings, i);
                s.CumUserSavings = cumulativeRounded(prev ? prev->CumUserSavings : 0, s.UserSavings, i);
                s.CumSavings = cumulativeRounded(prev ? prev->CumSavings : 0, s.TotalSavings, i);
            }
            return true;
        },
        false);
}

bool RunDowntimeSavingsModel(const RoiData &data, YearArray<DowntimeSavingsResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunDowntimeSavingsModel");
    return r.run(
        [&] {
            results.clear();
            const Percent reduction = data.parms.downtimeSavingsParms.ReductionInDowntimePcnt;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i) {
                const DowntimeResults &d = data.results.downtimeResults[i];
                DowntimeSavingsResults &s = results[i];

                s.Current.HoursPerYear = rounded(d.DowntimeHrsPerWeek * 52, 1);
                s.Current.UserLoss = d.UserLoss;

                // Without a change the current figures are copied, so rounding cannot produce a
                // saving.
                if (reduction != 0) {
                    s.WithProduct.HoursPerYear = rounded(changed(s.Current.HoursPerYear, reduction), 1);
                    // Hours down become user hours through the number of idle users: 25 users and
                    // 10.4 hours lose 260 user hours, which are then priced.
                    const double lostUserHours = rounded(d.UnproductiveUsers * s.WithProduct.HoursPerYear, 0);
                    s.WithProduct.UserLoss = i == 1 ? 0.0 : rounded(d.UserHourlyRate * lostUserHours, 0);
                } else {
                    s.WithProduct = s.Current;
                }

                s.Savings = rounded(s.Current.UserLoss - s.WithProduct.UserLoss, 0);
                s.CumSavings = cumulativeRounded(i > 1 ? results[i - 1].CumSavings : 0, s.Savings, i);
            }
            return true;
        },
        false);
}
