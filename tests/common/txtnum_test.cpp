// The numeric entry fields' rules, key filter, spinner and range check, on a
// plain field that records its beeps.

#include "common/txtnum.h"

#include "tests/common/errorreportscope.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

// The parts between the bars are the type (1 for decimal numbers, 0 for whole ones), minimum,
// maximum, spin step and number of decimals. The rule ends at the first colon; the text after it
// is not part of it.
constexpr auto kExchangeRate = "tnm|1|0.01|5000.00|1.0|2|:Exchange rate";
// A whole-number field with a negative minimum, so a minus sign can be typed. Its 0 decimals are
// no fault, as the type is 0.
constexpr auto kPercent = "tnm|0|-100|500|1|0|:";

// Keeps text, caret and selection in plain members and counts beeps and focus requests, so the
// rules run without a window. The functions under test see it through the NumericTextField
// interface.
class FakeField : public NumericTextField
{
public:
    explicit FakeField(QString tag, QString text = {}) : m_tag(std::move(tag)), m_text(std::move(text))
    {
        // The caret starts behind the text, as if it had just been typed.
        m_caret = int(m_text.size());
    }
    QString tag() const override { return m_tag; }
    QString text() const override { return m_text; }
    // Caret and selection stay where they were; a test that goes on typing after a change sets
    // them with place().
    void setText(const QString &text) override { m_text = text; }
    int selectionStart() const override { return m_caret; }
    int selectionLength() const override { return m_selection; }
    bool isFieldEnabled() const override { return enabled; }
    bool isFieldVisible() const override { return true; }
    void focusAndSelect() override { ++focused; }
    void beep() override { ++beeps; }

    void place(int caret, int selection = 0)
    {
        m_caret = caret;
        m_selection = selection;
    }
    // Types one key as the window routes it; true when the key was accepted.
    bool type(QChar key, const IntlSettings &intl)
    {
        // tnmKeyPress takes the code by reference and sets it to 0 to refuse the key. The text
        // does not change here, since inserting an accepted character is the window's part.
        int code = key.unicode();
        tnmKeyPress(*this, code, intl);
        return code != 0;
    }

    bool enabled = true;
    int beeps = 0;
    int focused = 0;

private:
    QString m_tag;
    QString m_text;
    int m_caret = 0;
    int m_selection = 0;
};

class NumericFieldTest : public ::testing::Test
{
protected:
    // The message boxes are shared by the tests in this program, so those left by an earlier one
    // are dropped first.
    void SetUp() override { messages().clear(); }
    static ScriptedMessages &messages() { return ScriptedMessages::current(); }
    // Takes the boxes out as it reads them, so a second call returns just what was shown since the
    // first.
    static QStringList shownTexts()
    {
        QStringList texts;
        for (const ScriptedMessages::Shown &s : messages().takeShown())
            texts.append(s.text);
        return texts;
    }
    // A member, so a test that changes the separator changes it for itself alone.
    IntlSettings intl = IntlSettings::defaults();
};

// The rule is what stands before the first colon. Without a colon, or with the colon in front,
// that part is empty and the field is not numeric. The prefix is matched with its case.
TEST_F(NumericFieldTest, OnlyATagWithARuleBeforeItsColonIsANumericField)
{
    EXPECT_TRUE(fTextBoxIstnm(QString::fromLatin1(kExchangeRate)));
    EXPECT_TRUE(fTextBoxIstnm(QStringLiteral("tnm|0|1|2|1|0|:")));
    EXPECT_FALSE(fTextBoxIstnm(QStringLiteral("tnm|0|1|2|1|0|"))); // no ":": no rule at all
    EXPECT_FALSE(fTextBoxIstnm(QStringLiteral("TNM|0|1|2|1|0|:")));
    EXPECT_FALSE(fTextBoxIstnm(QStringLiteral(":tnm|0|1|2|1|0|")));
    EXPECT_EQ(GetUserDataFromTag(QStringLiteral("a:b:c")), QStringLiteral("a"));
    EXPECT_EQ(GetUserDataFromTag(QStringLiteral("abc")), QString());
}

TEST_F(NumericFieldTest, TheRuleGivesItsFields)
{
    FakeField rate(QString::fromLatin1(kExchangeRate));
    EXPECT_EQ(tnmGetDataType(rate), 1);
    EXPECT_DOUBLE_EQ(tnmGetMin(rate), 0.01);
    EXPECT_DOUBLE_EQ(tnmGetMax(rate), 5000.0);
    EXPECT_DOUBLE_EQ(tnmGetSpinChange(rate), 1.0);
    EXPECT_EQ(tnmGetDecimalPlaces(rate), 2);
    FakeField percent(QString::fromLatin1(kPercent));
    EXPECT_EQ(tnmGetDataType(percent), 0);
    EXPECT_DOUBLE_EQ(tnmGetMin(percent), -100);
    // A complete rule is read without any box; the boxes belong to the faulty rules below.
    EXPECT_TRUE(shownTexts().isEmpty());
}

struct FaultyRule {
    const char *tag;
    const char *message; // the whole box
    int field;           // 0 type, 1 min, 2 max, 3 step, 4 decimals
    // A double for all fields, so that the whole-number ones, type and decimals, go through the
    // same comparison.
    double fallback;
};

class FaultyRuleTest : public NumericFieldTest, public ::testing::WithParamInterface<FaultyRule>
{
};

// Reads a single field of the rule, so that a tag with several missing parts still brings one box.
// The default branch serves 4, the decimals.
double readField(FakeField &f, int field)
{
    switch (field) {
    case 0:
        return tnmGetDataType(f);
    case 1:
        return tnmGetMin(f);
    case 2:
        return tnmGetMax(f);
    case 3:
        return tnmGetSpinChange(f);
    default:
        return tnmGetDecimalPlaces(f);
    }
}

// A faulty rule does not stop the field: the reader reports it with one box and one beep and
// returns a usable value.
TEST_P(FaultyRuleTest, ShowsItsMessageWithABeepAndFallsBack)
{
    const FaultyRule &c = GetParam();
    FakeField f(QString::fromLatin1(c.tag));
    EXPECT_DOUBLE_EQ(readField(f, c.field), c.fallback);
    const QList<ScriptedMessages::Shown> shown = messages().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).text, QString::fromLatin1(c.message));
    EXPECT_EQ(shown.at(0).icon, msg::Icon::None);
    EXPECT_EQ(f.beeps, 1);
}

// The tags break off just before the field being read, or hold a value that is not supported.
// Decimals of 0 are a fault here because the type is 1; "tnm|0|-100|500|1|0|:" has 0 as well and
// is accepted.
INSTANTIATE_TEST_SUITE_P(
    Fields, FaultyRuleTest,
    ::testing::Values(
        FaultyRule{"tnm:",
                   "tnmGetDataType:  The supplied tnm control is missing its data type!\r\n\r\nInteger data "
                   "type is assumed.",
                   0, 0},
        FaultyRule{"tnm|2|0|10|1|0|:",
                   "tnmGetDataType:  Unsuported data type in the supplied tnm control: 2\r\n\r\nInteger data "
                   "type is assumed.",
                   0, 0},
        FaultyRule{
            "tnm|1|:",
            "tnmGetMin:  The supplied tnm control is missing its Min field!\r\n\r\nMin of 1 is assumed.", 1,
            1},
        FaultyRule{
            "tnm|1|0|:",
            "tnmGetMax:  The supplied tnm control is missing its Max field!\r\n\r\nMax of 100 is assumed.", 2,
            100},
        FaultyRule{"tnm|1|0|10|:",
                   "tnmGetSpinChange:  The supplied tnm control is missing its spin change "
                   "field!\r\n\r\nSpin change of 1 is assumed.",
                   3, 1},
        FaultyRule{"tnm|1|0|10|1|:",
                   "tnmGetDecimalPlaces:  The supplied tnm control is missing its number of decimal "
                   "places!\r\n\r\n1 decimal place is assumed.",
                   4, 1},
        FaultyRule{"tnm|1|0|10|1|0|:",
                   "tnmGetDecimalPlaces:  Unsuported number of decimal places in the supplied tnm control: "
                   "0\r\n\r\n1 decimal place is assumed.",
                   4, 1},
        FaultyRule{"tnm|1|0|10|1|12|:",
                   "tnmGetDecimalPlaces:  Unsuported number of decimal places in the supplied tnm control: "
                   "12\r\n\r\n1 decimal place is assumed.",
                   4, 1}));

TEST_F(NumericFieldTest, AnIllegalCharacterInTheRuleIsReportedAndFallsBack)
{
    ErrorReportScope scope;
    // The last three fields are bad too, but a field is checked when it is read. Two reads
    // therefore give two boxes.
    FakeField f(QStringLiteral("tnm|1|x|y|z|w|:"));
    EXPECT_DOUBLE_EQ(tnmGetMin(f), 1);
    EXPECT_DOUBLE_EQ(tnmGetMax(f), 100);
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("Procedure: tnmGetMin")));
    EXPECT_TRUE(texts.at(0).endsWith(
        QStringLiteral("Possibly an illegal character in the Min field!\r\nMin of 1 is assumed.")));
    EXPECT_TRUE(texts.at(1).endsWith(
        QStringLiteral("Possibly an illegal character in the Max field!\r\nMax of 100 is assumed.")));
}

// The fallback of one decimal applies to both the range check and the key filter: "5" becomes
// "5.0", and another digit at the end would make two decimals. The fault is not remembered as
// reported, so each of the two brings its own box.
TEST_F(NumericFieldTest, DecimalsZeroOfADecimalFieldWorksWithOneDecimalAndComplainsAtEachUse)
{
    FakeField f(QStringLiteral("tnm|1|0|10|1|0|:"), QStringLiteral("5"));
    EXPECT_TRUE(ValidtnmData(f, intl));
    EXPECT_EQ(f.text(), QStringLiteral("5.0"));
    EXPECT_FALSE(shownTexts().isEmpty());
    // Behind the last character of "5.0"; the caret still stood at 1, where the text "5" had
    // ended.
    f.place(3);
    EXPECT_FALSE(f.type(u'1', intl)); // one decimal already
    EXPECT_FALSE(shownTexts().isEmpty());
}

struct KeyCase {
    const char *name;
    const char *tag;
    const char *text;
    // Caret and selection length are given before the key, as the filter judges the text that the
    // key would produce, with the selection replaced.
    int caret;
    int selection;
    char key;
    bool accepted;
};

class KeyFilterTest : public NumericFieldTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyFilterTest, AcceptsOnlyAWellFormedNumber)
{
    const KeyCase &c = GetParam();
    FakeField f(QString::fromLatin1(c.tag), QString::fromLatin1(c.text));
    f.place(c.caret, c.selection);
    EXPECT_EQ(f.type(QLatin1Char(c.key), intl), c.accepted);
    // A refused key beeps once, an accepted one not at all.
    EXPECT_EQ(f.beeps, c.accepted ? 0 : 1);
}

// A 5 typed in "1.00" gives "1.005" at the end, one decimal too many, but "15.00" before the
// separator and "1.05" over the selected 0. A separator after the 1 of "1234" would leave three
// decimals. The range plays no part yet: a 3 after the minus of "-12" gives "-312", below the
// minimum of -100, and is accepted. Backspace and Tab pass as control keys, while '\x16', which is
// Ctrl+V, is refused.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyFilterTest,
    ::testing::Values(KeyCase{"DigitAfterFullDecimals", kExchangeRate, "1.00", 4, 0, '5', false},
                      KeyCase{"DigitBeforeTheSeparator", kExchangeRate, "1.00", 1, 0, '5', true},
                      KeyCase{"DigitReplacingADecimal", kExchangeRate, "1.00", 3, 1, '5', true},
                      KeyCase{"MinusOverTheWholeText", kPercent, "12", 0, 2, '-', true},
                      KeyCase{"MinusAfterADigit", kPercent, "12", 1, 0, '-', false},
                      KeyCase{"SecondMinus", kPercent, "-12", 0, 0, '-', false},
                      KeyCase{"DigitInFrontOfTheMinus", kPercent, "-12", 0, 0, '3', false},
                      KeyCase{"DigitAfterTheMinus", kPercent, "-12", 1, 0, '3', true},
                      KeyCase{"SeparatorInAWholeNumberField", kPercent, "12", 2, 0, '.', false},
                      KeyCase{"SeparatorOfADecimalField", kExchangeRate, "12", 2, 0, '.', true},
                      KeyCase{"SecondSeparator", kExchangeRate, "1.2", 3, 0, '.', false},
                      KeyCase{"SeparatorWithTooManyDigitsAfterIt", kExchangeRate, "1234", 1, 0, '.', false},
                      KeyCase{"Letter", kExchangeRate, "1", 1, 0, 'a', false},
                      KeyCase{"Blank", kExchangeRate, "1", 1, 0, ' ', false},
                      KeyCase{"Plus", kPercent, "1", 1, 0, '+', false},
                      KeyCase{"ThousandsSeparator", kPercent, "1", 1, 0, ',', false},
                      KeyCase{"Backspace", kPercent, "1", 1, 0, '\b', true},
                      KeyCase{"Tab", kPercent, "1", 1, 0, '\t', true},
                      KeyCase{"PasteShortcut", kPercent, "1", 1, 0, '\x16', false}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST_F(NumericFieldTest, TheSettingsDecimalSeparatorIsTheOneTyped)
{
    // The separator comes from the settings passed in, and the period loses its role once the
    // comma has it. Both keys are tried on the same "12", as type() does not change the text.
    intl.sDecimal = QStringLiteral(",");
    FakeField f(QString::fromLatin1(kExchangeRate), QStringLiteral("12"));
    EXPECT_TRUE(f.type(u',', intl));
    EXPECT_FALSE(f.type(u'.', intl));
}

struct EnterCase {
    const char *name;
    const char *text;
    const char *after;
    bool passedOn; // to the dialog's default button
    const char *message;
};

class EnterTest : public NumericFieldTest, public ::testing::WithParamInterface<EnterCase>
{
};

// Out of range, Enter must stop at the message: passed on, the default button
// would store the bound the check put in place of the typed value.
TEST_P(EnterTest, ChecksTheRangeAndGoesOnOnlyWhenTheValueIsInRange)
{
    const EnterCase &c = GetParam();
    FakeField f(QString::fromLatin1(kExchangeRate), QString::fromLatin1(c.text));
    // The code of the Enter key. It stays 13 when the window may pass it on and becomes 0 when it
    // is used up here.
    int key = 13;
    tnmKeyPress(f, key, intl);
    EXPECT_EQ(key, c.passedOn ? 13 : 0);
    EXPECT_EQ(f.text(), QString::fromLatin1(c.after));
    // An empty message in the case means that no box is expected.
    const QStringList expected = *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
    EXPECT_EQ(shownTexts(), expected);
    // After a failed check the focus goes back to the field so that the value can be corrected.
    EXPECT_EQ(f.focused, c.passedOn ? 0 : 1);
}

// "9999" is replaced by the maximum and "0" by the minimum, both written with the rule's two
// decimals. A value in range is rewritten in the same way, "12.5" as "12.50", and the bounds
// themselves are in range.
INSTANTIATE_TEST_SUITE_P(Enter, EnterTest,
                         ::testing::Values(EnterCase{"AboveTheMaximum", "9999", "5000.00", false,
                                                     "Data must be in range 0.01 to 5000.00"},
                                           EnterCase{"BelowTheMinimum", "0", "0.01", false,
                                                     "Data must be in range 0.01 to 5000.00"},
                                           EnterCase{"InRange", "12.5", "12.50", true, ""},
                                           EnterCase{"OnTheBound", "5000", "5000.00", true, ""}),
                         [](const ::testing::TestParamInfo<EnterCase> &info) {
                             return std::string(info.param.name);
                         });

struct InsertCase {
    const char *name;
    const char *tag;
    const char *text;
    int caret;
    int selection;
    const char *inserted;
    bool taken;
};

class InsertTest : public NumericFieldTest, public ::testing::WithParamInterface<InsertCase>
{
};

// The text is judged as a whole at the caret: it is taken or refused, with no leaving out of
// unsuitable characters. A refusal gives one beep and no box.
TEST_P(InsertTest, TakesOnlyWhatCouldHaveBeenTyped)
{
    const InsertCase &c = GetParam();
    FakeField f(QString::fromLatin1(c.tag), QString::fromLatin1(c.text));
    f.place(c.caret, c.selection);
    EXPECT_EQ(tnmTakesText(f, QString::fromLatin1(c.inserted), intl), c.taken);
    EXPECT_EQ(f.beeps, c.taken ? 0 : 1);
    EXPECT_EQ(f.text(), QString::fromLatin1(c.text)); // the caller inserts
    EXPECT_TRUE(shownTexts().isEmpty());
}

// What counts is the text that would result: "-7" is taken over the whole of "42" but refused
// inside it, where it would give "4-72", and "55" behind "1.5" would leave three decimals. Blanks,
// tabs and line ends are not trimmed, so " 12 " is refused. Inserting nothing is accepted without
// a beep.
INSTANTIATE_TEST_SUITE_P(
    Inserts, InsertTest,
    ::testing::Values(InsertCase{"LettersAmongDigits", kPercent, "", 0, 0, "12abc0", false},
                      InsertCase{"Digits", kPercent, "", 0, 0, "120", true},
                      InsertCase{"NegativeNumberOverTheWholeText", kPercent, "42", 0, 2, "-7", true},
                      InsertCase{"MinusInTheMiddle", kPercent, "42", 1, 0, "-7", false},
                      InsertCase{"DigitsInFrontOfAMinus", kPercent, "-4", 0, 0, "12", false},
                      InsertCase{"DecimalNumber", kExchangeRate, "", 0, 0, "12.75", true},
                      InsertCase{"TooManyDecimals", kExchangeRate, "", 0, 0, "1.234", false},
                      InsertCase{"SecondSeparator", kExchangeRate, "1.5", 3, 0, ".5", false},
                      InsertCase{"DecimalsAfterTheOnesAlreadyThere", kExchangeRate, "1.5", 3, 0, "55", false},
                      InsertCase{"SeparatorInAWholeNumber", kPercent, "", 0, 0, "1.5", false},
                      InsertCase{"ThousandsSeparator", kPercent, "", 0, 0, "1,000", false},
                      InsertCase{"SurroundingBlanks", kPercent, "", 0, 0, " 12 ", false},
                      InsertCase{"TrailingLineEnd", kPercent, "", 0, 0, "12\r\n", false},
                      InsertCase{"TabBetweenDigits", kPercent, "", 0, 0, "1\t2", false},
                      InsertCase{"Nothing", kPercent, "42", 2, 0, "", true}),
    [](const ::testing::TestParamInfo<InsertCase> &info) { return std::string(info.param.name); });

// The same separator rule as for typed keys: with the comma set, "12.5" holds a character that has
// no place in the number.
TEST_F(NumericFieldTest, InsertedTextUsesTheSettingsDecimalSeparator)
{
    intl.sDecimal = QStringLiteral(",");
    FakeField f(QString::fromLatin1(kExchangeRate));
    EXPECT_TRUE(tnmTakesText(f, QStringLiteral("12,5"), intl));
    EXPECT_FALSE(tnmTakesText(f, QStringLiteral("12.5"), intl));
}

struct SpinCase {
    const char *name;
    const char *text;
    bool up;
    const char *after;
    // One when the step was cut off at a bound, even though the value still moved.
    int beeps;
};

class SpinTest : public NumericFieldTest, public ::testing::WithParamInterface<SpinCase>
{
};

TEST_P(SpinTest, StepsWithinTheBounds)
{
    const SpinCase &c = GetParam();
    FakeField f(QString::fromLatin1(kExchangeRate), QString::fromLatin1(c.text));
    c.up ? tnmSpinUp(f, intl) : tnmSpinDown(f, intl);
    EXPECT_EQ(f.text(), QString::fromLatin1(c.after));
    EXPECT_EQ(f.beeps, c.beeps);
    // The field takes the focus after a spin, whether or not the step reached a bound.
    EXPECT_EQ(f.focused, 1);
}

// The step is 1.0. From "4999.50" it would reach 5000.50 and stops at 5000.00; from "0.50" it
// would fall to -0.50 and stops at 0.01. Both beep.
INSTANTIATE_TEST_SUITE_P(Spinner, SpinTest,
                         ::testing::Values(SpinCase{"UpToTheMaximum", "4999.50", true, "5000.00", 1},
                                           SpinCase{"DownToTheMinimum", "0.50", false, "0.01", 1},
                                           SpinCase{"UpOneStep", "2.50", true, "3.50", 0},
                                           SpinCase{"DownOneStep", "2.50", false, "1.50", 0}),
                         [](const ::testing::TestParamInfo<SpinCase> &info) {
                             return std::string(info.param.name);
                         });

// The spinner runs the range check first. -300 is set to the minimum of -100 with a message, and
// the step is then left out, so the result is not -99.
TEST_F(NumericFieldTest, ASpinFromAValueOutOfRangeOnlyClampsIt)
{
    FakeField f(QString::fromLatin1(kPercent), QStringLiteral("-300"));
    tnmSpinUp(f, intl);
    EXPECT_EQ(f.text(), QStringLiteral("-100")); // the check's clamp, no step after it
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Data must be in range -100 to 500")});
}

TEST_F(NumericFieldTest, ADisabledFieldDoesNotSpinAndAPlainBoxSaysSo)
{
    FakeField disabled(QString::fromLatin1(kPercent), QStringLiteral("1"));
    disabled.enabled = false;
    // A disabled field is left alone without a word: the first list of texts below holds just the
    // message about the plain box.
    tnmSpinUp(disabled, intl);
    EXPECT_EQ(disabled.text(), QStringLiteral("1"));
    FakeField plain(QStringLiteral("no rule"), QStringLiteral("1"));
    tnmSpinDown(plain, intl);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("tnmSpinDown:  The supplied control is not a tnm control!")});
    // A field without a rule counts as not valid, and the message names the function that was
    // called.
    EXPECT_FALSE(ValidtnmData(plain, intl));
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("ValidtnmData:  The supplied control is not a tnm control!")});
}

struct CheckCase {
    const char *name;
    const char *tag;
    const char *text;
    bool valid;
    const char *after;
};

class RangeCheckTest : public NumericFieldTest, public ::testing::WithParamInterface<CheckCase>
{
};

// The check corrects the text as well as judging it, so the field holds a value in range whether
// the answer is true or false. One box is shown for a value that had to be changed to a bound, and
// none otherwise.
TEST_P(RangeCheckTest, LeavesNoValueOutOfRange)
{
    const CheckCase &c = GetParam();
    FakeField f(QString::fromLatin1(c.tag), QString::fromLatin1(c.text));
    EXPECT_EQ(ValidtnmData(f, intl), c.valid);
    EXPECT_EQ(f.text(), QString::fromLatin1(c.after));
    EXPECT_EQ(messages().takeShown().size(), c.valid ? 0 : 1);
}

// An empty field is valid and gets 0 when the range allows it, otherwise the minimum: "0" for -100
// to 500, "1" for 1 to 10. Decimal fields are rewritten with their number of decimals, whole
// numbers in range are not, so "007" stays. Past a bound by the smallest step, -101 or 5000.01,
// the bound takes the value's place.
INSTANTIATE_TEST_SUITE_P(
    Check, RangeCheckTest,
    ::testing::Values(CheckCase{"EmptyWithNegativeMinimum", kPercent, "", true, "0"},
                      CheckCase{"EmptyWithMinimumOne", "tnm|0|1|10|1|0|:", "", true, "1"},
                      CheckCase{"OneDecimalStays", "tnm|1|0|99999|1|1|:", "12.5", true, "12.5"},
                      CheckCase{"TwoDecimalsShown", "tnm|1|0|99999|1|2|:", "12.5", true, "12.50"},
                      CheckCase{"WholeNumberKeptAsTyped", kPercent, "007", true, "007"},
                      CheckCase{"BelowTheMinimum", kPercent, "-101", false, "-100"},
                      CheckCase{"AboveTheMaximum", kExchangeRate, "5000.01", false, "5000.00"}),
    [](const ::testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

} // namespace
