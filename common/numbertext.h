#pragma once

#include <QString>
#include <QStringView>

// Numbers as the profile files hold them: "." as the decimal point whatever the
// locale, never through the C library's locale-dependent conversions.

// The shortest decimal text of a value with at most 15 significant digits: no
// exponent, no trailing zeros, no decimal point for a whole number, no zero
// before the point (".5", "-.25", "1234.57", "2"). Zero (also -0) and values
// that are not finite give "0".
QString shortestNumberText(double value);

// Reads the number at the start of a text: blanks skipped, an optional sign,
// digits, a fraction and an exponent, up to the first character that does not
// fit ("1,5" reads as 1). 0 when the text does not begin with a number or the
// number lies outside the range of a double.
double parseLeadingNumber(QStringView text);

// The value rounded to `decimals` places as fixed-point formatting rounds it: on
// its 15-significant-digit decimal form, halves away from zero (1234.567 -> 1234.57,
// 2.5 -> 3, -2.5 -> -3, 1.005 -> 1.01). Negative decimals leave the value as it is.
double roundAsFormatted(double value, int decimals);
