#pragma once

// The feature list's section "Views" in a profile file: the shipped FEATURE.DAT
// and every feature benefit file (*.QVB). Each load or save parses the file
// once and writes it once (it runs inside a ProfileBatch; a caller's own batch
// around it keeps the whole save to one write).

#include "features/featuredata.h"

#include <QString>

inline constexpr auto FEATURE_SECTION = "Views";

// Replaces the feature list, the views and both product names by the file's.
// Never reports: a missing file or section gives one empty summary view and no
// features. Callers follow it with BuildSummaryViewContent.
void LoadFeatures(FeatureData &data, const QString &file);

// Rebuilds the views from the file's "TabCaption"; LoadFeatures calls it.
// Scores of views that still exist are kept until the next scoring.
// False after an error report.
bool ParseFeatureViews(FeatureData &data, const QString &file);

// Splits a tab caption list into views (at least one).
std::vector<FeatureView> splitTabCaption(const QString &tabCaption);

// Writes the section "Views" and removes the keys of features beyond the last
// one written. Skipped silently (false) when the file's directory cannot be
// written; false after an error report or a failed write.
bool SaveFeatures(const FeatureData &data, const QString &file);

// FEATURE.DAT in the program directory (or its subdirectory support), found
// without regard to case; the program-directory path when it is in neither.
QString featureFilePath();

// What every loading of the defaults does with the feature list: FEATURE.DAT
// loaded and scored, the compared product not yet named, and shippedListProblem
// set when the file is missing, unreadable, holds no feature or is cut short.
void LoadShippedFeatures(FeatureData &data);

// The message for a feature list that cannot start an analysis, or an empty
// text for a complete one. A list is cut short when its last line has no line
// end or a feature lacks one of its keys.
QString FeatureListProblem(const QString &file);

// Tells the user why a feature analysis does not start (one message); false
// when the shipped list is complete and nothing was shown.
bool ReportShippedListProblem(const FeatureData &data);
