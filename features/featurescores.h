#pragma once

// Weighted ratings, view scores, the summary table and the rows its grid shows.
// Recomputed from scratch after every change of the list.

#include "features/featuredata.h"

#include <optional>

// The weight of an importance code (4: 1.0, 3: 0.75, 2: 0.5, 1: 0.25, 0: 0);
// nullopt for any other code, which keeps the weight of the feature before it.
std::optional<double> importanceWeight(int16_t importance);

// Recomputes every weighted rating, the view scores, the total and both row
// lists; collapses every header. False after an error report (the lists then
// stand as far as they were built).
bool BuildSummaryViewContent(FeatureData &data);

// Rebuilds the shown rows from the summary table: every visible row, and after
// an expanded header its feature rows.
void BuildVisibleSummaryRows(FeatureData &data);

// Flips every header whose label equals label and rebuilds the shown rows. The
// window sets its summary grid up again afterwards.
void ToggleSummaryCategory(FeatureData &data, const QString &label);
