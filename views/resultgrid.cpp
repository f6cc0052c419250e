#include "views/resultgrid.h"

#include "platform/widgets/unboundgrid.h"

#include <algorithm>

void applyTableLayout(UnboundGrid &grid, const TableLayout &layout)
{
    grid.setShape(0, 0);
    grid.setShape(layout.rows, int(layout.columns.size()));
    // The fixed pane needs the column count first.
    grid.setFirstColumnFrozen(layout.fixedFirstColumn && !layout.columns.isEmpty());
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const TableColumn &column = layout.columns.at(i);
        const int number = int(i + 1);
        grid.setHeading(number, column.heading);
        grid.setAlignment(number, column.alignment);
        grid.setColumnWidthChars(number, std::max(0.0, column.width));
    }
}

void DisplayTable(UnboundGrid &grid, const ResultTables &tables, int16_t view, bool fixedFirstColumn)
{
    // Printing's grid stays hidden; the window's is shown again once it is set up.
    const bool wasHidden = grid.isHidden();
    grid.hide();
    applyTableLayout(grid, tables.setupTable(view, fixedFirstColumn));
    grid.setFetch(
        [&tables, view](int row, int column) { return tables.tgrdLoad(row, int16_t(column), view); });
    if (!wasHidden)
        grid.show();
}
