/*
 * Turns figures into the text of table cells and running text. The numeric methods pass their
 * value through checkedValue before the formatter sees it, and the unit, percent, rate and payback
 * forms are built on n0 and n1, so they inherit that check. Unit words come from string resources.
 */
#include "views/figureformat.h"

#include "common/runtimeerror.h"
#include "common/supportlibrary.h"
#include "model/financial.h"

namespace {

constexpr int32_t kMins = 12002;
constexpr int32_t kHrs = 12003;
constexpr int32_t kMonth = 12004;
constexpr int32_t kMonths = 12005;

QString withUnit(const QString &number, int32_t unitId)
{
    return number + u' ' + DllLoadString(unitId);
}

// Months in the whole period after "Today": the payback's upper bound.
double monthsInPeriod(int16_t period)
{
    // Period element 1 is Today, so a period of 5 covers four years and gives 48 months.
    return double(period - 1) * 12;
}

} // namespace

QString FigureFormat::n0(double value) const
{
    return m_format.Fmt(checkedValue(value), 0, true);
}
QString FigureFormat::n1(double value) const
{
    return m_format.Fmt(checkedValue(value), 1, true);
}
QString FigureFormat::money(double value) const
{
    // The last argument picks a currency style, not a count of decimals.
    return m_format.FmtCurrency(checkedValue(value), 2);
}
QString FigureFormat::money2(double value) const
{
    return m_format.FmtCurrency(checkedValue(value), 1);
}
QString FigureFormat::moneyK(double value) const
{
    return m_format.FmtCurrency(checkedValue(value), 3);
}
QString FigureFormat::hours0(double value) const
{
    return withUnit(n0(value), kHrs);
}
QString FigureFormat::hours1(double value) const
{
    return withUnit(n1(value), kHrs);
}
QString FigureFormat::minutes1(double value) const
{
    return withUnit(n1(value), kMins);
}
QString FigureFormat::percent1(double value) const
{
    return n1(value) + u'%';
}

QString FigureFormat::irrCell(double irr) const
{
    return irrValue(irr) + u'%';
}

QString FigureFormat::paybackCell(int16_t month, int16_t period) const
{
    if (month > 1)
        return withUnit(n0(month), kMonths);
    // Both 0 and 1 read "1 month"; only a negative month means no payback within the period.
    if (month >= 0)
        return withUnit(QStringLiteral("1"), kMonth);
    return QStringLiteral("> ") + withUnit(n0(monthsInPeriod(period)), kMonths);
}

QString FigureFormat::irrValue(double irr) const
{
    // The limit is tested before rounding: 9999.6 shows "10,000" without "> ".
    return irr < IRR_LIMIT ? n0(irr) : QStringLiteral("> ") + n0(irr);
}

QString FigureFormat::paybackValue(int16_t month, int16_t period) const
{
    // Here 0 takes the "> " form, unlike in paybackCell: month 0 with period 5 gives "> 48".
    return month >= 1 ? n0(month) : QStringLiteral("> ") + n0(monthsInPeriod(period));
}

QString FigureFormat::noValue()
{
    return QStringLiteral("----------");
}

QString FigureFormat::unavailable()
{
    return DllLoadString(TEXT_UNAVAILABLE);
}
