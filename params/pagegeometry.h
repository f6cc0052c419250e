#pragma once

// The sizes of the grid pages and their editors, known only once their grids
// and captions are set.

class QWidget;
class UnboundGrid;
struct TableLayout;

// Room in the grid for the layout's columns, up to mostChars characters (the
// rest scroll past the fixed first column), and for rows rows.
void sizeGridToLayout(UnboundGrid &grid, const TableLayout &layout, int rows, double mostChars);

// Sizes a window that is not shown yet to what its contents ask for and
// centres it over parent. Its children, not shown either, have not told their
// layouts that their sizes changed, so every layout is measured afresh.
void fitToContents(QWidget &window, QWidget *parent);
