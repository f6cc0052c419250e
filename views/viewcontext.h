#pragma once

// What every view builder reads: the analysis (its result tables and period)
// and the international settings that format the figures. Both are held by
// reference, so a builder always sees the latest run and the current period.

#include "common/format.h"
#include "common/intl.h"
#include "model/roidata.h"

#include <cstdint>

struct ViewContext {
    const RoiData &data;
    const IntlSettings &intl;

    const RoiResults &results() const { return data.results; }
    // P: the year columns used, "Today" included (4, 5 or 6).
    int16_t period() const { return data.analysisPeriod; }
    NumberFormat format() const { return NumberFormat(intl); }
};
