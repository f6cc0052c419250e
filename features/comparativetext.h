#pragma once

// The mandatory-requirements test and the text that tells, for each product,
// whether it meets every mandatory requirement.

#include "features/featuredata.h"

#include <QStringList>

// A weighted rating of exactly -1 is a mandatory feature (weight 1) that is not
// supported (rating -1): an unmet mandatory requirement.
bool isUnmetMandatory(double weightedRating);

// The names of the product's unmet mandatory features, in summary-table order.
// Only feature rows count; headers and the total never do.
QStringList unmetMandatoryFeatures(const FeatureData &data, FeatureProduct product);

// The comparative text, built from the summary table (BuildSummaryViewContent
// first); also refreshes data.unmetPrimary and data.unmetOther. Empty after an
// error report.
QString AssembleComparativeText(FeatureData &data);
