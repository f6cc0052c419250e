#pragma once

#include "common/intl.h"
#include "common/numbertext.h" // shortestNumberText, parseLeadingNumber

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
