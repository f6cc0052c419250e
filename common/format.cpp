#include "common/format.h"

#include "common/runtimeerror.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kModule = "FORMAT";
constexpr int kMaxDecimals = 10;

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

            // The binary noise below the tenth decimal goes first (1.005 shows as 1.01).
            // Then the figure shows the value's 15 significant digits, rounded half away
            // from zero at the place asked for, and zeros beyond them: shifting by half a
            // unit first would round a 15-digit whole number a second time, in its last digit.
            const double denoised = Round(value, kMaxDecimals);
            QString text = shortestNumberText(roundAsFormatted(denoised, places));
            if (text.startsWith(u'-'))
                text.remove(0, 1);

            const qsizetype point = text.indexOf(u'.');
            QString integerPart = point < 0 ? text : text.left(point);
            QString fraction = point < 0 ? QStringLiteral("0000000000") : text.mid(point + 1);
            if (integerPart.isEmpty()) // ".5": the short form has no zero before the point
                integerPart = QStringLiteral("0");

            // The fraction is cut, not rounded again: the digits are rounded already.
            if (fraction.size() > places)
                fraction.truncate(places);
            else
                fraction += QString(places - fraction.size(), u'0');

            // A value below zero keeps its sign even where it rounds to zero (-0.001 shows
            // as "-0.00"); zero itself, -0 included, has none.
            const bool showSign = value < 0;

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
