/*
 * Puts a layout description on a grid control and later adjusts its widest column to the space on
 * screen. applyFeatureGridLayout must run first, since fitWidestColumn leaves a grid alone whose
 * column count differs from the layout's. The grid's setters number columns from 1, while
 * columnWidth and the layout's list count from 0.
 */
#include "featurewindows/featuregridlayout.h"

#include "common/trace.h"
#include "platform/widgets/unboundgrid.h"

#include <algorithm>
#include <cmath>

// A name of 12 characters gives 14.4, rounded up to 15, plus 2: 17 characters, unless least is
// larger.
double productColumnWidth(const QString &name, double least)
{
    // Headings are bold, wider than the average character the widths count in.
    return std::max(least, std::ceil(name.size() * 1.2) + 2);
}

void CreateAndLockTwoColumns(UnboundGrid &grid)
{
    Routine r(TraceLevel::Views, "FEATURE", "CreateAndLockTwoColumns");
    r.run([&] { grid.setFrozenColumnCount(std::min(2, grid.columns())); });
}

void applyFeatureGridLayout(UnboundGrid &grid, const FeatureGridLayout &layout)
{
    // The stored column layout goes first, so no width of the last table stays.
    grid.setShape(0, 0);
    // The columns must exist before the lock below, which freezes no more columns than the grid
    // has.
    grid.setShape(layout.rows, int(layout.columns.size()));
    if (layout.lockTwoColumns)
        CreateAndLockTwoColumns(grid);
    else
        grid.setFrozenColumnCount(0);
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const FeatureGridColumn &column = layout.columns.at(i);
        const int number = int(i + 1);
        grid.setHeading(number, column.heading);
        grid.setAlignment(number, column.alignment);
        grid.setColumnWidthChars(number, std::max(0.0, column.width));
    }
    if (layout.currentRow > 0)
        grid.setCurrentCell(layout.currentRow, 1);
}

void fitWidestColumn(UnboundGrid &grid, const FeatureGridLayout &layout, double leastChars)
{
    if (layout.columns.isEmpty() || grid.columns() != int(layout.columns.size()))
        return;
    // Among equally wide columns the first one is taken, as only a greater width replaces it.
    int widest = 0;
    for (int i = 1; i < int(layout.columns.size()); ++i) {
        if (layout.columns.at(i).width > layout.columns.at(widest).width)
            widest = i;
    }
    // Starting again from the full width lets a column narrowed earlier grow back when the grid
    // has become larger.
    grid.setColumnWidthChars(widest + 1, layout.columns.at(widest).width);
    int others = 0;
    for (int i = 0; i < int(layout.columns.size()); ++i) {
        if (i != widest)
            others += grid.columnWidth(i);
    }
    // The fixed pane stands in the viewport's left margin.
    const int room = grid.viewport()->geometry().right() + 1 - grid.frameWidth() - others;
    // A column whose own width is below leastChars is not widened to it: width 20 with leastChars
    // 30 gives a limit of 20.
    const double least = std::min(leastChars, layout.columns.at(widest).width);
    double chars = layout.columns.at(widest).width;
    // Characters to pixels has padding and rounding: narrowed until it fits.
    for (int tries = 0; tries < 4 && grid.columnWidth(widest) > room && chars > least; ++tries) {
        // With 60 pixels too many and 6 pixels a character, 50 characters become 40. The divisor
        // is kept at 1 or more so that a zero character width cannot divide.
        chars = std::max(least, chars - double(grid.columnWidth(widest) - room) /
                                            std::max(1.0, grid.characterWidth()));
        grid.setColumnWidthChars(widest + 1, chars);
    }
}
