#pragma once

// Conversion of the money parameters when the exchange rate changes. Rates are
// currency units per US dollar; the defaults files hold US dollars (rate 1).

#include "model/roidata.h"

// value := Round(value / oldRate * newRate, decimals); 0 stays 0. A rate of 0
// is reported and leaves the value as it was. False after the report.
bool ChangeRateRound(double &value, double oldRate, double newRate, int16_t decimals);

// Converts every money parameter: the introduction profile's salaries, the
// staff salaries and expenses, the current management-system expense, the
// end-user salary, the catalogue's and the parts' unit costs and the
// implementation rates and costs. Whole units, the hourly rate two decimals.
// Percentages, counts, hours and minutes are not touched. One failing value
// does not stop the others.
void ChangeParmsToExchangeRate(RoiData &data, double oldRate, double newRate);

// Converts the unit costs of the licence catalogue alone: what an analysis
// opened from its data file still holds from the defaults files.
void ChangeCatalogueToExchangeRate(LicenseCatalogue &categories, double oldRate, double newRate);
