#include "featurewindows/featureedits.h"

#include "features/featurecodes.h"
#include "featurewindows/pickertable.h"

namespace {

FeatureViewRows &rowsOf(FeatureData &data, int view)
{
    return data.features.at(size_t(view));
}

FeatureEntry &rowOf(FeatureData &data, int view, int row)
{
    return rowsOf(data, view).at(size_t(row));
}

// The first row 1 to 30 of the view with an empty name; 0 when every row is in use.
int firstUnusedRow(const FeatureData &data, int view)
{
    const FeatureViewRows &rows = data.features.at(size_t(view));
    for (int r = 1; r <= MAX_FEATURE_ROWS; ++r) {
        if (rows[size_t(r)].Name.isEmpty())
            return r;
    }
    return 0;
}

} // namespace

bool ViewHasRoomForFeature(const FeatureData &data, int view)
{
    return firstUnusedRow(data, view) != 0;
}

bool AddFeatureRow(FeatureData &data, int view, const QString &name, const QString &benefit, int16_t help)
{
    const int empty = firstUnusedRow(data, view);
    if (empty == 0)
        return false;
    FeatureViewRows &rows = rowsOf(data, view);
    // Normally the closing row stands just before the first empty row; a view
    // with no row at all gets its feature in row 1.
    const int featureRow = std::max(1, empty - 1);
    const int closingRow = featureRow + 1;
    FeatureEntry feature;
    feature.Name = name;
    feature.Benefit = benefit;
    feature.Help = help;
    feature.Tab = int16_t(view);
    rows[size_t(featureRow)] = feature;
    if (closingRow <= MAX_FEATURE_ROWS)
        rows[size_t(closingRow)] = makeClosingRow(int16_t(view), CLOSING_ROW_EDIT_HELP);
    return true;
}

QList<ListedFeature> FeaturesForDeletion(const FeatureData &data, int view)
{
    QList<ListedFeature> listed;
    const FeatureViewRows &rows = data.features.at(size_t(view));
    for (int r = 1; r <= MAX_FEATURE_ROWS; ++r) {
        const FeatureEntry &row = rows[size_t(r)];
        if (holdsFeature(row))
            listed.append({row.Name, r});
    }
    return listed;
}

void RewriteViewRows(FeatureData &data, int view, const QList<int> &kept)
{
    FeatureViewRows &rows = rowsOf(data, view);
    int next = 1;
    // In list order: each kept row number is at least its new position, so no
    // row is overwritten before it is copied.
    for (int from : kept) {
        if (next > MAX_FEATURE_ROWS)
            break;
        rows[size_t(next)] = rows.at(size_t(from));
        ++next;
    }
    if (next <= MAX_FEATURE_ROWS)
        rows[size_t(next++)] = makeClosingRow(int16_t(view), CLOSING_ROW_EDIT_HELP);
    for (; next <= MAX_FEATURE_ROWS; ++next)
        rows[size_t(next)] = FeatureEntry{};
}

int ImportancePickerRowOf(const FeatureData &data, int view, int row)
{
    return importancePickerRow(data.features.at(size_t(view)).at(size_t(row)).Importance);
}

int RatingPickerRowOf(const FeatureData &data, int view, int row, FeatureProduct product)
{
    const FeatureEntry &feature = data.features.at(size_t(view)).at(size_t(row));
    return ratingPickerRow(product == FeatureProduct::Primary ? feature.Primary : feature.Other);
}

void SetImportanceFromPicker(FeatureData &data, int view, int row, int pickerRow)
{
    rowOf(data, view, row).Importance = importanceOfPickerRow(pickerRow);
}

void SetRatingFromPicker(FeatureData &data, int view, int row, FeatureProduct product, int pickerRow)
{
    FeatureEntry &feature = rowOf(data, view, row);
    (product == FeatureProduct::Primary ? feature.Primary : feature.Other) = ratingOfPickerRow(pickerRow);
}
