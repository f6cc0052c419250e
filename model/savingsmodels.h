#pragma once

// The four savings models: what each cost area becomes with Kellwander and what
// that saves, per year column. Each clears all six columns, fills columns 1 to
// the analysis period from the current-cost tables and its change percentages,
// and returns true; after a run-time error it reports it and returns false.
// The six cost models must have run first.

#include "model/roidata.h"

bool RunISStaffSavingsModel(const RoiData &data, YearArray<ISStaffSavingsResults> &results);
bool RunMgmtSavingsModel(const RoiData &data, YearArray<MgmtSavingsResults> &results);
bool RunSupportSavingsModel(const RoiData &data, YearArray<SupportSavingsResults> &results);
bool RunDowntimeSavingsModel(const RoiData &data, YearArray<DowntimeSavingsResults> &results);
