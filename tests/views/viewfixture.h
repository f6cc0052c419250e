#pragma once

// Analyses for the view tests: the seeded sample run through the real model,
// and the default international settings ("$", "," and ".", K, M, B).

#include "tests/model/sampleanalysis.h"

#include "common/intl.h"
#include "model/roimodel.h"
#include "views/viewcalcerror.h"
#include "views/viewcontext.h"

#include <gtest/gtest.h>

namespace viewtest {

// The seeded analysis calculated for an analysis period of 4, 5 or 6.
inline RoiData computedAnalysis(int16_t period)
{
    RoiData data = sample::seededAnalysis();
    data.analysisPeriod = period;
    RoiModel model(data);
    model.RunAllModels();
    EXPECT_TRUE(model.lastRunSucceeded());
    return data;
}

// An analysis and the settings the builders read, with an error record.
struct Analysis {
    explicit Analysis(int16_t period = 6) : data(computedAnalysis(period)) {}

    RoiData data;
    IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    ViewContext context{data, intl};
};

} // namespace viewtest
