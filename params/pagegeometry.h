#pragma once

// The sizes of the grid pages and their editors, known only once their grids
// and captions are set.

class QWidget;
class UnboundGrid;
struct TableLayout;

// The widest a parameter grid grows, in characters: further columns scroll past
// the fixed first column.
constexpr double kMostGridChars = 124;

// Room in the grid for the layout's columns at the widths the grid has given
// them, up to mostChars characters (the rest scroll past the fixed first
// column), and for rows rows.
void sizeGridToLayout(UnboundGrid &grid, const TableLayout &layout, int rows,
                      double mostChars = kMostGridChars);

// The layout's column widths on the grid, and the grid's room fitted to them
// again: a column that an edit widened must not end behind the scroll bar.
void applyColumnWidths(UnboundGrid &grid, const TableLayout &layout, int rows);

// Sizes a window that is not shown yet to what its contents ask for and
// centres it over parent. Its children, not shown either, have not told their
// layouts that their sizes changed, so every layout is measured afresh.
void fitToContents(QWidget &window, QWidget *parent);
