/*
 * Shapes a grid from a layout description: size first, then the frozen columns, then heading,
 * alignment and width per column, and last the current cell.
 */
#include "features/windows/featuregridlayout.h"

#include "common/trace.h"
#include "platform/widgets/unboundgrid.h"

#include <algorithm>

void CreateAndLockTwoColumns(UnboundGrid &grid)
{
    Routine r(TraceLevel::Views, "FEATURE", "CreateAndLockTwoColumns");
    // Capped, so a grid of one column freezes one and an empty grid none.
    r.run([&] { grid.setFrozenColumnCount(std::min(2, grid.columns())); });
}

void applyFeatureGridLayout(UnboundGrid &grid, const FeatureGridLayout &layout)
{
    // The stored column layout goes first, so no width of the last table stays.
    grid.setShape(0, 0);
    grid.setShape(layout.rows, int(layout.columns.size()));
    if (layout.lockTwoColumns)
        CreateAndLockTwoColumns(grid);
    else
        grid.setFrozenColumnCount(0);
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const FeatureGridColumn &column = layout.columns.at(i);
        // Layout columns count from 0, grid columns from 1.
        const int number = int(i + 1);
        grid.setHeading(number, column.heading);
        grid.setAlignment(number, column.alignment);
        grid.setColumnWidthChars(number, std::max(0.0, column.width));
    }
    // A currentRow of 0 or less leaves the current cell alone.
    if (layout.currentRow > 0)
        grid.setCurrentCell(layout.currentRow, 1);
}
