/*
 * Converts the money amounts of an analysis in place from one exchange rate to another. A single
 * helper divides by the old rate, multiplies by the new one and rounds; the other functions choose
 * the fields and their decimals. Since each conversion rounds, going back does not always restore
 * an amount: 5 taken from rate 1 to 0.25 becomes 1, and the way back gives 4.
 */
#include "model/conversion.h"

#include "model/modelformulas.h"

#include "common/runtimeerror.h"
#include "common/trace.h"

namespace {

constexpr const char *kModule = "MODEL";

} // namespace

bool ChangeRateRound(double &value, double oldRate, double newRate, int16_t decimals)
{
    Routine r(TraceLevel::Model, kModule, "ChangeRateRound");
    return r.run([&] {
        // Tested before the rate, so a zero amount passes even when oldRate is zero.
        if (value == 0)
            return;
        // Without this check the floating-point division would yield an infinity instead of an
        // error.
        if (oldRate == 0)
            throw RuntimeError(RuntimeError::DivisionByZero);
        value = formula::rounded(value / oldRate * newRate, decimals);
    });
}

void ChangeCatalogueToExchangeRate(LicenseCatalogue &categories, double oldRate, double newRate)
{
    for (LicenseCategory &c : categories)
        ChangeRateRound(c.UnitCost, oldRate, newRate, 0);
}

void ChangeParmsToExchangeRate(RoiData &data, double oldRate, double newRate)
{
    Routine r(TraceLevel::Model, kModule, "ChangeParmsToExchangeRate");
    r.run([&] {
        auto convert = [&](double &value, int16_t decimals = 0) {
            ChangeRateRound(value, oldRate, newRate, decimals);
        };
        IntroProfile &intro = data.introProfile;
        convert(intro.SalaryLANMgr);
        convert(intro.SalarySupportMgr);
        convert(intro.SalarySupportStaff);

        ISStaffParms &staff = data.parms.isStaffParms;
        convert(staff.LANMgr.Salary);
        convert(staff.SupportMgr.Salary);
        convert(staff.SupportStaff.Salary);
        convert(staff.EquipmentExpense.Expense);
        convert(staff.TrainingExpense.Expense);
        convert(staff.SupportExpense.Expense);
        convert(staff.ISMgrTravelExpense.Expense);
        convert(staff.ISSupportStaffTravelExpense.Expense);
        for (double &expense : staff.CurMgmtSystemExpenseYr)
            convert(expense);
        convert(data.parms.supportParms.Salary);

        ChangeCatalogueToExchangeRate(data.licenseCategories, oldRate, newRate);
        for (LicensePart &part : data.licenseParts)
            convert(part.UnitCost);

        ImplementationCostParms &imp = data.parms.implementationCosts;
        for (int n = 1; n <= MAX_YEARS; ++n) {
            // The rate keeps two decimals, the yearly costs none: 45.50 taken from rate 1 to 1.5
            // becomes 68.25, where whole units would give 68.
            convert(imp.ImplementationRateYr[n], 2);
            convert(imp.AddHWSWCostsYr[n]);
            convert(imp.TrainingCostsYr[n]);
        }
    });
}
