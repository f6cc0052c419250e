#pragma once

// The width routine of the parameter grids: columns widen to their texts plus
// two characters and never shrink.

#include "views/resulttable.h"

#include <functional>

using CellText = std::function<QString(int row, int column)>;

// With includeHeadings, the headings of the columns from firstHeadingColumn on
// count first; then every cell of the layout's rows and columns.
void widenColumnsToFit(TableLayout &layout, bool includeHeadings, int firstHeadingColumn,
                       const CellText &cell);
