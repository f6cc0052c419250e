#pragma once

// Parameter sets for the model tests and the benchmark: the built-in defaults
// that stand in for every missing key of an analysis file, and a seeded
// analysis of a mid-sized network built on them.

#include "model/roidata.h"

namespace sample {

inline void fillYears(YearArray<double> &years, double value)
{
    for (double &v : years)
        v = value;
}

// The built-in defaults of the analysis file.
inline RoiData builtInDefaults()
{
    RoiData d;
    d.analysisPeriod = 6;
    ISStaffParms &s = d.parms.isStaffParms;
    fillYears(s.NumServersYr, 10);
    fillYears(s.NumClientsYr, 500);
    fillYears(s.CurMgmtSystemExpenseYr, 0);
    s.LANMgr = {62500, 5, {}};
    fillYears(s.LANMgr.HeadCountYr, 1);
    s.SupportMgr = {56000, 5, {}};
    fillYears(s.SupportMgr.HeadCountYr, 2.7);
    s.SupportStaff = {38000, 5, {}};
    fillYears(s.SupportStaff.HeadCountYr, 1);
    s.EquipmentExpense = {5000, 20};
    s.TrainingExpense = {750, 20};
    s.SupportExpense = {750, 20};
    s.ISMgrTravelExpense = {10000, 20};
    s.ISSupportStaffTravelExpense = {7500, 20};

    for (int k = 1; k <= NUM_ALL_TASKS; ++k) {
        d.parms.mgmtTasks.entry(k) = {15, 10};
        d.parms.mgmtTaskGrowth.entry(k) = {0, 30};
        d.parms.mgmtTaskChange.entry(k) = {-25, 0};
    }
    d.parms.supportParms = {65, 30, 10, 0, 62500, 5};
    d.parms.downtimeParms = {20, 20, 10, 0, 50, 0};
    fillYears(d.parms.implementationCosts.ImplementationHrsYr, 0);
    fillYears(d.parms.implementationCosts.ImplementationRateYr, 20);
    d.parms.isStaffSavingsParms = {50, 50};
    d.parms.supportSavingsParms = {-50, -50};
    d.parms.downtimeSavingsParms = {-50};
    d.parms.summaryParms = {12};
    d.savedParms = d.parms;
    return d;
}

// A network of 40 servers and 1200 clients growing over five years, seeded as a
// new analysis would be, with a current management system, licences bought in
// "Today" and Year 2, and implementation work in the first two columns.
inline RoiData seededAnalysis()
{
    RoiData d = builtInDefaults();
    ISStaffParms &s = d.parms.isStaffParms;
    const double servers[] = {40, 46, 53, 61, 70, 81};
    const double clients[] = {1200, 1380, 1587, 1825, 2099, 2414};
    const double lanMgrs[] = {3, 3.3, 3.6, 4, 4.4, 4.8};
    const double supportMgrs[] = {2, 2.2, 2.4, 2.6, 2.9, 3.2};
    const double supportStaff[] = {12, 13.2, 14.5, 16, 17.6, 19.4};
    for (int i = 1; i <= MAX_YEARS; ++i) {
        s.NumServersYr[i] = servers[i - 1];
        s.NumClientsYr[i] = clients[i - 1];
        s.LANMgr.HeadCountYr[i] = lanMgrs[i - 1];
        s.SupportMgr.HeadCountYr[i] = supportMgrs[i - 1];
        s.SupportStaff.HeadCountYr[i] = supportStaff[i - 1];
        s.CurMgmtSystemExpenseYr[i] = 45000;
    }
    s.LANMgr.Salary = 62000;
    for (int k = 1; k <= NUM_ALL_TASKS; ++k) {
        d.parms.mgmtTasks.entry(k) = {12.0 + k, 0.02 * k * 1200};
        d.parms.mgmtTaskGrowth.entry(k) = {Percent(k % 3 - 1), 15};
    }
    d.parms.supportParms = {156, 15, 10, 0, 62500, 5};
    d.parms.downtimeParms = {25, 10, 15, 5, 50, 0};

    ImplementationCostParms &imp = d.parms.implementationCosts;
    imp.ImplementationHrsYr[1] = 160;
    imp.ImplementationHrsYr[2] = 40;
    imp.ImplementationRateYr[1] = 95.5;
    imp.ImplementationRateYr[2] = 95.5;
    imp.AddHWSWCostsYr[1] = 12000;
    imp.TrainingCostsYr[1] = 8000;
    imp.TrainingCostsYr[2] = 2000;
    d.licenseParts.append({1, QStringLiteral("Enterprise 2000"), 40, 995});
    d.licenseParts.append({3, QStringLiteral("Enterprise 2000"), 13, 995});
    d.savedParms = d.parms;
    return d;
}

} // namespace sample
