/*
 * Answers a grid's questions about the summary rows: its layout, the content of a cell and whether
 * a row is bold. Screen and print both go through cell(), which differs only in how it marks an
 * expandable row. Grid rows and columns count from 1, while shownSummaryRows counts from 0.
 */
#include "featurewindows/summarytable.h"

#include "common/format.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "featurewindows/featureicons.h"

namespace {

constexpr auto kModule = "FEATURE";

enum TextId : int32_t {
    FeaturesHeading = 2525,
    Unavailable = 12006,
};

} // namespace

QString SummaryTable::expandHeading()
{
    return QStringLiteral("+/-");
}

FeatureGridLayout SummaryTable::FeatureSummaryTableSetup(bool fixedColumns) const
{
    Routine r(TraceLevel::Views, kModule, "FeatureSummaryTableSetup");
    return r.run(
        [&] {
            FeatureGridLayout layout;
            // The extra row is the empty one at the end: three shown rows give four grid rows.
            layout.rows = int32_t(m_data.shownSummaryRows.size()) + 1;
            layout.currentRow = 2;
            layout.lockTwoColumns = fixedColumns;
            // The order here must match the column numbers 1 to 4 that cell() switches on.
            layout.columns = {
                {expandHeading(), 3, Qt::AlignLeft},
                {DllLoadString(FeaturesHeading), 40, Qt::AlignLeft},
                {m_data.primaryProduct, productColumnWidth(m_data.primaryProduct, 20), Qt::AlignHCenter},
                {m_data.otherName, productColumnWidth(m_data.otherName, 20), Qt::AlignHCenter},
            };
            return layout;
        },
        FeatureGridLayout{});
}

FeatureCell SummaryTable::FeatureSummaryTableShow(int32_t row, int16_t column) const
{
    return cell(row, column, Marks::Pictures, "FeatureSummaryTableShow");
}

// Only the text survives here, so the mark has to be asked for as a sign; a picture would be
// dropped.
QString SummaryTable::FeatureSummaryTablePrint(int32_t row, int16_t column) const
{
    return cell(row, column, Marks::Signs, "FeatureSummaryTablePrint").text;
}

bool SummaryTable::isBoldRow(int32_t row) const
{
    // The range test comes first because it guards the index; the empty last row is therefore
    // never bold.
    return row >= 1 && size_t(row) <= m_data.shownSummaryRows.size() &&
           m_data.shownSummaryRows[size_t(row - 1)].Label.endsWith(u':');
}

FeatureCell SummaryTable::cell(int32_t row, int16_t column, Marks marks, const char *routine) const
{
    Routine r(TraceLevel::Views, kModule, routine);
    FeatureCell cell;
    if (!runRecordingErrors(r, m_error, [&] {
            if (row < 1 || size_t(row) > m_data.shownSummaryRows.size())
                return; // the empty last row
            const SummaryRow &shown = m_data.shownSummaryRows.at(size_t(row - 1));
            switch (column) {
            case 1:
                if (!shown.IsCategory)
                    break;
                if (marks == Marks::Pictures)
                    cell.picture = shown.Expanded ? featureicons::expanded() : featureicons::collapsed();
                else
                    cell.text = shown.Expanded ? QStringLiteral("-") : QStringLiteral("+");
                break;
            case 2:
                cell.text = shown.Label;
                break;
            case 3:
            case 4:
                // A row without a label shows no number, where it would otherwise print its value
                // with two decimals.
                if (!shown.Label.isEmpty()) {
                    const double value = column == 3 ? shown.PrimaryValue : shown.OtherValue;
                    cell.text = NumberFormat(m_intl).Fmt(value, 2, false);
                }
                break;
            default:
                break;
            }
        })) {
        // Replaces the whole cell, so nothing half filled before the error remains.
        cell = FeatureCell{DllLoadString(Unavailable), {}};
    }
    return cell;
}
