#pragma once

// The cost grid of the implementation page: hours, hourly rate, hardware and
// software, and training per year column, as a working copy of the record,
// with the cell texts (and the total row), layout and widths of the grid.

#include "model/parameters.h"
#include "params/gridrow.h"
#include "params/roweditorlayout.h"
#include "views/resulttable.h"

#include <cstdint>

class NumberFormat;

class ImplementationCostGrid
{
public:
    enum CostRow { Hours = 1, Rate = 2, HardwareSoftware = 3, Training = 4 };
    static constexpr int kCostRows = 4;
    static constexpr int kRows = 7;

    // period: the year columns shown, "Today" included.
    ImplementationCostGrid(int16_t period, const NumberFormat &format);

    // All six year columns in and out, those beyond the period too.
    void load(const ImplementationCostParms &costs);
    void save(ImplementationCostParms &costs) const;

    GridRow &row(int costRow) { return m_rows[costRow]; }
    const GridRow &row(int costRow) const { return m_rows[costRow]; }

    int columns() const { return m_period + 1; }
    // Grid rows 2 to 5 hold a cost row (grid row r, cost row r - 1).
    static bool isCostRow(int row) { return row >= 2 && row <= 5; }

    // Hours x rate + hardware and software + training of year column year,
    // rounded to whole units.
    double total(int year) const;

    // The cell of grid row 1 to 7 and column 1 to the period + 1 (column c
    // shows year column c - 1).
    QString DisplayTableImpCosts(int row, int column) const;

    // The grid, widened to fit headings and cells.
    TableLayout SetupTableImpCosts(bool fixedFirstColumn) const;
    void tgrdParmSetColumnWidthsImp(TableLayout &layout, bool includeHeadings) const;

    // The currency row editor of grid row gridRow (2 to 5): one field per year
    // column of the period, labelled with the grid's headings of columns 2 and up.
    RowEditorLayout editorLayout(int gridRow, const QString &rowLabel, const QStringList &yearHeadings,
                                 const QString &currencySymbol) const;

private:
    int16_t m_period;
    const NumberFormat &m_format;
    IndexedArray<GridRow, 1, kCostRows> m_rows;
};
