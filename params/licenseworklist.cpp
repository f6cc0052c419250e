#include "params/licenseworklist.h"

#include "common/format.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "params/gridcolumnwidths.h"

namespace {

constexpr auto kModule = "PRMIMPLT";

enum TextId : int32_t {
    FirstHeading = 22186, // description, quantity, unit list price, total cost
    TotalLabel = 22190,
};

constexpr std::array<double, 4> kWidths = {30, 20, 20, 16};
const QString kRule = QStringLiteral("----------");

bool inYears(int16_t year)
{
    return year >= 1 && year <= MAX_YEARS;
}

} // namespace

bool LicenseWorkList::load(const LicensePartList &parts)
{
    m_parts = parts;
    m_counts.clear();
    bool allCounted = true;
    for (const LicensePart &part : m_parts) {
        if (inYears(part.YrIndex))
            ++m_counts[part.YrIndex];
        else
            allCounted = false;
    }
    return allCounted;
}

int16_t LicenseWorkList::count(int16_t year) const
{
    return inYears(year) ? m_counts[year] : int16_t(0);
}

bool LicenseWorkList::GetNthEntryForYr(int n, int16_t year, int &position) const
{
    int found = 0;
    for (int k = 1; k <= m_parts.highestIndex(); ++k) {
        if (m_parts[k].YrIndex == year && ++found == n) {
            position = k;
            return true;
        }
    }
    return false;
}

void LicenseWorkList::add(const LicensePart &part)
{
    m_parts.append(part);
    if (inYears(part.YrIndex))
        ++m_counts[part.YrIndex];
}

void LicenseWorkList::replace(int position, const LicensePart &part)
{
    LicensePart &entry = m_parts[position];
    const int16_t year = entry.YrIndex;
    entry = part;
    entry.YrIndex = year;
}

void LicenseWorkList::remove(int position)
{
    const int16_t year = m_parts[position].YrIndex;
    m_parts.removeAt(position);
    if (inYears(year))
        --m_counts[year];
}

double LicenseWorkList::yearTotal(int16_t year) const
{
    double total = 0;
    int position = 0;
    for (int k = 1; k <= count(year); ++k) {
        if (GetNthEntryForYr(k, year, position))
            total += m_parts[position].Quantity * m_parts[position].UnitCost;
    }
    return total;
}

QString LicenseWorkList::DisplayTableLicenseCosts(int row, int column, int16_t year) const
{
    Routine r(TraceLevel::Events, kModule, "DisplayTableLicenseCosts");
    return r.run(
        [&] {
            const int n = count(year);
            if (column < 1 || column > 4)
                return QString();
            int position = 0;
            if (isPartRow(row, year) && GetNthEntryForYr(row - 1, year, position)) {
                const LicensePart &part = m_parts[position];
                switch (column) {
                case 1:
                    return part.Category;
                case 2:
                    return m_format.Fmt(part.Quantity, 0, true);
                case 3:
                    return m_format.FmtCurrency(part.UnitCost, 2);
                default:
                    return m_format.FmtCurrency(part.Quantity * part.UnitCost, 2);
                }
            }
            if (row != n + 3)
                return QString();
            switch (column) {
            case 1:
                return DllLoadString(TotalLabel);
            case 4:
                return m_format.FmtCurrency(yearTotal(year), 2);
            default:
                return kRule;
            }
        },
        QString());
}

TableLayout LicenseWorkList::SetupTableLicenseCosts(int16_t year, bool fixedFirstColumn) const
{
    Routine r(TraceLevel::Events, kModule, "SetupTableLicenseCosts");
    TableLayout layout;
    r.run([&] {
        layout.rows = gridRows(year);
        layout.fixedFirstColumn = fixedFirstColumn;
        for (int c = 1; c <= 4; ++c) {
            const bool label = c == 1;
            layout.columns << TableColumn{DllLoadString(FirstHeading + c - 1), kWidths[c - 1],
                                          label ? Qt::AlignLeft : Qt::AlignRight,
                                          label ? COLUMN_STYLE_LABEL : COLUMN_STYLE_DATA};
        }
        tgrdParmSetColumnWidthsLic(layout, false, year);
    });
    return layout;
}

void LicenseWorkList::tgrdParmSetColumnWidthsLic(TableLayout &layout, bool includeHeadings,
                                                 int16_t year) const
{
    Routine r(TraceLevel::Views, kModule, "tgrdParmSetColumnWidthsLic");
    r.run([&] {
        widenColumnsToFit(layout, includeHeadings, 1,
                          [&](int row, int column) { return DisplayTableLicenseCosts(row, column, year); });
    });
}
