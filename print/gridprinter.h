#pragma once

// Tables printed as text in column bands that fit the page width (module
// PRINTER, beside the page layout engine). Each band repeats column 1 at its
// left; all bands start at the left edge that centres the widest of them. A band that does not fit the rest
// of the page starts on a new page with its headings, and a band longer than a page goes on over the next
// pages, so that no row is lost and nothing reaches the footer. A column too
// wide for a band is cut to the band, its texts shortened with "…".

#include "print/pagelayout.h"
#include "print/printtable.h"

#include <QList>
#include <QStringList>

// A cell's text in lines of the width, its leading blanks kept on each.
QStringList wrappedCell(const PrintDevice &device, const QString &text, int width);

class GridPrinter
{
public:
    // featureAnalysis: the current action is the feature benefit analysis
    // (column 2 of a whole-table print is then a heading column).
    GridPrinter(PageLayout &layout, bool featureAnalysis)
        : m_layout(layout), m_featureAnalysis(featureAnalysis)
    {
    }

    // The title a page that the table goes on to starts with (the page set's
    // title); empty: none.
    void setContinuedTitle(const QString &title) { m_continuedTitle = title; }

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
    // Columns first to last side by side, `used` wide with their gaps.
    struct Band {
        int first = 1;
        int last = 1;
        int used = 0;
    };
    struct Widths {
        QList<int> of; // index: the column number
        int gap = 0;
        int limit = 0;
        bool wrapFirst = false; // column 1 was cut: its texts wrap
    };
    Widths measure(const PrintTable &table);
    QList<Band> layOutBands(const PrintTable &table, const Widths &widths) const;
    void printBands(const PrintTable &table, const Range &range);
    // One band's headings and rows from..to from line n; returns the last line used.
    int printBandRows(const PrintTable &table, const Range &range, const Band &band, const Widths &widths,
                      int x0, int n, int from, int to);
    // The lines a row takes: column 1's text may wrap.
    int rowSpan(const PrintTable &table, int row) const;
    // A new page begun, with the continued title, in the grid's font; returns
    // its first band line.
    int newPageLine(const DeviceFont &gridFont);
    void printColumn(const PrintTable &table, const Range &range, int column, int x, int line, int width,
                     bool headingColumn);

    PageLayout &m_layout;
    bool m_featureAnalysis;
    int m_wrapWidth = 0; // while a table prints whose column 1 wraps
    QString m_continuedTitle;
};
