#pragma once

// Tables printed as text in column bands that fit the page width (module
// PRINTER, beside the page layout engine). Each band repeats column 1 at its
// left; the first band is centred on the page and the others start at its
// left edge. The printers make no page break of their own: the caller splits
// tables of more than 50 rows into pages.

#include "print/pagelayout.h"
#include "print/printtable.h"

class GridPrinter
{
public:
    // featureAnalysis: the current action is the feature benefit analysis
    // (column 2 of a whole-table print is then a heading column).
    GridPrinter(PageLayout &layout, bool featureAnalysis)
        : m_layout(layout), m_featureAnalysis(featureAnalysis)
    {
    }

    // The widest printed text of a column in the device's current font: both
    // heading parts and every cell.
    int GetWidestGridCellInColumn(int column, const PrintTable &table);

    // The whole table at the current vertical position.
    void PrintFormsGrid(const PrintTable &table);
    // Rows first + 1 to last, the headings in place of row first.
    void PrintFormsGridRowXtoRowY(const PrintTable &table, int first, int last);

    // One column: a heading column left-aligned at x; a data column centres its
    // heading parts and right-aligns its cells in the slot x to x + width.
    void PrintGridRowHeadings(const PrintTable &table, int x, int line, int width, int column);
    void PrintGridRowHeadings1(const PrintTable &table, int first, int last, int x, int line, int width,
                               int column);
    void PrintGridRowdata(const PrintTable &table, int column, int x, int line, int width);
    void PrintGridRowdata1(const PrintTable &table, int first, int last, int column, int x, int line,
                           int width);

private:
    struct Range {
        bool ranged = false;
        int first = 0;
        int last = 0;
    };
    void printBands(const PrintTable &table, const Range &range);
    void printColumn(const PrintTable &table, const Range &range, int column, int x, int line, int width,
                     bool headingColumn);

    PageLayout &m_layout;
    bool m_featureAnalysis;
};
