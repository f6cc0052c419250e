#pragma once

// What the international dialog computes: the symbols and separators as the
// user typed them, their checks in the dialog's order, the keys the boxes
// refuse, and what OK does with the exchange rate.

#include "common/intl.h"

#include <QString>

#include <cstdint>
#include <optional>

enum class IntlEntryField {
    CurrencySymbol,
    DecimalSeparator,
    ThousandsSeparator,
    Thousand,
    Million,
    Billion
};

struct IntlEntry {
    QString currencySymbol;
    QString decimalSeparator;
    QString thousandsSeparator;
    QString thousand;
    QString million;
    QString billion;

    static IntlEntry from(const IntlSettings &intl);

    // Each field's check, trimmed: the symbol not empty, "-" or "&"; every other
    // field not empty. Numbers are typed and read back with the separators, so
    // the decimal separator is one character that is neither a digit nor "-",
    // and the thousands separator holds no digit, no "-" and not the decimal
    // separator.
    bool valid(IntlEntryField field) const;
    // The first field that fails, in the order the dialog checks them.
    std::optional<IntlEntryField> firstInvalid() const;
    // The message of a failed check: texts 20872 to 20875.
    static int32_t messageId(IntlEntryField field);
    // Blanks are refused in every box, "-" and "&" in the currency symbol too.
    static bool refusesKey(IntlEntryField field, QChar key);

    // Into the settings, trimmed as they were checked.
    void applyTo(IntlSettings &intl) const;
};

// The conversion OK makes when the country is not the base country (code 1):
// a fresh analysis (untitled and unchanged) still holds US dollars and is
// converted from 1.0; any other only when the rate was changed.
struct RateChange {
    double fromRate;
    double toRate;
};
std::optional<RateChange> rateChangeOnAccept(int16_t countryCode, double typedRate, double currentRate,
                                             bool freshAnalysis);
