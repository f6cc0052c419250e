#pragma once

// The tables of the twelve views as unbound grids: the shape, headings and
// widths of each view's table, and the text of each cell, computed from the
// result tables whenever a grid asks. Nothing here needs a window, so the
// result window and printing share it.

#include "views/viewcalcerror.h"
#include "views/viewcontext.h"

#include <QList>
#include <QString>

#include <cstdint>

// Layouts of the year columns. Column 1 holds the row labels.
inline constexpr int16_t GRID_TODAY_AND_YEARS = 1; // "Today", "Year 1" to "Year P-1": P + 1 columns
inline constexpr int16_t GRID_YEARS_ONLY = 2;      // "Year 1" to "Year P-1": P columns
inline constexpr int16_t GRID_TODAY_ONLY = 3;      // defined, used by no table
inline constexpr double DATA_COLUMN_WIDTH = 14;    // characters

// Column style flags the grid setup writes.
inline constexpr int COLUMN_STYLE_LABEL = 32;
inline constexpr int COLUMN_STYLE_DATA = 32 + 2 + 8192;

struct TableColumn {
    QString heading;
    double width = 0; // characters
    Qt::Alignment alignment = Qt::AlignLeft;
    int style = COLUMN_STYLE_LABEL;
};

struct TableLayout {
    int16_t view = 0;
    int32_t rows = 0;
    QList<TableColumn> columns; // column 1 first
    bool fixedFirstColumn = false;
};

class ResultTables
{
public:
    // Errors met while cells are computed go to error; the cell shows "{unavailable}".
    ResultTables(const ViewContext &context, ViewCalcError &error) : m_context(context), m_error(error) {}

    // The table of a view (the SetupTable routines): columns by the analysis
    // period, headings, and widths widened to fit every heading and cell.
    // fixedFirstColumn: the result window's preference; printing passes false.
    // An empty layout for a number outside 1..12.
    TableLayout setupTable(int16_t view, bool fixedFirstColumn) const;

    // The text of one cell of the view's table, rows and columns from 1; empty
    // for the cells the table leaves blank.
    QString tgrdLoad(int32_t row, int16_t column, int16_t view) const;

    const ViewContext &context() const { return m_context; }
    ViewCalcError &error() const { return m_error; }

private:
    void tgrdSetColumnWidths(TableLayout &layout, bool includeHeadings) const;

    const ViewContext &m_context;
    ViewCalcError &m_error;
};

// The headings of the year columns of a layout for an analysis period: "Today",
// "Year 1", ... (the label column not included).
QStringList yearColumnHeadings(int16_t layout, int16_t period);
