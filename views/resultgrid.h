#pragma once

// Puts a view's table on a grid: the result window's and the print dialog's
// grids share these two routines.

#include "views/resulttable.h"

class UnboundGrid;

// Empties the grid, then gives it the layout's rows, columns, headings,
// alignments and widths, and the fixed first pane when the layout asks for it.
// A width below zero is taken as zero.
void applyTableLayout(UnboundGrid &grid, const TableLayout &layout);

// Sets the view's table up on the grid and has the grid ask tables for every
// cell it shows. tables must outlive the grid's use of it.
void DisplayTable(UnboundGrid &grid, const ResultTables &tables, int16_t view, bool fixedFirstColumn);
