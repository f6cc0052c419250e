#pragma once

#include "common/intl.h"

#include <QString>

#include <cstdint>

// Turns numbers into text and back with the given international settings.
class NumberFormat
{
public:
    explicit NumberFormat(const IntlSettings &intl) : m_intl(intl) {}

    QString Fmt(double value, int16_t decimals, bool group) const;
    // mode 1: two decimals; 2: whole units; 3: abbreviated (K, M, B)
    QString FmtCurrency(double value, int16_t mode) const;
    QString FmtCurrencyAddSymbols(const QString &number, const QString &suffix) const;
    double FmtVal(const QString &text) const;

    const IntlSettings &intl() const { return m_intl; }

private:
    const IntlSettings &m_intl;
};

// The shortest decimal text of a value with "." as the decimal point and at most
// 15 significant digits, without a zero before the point (".5", "-.25", "1234.57").
QString shortestNumberText(double value);

// Reads a number as the profile layer does: blanks skipped, an optional sign,
// digits, a fraction and an exponent up to the first character that does not
// fit; 0 when nothing numeric. Independent of the C locale.
double parseLeadingNumber(QStringView text);
