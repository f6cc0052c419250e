/*
 * Supplies the layout and cells of the two picker grids and turns a picked row back into its code.
 * Cells and codes are both looked up in IMPORTANCE_CODES or RATING_CODES by the same row number,
 * so the row a user sees and the code it yields stay in step. Nothing is kept between calls.
 */
#include "featurewindows/pickertable.h"

#include "common/supportlibrary.h"
#include "features/featurecodes.h"
#include "featurewindows/featureicons.h"

namespace {

enum TextId : int32_t {
    ImportanceHeading = 2507,
    WeightHeading = 2508,
    ImportanceDescriptionHeading = 2509,
    RatingHeading = 2510,
    ValueHeading = 2511,
    RatingDescriptionHeading = 2512,
};

// Both code tables need at least this many entries, because at() throws past the end.
constexpr int kRows = 5;

bool validRow(int row)
{
    return row >= 1 && row <= kRows;
}

} // namespace

FeatureGridLayout pickerLayout(PickerKind kind)
{
    FeatureGridLayout layout;
    layout.rows = kRows;
    if (kind == PickerKind::Importance) {
        layout.columns = {{DllLoadString(ImportanceHeading), 14, Qt::AlignLeft},
                          {DllLoadString(WeightHeading), 14, Qt::AlignLeft},
                          {DllLoadString(ImportanceDescriptionHeading), 10, Qt::AlignLeft}};
    } else {
        layout.columns = {{DllLoadString(RatingHeading), 14, Qt::AlignHCenter},
                          {DllLoadString(ValueHeading), 14, Qt::AlignHCenter},
                          {DllLoadString(RatingDescriptionHeading), 10, Qt::AlignLeft}};
    }
    return layout;
}

FeatureCell pickerCell(PickerKind kind, int row, int column)
{
    if (!validRow(row))
        return {};
    // Grid rows count from 1 and the code tables from 0, so row 5 reads entry 4.
    const auto index = size_t(row - 1);
    const bool importance = kind == PickerKind::Importance;
    FeatureCell cell;
    switch (column) {
    case 1:
        cell.picture = importance ? featureicons::importance(IMPORTANCE_CODES.at(index).code)
                                  : featureicons::rating(RATING_CODES.at(index).code);
        break;
    case 2:
        cell.text = QString::fromLatin1(importance ? IMPORTANCE_CODES.at(index).weightText
                                                   : RATING_CODES.at(index).valueText);
        break;
    case 3:
        cell.text = DllLoadString(importance ? IMPORTANCE_CODES.at(index).descriptionId
                                             : RATING_CODES.at(index).descriptionId);
        break;
    // A column outside 1 to 3 gives an empty cell, as a bad row does.
    default:
        break;
    }
    return cell;
}

int16_t importanceOfPickerRow(int row)
{
    // The 0 for a row out of range is also a real code: importance row 5 and rating row 4 give it
    // too. A caller that must tell them apart has to check the row first.
    return validRow(row) ? IMPORTANCE_CODES.at(size_t(row - 1)).code : 0;
}

double ratingOfPickerRow(int row)
{
    return validRow(row) ? RATING_CODES.at(size_t(row - 1)).code : 0;
}
