#pragma once

// The summary: costs without and with Kellwander in four categories, the savings
// per category, and for the whole period the net present value at the cost of
// funds, the internal rate of return and the break-even month (in column 1).
// Clears all six columns and fills 1 to the analysis period; every other table
// must be filled first. Returns false after a reported run-time error.

#include "model/roidata.h"

bool RunSummaryModel(const RoiData &data, YearArray<SummaryResults> &results);
