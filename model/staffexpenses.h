#pragma once

// The IS staff's yearly expenses, shared by the cost model (staff as they are)
// and the savings model (staff after the change): the same per-person amounts
// applied to each model's own head counts.

#include "model/modelformulas.h"
#include "model/yeararray.h"

namespace formula {

// The per-person amount of each expense kind in every column, each year grown
// from the rounded amount before it.
struct StaffExpenseRates {
    YearArray<double> mgrTravel, staffTravel, equipment, training, support;

    StaffExpenseRates(const ISStaffParms &p, int period)
        : mgrTravel(series(p.ISMgrTravelExpense, period)),
          staffTravel(series(p.ISSupportStaffTravelExpense, period)),
          equipment(series(p.EquipmentExpense, period)), training(series(p.TrainingExpense, period)),
          support(series(p.SupportExpense, period))
    {
    }

private:
    static YearArray<double> series(const ExpenseParms &expense, int period)
    {
        YearArray<double> amount;
        amount[1] = expense.Expense;
        for (int i = 2; i <= period; ++i)
            amount[i] = grown(amount[i - 1], expense.ExpenseGrowthPcnt, 0);
        return amount;
    }
};

// Fills the expense fields of one column of a staff row from its head counts.
// "Today" carries no expenses, only the totals of nothing.
template <class StaffRow> void fillStaffExpenses(const StaffExpenseRates &rates, int i, StaffRow &row)
{
    if (i > 1) {
        row.ISMgrTravel = rounded((row.LANMgr.HeadCount + row.SupportMgr.HeadCount) * rates.mgrTravel[i], 0);
        row.ISSupportStaffTravel = rounded(row.SupportStaff.HeadCount * rates.staffTravel[i], 0);
        row.EquipmentExp = rounded(row.Total.HeadCount * rates.equipment[i], 0);
        row.TrainingExp = rounded(row.Total.HeadCount * rates.training[i], 0);
        row.SupportExp = rounded(row.Total.HeadCount * rates.support[i], 0);
    }
    row.TotalTravel = rounded(row.ISMgrTravel + row.ISSupportStaffTravel, 0);
    row.TotalExpenses = fin(row.TotalTravel + row.EquipmentExp + row.TrainingExp + row.SupportExp);
}

} // namespace formula
