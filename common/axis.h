#pragma once

#include "common/intl.h"

#include <QString>

struct ScaleFactor {
    double factor = 1;
    QString symbol;
};

// 1, 1000, 1e6 or 1e9 with the matching abbreviation of intl.
ScaleFactor ComputeScaleFactor(double largest, const IntlSettings &intl);
// A rounded-up axis maximum.
double ComputeYAxisMax(double largest);
