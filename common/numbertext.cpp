/*
 * Converts between doubles and text by way of a 15-digit decimal form. decimalDigits splits a
 * magnitude into digits and a power of ten; shortestNumberText lays those digits out, and
 * roundAsFormatted cuts and carries them. fromDecimal turns digit text back into a double for the
 * rounding and for parseLeadingNumber. The sign is taken off first and put back at the end, so the
 * helpers see magnitudes only.
 */
#include "common/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificantDigits = 15;

// A positive finite value as 15 decimal digits d1..d15 and the power of ten of d1.
struct DecimalDigits {
    std::array<char, kSignificantDigits> digits{};
    int exponent = 0;
};

// Needs a finite value above zero: the fixed offsets below rely on one digit, the point, 14 digits
// and then "e". 1234.5 gives digits "123450000000000" and exponent 3.
DecimalDigits decimalDigits(double magnitude)
{
    // "d.dddddddddddddde+XX", correctly rounded; to_chars ignores the locale.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    DecimalDigits out;
    out.digits[0] = buffer[0];
    std::copy_n(buffer.data() + 2, kSignificantDigits - 1, out.digits.begin() + 1);
    const char *exponent = buffer.data() + 2 + (kSignificantDigits - 1) + 1; // after the "e"
    // from_chars accepts a minus sign but no plus sign, so the plus must be stepped over.
    if (*exponent == '+')
        ++exponent;
    std::from_chars(exponent, written.ptr, out.exponent);
    return out;
}

// Parses digits with an exponent ("123457e-2"); the text is known to be well formed.
double fromDecimal(const std::string &text)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of range, such as "1e999", ends here and yields 0 rather than infinity.
    if (ec != std::errc())
        return 0.0;
    return value;
}

// ASCII digits only, which keeps the narrowing to char in parseLeadingNumber lossless.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString shortestNumberText(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    const DecimalDigits d = decimalDigits(std::fabs(value));
    int used = kSignificantDigits;
    while (used > 1 && d.digits[used - 1] == '0')
        --used;
    const QLatin1StringView digits(d.digits.data(), used);
    // Number of digits before the decimal point; zero or negative when the value is below 0.1 or
    // has no whole part. 1234.57 gives 4, 0.05 gives -1.
    const int beforePoint = d.exponent + 1;

    QString out;
    out.reserve(used + std::abs(beforePoint) + 2);
    if (value < 0)
        out += u'-';
    // 0.05 has digits "5" and beforePoint -1, so one zero goes between the point and the digit:
    // ".05".
    if (beforePoint <= 0) {
        out += u'.';
        out += QString(-beforePoint, u'0');
        out += digits;
    } else if (beforePoint >= used) {
        // 1200 is held as "12" with beforePoint 4; the two stripped zeros are put back.
        out += digits;
        out += QString(beforePoint - used, u'0');
    } else {
        out += digits.first(beforePoint);
        out += u'.';
        out += digits.sliced(beforePoint);
    }
    return out;
}

double parseLeadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    std::string number;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qsizetype mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        number += char(text[i].unicode());
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            number += char(text[i].unicode());
            ++i;
            ++mantissaDigits;
        }
    }
    // A lone sign or point is no number, while ".5" and "5." both pass.
    if (mantissaDigits == 0)
        return 0.0;

    // The exponent counts only when digits follow its letter and sign.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exponent += char(text[j].unicode());
            ++j;
        }
        const qsizetype firstDigit = j;
        while (j < n && isDigit(text[j])) {
            exponent += char(text[j].unicode());
            ++j;
        }
        // "2e+" reads as 2: without a digit the collected exponent is dropped.
        if (j > firstDigit)
            number += exponent;
    }

    const double magnitude = fromDecimal(number);
    return negative ? -magnitude : magnitude;
}

double roundAsFormatted(double value, int decimals)
{
    if (decimals < 0 || !std::isfinite(value) || value == 0.0)
        return value;
    const DecimalDigits d = decimalDigits(std::fabs(value));
    const int beforePoint = d.exponent + 1;
    // From here on kept is at most 14, so digits[kept] below exists. Comparing before adding also
    // keeps a huge decimals from overflowing the sum.
    if (decimals >= kSignificantDigits - beforePoint)
        return value; // no digit to drop: already on the grid
    const int kept = beforePoint + decimals;
    // The first dropped place lies above the leading digit: 0.004 to one place has kept -1 and is
    // 0.
    if (kept < 0)
        return 0.0;

    // Round the digit string itself, so that what the digits show decides the half.
    std::string digits(d.digits.data(), size_t(kept));
    // The power of ten follows from scale less the digit count: 1234.567 to two places gives
    // "123457" with scale 4, hence "123457e-2".
    int scale = beforePoint;
    if (d.digits[size_t(kept)] >= '5') {
        int k = kept - 1;
        while (k >= 0 && digits[size_t(k)] == '9') {
            digits[size_t(k)] = '0';
            --k;
        }
        if (k >= 0) {
            ++digits[size_t(k)];
        } else {
            // The carry ran off the front: 9.996 to two places goes from "999" to "000" to "1000",
            // scale 2, so "1000e-2" is 10. With kept 0, 0.5 to no places becomes "1e0".
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    // Nothing was kept and nothing carried, as for 0.04 to one place.
    if (digits.empty())
        return 0.0;
    const double magnitude = fromDecimal(digits + 'e' + std::to_string(scale - int(digits.size())));
    return value < 0 ? -magnitude : magnitude;
}
