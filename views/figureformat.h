#pragma once

// The cell and text formats of the result views. Every value is checked first,
// so a figure that is not a number raises the error in the view builder (which
// records it) rather than in the formatter (which would show a message box).

#include "common/format.h"
#include "common/intl.h"

#include <QString>

#include <cstdint>

inline constexpr int32_t TEXT_UNAVAILABLE = 12006; // "{unavailable}"

class FigureFormat
{
public:
    explicit FigureFormat(const IntlSettings &intl) : m_format(intl) {}

    QString n0(double value) const;       // whole number, thousands grouped
    QString n1(double value) const;       // one decimal
    QString money(double value) const;    // whole currency units with the symbol
    QString money2(double value) const;   // two decimals (hourly rates)
    QString moneyK(double value) const;   // scaled to thousands, millions or billions
    QString hours0(double value) const;   // "1,234 hrs"
    QString hours1(double value) const;   // "1,234.5 hrs"
    QString minutes1(double value) const; // "12.5 mins"
    QString percent1(double value) const; // "12.5%"

    // The tables' rate rule: "12%", and "> 10,000%" from 10000 up.
    QString irrCell(double irr) const;
    // The tables' payback rule: "n months", "1 month", or "> (P-1)*12 months"
    // when the investment does not pay back within the period.
    QString paybackCell(int16_t month, int16_t period) const;
    // The texts' forms of both: no unit and no "%" sign.
    QString irrValue(double irr) const;
    QString paybackValue(int16_t month, int16_t period) const;

    // "----------": a "Today" cell of a row without a value for Today.
    static QString noValue();
    static QString unavailable();

    const IntlSettings &intl() const { return m_format.intl(); }

private:
    NumberFormat m_format;
};
