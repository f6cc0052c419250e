/*
 * Carries the typed currency symbol, separators and abbreviations between the settings and the
 * dialog. The checks look at trimmed text while the members stay as typed, and applyTo trims but
 * checks nothing, so firstInvalid has to come back empty before it is called. The exchange rate is
 * handled apart: rateChangeOnAccept only works out a conversion and leaves doing it to the caller.
 */
#include "common/intlentry.h"

namespace {

constexpr int16_t kBaseCountry = 1;

bool hasDigitOrMinus(const QString &text)
{
    for (const QChar c : text) {
        if (c.isDigit() || c == u'-')
            return true;
    }
    return false;
}

} // namespace

IntlEntry IntlEntry::from(const IntlSettings &intl)
{
    // The values fill the members by position and are all QString, so a wrong order would still
    // compile. The decimal separator comes before the thousands separator here, the reverse of
    // IntlSettings.
    return {intl.sCurrency, intl.sDecimal, intl.sThousand, intl.Thou, intl.Mil, intl.Bil};
}

bool IntlEntry::valid(IntlEntryField field) const
{
    switch (field) {
    case IntlEntryField::CurrencySymbol: {
        const QString symbol = currencySymbol.trimmed();
        return !symbol.isEmpty() && symbol != u"-" && symbol != u"&";
    }
    case IntlEntryField::DecimalSeparator: {
        const QString separator = decimalSeparator.trimmed();
        return separator.size() == 1 && !hasDigitOrMinus(separator);
    }
    case IntlEntryField::ThousandsSeparator: {
        const QString separator = thousandsSeparator.trimmed();
        const QString decimal = decimalSeparator.trimmed();
        // QString::contains is true for an empty text, so without the isEmpty test a blank decimal
        // separator would fail this field as well as its own.
        return !separator.isEmpty() && !hasDigitOrMinus(separator) &&
               (decimal.isEmpty() || !separator.contains(decimal));
    }
    case IntlEntryField::Thousand:
        return !thousand.trimmed().isEmpty();
    case IntlEntryField::Million:
        return !million.trimmed().isEmpty();
    case IntlEntryField::Billion:
        return !billion.trimmed().isEmpty();
    }
    return false;
}

std::optional<IntlEntryField> IntlEntry::firstInvalid() const
{
    for (const IntlEntryField field : {IntlEntryField::CurrencySymbol, IntlEntryField::DecimalSeparator,
                                       IntlEntryField::ThousandsSeparator, IntlEntryField::Thousand,
                                       IntlEntryField::Million, IntlEntryField::Billion}) {
        if (!valid(field))
            return field;
    }
    return std::nullopt;
}

int32_t IntlEntry::messageId(IntlEntryField field)
{
    switch (field) {
    case IntlEntryField::CurrencySymbol:
        return 20872;
    case IntlEntryField::DecimalSeparator:
        return 20873;
    case IntlEntryField::ThousandsSeparator:
        return 20874;
    default:
        return 20875;
    }
}

bool IntlEntry::refusesKey(IntlEntryField field, QChar key)
{
    if (key == u' ')
        return true;
    return field == IntlEntryField::CurrencySymbol && (key == u'-' || key == u'&');
}

void IntlEntry::applyTo(IntlSettings &intl) const
{
    intl.sCurrency = currencySymbol.trimmed();
    intl.sDecimal = decimalSeparator.trimmed();
    intl.sThousand = thousandsSeparator.trimmed();
    intl.Thou = thousand.trimmed();
    intl.Mil = million.trimmed();
    intl.Bil = billion.trimmed();
}

std::optional<RateChange> rateChangeOnAccept(int16_t countryCode, double typedRate, double currentRate,
                                             bool freshAnalysis)
{
    if (countryCode == kBaseCountry)
        return std::nullopt;
    // This comes before the comparison because a fresh analysis is converted even when the rate
    // was left alone: with 1.5 current and typed the result is 1.0 to 1.5, where another analysis
    // gets none.
    if (freshAnalysis)
        return RateChange{1.0, typedRate};
    if (typedRate != currentRate)
        return RateChange{currentRate, typedRate};
    return std::nullopt;
}
