/*
 * Turns a view's table definition into a column layout and, on request, into the text of single
 * cells. Both public methods start from tablerows::definitionOf, and a view without a definition
 * gives an empty result. For tables with year columns the layout step already computes every cell
 * through tgrdLoad to find the widths, so errors in the figures are recorded while the table is
 * set up. Cell texts are not kept; each request computes its cell again.
 */
#include "views/resulttable.h"

#include "common/supportlibrary.h"
#include "views/figureformat.h"
#include "views/tablerows.h"
#include "views/viewcatalogue.h"
#include "views/yearheadings.h"

#include <algorithm>

namespace {

constexpr auto kModule = "VIEW";
constexpr int32_t kHoursPerYear = 11082;
constexpr int32_t kShareOfStaffHours = 11083;
constexpr double kHoursWidth = 18;
constexpr double kShareWidth = 28;
// A column is at least this much wider than the longest text it shows.
constexpr double kWidthMargin = 2;

TableColumn labelColumn(const QString &heading, double width)
{
    return {heading, width, Qt::AlignLeft, COLUMN_STYLE_LABEL};
}
TableColumn dataColumn(const QString &heading, double width)
{
    return {heading, width, Qt::AlignRight, COLUMN_STYLE_DATA};
}

} // namespace

QStringList yearColumnHeadings(int16_t layout, int16_t period)
{
    // A period of 1 leaves "Today" alone, whatever the analysis period. Otherwise a period of 6
    // gives "Today" and "Year 1" to "Year 5", or only the five years.
    if (layout == GRID_TODAY_ONLY)
        return yearHeadings(true, 1);
    return yearHeadings(layout == GRID_TODAY_AND_YEARS, period);
}

TableLayout ResultTables::setupTable(int16_t view, bool fixedFirstColumn) const
{
    const tablerows::TableDefinition *table = tablerows::definitionOf(view);
    if (!table)
        return {};
    Routine r(table->level, kModule, table->setupRoutine);
    TableLayout layout;
    r.run([&] {
        layout.view = view;
        layout.rows = table->rows;
        layout.fixedFirstColumn = fixedFirstColumn;
        layout.columns << labelColumn(sGetViewNameFromType(table->headingView), table->firstWidth);
        if (table->layout == TABLE_TODAY_HOURS_AND_SHARE) {
            // Fixed columns of "Today" only: nothing to widen.
            layout.columns << dataColumn(DllLoadString(kHoursPerYear), kHoursWidth)
                           << dataColumn(DllLoadString(kShareOfStaffHours), kShareWidth);
            return;
        }
        Routine setup(TraceLevel::Views, kModule, "tgrdSetup");
        for (const QString &heading : yearColumnHeadings(table->layout, m_context.period()))
            layout.columns << dataColumn(heading, DATA_COLUMN_WIDTH);
        // This comes last because it reads the cells by layout.view and layout.rows and needs all
        // columns in place.
        tgrdSetColumnWidths(layout, true);
    });
    return layout;
}

// Columns only grow, so the defined width is a minimum. A text of 15 characters needs 15 + 2 = 17
// and widens a data column of 14; one of 12 characters just fits.
void ResultTables::tgrdSetColumnWidths(TableLayout &layout, bool includeHeadings) const
{
    Routine r(TraceLevel::Views, kModule, "tgrdSetColumnWidths");
    const auto widen = [](TableColumn &column, const QString &text) {
        column.width = std::max(column.width, double(text.size()) + kWidthMargin);
    };
    // The long view title in the first heading does not count.
    if (includeHeadings) {
        for (qsizetype c = 1; c < layout.columns.size(); ++c)
            widen(layout.columns[c], layout.columns[c].heading);
    }
    // Rows count from 1 as tgrdLoad expects, but c counts from 0, hence c + 1.
    for (int32_t row = 1; row <= layout.rows; ++row) {
        for (qsizetype c = 0; c < layout.columns.size(); ++c)
            widen(layout.columns[c], tgrdLoad(row, int16_t(c + 1), layout.view));
    }
}

QString ResultTables::tgrdLoad(int32_t row, int16_t column, int16_t view) const
{
    Routine r(TraceLevel::Events, kModule, "tgrdLoad");
    const tablerows::TableDefinition *table = tablerows::definitionOf(view);
    if (!table)
        return {};
    // A cell that cannot be computed says so and records why; a message box
    // here would open while the grid paints.
    Routine cell(table->level, kModule, table->cellRoutine);
    QString text;
    if (!runRecordingErrors(cell, m_error,
                            [&] { text = tablerows::cellText(*table, m_context, row, column); }))
        text = FigureFormat::unavailable();
    return text;
}
