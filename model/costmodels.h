#pragma once

// The six models of the situation without Kellwander and of Kellwander's own
// costs. Each clears all six columns of its table, fills columns 1 to the
// analysis period and returns true; after a run-time error it reports it and
// returns false, leaving what it had computed so far. The tables they read
// must have been filled first, in RunAllModels' order.

#include "model/roidata.h"

// Reads the IS staff parameters.
bool RunISStaffModel(const RoiData &data, YearArray<ISStaffResults> &results);
// Reads the task times, frequencies and their growth.
bool RunMgmtTimeModel(const RoiData &data, YearArray<MgmtTimeResults> &results);
// Reads the IS staff and management time tables.
bool RunMgmtCostsModel(const RoiData &data, YearArray<MgmtCostsResults> &results);
// Reads the support parameters and the IS staff table.
bool RunSupportModel(const RoiData &data, YearArray<SupportResults> &results);
// Reads the downtime parameters, the IS staff and support tables.
bool RunDowntimeModel(const RoiData &data, YearArray<DowntimeResults> &results);
// Reads the licence parts and implementation costs.
bool RunKellwanderCostsModel(const RoiData &data, YearArray<ProductCostsResults> &results);
