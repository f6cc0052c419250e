/*
 * Computes, column by column, what staff, management tasks, support calls, downtime and the
 * product itself cost. Each model empties its table and fills the columns in rising order, because
 * grown and cumulative figures build on the column before. Column 1 holds today's situation: its
 * salary costs and user losses are zero, while the system expense and the product's costs do count
 * there. Later models read finished tables from data.results: management costs need staff and
 * time, support needs staff, downtime needs staff and support. Many intermediate figures are
 * rounded, and later steps build on the rounded values.
 */
#include "model/costmodels.h"

#include "model/modelformulas.h"
#include "model/staffexpenses.h"

#include "common/trace.h"

using namespace formula;

namespace {

constexpr const char *Module = "MODEL";

// One staff group's head count, salary and cost in column i.
void fillStaffGroup(const StaffCategoryParms &group, int i, const StaffCostFigures *previous,
                    StaffCostFigures &figures)
{
    figures.HeadCount = group.HeadCountYr[i];
    // previous is null in column 1 and must point to the finished column before in every later
    // one. Growth starts from that column's salary, so the parameter itself is used only once.
    figures.Salary = i == 1 ? group.Salary : grown(previous->Salary, group.SalaryGrowthPcnt, 0);
    // Today's staff shows a salary and a head count but adds no salary cost to the totals. From
    // column 2 on, a salary of 50000 and a head count of 2.5 cost 125000.
    figures.Cost = i == 1 ? 0.0 : rounded(figures.Salary * figures.HeadCount, 0);
}

} // namespace

bool RunISStaffModel(const RoiData &data, YearArray<ISStaffResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunISStaffModel");
    return r.run(
        [&] {
            results.clear();
            const ISStaffParms &p = data.parms.isStaffParms;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i) {
                results[i].NumServers = p.NumServersYr[i];
                results[i].NumClients = p.NumClientsYr[i];
            }

            for (int i = 1; i <= period; ++i) {
                ISStaffResults &c = results[i];
                const ISStaffResults *prev = i > 1 ? &results[i - 1] : nullptr;
                fillStaffGroup(p.LANMgr, i, prev ? &prev->LANMgr : nullptr, c.LANMgr);
                fillStaffGroup(p.SupportMgr, i, prev ? &prev->SupportMgr : nullptr, c.SupportMgr);
                fillStaffGroup(p.SupportStaff, i, prev ? &prev->SupportStaff : nullptr, c.SupportStaff);

                // Without managers the ratio is 0 instead of a division by zero. 45 servers for 2
                // managers give 22.5.
                c.ServersPerLANMgr =
                    c.LANMgr.HeadCount > 0 ? rounded(c.NumServers / c.LANMgr.HeadCount, 1) : 0.0;
                c.ClientsPerSupportStaff =
                    c.SupportStaff.HeadCount > 0 ? rounded(c.NumClients / c.SupportStaff.HeadCount, 1) : 0.0;
                c.Total.HeadCount =
                    rounded(c.LANMgr.HeadCount + c.SupportMgr.HeadCount + c.SupportStaff.HeadCount, 1);
                c.Total.Cost = rounded(c.LANMgr.Cost + c.SupportMgr.Cost + c.SupportStaff.Cost, 0);
                // Worked back from the total cost, so the average is weighted by head count: one
                // person costing 100000 and two costing 100000 together give 200000 / 3 = 66667.
                // Column 1 has no salary costs, so its average is 0 even with staff.
                c.Total.Salary = c.Total.HeadCount > 0 ? rounded(c.Total.Cost / c.Total.HeadCount, 0) : 0.0;
            }

            // The expenses must be filled before the totals below. This function sets
            // TotalExpenses nowhere else, and the table was cleared at the start, so adding up
            // earlier would leave the expenses out of TotalCost.
            const StaffExpenseRates rates(p, period);
            for (int i = 1; i <= period; ++i) {
                ISStaffResults &c = results[i];
                fillStaffExpenses(rates, i, c);
                c.CurMgmtSystemExp = p.CurMgmtSystemExpenseYr[i];
            }

            for (int i = 1; i <= period; ++i) {
                ISStaffResults &c = results[i];
                c.TotalCost = rounded(c.Total.Cost + c.TotalExpenses, 0);
                c.CumTotalCost = i == 1 ? c.TotalCost : fin(results[i - 1].CumTotalCost + c.TotalCost);
            }

            // Unlike the salary costs, the system expense of column 1 counts, so the sum starts
            // with it: expenses of 1000, 1200 and 1300 accumulate to 1000, 2200 and 3500.
            results[1].CumCurMgmtSystemExp = p.CurMgmtSystemExpenseYr[1];
            for (int i = 2; i <= period; ++i)
                results[i].CumCurMgmtSystemExp =
                    fin(results[i - 1].CumCurMgmtSystemExp + p.CurMgmtSystemExpenseYr[i]);
            return true;
        },
        false);
}

namespace {

// One task's time and frequency in column i: today's values in column 1, grown
// from the column before after that, never below zero.
void fillTaskTime(const MgmtTaskParms &today, const TaskPcntParms &growth, int i,
                  const TaskHourFigures *previous, TaskHourFigures &task)
{
    if (i == 1) {
        task.TaskTime = today.TaskTime;
        task.Frequency = today.Frequency;
    } else {
        // Growth builds on the rounded and clamped figure of the column before, so a clamped value
        // is also the base for the next column.
        task.TaskTime = clampAtZero(grown(previous->TaskTime, growth.TaskTimePcnt, 1));
        task.Frequency = clampAtZero(grown(previous->Frequency, growth.FrequencyPcnt, 0));
    }
    // The time is in minutes and the frequency per month: 30 minutes 4 times a month are 30 * 4 *
    // 12 / 60 = 24 hours a year.
    task.HoursPerYear = rounded(task.TaskTime * task.Frequency * 12 / 60, 1);
}

// A percentage with one decimal: 24 of 160 hours are 15.0. The total must not be zero, which the
// caller checks first.
double shareOf(double hours, double total)
{
    return rounded(hours / total * 100, 1);
}

} // namespace

bool RunMgmtTimeModel(const RoiData &data, YearArray<MgmtTimeResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunMgmtTimeModel");
    return r.run(
        [&] {
            results.clear();
            const MgmtTaskTable &today = data.parms.mgmtTasks;
            const MgmtTaskGrowthTable &growth = data.parms.mgmtTaskGrowth;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i) {
                MgmtTimeResults &c = results[i];
                const MgmtTimeResults *prev = i > 1 ? &results[i - 1] : nullptr;
                for (int k = 1; k <= NUM_MGMT_TASKS; ++k)
                    fillTaskTime(today.Task[k], growth.Task[k], i, prev ? &prev->Task[k] : nullptr,
                                 c.Task[k]);
                fillTaskTime(today.Desktop, growth.Desktop, i, prev ? &prev->Desktop : nullptr, c.Desktop);
                fillTaskTime(today.Proactive, growth.Proactive, i, prev ? &prev->Proactive : nullptr,
                             c.Proactive);

                double subtotal = 0;
                // Rounding after each addition keeps the subtotal at one decimal, so small binary
                // errors of the summands do not build up.
                for (int k = 1; k <= NUM_MGMT_TASKS; ++k)
                    subtotal = rounded(subtotal + c.Task[k].HoursPerYear, 1);
                c.TasksSubtotal.HoursPerYear = subtotal;
                c.Total.HoursPerYear =
                    rounded(subtotal + c.Desktop.HoursPerYear + c.Proactive.HoursPerYear, 1);

                const double total = c.Total.HoursPerYear;
                // With no hours at all the shares keep their cleared values, as there is nothing
                // to divide by.
                if (total > 0) {
                    for (int k = 1; k <= NUM_MGMT_TASKS; ++k)
                        c.Task[k].PctOfTotal = shareOf(c.Task[k].HoursPerYear, total);
                    c.TasksSubtotal.PctOfTotal = shareOf(c.TasksSubtotal.HoursPerYear, total);
                    c.Desktop.PctOfTotal = shareOf(c.Desktop.HoursPerYear, total);
                    c.Proactive.PctOfTotal = shareOf(c.Proactive.HoursPerYear, total);
                }
                // Set outright instead of summed, because rounded shares can miss 100: three equal
                // parts show 33.3 each, together 99.9. It is also 100 when the total hours are
                // zero.
                c.Total.PctOfTotal = 100;
            }
            return true;
        },
        false);
}

bool RunMgmtCostsModel(const RoiData &data, YearArray<MgmtCostsResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunMgmtCostsModel");
    return r.run(
        [&] {
            results.clear();
            const int period = formula::period(data);
            // Column 1 is left as cleared, since today's management time is not charged. The
            // cumulative sum below therefore starts from that cleared cost.
            for (int i = 2; i <= period; ++i) {
                const MgmtTimeResults &t = data.results.mgmtTimeResults[i];
                MgmtCostsResults &c = results[i];
                // All management work, desktop and proactive included, is priced at the LAN
                // manager's rate of the same column. At a rate of 25, 24 hours cost 600.
                const double rate = hourly(data.results.isStaffResults[i].LANMgr.Salary);
                c.Tasks.Cost = rounded(rate * t.TasksSubtotal.HoursPerYear, 0);
                c.Desktop.Cost = rounded(rate * t.Desktop.HoursPerYear, 0);
                c.Proactive.Cost = rounded(rate * t.Proactive.HoursPerYear, 0);
                // Adds the amounts already rounded to whole units, so the total agrees with the
                // three figures above it.
                c.Total.Cost = rounded(c.Tasks.Cost + c.Desktop.Cost + c.Proactive.Cost, 0);
            }
            results[1].CumTotal.Cost = results[1].Total.Cost;
            for (int i = 2; i <= period; ++i)
                results[i].CumTotal.Cost = fin(results[i - 1].CumTotal.Cost + results[i].Total.Cost);
            return true;
        },
        false);
}

bool RunSupportModel(const RoiData &data, YearArray<SupportResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunSupportModel");
    return r.run(
        [&] {
            results.clear();
            const SupportParms &p = data.parms.supportParms;
            const int period = formula::period(data);

            // The salary is filled for column 1 too, although no loss is charged there. The
            // downtime model copies these salaries and the hourly rates made from them, so this
            // model has to run first.
            results[1].UserSalary = p.Salary;
            for (int i = 2; i <= period; ++i)
                results[i].UserSalary = grown(results[i - 1].UserSalary, p.SalaryGrowthPcnt, 0);

            for (int i = 1; i <= period; ++i) {
                SupportResults &c = results[i];
                const SupportResults *prev = i > 1 ? &results[i - 1] : nullptr;
                c.CallsPerWeek = clampAtZero(prev ? grown(prev->CallsPerWeek, p.SupportCallGrowthPcnt, 0)
                                                  : p.NumSupportCalls);
                c.CallsPerYear = fin(c.CallsPerWeek * 52);
                c.AvgCallLength = clampAtZero(prev ? grown(prev->AvgCallLength, p.AvgCallLengthGrowthPcnt, 1)
                                                   : p.AvgCallLength);
                // Calls times minutes, in hours: 120 calls of 15 minutes give 30.0.
                c.HoursPerWeek = rounded(c.CallsPerWeek * c.AvgCallLength / 60, 1);
                // Uses the rounded weekly hours, which can shift the year slightly: 10 calls of 7
                // minutes are 1.2 hours a week and so 62 a year, where the exact time would give
                // 61.
                c.HoursPerYear = rounded(c.HoursPerWeek * 52, 0);
                c.StaffHourlyRate = hourly(data.results.isStaffResults[i].SupportStaff.Salary);
                c.StaffCost = i == 1 ? 0.0 : rounded(c.StaffHourlyRate * c.HoursPerYear, 0);
                c.CumStaffCost = prev ? fin(prev->CumStaffCost + c.StaffCost) : c.StaffCost;
                c.UserHourlyRate = hourly(c.UserSalary);
                // A call takes the user as long as the support staff, so the same hours are
                // charged a second time, at the user's rate.
                c.UserLoss = i == 1 ? 0.0 : rounded(c.UserHourlyRate * c.HoursPerYear, 0);
                c.CumUserLoss = prev ? fin(prev->CumUserLoss + c.UserLoss) : c.UserLoss;
            }
            return true;
        },
        false);
}

bool RunDowntimeModel(const RoiData &data, YearArray<DowntimeResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunDowntimeModel");
    return r.run(
        [&] {
            results.clear();
            const DowntimeParms &p = data.parms.downtimeParms;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i)
                results[i].UserSalary = data.results.supportResults[i].UserSalary;

            for (int i = 1; i <= period; ++i) {
                DowntimeResults &c = results[i];
                const DowntimeResults *prev = i > 1 ? &results[i - 1] : nullptr;
                const ISStaffResults &staff = data.results.isStaffResults[i];

                c.DowntimeMinPerServerWeek =
                    clampAtZero(prev ? grown(prev->DowntimeMinPerServerWeek, p.DowntimeGrowthPcnt, 0)
                                     : p.ServerDowntimePerWeekPerServer);
                // The minutes are per server, so they are multiplied by the number of servers: 30
                // minutes on 10 servers are 5.0 hours a week.
                c.DowntimeHrsPerWeek = rounded(c.DowntimeMinPerServerWeek * staff.NumServers / 60, 1);
                c.NumUsers = staff.NumClients;
                // The clamped percentage is stored and is what the next column grows from. The
                // unproductivity level below works the same way.
                c.AffectedUsersPcnt =
                    clampPercent(prev ? grown(prev->AffectedUsersPcnt, p.AffectedUsersGrowthPcnt, 1)
                                      : double(p.AffectedUsersPcnt));
                c.AffectedUsers = rounded(c.NumUsers * (c.AffectedUsersPcnt / 100), 0);
                c.UnproductivityPcnt =
                    clampPercent(prev ? grown(prev->UnproductivityPcnt, p.UnproductivityLevelGrowthPcnt, 1)
                                      : double(p.UnproductivityLevelPcnt));
                // Rounded to whole people at both steps, so a small group can drop out: 10 percent
                // of 3 affected users is 0.3, which becomes 0 and loses no hours.
                c.UnproductiveUsers = rounded(c.AffectedUsers * (c.UnproductivityPcnt / 100), 0);
                // Each unproductive user loses the downtime of all servers together. 400 users, 25
                // percent affected and half of those unproductive, make 50 users; with 5.0 hours
                // that is 250.0 a week and 13000 a year.
                c.LostHrsPerWeek = rounded(c.UnproductiveUsers * c.DowntimeHrsPerWeek, 1);
                c.LostHrsPerYear = rounded(c.LostHrsPerWeek * 52, 0);
                // Taken from the support table so that both models price a user's hour alike.
                c.UserHourlyRate = data.results.supportResults[i].UserHourlyRate;
                c.UserLoss = i == 1 ? 0.0 : rounded(c.UserHourlyRate * c.LostHrsPerYear, 0);
                c.CumUserLoss = prev ? fin(prev->CumUserLoss + c.UserLoss) : c.UserLoss;
            }
            return true;
        },
        false);
}

bool RunKellwanderCostsModel(const RoiData &data, YearArray<ProductCostsResults> &results)
{
    Routine r(TraceLevel::Model, Module, "RunKellwanderCostsModel");
    return r.run(
        [&] {
            results.clear();
            const ImplementationCostParms &p = data.parms.implementationCosts;
            const LicensePartList &parts = data.licenseParts;
            const int period = formula::period(data);

            for (int i = 1; i <= period; ++i) {
                ProductCostsResults &c = results[i];
                double licensing = 0;
                for (int k = 1; k <= parts.highestIndex(); ++k) {
                    // A part counts once, in the column its YrIndex names; one whose YrIndex lies
                    // outside 1 to the period enters no column. Each part is rounded before it is
                    // added: 3 at 33.25 count as 100.
                    if (parts[k].YrIndex == i)
                        licensing = fin(licensing + rounded(parts[k].Quantity * parts[k].UnitCost, 0));
                }
                c.Licensing = licensing;
                c.Implementation = rounded(p.ImplementationHrsYr[i] * p.ImplementationRateYr[i], 0);
                c.AddHWSW = p.AddHWSWCostsYr[i];
                c.Training = p.TrainingCostsYr[i];
                c.Total = fin(c.Licensing + c.Implementation + c.AddHWSW + c.Training);
                // Column 1 enters the sum with its full cost, unlike the salary costs and user
                // losses of the other models.
                c.CumTotal = i == 1 ? c.Total : rounded(results[i - 1].CumTotal + c.Total, 0);
            }
            return true;
        },
        false);
}
