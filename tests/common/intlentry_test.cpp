/*
 * Checks the rules for entering a country's symbols and exchange rate, without a window: which
 * texts are valid, which field is reported first, which keys are refused, what is stored, and when
 * a new rate calls for a conversion. The field cases start from the valid entry of dollars() and
 * swap one field through with(), so a failed check can only come from that field. The rate cases
 * are independent of this and call rateChangeOnAccept directly.
 */
#include "common/intlentry.h"

#include <gtest/gtest.h>

namespace {

// An entry in which every field is valid. The members are given by position, the decimal separator
// before the thousands separator; swapping the two would still compile.
IntlEntry dollars()
{
    return {QStringLiteral("$"), QStringLiteral("."), QStringLiteral(","),
            QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("B")};
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct CheckCase {
    const char *name;
    IntlEntryField field;
    const char *text;
    bool valid;
};

// googletest finds this overload through the argument's namespace and prints the case name instead
// of the bytes of the struct.
void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

// The text put into the field of the entry; every other field as for dollars.
IntlEntry with(IntlEntryField field, const QString &text)
{
    IntlEntry entry = dollars();
    // Indexed by the numeric value of the enum, so the order here must match IntlEntryField. If
    // the enum is reordered or extended, this table has to follow, or the text lands in the wrong
    // field.
    QString *fields[] = {&entry.currencySymbol, &entry.decimalSeparator, &entry.thousandsSeparator,
                         &entry.thousand,       &entry.million,          &entry.billion};
    *fields[int(field)] = text;
    return entry;
}

class IntlEntryCheckTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(IntlEntryCheckTest, FieldIsCheckedTrimmed)
{
    const CheckCase &c = GetParam();
    const IntlEntry entry = with(c.field, QString::fromUtf8(c.text));
    EXPECT_EQ(entry.valid(c.field), c.valid);
    // The other fields are valid, so the first invalid one must be the field under test. " - ",
    // for example, is trimmed to "-" and reported as CurrencySymbol.
    if (!c.valid) {
        ASSERT_TRUE(entry.firstInvalid().has_value());
        EXPECT_EQ(*entry.firstInvalid(), c.field);
    }
}

// "&" is refused as a whole symbol but allowed inside one, as in "V&M". "thousands_as_decimal"
// fails because "." is already the decimal separator of dollars(). An empty thousands separator is
// invalid here, although the same value is accepted when read from INTL.INI.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntlEntryCheckTest,
    ::testing::Values(CheckCase{"symbol_plain", IntlEntryField::CurrencySymbol, "VM", true},
                      CheckCase{"symbol_blank", IntlEntryField::CurrencySymbol, "  ", false},
                      CheckCase{"symbol_minus", IntlEntryField::CurrencySymbol, " - ", false},
                      CheckCase{"symbol_ampersand", IntlEntryField::CurrencySymbol, "&", false},
                      CheckCase{"symbol_with_ampersand", IntlEntryField::CurrencySymbol, "V&M", true},
                      CheckCase{"decimal_comma", IntlEntryField::DecimalSeparator, ",", true},
                      CheckCase{"decimal_empty", IntlEntryField::DecimalSeparator, "", false},
                      // Numbers are typed and read back with it.
                      CheckCase{"decimal_digit", IntlEntryField::DecimalSeparator, "0", false},
                      CheckCase{"decimal_minus", IntlEntryField::DecimalSeparator, "-", false},
                      CheckCase{"decimal_two_characters", IntlEntryField::DecimalSeparator, ".,", false},
                      CheckCase{"thousands_apostrophe", IntlEntryField::ThousandsSeparator, "'", true},
                      CheckCase{"thousands_empty", IntlEntryField::ThousandsSeparator, " ", false},
                      CheckCase{"thousands_as_decimal", IntlEntryField::ThousandsSeparator, ".", false},
                      CheckCase{"thousands_digit", IntlEntryField::ThousandsSeparator, "1", false},
                      CheckCase{"thousand_symbol", IntlEntryField::Thousand, "Tsd.", true},
                      CheckCase{"thousand_empty", IntlEntryField::Thousand, "", false},
                      CheckCase{"million_empty", IntlEntryField::Million, " ", false},
                      CheckCase{"billion_empty", IntlEntryField::Billion, "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IntlEntry, ChecksRunInTheDialogsOrder)
{
    // Three fields are made invalid at once and then mended one by one, so each check shows which
    // of the remaining ones is reported first: symbol, then thousands separator, then billion.
    IntlEntry entry = dollars();
    entry.billion.clear();
    entry.thousandsSeparator.clear();
    entry.currencySymbol = QStringLiteral("-");
    EXPECT_EQ(*entry.firstInvalid(), IntlEntryField::CurrencySymbol);
    entry.currencySymbol = QStringLiteral("$");
    EXPECT_EQ(*entry.firstInvalid(), IntlEntryField::ThousandsSeparator);
    entry.thousandsSeparator = QStringLiteral(",");
    EXPECT_EQ(*entry.firstInvalid(), IntlEntryField::Billion);
    EXPECT_EQ(IntlEntry::messageId(IntlEntryField::CurrencySymbol), 20872);
    EXPECT_EQ(IntlEntry::messageId(IntlEntryField::DecimalSeparator), 20873);
    EXPECT_EQ(IntlEntry::messageId(IntlEntryField::ThousandsSeparator), 20874);
    EXPECT_EQ(IntlEntry::messageId(IntlEntryField::Million), 20875);
}

TEST(IntlEntry, KeysRefused)
{
    for (const IntlEntryField field : {IntlEntryField::CurrencySymbol, IntlEntryField::DecimalSeparator,
                                       IntlEntryField::ThousandsSeparator, IntlEntryField::Billion}) {
        EXPECT_TRUE(IntlEntry::refusesKey(field, u' '));
        EXPECT_FALSE(IntlEntry::refusesKey(field, u'x'));
    }
    // Key refusal is stricter than the check of the whole text: "&" cannot be typed into the
    // symbol, though "V&M" passes valid(). The refusal depends on the field, as the decimal
    // separator lets "&" through and the thousand symbol lets "-" through.
    EXPECT_TRUE(IntlEntry::refusesKey(IntlEntryField::CurrencySymbol, u'&'));
    EXPECT_TRUE(IntlEntry::refusesKey(IntlEntryField::CurrencySymbol, u'-'));
    EXPECT_FALSE(IntlEntry::refusesKey(IntlEntryField::DecimalSeparator, u'&'));
    EXPECT_FALSE(IntlEntry::refusesKey(IntlEntryField::Thousand, u'-'));
}

TEST(IntlEntry, StoresWhatWasChecked)
{
    // Blanks surround most of the texts. The checks look at trimmed text, so the trimmed text must
    // also be what is stored: " VM " arrives as "VM".
    IntlEntry entry = {QStringLiteral(" VM "), QStringLiteral(", "),  QStringLiteral(" ."),
                       QStringLiteral("T "),   QStringLiteral("Mio"), QStringLiteral(" Mrd")};
    IntlSettings intl = IntlSettings::defaults();
    entry.applyTo(intl);
    EXPECT_EQ(intl.sCurrency, u"VM");
    EXPECT_EQ(intl.sDecimal, u",");
    EXPECT_EQ(intl.sThousand, u".");
    EXPECT_EQ(intl.Thou, u"T");
    EXPECT_EQ(intl.Mil, u"Mio");
    EXPECT_EQ(intl.Bil, u"Mrd");
    EXPECT_EQ(intl.Rate, 1.0); // untouched
}

// The members from and to count only when converts is true; the cases without a conversion leave
// them 0.
struct RateCase {
    const char *name;
    int16_t code;
    double typed;
    double current;
    bool fresh;
    bool converts;
    double from;
    double to;
};

void PrintTo(const RateCase &c, std::ostream *os)
{
    *os << c.name;
}

class RateChangeTest : public ::testing::TestWithParam<RateCase>
{
};

TEST_P(RateChangeTest, OnAccept)
{
    const RateCase &c = GetParam();
    const auto change = rateChangeOnAccept(c.code, c.typed, c.current, c.fresh);
    // Checks first whether there is a conversion at all; the rates are compared only if there is
    // one.
    ASSERT_EQ(change.has_value(), c.converts);
    if (change) {
        EXPECT_DOUBLE_EQ(change->fromRate, c.from);
        EXPECT_DOUBLE_EQ(change->toRate, c.to);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RateChangeTest,
    ::testing::Values(RateCase{"fresh_from_dollars", 49, 1.5, 1.5, true, true, 1.0, 1.5},
                      RateCase{"changed_in_analysis", 49, 2.0, 1.5, false, true, 1.5, 2.0},
                      RateCase{"unchanged_in_analysis", 49, 1.5, 1.5, false, false, 0, 0},
                      RateCase{"base_country", 1, 1.5, 1.0, true, false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
