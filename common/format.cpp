#include "common/format.h"

#include "common/runtimeerror.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <cmath>

namespace {

constexpr auto kModule = "FORMAT";
constexpr int kMaxDecimals = 10;
constexpr int kSignificantDigits = 15;

// A value as plain decimal text: at most 15 significant digits, no exponent,
// "." as the point, no trailing zeros, "-" for negatives. Works digit by digit
// on the scientific text, so huge values (1e20) never pass through an integer.
QString plainDecimalText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // "d.dddddddddddddde+XX": the mantissa rounded to 15 significant digits.
    const QString sci = QString::number(std::fabs(value), 'e', kSignificantDigits - 1);
    const qsizetype e = sci.indexOf(u'e');
    QString digits = sci.left(e);
    digits.remove(u'.');
    const int exponent = sci.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text;
    const int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt <= 0)
        text = QStringLiteral("0.") + QString(-pointAt, u'0') + digits;
    else if (pointAt >= digits.size())
        text = digits + QString(pointAt - digits.size(), u'0');
    else
        text = digits.left(pointAt) + u'.' + digits.mid(pointAt);
    return value < 0 ? u'-' + text : text;
}

QString groupThousands(const QString &integerPart, const QString &separator)
{
    if (separator.isEmpty())
        return integerPart;
    QString out;
    const qsizetype n = integerPart.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += integerPart.at(i);
    }
    return out;
}

bool allZeros(QStringView digits)
{
    for (QChar c : digits)
        if (c != u'0')
            return false;
    return true;
}

} // namespace

QString NumberFormat::Fmt(double value, int16_t decimals, bool group) const
{
    Routine r(TraceLevel::Utilities, kModule, "Fmt");
    return r.run(
        [&] {
            if (decimals < 0)
                throw RuntimeError(RuntimeError::InvalidProcedureCall);
            checkedValue(value);
            const int places = std::min<int>(decimals, kMaxDecimals);

            // Shift by half a unit, then drop the binary noise below the tenth decimal,
            // so that 1.005 shows as 1.01. At ten decimals the noise step is the unit
            // itself and the shift would round every value up: round there directly.
            double shifted = value;
            if (places < kMaxDecimals) {
                const double half = 0.5 / std::pow(10.0, places);
                shifted = value >= 0 ? value + half : value - half;
            }
            shifted = Round(shifted, kMaxDecimals);

            QString text = plainDecimalText(shifted);
            const bool negative = text.startsWith(u'-');
            if (negative)
                text.remove(0, 1);

            const qsizetype point = text.indexOf(u'.');
            QString integerPart = point < 0 ? text : text.left(point);
            QString fraction = point < 0 ? QStringLiteral("0000000000") : text.mid(point + 1);
            if (integerPart.isEmpty())
                integerPart = QStringLiteral("0");

            // The fraction is cut, not rounded again: the shift above did the rounding.
            if (fraction.size() > places)
                fraction.truncate(places);
            else
                fraction += QString(places - fraction.size(), u'0');

            // A value that rounds to zero shows no sign ("0.00", never "-0.00").
            const bool showSign = negative && !(allZeros(integerPart) && allZeros(fraction));

            QString out = showSign ? QStringLiteral("-") : QString();
            out += group ? groupThousands(integerPart, m_intl.sThousand) : integerPart;
            if (places > 0)
                out += m_intl.sDecimal + fraction;
            return out;
        },
        QString());
}

QString NumberFormat::FmtCurrency(double value, int16_t mode) const
{
    Routine r(TraceLevel::Utilities, kModule, "FmtCurrency");
    return r.run(
        [&] {
            checkedValue(value);
            switch (mode) {
            case 1:
                return FmtCurrencyAddSymbols(Fmt(value, 2, true), QString());
            case 2:
                return FmtCurrencyAddSymbols(Fmt(std::floor(value + 0.5), 0, true), QString());
            case 3: {
                // The magnitude decides before any rounding: 999.6 stays in whole units.
                const double magnitude = std::fabs(value);
                if (magnitude < 1000)
                    return FmtCurrencyAddSymbols(Fmt(std::floor(value + 0.5), 0, true), QString());
                if (magnitude < 1000000)
                    return FmtCurrencyAddSymbols(Fmt(std::floor(value / 1000 + 0.5), 0, true), m_intl.Thou);
                if (magnitude < 1000000000)
                    return FmtCurrencyAddSymbols(Fmt(std::floor(value / 10000 + 0.5) / 100, 2, true),
                                                 m_intl.Mil);
                return FmtCurrencyAddSymbols(Fmt(std::floor(value / 10000000 + 0.5) / 100, 2, true),
                                             m_intl.Bil);
            }
            default:
                return QString();
            }
        },
        QString());
}

QString NumberFormat::FmtCurrencyAddSymbols(const QString &number, const QString &suffix) const
{
    Routine r(TraceLevel::Utilities, kModule, "FmtCurrencyAddSymbols");
    return r.run(
        [&] {
            const bool negative = number.startsWith(u'-');
            const QString t = number + suffix;
            const QString &symbol = m_intl.sCurrency;
            switch (m_intl.iCurrency) {
            case 0:
                return negative ? u'-' + symbol + t.mid(1) : symbol + t;
            case 1:
                return t + symbol;
            case 2:
                return symbol + u' ' + t;
            case 3:
                return t + u' ' + symbol;
            default:
                return t;
            }
        },
        QString());
}

double NumberFormat::FmtVal(const QString &text) const
{
    Routine r(TraceLevel::Utilities, kModule, "FmtVal");
    return r.run(
        [&] {
            QString typed = text;
            // An empty separator would match at the start and put a "." before every value.
            const QString &decimal = m_intl.sDecimal;
            if (!decimal.isEmpty() && decimal != u".") {
                const qsizetype at = typed.indexOf(decimal);
                if (at >= 0)
                    typed.replace(at, decimal.size(), u'.');
            }
            return parseLeadingNumber(typed);
        },
        0.0);
}
