/*
 * Governs text fields that hold a number, by a rule stored in the field's tag in front of a colon,
 * such as "tnm|1|0|10|0.5|2|:" for type, minimum, maximum, step and decimals. Small getters read
 * one part of the rule each time they are called and fall back to a default when it is faulty. Key
 * presses are judged one by one against the type and decimals, while the range is checked on Enter
 * and when spinning. Text arriving as a whole is tried key by key on a copy of the field. The
 * rule's numbers use a point, whereas the field's own text follows the IntlSettings passed in.
 */
#include "common/txtnum.h"

#include "common/format.h"
#include "common/messages.h"
#include "common/runtimeerror.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

constexpr auto kModule = "TXTNUM";
constexpr auto kCrLf = "\r\n";

// Positions after splitting the rule at the bars; position 0 is the "tnm" marker, so the order
// here must match the order in the tag.
enum Field { TypeField = 1, MinField, MaxField, StepField, DecimalsField };

// These numbers are handed to DllLoadString to select texts, so they must stay in step with the
// library.
enum TextId : int32_t {
    NotTnmControl = 1030,
    UnsupportedType = 1031,
    IntegerAssumed = 1032,
    MissingType = 1033,
    UnsupportedDecimals = 1034,
    MissingDecimals = 1035,
    MissingMax = 1036,
    MaxAssumed = 1037,
    MinAssumed = 1038,
    MissingMin = 1039,
    MissingSpinChange = 1040,
    SpinChangeAssumed = 1041,
    DataMustBeInRange = 1043,
    OneDecimalAssumed = 1059,
    RangeTo = 1060,
};

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kTab = 9;

QString crlf()
{
    return QString::fromLatin1(kCrLf);
}

// The assumed value named in the second sentence must agree with the fallback the caller gives to
// run().
QString illegalCharacter(const char *what, const char *assumed)
{
    return QStringLiteral("Possibly an illegal character in the %1 field!").arg(QLatin1StringView(what)) +
           crlf() + QLatin1StringView(assumed);
}

// The text of one field of the rule, or nullopt when its closing "|" is missing.
std::optional<QString> ruleField(const QString &tag, int field)
{
    // A closing bar adds one more part after the field, hence the + 2. "tnm|1|0|10|0.5|2|" splits
    // into 7 parts, just enough for DecimalsField (5 + 2); without the last bar there are 6 and
    // the field counts as missing. An empty field between two bars is present and gives an empty
    // string.
    const QStringList parts = GetUserDataFromTag(tag).split(u'|');
    if (parts.size() < field + 2)
        return std::nullopt;
    return parts.at(field);
}

// A number of the rule: "." is the decimal point whatever the settings; an empty
// field is 0; anything else unreadable is the run time's type mismatch.
double ruleNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        throw RuntimeError(RuntimeError::TypeMismatch);
    return value;
}

int wholeNumber(double value)
{
    // NaN and infinity are refused before lround, which has no defined result for them. The limit
    // keeps the result within int16_t, so callers can cast it without loss. Halves round away from
    // zero: 1.5 becomes 2, while 0.4 becomes 0.
    if (!std::isfinite(value) || std::fabs(value) > 32767)
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<int>(std::lround(value));
}

// The faulty-rule message: a beep and a plain box naming the routine.
void ruleMessage(NumericTextField &field, const char *routine, const QString &problem, const QString &assumed)
{
    field.beep();
    msg::show(QLatin1StringView(routine) + problem + crlf() + crlf() + assumed, msg::Icon::None, msg::OkOnly);
}

void notTnmMessage(const char *routine)
{
    msg::show(QLatin1StringView(routine) + DllLoadString(NotTnmControl), msg::Icon::None, msg::OkOnly);
}

// Reads one bound-like field: its value, or the fall-back after the missing-field message.
double boundField(NumericTextField &field, Field which, const char *routine, int32_t missingId,
                  int32_t assumedId, double fallback)
{
    // Only a missing field takes the fallback here. An unreadable one makes ruleNumber throw,
    // which is left to the calling getter's Routine.
    const std::optional<QString> text = ruleField(field.tag(), which);
    if (!text) {
        ruleMessage(field, routine, DllLoadString(missingId), DllLoadString(assumedId));
        return fallback;
    }
    return ruleNumber(*text);
}

int16_t decimalsFor(NumericTextField &field)
{
    // An integer rule never has its decimals field read, so it may leave that field out without a
    // message.
    return tnmGetDataType(field) == 1 ? tnmGetDecimalPlaces(field) : int16_t(0);
}

} // namespace

QString GetUserDataFromTag(const QString &tag)
{
    Routine r(TraceLevel::Utilities, "UTIL", "GetUserDataFromTag");
    // Without a colon the tag holds no rule: the result is empty and every rule field then counts
    // as missing.
    const qsizetype colon = tag.indexOf(u':');
    return colon < 0 ? QString() : tag.left(colon);
}

bool fTextBoxIstnm(const QString &tag)
{
    Routine r(TraceLevel::Utilities, kModule, "fTextBoxIstnm");
    const QString data = GetUserDataFromTag(tag);
    const qsizetype bar = data.indexOf(u'|');
    // The marker must match exactly and be followed by a bar: "tnm|0|" passes, "TNM|0|" and "tnm:"
    // do not.
    return bar >= 0 && QStringView(data).left(bar) == u"tnm";
}

// Returns 1 for a decimal field and 0 for an integer one. The tag is read afresh, so a faulty rule
// shows its message again on every call, including calls made through decimalsFor.
int16_t tnmGetDataType(NumericTextField &field)
{
    static constexpr auto routine = "tnmGetDataType";
    Routine r(TraceLevel::Utilities, kModule, routine);
    r.setErrorText(illegalCharacter("data type", "Integer data type is assumed."));
    return r.run(
        [&]() -> int16_t {
            const std::optional<QString> text = ruleField(field.tag(), TypeField);
            if (!text) {
                ruleMessage(field, routine, DllLoadString(MissingType), DllLoadString(IntegerAssumed));
                return 0;
            }
            // The number is rounded before the test, so "0.4" counts as type 0 and "1.5" becomes
            // the unsupported 2.
            const int type = wholeNumber(ruleNumber(*text));
            if (type != 0 && type != 1) {
                ruleMessage(field, routine, DllLoadString(UnsupportedType) + text->trimmed(),
                            DllLoadString(IntegerAssumed));
                return 0;
            }
            return static_cast<int16_t>(type);
        },
        int16_t(0));
}

double tnmGetMin(NumericTextField &field)
{
    static constexpr auto routine = "tnmGetMin";
    Routine r(TraceLevel::Utilities, kModule, routine);
    r.setErrorText(illegalCharacter("Min", "Min of 1 is assumed."));
    // The default stands twice: boundField returns it for a missing field, run() for an unreadable
    // one. Keep both the same.
    return r.run([&] { return boundField(field, MinField, routine, MissingMin, MinAssumed, 1.0); }, 1.0);
}

double tnmGetMax(NumericTextField &field)
{
    static constexpr auto routine = "tnmGetMax";
    Routine r(TraceLevel::Utilities, kModule, routine);
    r.setErrorText(illegalCharacter("Max", "Max of 100 is assumed."));
    return r.run([&] { return boundField(field, MaxField, routine, MissingMax, MaxAssumed, 100.0); }, 100.0);
}

double tnmGetSpinChange(NumericTextField &field)
{
    static constexpr auto routine = "tnmGetSpinChange";
    Routine r(TraceLevel::Utilities, kModule, routine);
    r.setErrorText(illegalCharacter("spin change", "Spin change of 1 is assumed."));
    return r.run(
        [&] { return boundField(field, StepField, routine, MissingSpinChange, SpinChangeAssumed, 1.0); },
        1.0);
}

int16_t tnmGetDecimalPlaces(NumericTextField &field)
{
    static constexpr auto routine = "tnmGetDecimalPlaces";
    Routine r(TraceLevel::Utilities, kModule, routine);
    r.setErrorText(illegalCharacter("number of decimal places", "1 decimal place is assumed."));
    return r.run(
        [&]() -> int16_t {
            const std::optional<QString> text = ruleField(field.tag(), DecimalsField);
            if (!text) {
                ruleMessage(field, routine, DllLoadString(MissingDecimals), DllLoadString(OneDecimalAssumed));
                return 1;
            }
            const int decimals = wholeNumber(ruleNumber(*text));
            // An empty field reads as 0 and so ends up here too, with one decimal assumed.
            if (decimals < 1 || decimals > 9) {
                ruleMessage(field, routine, DllLoadString(UnsupportedDecimals) + text->trimmed(),
                            DllLoadString(OneDecimalAssumed));
                return 1;
            }
            return static_cast<int16_t>(decimals);
        },
        int16_t(1));
}

double tnmGetValue(NumericTextField &field, const IntlSettings &intl)
{
    Routine r(TraceLevel::Utilities, kModule, "tnmGetValue");
    r.setErrorText(illegalCharacter("value", "Value of 1 is assumed."));
    return r.run([&] { return NumberFormat(intl).FmtVal(field.text()); }, 1.0);
}

// Writes the value with the rule's decimals but does not compare it with the bounds; callers do
// that.
void tnmSetValue(NumericTextField &field, double value, const IntlSettings &intl)
{
    Routine r(TraceLevel::Utilities, kModule, "tnmSetValue");
    r.setErrorText(illegalCharacter("value", "Value of 1 is assumed."));
    r.run([&] {
        const int16_t decimals = decimalsFor(field);
        field.setText(NumberFormat(intl).Fmt(value, decimals, false));
    });
}

// Judges a key before it reaches the field: a refused key is set to 0, an accepted one is left for
// the caller to act on. The text itself is not changed here, except that Enter runs ValidtnmData,
// which may rewrite it. The range is not checked while digits are typed.
void tnmKeyPress(NumericTextField &field, int &key, const IntlSettings &intl)
{
    Routine r(TraceLevel::Events, kModule, "tnmKeyPress");
    r.run([&] {
        const auto refuse = [&] {
            field.beep();
            key = 0;
        };
        // What stays when the key replaces the selection, and where it goes.
        QString remaining = field.text();
        const int caret = field.selectionStart();
        // Selected text counts as already gone, so a selected minus or decimal sign does not block
        // typing a new one.
        remaining.remove(caret, field.selectionLength());
        const QString typed = key > 0 ? QString(QChar(key)) : QString();

        if (key >= '0' && key <= '9') {
            if (tnmGetDataType(field) == 1 && !intl.sDecimal.isEmpty()) {
                const qsizetype separator = remaining.indexOf(intl.sDecimal);
                // Only digits behind the decimal sign are limited. With 2 decimals and "3.25", a
                // digit at the end is refused because 2 already stand there; one typed at caret 1
                // is accepted, since the number of decimals stays the same.
                if (separator >= 0 && caret > separator) {
                    const qsizetype after = remaining.size() - separator - intl.sDecimal.size();
                    if (after >= tnmGetDecimalPlaces(field)) {
                        refuse();
                        return;
                    }
                }
            }
            const qsizetype minus = remaining.indexOf(u'-');
            // In "-5" a digit at caret 0 is refused and one at caret 1 is accepted.
            if (minus >= 0 && caret <= minus)
                refuse(); // no digit in front of the minus sign
            return;
        }
        // The test for an empty text keeps a key of 0 from matching an empty sDecimal.
        if (!typed.isEmpty() && typed == intl.sDecimal) {
            if (remaining.contains(intl.sDecimal)) {
                refuse();
                return;
            }
            // Everything behind the caret would become decimals. With 2 allowed, a sign typed into
            // "1234" at caret 2 gives "12.34"; at caret 1 it would leave three decimals and is
            // refused.
            if (tnmGetDataType(field) != 1 || remaining.size() - caret > tnmGetDecimalPlaces(field))
                refuse();
            return;
        }
        if (key == '-') {
            if (remaining.contains(u'-') || caret != 0)
                refuse();
            return;
        }
        if (key == kBackspace || key == kTab)
            return;
        if (key == kEnter) {
            if (!ValidtnmData(field, intl))
                key = 0; // the message has beeped
            return;
        }
        refuse();
    });
}

namespace {

// The field as it would stand while a text is typed into it: the real field's
// rule and state, its own text and caret, and no beeps.
class TypingProbe : public NumericTextField
{
public:
    // Starts from the real field's text, caret and selection, then changes only its own copies.
    explicit TypingProbe(NumericTextField &field)
        : m_field(field), m_text(field.text()), m_caret(field.selectionStart()),
          m_selection(field.selectionLength())
    {
    }
    QString tag() const override { return m_field.tag(); }
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    int selectionStart() const override { return m_caret; }
    int selectionLength() const override { return m_selection; }
    bool isFieldEnabled() const override { return m_field.isFieldEnabled(); }
    bool isFieldVisible() const override { return m_field.isFieldVisible(); }
    // Empty so that a trial neither moves the focus nor sounds; tnmTakesText beeps once on the
    // real field instead. Message boxes for a faulty rule still appear.
    void focusAndSelect() override {}
    void beep() override {}

    void put(QChar c)
    {
        // The first character replaces the selection; after that the selection is empty and the
        // next ones are inserted one behind the other.
        m_text.remove(m_caret, m_selection);
        m_text.insert(m_caret, c);
        ++m_caret;
        m_selection = 0;
    }

private:
    NumericTextField &m_field;
    QString m_text;
    int m_caret;
    int m_selection;
};

} // namespace

// Tells whether the whole text could be typed at the caret; the real field's text stays as it is,
// so inserting is left to the caller. An empty text is accepted.
bool tnmTakesText(NumericTextField &field, const QString &text, const IntlSettings &intl)
{
    Routine r(TraceLevel::Events, kModule, "tnmTakesText");
    return r.run(
        [&] {
            TypingProbe probe(field);
            for (const QChar c : text) {
                int key = c.unicode();
                // Keys such as Tab or Enter act when typed; within a text they are characters.
                if (key >= ' ')
                    tnmKeyPress(probe, key, intl);
                // Catches both a key that tnmKeyPress has set to 0 and a control character in the
                // text, which was never passed to it. A line break therefore refuses the whole
                // text instead of starting validation.
                if (key < ' ') {
                    field.beep();
                    return false;
                }
                // Each accepted character must be in the probe before the next is judged, or a
                // second decimal sign in the same text would pass.
                probe.put(c);
            }
            return true;
        },
        false);
}

namespace {

enum class Direction { Up, Down };

// Moves the value one step, or onto the limit with a beep when the step would pass it. With a
// maximum of 100 and a step of 10, 90 goes to 100 silently, while 95 goes to 100 with a beep.
void spin(NumericTextField &field, const IntlSettings &intl, Direction direction, const char *routine)
{
    Routine r(TraceLevel::Events, kModule, routine);
    r.run([&] {
        if (!field.isFieldEnabled())
            return;
        // Checked before the getters, which would otherwise each report a missing field for a tag
        // without a rule.
        if (!fTextBoxIstnm(field.tag())) {
            notTnmMessage(routine);
            return;
        }
        const double step = tnmGetSpinChange(field);
        const double value = tnmGetValue(field, intl);
        if (direction == Direction::Up) {
            const double maximum = tnmGetMax(field);
            if (value + step <= maximum) {
                // Only the bound ahead has been compared so far; this also catches a value beyond
                // the other one. With a range of 0 to 100, -50 is brought to 0 with a message and
                // no step is taken.
                if (ValidtnmData(field, intl))
                    tnmSetValue(field, value + step, intl);
            } else {
                // No validation is needed here, since the limit replaces whatever the field held.
                tnmSetValue(field, maximum, intl);
                field.beep();
            }
        } else {
            const double minimum = tnmGetMin(field);
            if (value - step >= minimum) {
                if (ValidtnmData(field, intl))
                    tnmSetValue(field, value - step, intl);
            } else {
                tnmSetValue(field, minimum, intl);
                field.beep();
            }
        }
        field.focusAndSelect();
    });
}

} // namespace

void tnmSpinUp(NumericTextField &field, const IntlSettings &intl)
{
    spin(field, intl, Direction::Up, "tnmSpinUp");
}

void tnmSpinDown(NumericTextField &field, const IntlSettings &intl)
{
    spin(field, intl, Direction::Down, "tnmSpinDown");
}

// Returns true only when the field's value was within the range as found. Besides checking, it
// fills an empty field, corrects a value outside the range and rewrites decimal fields, so callers
// must expect the text to change.
bool ValidtnmData(NumericTextField &field, const IntlSettings &intl)
{
    static constexpr auto routine = "ValidtnmData";
    Routine r(TraceLevel::Utilities, kModule, routine);
    return r.run(
        [&] {
            if (!fTextBoxIstnm(field.tag())) {
                notTnmMessage(routine);
                return false;
            }
            const double minimum = tnmGetMin(field);
            const double maximum = tnmGetMax(field);
            const int16_t decimals = decimalsFor(field);
            // An empty field gets 0 when the minimum is negative, otherwise the minimum: -10 gives
            // 0, 5 gives 5. The result still goes through the range check, so a range of -10 to -5
            // turns that 0 into -5 with a message.
            if (field.text().isEmpty())
                tnmSetValue(field, minimum < 0 ? 0.0 : minimum, intl);

            const double value = tnmGetValue(field, intl);
            if (value < minimum || value > maximum) {
                field.beep();
                const NumberFormat format(intl);
                MsgBoxExclaim(DllLoadString(DataMustBeInRange) + format.Fmt(minimum, decimals, false) +
                              DllLoadString(RangeTo) + format.Fmt(maximum, decimals, false));
                // The nearer bound is put in, yet the answer remains false, so that tnmKeyPress
                // drops the Enter and the user sees the corrected value first. With 1 to 100, 250
                // becomes 100 and a second Enter is accepted.
                tnmSetValue(field, value < minimum ? minimum : maximum, intl);
                if (field.isFieldEnabled() && field.isFieldVisible())
                    field.focusAndSelect();
                return false;
            }
            if (decimals > 0)
                tnmSetValue(field, value, intl); // a decimal field always shows exactly its decimals
            return true;
        },
        false);
}
