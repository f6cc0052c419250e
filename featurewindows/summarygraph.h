#pragma once

// The bar graph of the feature views' scores, both products side by side.

#include "features/featuredata.h"
#include "platform/widgets/graph.h"
#include "views/viewcalcerror.h"

// Palette numbers of the two products' bars.
inline constexpr int FEATURE_PRIMARY_COLOR = 9;
inline constexpr int FEATURE_OTHER_COLOR = 11;

// One point per feature view with both products' scores (a negative score as
// 0), the titles "Score" and "<primary> vs. <other>", a legend of the two names
// and an axis maximum of at least that of 0. An error is recorded in error and
// gives the graph of the single value 100.
GraphContent FeatureSummaryGraphShow(const FeatureData &data, ViewCalcError &error);
