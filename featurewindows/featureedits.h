#pragma once

// The changes the feature window and its dialogs make to the rows of one view:
// adding a feature before the closing row, rewriting the rows after features
// were deleted, and setting an importance or a rating from a picker. The
// callers rescore the list (BuildSummaryViewContent) afterwards.

#include "features/featuredata.h"

#include <QList>
#include <QString>

#include <cstdint>

// Puts a feature (importance and ratings 0, help and the view as given) where
// the closing row is and the closing row after it; the first row of the view
// with an empty name is taken as the one after the closing row. False, and
// nothing changed, when rows 1 to 30 are all in use.
bool AddFeatureRow(FeatureData &data, int view, const QString &name, const QString &benefit, int16_t help);
// Whether AddFeatureRow finds room in the view: some row 1 to 30 is unused.
bool ViewHasRoomForFeature(const FeatureData &data, int view);

// One feature the delete dialog lists: its name and its row in the view.
struct ListedFeature {
    QString name;
    int row = 0;
};
// The features of the view in row order, neither unused rows nor the closing row.
QList<ListedFeature> FeaturesForDeletion(const FeatureData &data, int view);

// The rows of the view after a deletion: row i becomes a copy of row kept[i - 1]
// (kept in ascending order, each at least its new position), then the closing
// row (help 252), then empty rows up to 30.
void RewriteViewRows(FeatureData &data, int view, const QList<int> &kept);

// The picker row (1..5) of the feature's importance, or of the product's
// rating; 0 when the value is none of the five codes.
int ImportancePickerRowOf(const FeatureData &data, int view, int row);
int RatingPickerRowOf(const FeatureData &data, int view, int row, FeatureProduct product);

// Sets the feature's importance, or the product's rating, to the code of picker row 1..5.
// The product is the one of the grid's column, never found by its name: both
// products may bear the same name.
void SetImportanceFromPicker(FeatureData &data, int view, int row, int pickerRow);
void SetRatingFromPicker(FeatureData &data, int view, int row, FeatureProduct product, int pickerRow);
