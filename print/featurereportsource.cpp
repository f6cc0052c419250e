/*
 * Supplies the feature summary for printing as a table layout, single cells, a graph and a
 * comparative text, each made afresh from the feature data when asked for. The table leaves out
 * the window's expander column, so the layout and the cell lookup must shift columns by the same
 * amount.
 */
#include "print/featurereportsource.h"

#include "features/comparativetext.h"
#include "featurewindows/summarygraph.h"
#include "featurewindows/summarytable.h"

FeatureSummaryPrint::FeatureSummaryPrint(FeatureData &data, const IntlSettings &intl,
                                         std::function<int()> gallery)
    : m_data(data), m_intl(intl), m_gallery(std::move(gallery))
{
}

namespace {
// The window's first column holds the view headers' "+" and "-" expanders, which mean nothing on paper.
constexpr int kExpanderColumns = 1;
} // namespace

TableLayout FeatureSummaryPrint::summaryTable()
{
    const FeatureGridLayout grid = SummaryTable(m_data, m_intl, m_error).FeatureSummaryTableSetup(false);
    TableLayout layout;
    layout.rows = grid.rows;
    // Only the columns are cut; the row count passes through unchanged.
    for (const FeatureGridColumn &column : grid.columns.mid(kExpanderColumns))
        layout.columns.append({column.heading, column.width, column.alignment, COLUMN_STYLE_LABEL});
    return layout;
}

QString FeatureSummaryPrint::summaryCell(int row, int column)
{
    // Printed column 1 is column 2 of the window's table, matching the column skipped in
    // summaryTable.
    return SummaryTable(m_data, m_intl, m_error)
        .FeatureSummaryTablePrint(row, int16_t(column + kExpanderColumns));
}

GraphContent FeatureSummaryPrint::summaryGraph()
{
    return FeatureSummaryGraphShow(m_data, m_error);
}

QString FeatureSummaryPrint::comparativeText()
{
    return AssembleComparativeText(m_data);
}
