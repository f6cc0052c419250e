/*
 * Holds the implementation costs of the year columns as four grid rows, and supplies the texts,
 * column layout and row editor description of the table that shows them. Values are copied in by
 * load and back by save; in between, cell texts and totals are worked out from the rows on
 * request, so they follow an edit at once. Table columns are one ahead of the years, because the
 * first holds the row labels.
 */
#include "params/implementationcostgrid.h"

#include "common/format.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "params/gridcolumnwidths.h"

#include <algorithm>

namespace {

constexpr auto kModule = "PRMIMPLT";
constexpr auto kEditorSource = "PRMCURED";
constexpr int32_t kCurrencyEditorBase = 21700;
constexpr int kHelpId = 78;

enum TextId : int32_t {
    Today = 1067,
    Year = 1068,
    CostsHeading = 22180,
    FirstRowLabel = 22181, // hours, rate, hardware and software, training
    TotalLabel = 22185,
};

constexpr double kLabelWidth = 30;
constexpr double kYearWidth = 14;
constexpr int kTotalRow = 7;

} // namespace

// The clamp keeps the years taken from the period inside 1 to 6; an index outside would make the
// year arrays throw.
ImplementationCostGrid::ImplementationCostGrid(int16_t period, const NumberFormat &format)
    : m_period(std::clamp<int16_t>(period, 1, MAX_YEARS)), m_format(format)
{
}

// Copies all six years whatever the period is. Together with save, this keeps the values of years
// that a short period does not show.
void ImplementationCostGrid::load(const ImplementationCostParms &costs)
{
    for (int year = 1; year <= MAX_YEARS; ++year) {
        m_rows[Hours].v[year] = costs.ImplementationHrsYr[year];
        m_rows[Rate].v[year] = costs.ImplementationRateYr[year];
        m_rows[HardwareSoftware].v[year] = costs.AddHWSWCostsYr[year];
        m_rows[Training].v[year] = costs.TrainingCostsYr[year];
    }
}

void ImplementationCostGrid::save(ImplementationCostParms &costs) const
{
    for (int year = 1; year <= MAX_YEARS; ++year) {
        costs.ImplementationHrsYr[year] = m_rows[Hours].v[year];
        costs.ImplementationRateYr[year] = m_rows[Rate].v[year];
        costs.AddHWSWCostsYr[year] = m_rows[HardwareSoftware].v[year];
        costs.TrainingCostsYr[year] = m_rows[Training].v[year];
    }
}

// Hours count only through their rate, and rounding happens once, on the sum: 7 hours at 85.35 are
// 597.45, and with 2000 for hardware and software and 500 for training the 3097.45 becomes 3097.
double ImplementationCostGrid::total(int year) const
{
    const double sum = m_rows[Hours].v[year] * m_rows[Rate].v[year] + m_rows[HardwareSoftware].v[year] +
                       m_rows[Training].v[year];
    return Round(sum, 0);
}

QString ImplementationCostGrid::DisplayTableImpCosts(int row, int column) const
{
    Routine r(TraceLevel::Events, kModule, "DisplayTableImpCosts");
    return r.run(
        [&] {
            // Cells outside the table give an empty text, which also keeps the year index below
            // from going out of bounds.
            if (column < 1 || column > columns())
                return QString();
            if (column == 1) {
                if (isCostRow(row))
                    return DllLoadString(FirstRowLabel + row - 2);
                return row == kTotalRow ? DllLoadString(TotalLabel) : QString();
            }
            // Column 2 is year 1, which is today. Rows without a case below, such as row 6 between
            // the costs and the total, stay blank.
            const int year = column - 1;
            switch (row) {
            case 2:
                return m_format.Fmt(m_rows[Hours].v[year], 0, true);
            case 3:
                return m_format.FmtCurrency(m_rows[Rate].v[year], 1);
            case 4:
                return m_format.FmtCurrency(m_rows[HardwareSoftware].v[year], 2);
            case 5:
                return m_format.FmtCurrency(m_rows[Training].v[year], 2);
            case kTotalRow:
                return m_format.FmtCurrency(total(year), 2);
            default:
                return QString();
            }
        },
        QString());
}

TableLayout ImplementationCostGrid::SetupTableImpCosts(bool fixedFirstColumn) const
{
    Routine r(TraceLevel::Events, kModule, "SetupTableImpCosts");
    TableLayout layout;
    r.run([&] {
        layout.rows = kRows;
        layout.fixedFirstColumn = fixedFirstColumn;
        layout.columns << TableColumn{DllLoadString(CostsHeading), kLabelWidth, Qt::AlignLeft,
                                      COLUMN_STYLE_LABEL};
        const QString year = DllLoadString(Year);
        for (int c = 2; c <= columns(); ++c) {
            // The year numbers trail the columns by two: column 2 is today, column 3 carries
            // number 1 and column 7 number 5.
            const QString heading = c == 2 ? DllLoadString(Today) : year + u' ' + QString::number(c - 2);
            layout.columns << TableColumn{heading, kYearWidth, Qt::AlignRight, COLUMN_STYLE_DATA};
        }
        // Runs last, because it measures only the columns already in the layout and reads their
        // headings.
        tgrdParmSetColumnWidthsImp(layout, true);
    });
    return layout;
}

void ImplementationCostGrid::tgrdParmSetColumnWidthsImp(TableLayout &layout, bool includeHeadings) const
{
    Routine r(TraceLevel::Views, kModule, "tgrdParmSetColumnWidthsImp");
    r.run([&] {
        // The cell texts come from the same function that fills the table, so the widths fit the
        // formatted amounts, separators and currency included.
        widenColumnsToFit(layout, includeHeadings, 1,
                          [this](int row, int column) { return DisplayTableImpCosts(row, column); });
    });
}

// Describes the editor for one cost row. The hours row has no currency in its caption, and rows 4
// and 5 share the default rule for amounts.
RowEditorLayout ImplementationCostGrid::editorLayout(int gridRow, const QString &rowLabel,
                                                     const QStringList &yearHeadings,
                                                     const QString &currencySymbol) const
{
    RowEditorLayout editor;
    editor.sourceName = kEditorSource;
    editor.textBase = kCurrencyEditorBase;
    editor.helpId = kHelpId;
    // Controls are made for all six years, but only those of the period are described below; the
    // editor hides the others.
    editor.fieldCount = MAX_YEARS;
    editor.frameCaption = gridRow == 2
                              ? rowLabel + u' '
                              : rowLabel + QStringLiteral(" (") + currencySymbol + QStringLiteral(") ");
    RowEditorField field;
    switch (gridRow) {
    case 2:
        field = {QString(), QStringLiteral("tnm|0|0|999999|1|0|:"), 6};
        break;
    case 3:
        field = {QString(), QStringLiteral("tnm|1|0|999999999.99|1|2|:"), 12};
        break;
    default:
        field = {QString(), QStringLiteral("tnm|0|0|999999999999|100|0|:"), 12};
        break;
    }
    // One field description serves each year with only its label replaced, since appending stores
    // a copy. The headings count from 0, so year 1 takes the first; a missing one leaves just the
    // colon.
    for (int year = 1; year <= m_period; ++year) {
        field.label = yearHeadings.value(year - 1) + QStringLiteral(": ");
        editor.fields << field;
    }
    return editor;
}
