/*
 * Draws the results of the earlier models together into a before and after comparison per year,
 * then rates the whole investment. Each column is split into the same four cost groups on both
 * sides, and their differences become the savings. Running sums reach back to the previous column,
 * so the columns are filled in ascending order. Once they are complete, the yearly benefits and
 * product costs are copied into plain arrays for the financial functions.
 */
#include "model/summarymodel.h"

#include "model/financial.h"
#include "model/modelformulas.h"

#include "common/trace.h"

#include <array>

using formula::fin;

namespace {

// The value itself in column 1, previous + value after.
double cumulative(const SummaryResults *previous, double SummaryResults::*field, double value)
{
    // The member pointer lets one function serve each cumulative savings field; a null previous
    // marks column 1.
    return previous ? fin(previous->*field + value) : value;
}

// Expects the year's own figures in c to be set already and the previous column to be accumulated;
// null starts the sums with this column.
void accumulate(const CostBreakdown *previous, CostBreakdown &c)
{
    c.CumMgmtEfficiency = previous ? fin(previous->CumMgmtEfficiency + c.MgmtEfficiency) : c.MgmtEfficiency;
    c.CumMgmtProductivity =
        previous ? fin(previous->CumMgmtProductivity + c.MgmtProductivity) : c.MgmtProductivity;
    c.CumUserProductivity =
        previous ? fin(previous->CumUserProductivity + c.UserProductivity) : c.UserProductivity;
    c.CumNetMgmtSystem = previous ? fin(previous->CumNetMgmtSystem + c.NetMgmtSystem) : c.NetMgmtSystem;
    c.CumTotal = previous ? fin(previous->CumTotal + c.Total) : c.Total;
}

} // namespace

// Must run after the cost, product and savings models, since it only combines their tables and
// recalculates none of them.
bool RunSummaryModel(const RoiData &data, YearArray<SummaryResults> &results)
{
    Routine r(TraceLevel::Model, "MODEL", "RunSummaryModel");
    return r.run(
        [&] {
            results.clear();
            const RoiResults &t = data.results;
            // A period below 1 makes this model fail, and RoiModel then starts its rollback; the
            // loops of the savings models would merely do nothing.
            const int period = formula::period(data);
            // The work arrays need at least the column "Today".
            if (period < 1)
                throw RuntimeError(RuntimeError::SubscriptOutOfRange);

            // Work arrays, one element per column used.
            std::array<double, MAX_YEARS> benefit{};
            std::array<double, MAX_YEARS> cost{};
            std::array<double, MAX_YEARS> net{};

            for (int i = 1; i <= period; ++i) {
                SummaryResults &s = results[i];
                const SummaryResults *prev = i > 1 ? &results[i - 1] : nullptr;

                s.Before.MgmtEfficiency = fin(t.isStaffResults[i].TotalCost + t.supportResults[i].StaffCost);
                s.Before.MgmtProductivity = t.mgmtCostsResults[i].Total.Cost;
                s.Before.UserProductivity = fin(t.supportResults[i].UserLoss + t.downtimeResults[i].UserLoss);
                s.Before.NetMgmtSystem = t.isStaffResults[i].CurMgmtSystemExp;
                s.Before.Total = fin(s.Before.MgmtEfficiency + s.Before.MgmtProductivity +
                                     s.Before.UserProductivity + s.Before.NetMgmtSystem);

                const SupportSavingsResults &support = t.supportSavingsResults[i];
                // Mirrors the Before side group by group, with the changed figures in place of the
                // current ones; a cost moved to another group on one side only would distort the
                // savings.
                s.After.MgmtEfficiency =
                    fin(t.isStaffSavingsResults[i].TotalCost + support.WithProduct.StaffCost);
                s.After.MgmtProductivity = t.mgmtSavingsResults[i].TotalCost.Cost;
                s.After.UserProductivity =
                    fin(support.WithProduct.UserLoss + t.downtimeSavingsResults[i].WithProduct.UserLoss);
                // Kellwander's own costs take the place of the current management system.
                s.After.NetMgmtSystem = t.productCostsResults[i].Total;
                s.After.Total = fin(s.After.MgmtEfficiency + s.After.MgmtProductivity +
                                    s.After.UserProductivity + s.After.NetMgmtSystem);

                // Both sides must have their yearly totals by now, because these are added to the
                // running sums here.
                accumulate(prev ? &prev->Before : nullptr, s.Before);
                accumulate(prev ? &prev->After : nullptr, s.After);

                s.MgmtEfficiencySavings = fin(s.Before.MgmtEfficiency - s.After.MgmtEfficiency);
                s.MgmtProductivitySavings = fin(s.Before.MgmtProductivity - s.After.MgmtProductivity);
                s.UserProductivitySavings = fin(s.Before.UserProductivity - s.After.UserProductivity);
                // The current system's expense, which Kellwander makes unnecessary.
                s.CostAvoidance = s.Before.NetMgmtSystem;
                // Kellwander's own cost is not deducted here. With 100 avoided and 300 saved
                // elsewhere, the total is 400 even if the product costs 150.
                s.TotalSavings = fin(s.CostAvoidance + s.MgmtEfficiencySavings + s.MgmtProductivitySavings +
                                     s.UserProductivitySavings);

                s.CumMgmtEfficiencySavings =
                    cumulative(prev, &SummaryResults::CumMgmtEfficiencySavings, s.MgmtEfficiencySavings);
                s.CumMgmtProductivitySavings =
                    cumulative(prev, &SummaryResults::CumMgmtProductivitySavings, s.MgmtProductivitySavings);
                s.CumUserProductivitySavings =
                    cumulative(prev, &SummaryResults::CumUserProductivitySavings, s.UserProductivitySavings);
                s.CumCostAvoidance = cumulative(prev, &SummaryResults::CumCostAvoidance, s.CostAvoidance);
                s.CumTotalSavings = cumulative(prev, &SummaryResults::CumTotalSavings, s.TotalSavings);
            }

            for (int i = 1; i <= period; ++i) {
                // Year columns count from 1 and the arrays from 0, so "Today" is element 0. The
                // arrays hold MAX_YEARS elements, which the period must not exceed.
                const std::size_t k = static_cast<std::size_t>(i - 1);
                benefit[k] = results[i].TotalSavings;
                cost[k] = results[i].After.NetMgmtSystem;
                // The product cost comes off here: 400 of benefit less 150 of cost leaves 250,
                // which apart from rounding residue is also Before.Total less After.Total.
                net[k] = fin(benefit[k] - cost[k]);
            }
            // The spans end at the period, so unused zero elements are not taken for years without
            // cost or benefit.
            const auto used = static_cast<std::size_t>(period);
            // The three ratings describe the whole period and are stored in column 1 only; the
            // other columns keep their cleared values.
            SummaryResults &whole = results[1];
            whole.NPV =
                CalcNPV(std::span<const double>(net.data(), used), data.parms.summaryParms.CostOfFunds);
            whole.IRR = CalcIRR(std::span<const double>(net.data(), used));
            // Payback takes costs and benefits as separate series, costs first, whereas NPV and
            // IRR work on the net series.
            whole.PaybackMonth = CalcBreakEvenMonth(std::span<const double>(cost.data(), used),
                                                    std::span<const double>(benefit.data(), used));
            return true;
        },
        false);
}
