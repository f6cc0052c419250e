#pragma once

// The feature grid of one feature view: the features' names with their
// importance and both products' ratings as icons. Grid row 1 is empty; row r
// shows row r - 1 of the view, the closing row last.

#include "features/featuredata.h"
#include "featurewindows/featuregridlayout.h"
#include "views/viewcalcerror.h"

#include <cstdint>
#include <optional>

class FeatureTable
{
public:
    // Errors met while cells are made go to error; the cell then reads "{unavailable}".
    FeatureTable(const FeatureData &data, ViewCalcError &error) : m_data(data), m_error(error) {}

    // Four columns (the features, the importance, each product's rating) and one
    // row more than the view has rows of its own. fixedColumns locks columns 1
    // and 2. An error is reported and gives an empty layout.
    FeatureGridLayout FeatureTableSetup(bool fixedColumns, int view) const;

    // The cell of the view's grid: the name in column 1, icons in columns 2 to 4;
    // nothing in row 1 or for the closing row's codes.
    FeatureCell FeatureTableShow(int32_t row, int16_t column, int view) const;

    // The help context of the feature in grid row (0: none, or no feature there).
    int helpContextOf(int view, int32_t gridRow) const;
    // The grid row shows the view's closing row (drawn in blue).
    bool showsClosingRow(int view, int32_t gridRow) const;

    // The rows of view that belong to it (its features and the closing row).
    int viewRowCount(int view) const;
    // The feature row of view shown in grid row (grid row - 1).
    static int featureRowOf(int32_t gridRow) { return int(gridRow - 1); }
    // The product whose rating a column shows (3 the primary, 4 the compared one).
    static std::optional<FeatureProduct> productOfColumn(int column);

private:
    // The row of view in grid row; nullptr outside the view's rows.
    const FeatureEntry *featureAt(int view, int32_t gridRow) const;

    const FeatureData &m_data;
    ViewCalcError &m_error;
};
