#pragma once

// The analysis the program works on: every parameter record, the licence
// catalogue and parts, the customer, the analysis period, the result tables
// and the rollback's last-good copy of the model parameters. One instance for
// the whole run, owned by the shell and passed by reference; nothing reaches
// it through a global.

#include "model/parameters.h"
#include "model/results.h"

#include <cstdint>

inline constexpr int16_t DEFAULT_ANALYSIS_PERIOD = 6;

struct RoiData {
    // Year columns used, "Today" included: 4, 5 or 6, held there by every
    // reader of a file or setting. A run with a period outside 1..6 fails and
    // rolls back (see RoiModel).
    int16_t analysisPeriod = DEFAULT_ANALYSIS_PERIOD;

    IntroProfile introProfile;
    ModelParms parms; // the eleven records the calculations read
    LicenseCatalogue licenseCategories;
    LicensePartList licenseParts;
    CustomerInfo customer;

    RoiResults results;

    // The parameters of the last fully successful run or the last loading of
    // the defaults; a failed run restores them (SaveRollbackParms).
    ModelParms savedParms;
};

// Takes the last-good copy of the eleven model records: called after a run in
// which all eleven models succeeded and after the defaults are loaded.
void SaveRollbackParms(RoiData &data);
