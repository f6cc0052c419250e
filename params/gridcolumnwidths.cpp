/*
 * Widens table columns, measured in characters, to the longest text found in their headings and
 * cells.
 */
#include "params/gridcolumnwidths.h"

#include <algorithm>

namespace {
constexpr double kWidthMargin = 2;
}

void widenColumnsToFit(TableLayout &layout, bool includeHeadings, int firstHeadingColumn,
                       const CellText &cell)
{
    const auto widen = [](TableColumn &column, const QString &text) {
        // A column 30 wide becomes 34 for a text of 32 characters and stays at 30 for one of 20.
        column.width = std::max(column.width, double(text.size()) + kWidthMargin);
    };
    const int columns = int(layout.columns.size());
    if (includeHeadings) {
        for (int c = std::max(1, firstHeadingColumn); c <= columns; ++c)
            widen(layout.columns[c - 1], layout.columns[c - 1].heading);
    }
    for (int row = 1; row <= layout.rows; ++row) {
        for (int c = 1; c <= columns; ++c)
            widen(layout.columns[c - 1], cell(row, c));
    }
}
