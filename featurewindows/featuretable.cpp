/*
 * Supplies the feature grid with its layout and, cell by cell, its texts and icons. Nothing is
 * copied: cells are read from the feature data when the grid asks, so an edited rating appears
 * once its row is drawn again. Grid rows are turned into feature rows in one place, featureRowOf,
 * which the lookups for help and the closing row use as well.
 */
#include "featurewindows/featuretable.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "featurewindows/featureicons.h"

namespace {

constexpr auto kModule = "FEATURE";

enum TextId : int32_t {
    FeaturesHeading = 2526,
    ImportanceHeading = 2527,
    Unavailable = 12006,
};

} // namespace

// Rows are counted by their Tab, not by position, and index 0 is left out. An invalid view makes
// at() throw.
int FeatureTable::viewRowCount(int view) const
{
    const FeatureViewRows &rows = m_data.features.at(size_t(view));
    int count = 0;
    for (int r = 1; r <= MAX_FEATURE_ROWS; ++r) {
        if (rows[size_t(r)].Tab == view)
            ++count;
    }
    return count;
}

// Grid row 1 becomes feature row 0 and so gives nullptr, which lets callers pass a current row
// without checking it first.
const FeatureEntry *FeatureTable::featureAt(int view, int32_t gridRow) const
{
    const int row = featureRowOf(gridRow);
    if (view < 1 || size_t(view) >= m_data.features.size() || row < 1 || row > MAX_FEATURE_ROWS)
        return nullptr;
    return &m_data.features[size_t(view)][size_t(row)];
}

int FeatureTable::helpContextOf(int view, int32_t gridRow) const
{
    const FeatureEntry *feature = featureAt(view, gridRow);
    return feature ? feature->Help : 0;
}

bool FeatureTable::showsClosingRow(int view, int32_t gridRow) const
{
    const FeatureEntry *feature = featureAt(view, gridRow);
    return feature && isClosingRow(*feature);
}

std::optional<FeatureProduct> FeatureTable::productOfColumn(int column)
{
    switch (column) {
    case 3:
        return FeatureProduct::Primary;
    case 4:
        return FeatureProduct::Other;
    default:
        return std::nullopt;
    }
}

FeatureGridLayout FeatureTable::FeatureTableSetup(bool fixedColumns, int view) const
{
    Routine r(TraceLevel::Model, kModule, "FeatureTableSetup");
    return r.run(
        [&] {
            // The last view is the summary, which has a table of its own, so the upper bound is
            // excluded. The throw stays within run, and the caller receives the empty layout.
            if (view < 1 || view >= m_data.viewCount)
                throw RuntimeError(RuntimeError::SubscriptOutOfRange);
            FeatureGridLayout layout;
            // One more for the empty first row: a view with 7 rows gets 8 grid rows, and grid row
            // 8 shows feature row 7.
            layout.rows = viewRowCount(view) + 1;
            layout.lockTwoColumns = fixedColumns;
            layout.columns = {
                {DllLoadString(FeaturesHeading), 64, Qt::AlignLeft},
                {DllLoadString(ImportanceHeading), 12, Qt::AlignHCenter},
                {m_data.primaryProduct, productColumnWidth(m_data.primaryProduct, 18), Qt::AlignHCenter},
                {m_data.otherName, productColumnWidth(m_data.otherName, 12), Qt::AlignHCenter},
            };
            return layout;
        },
        FeatureGridLayout{});
}

FeatureCell FeatureTable::FeatureTableShow(int32_t row, int16_t column, int view) const
{
    Routine r(TraceLevel::Views, kModule, "FeatureTableShow");
    FeatureCell cell;
    // A failure is recorded in m_error instead of interrupting the drawing, and the cell is
    // replaced as a whole, so no half-made content remains.
    if (!runRecordingErrors(r, m_error, [&] {
            // Leaves the cell blank; without this, row 1 would read feature row 0.
            if (row < 2)
                return;
            const FeatureEntry &feature = m_data.features.at(size_t(view)).at(size_t(featureRowOf(row)));
            switch (column) {
            case 1:
                cell.text = feature.Name;
                break;
            case 2:
                cell.picture = featureicons::importance(feature.Importance);
                break;
            case 3:
                cell.picture = featureicons::rating(feature.Primary);
                break;
            case 4:
                cell.picture = featureicons::rating(feature.Other);
                break;
            default:
                break;
            }
        })) {
        cell = FeatureCell{DllLoadString(Unavailable), {}};
    }
    return cell;
}
