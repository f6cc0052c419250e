/*
 * Pins down what the typed INI readers return for good, odd, missing and damaged input. Most tests
 * are tables: a case supplies the text of [Test] Value, the fixture writes it to a file, and one
 * reader is called with a default and compared. The readers differ in how they treat a missing
 * key, an empty value and unreadable text, so the tables spell out these three for each type. The
 * later tests turn to whole files that are damaged, absent or changed between two reads.
 */
#include "common/ini.h"
#include "platform/core/profilestore.h"

#include "tests/common/inifixture.h"

#include <QRandomGenerator>

namespace {

// ---- IniGetString ------------------------------------------------------------

struct StringCase {
    const char *value; // nullptr: the key is missing
    const char *def;
    QString expected;
};

class IniGetStringCases : public IniTest, public ::testing::WithParamInterface<StringCase>
{
};

TEST_P(IniGetStringCases, ReadsTheValueOrTheDefault)
{
    const StringCase &c = GetParam();
    putValue(c.value);
    EXPECT_EQ(
        IniGetString(QStringLiteral("Test"), QStringLiteral("Value"), QString::fromLatin1(c.def), file()),
        c.expected);
}

// The cases hold bare character pointers into these strings, so the strings have to live as long
// as the tests. A temporary's c_str() in the table would dangle.
const std::string k300(300, 'x');
const std::string k100k(100000, 'y');

INSTANTIATE_TEST_SUITE_P(Values, IniGetStringCases,
                         ::testing::Values(StringCase{"hello", "d", QStringLiteral("hello")},
                                           StringCase{"  padded  ", "d", QStringLiteral("padded")},
                                           StringCase{"", "d",
                                                      QString()}, // present but empty: empty, not the default
                                           StringCase{nullptr, "d", QStringLiteral("d")},
                                           StringCase{k300.c_str(), "", QString(255, u'x')}, // cut at 255
                                           StringCase{k100k.c_str(), "", QString(255, u'y')}));

TEST_F(IniTest, StringNamesMatchWithoutCaseOrBlanks)
{
    put("[Customer]\r\nCompany=Brindle Foods\r\n");
    EXPECT_EQ(IniGetString(QStringLiteral(" CUSTOMER "), QStringLiteral("company "), QString(), file()),
              QStringLiteral("Brindle Foods"));
}

TEST_F(IniTest, StringIsDecodedFromWindows1252)
{
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this value
    // tells the two decodings apart. 0xA9 and 0xA4 are the same in both.
    put("[Intl]\r\nsCurrency=\x80\r\nNote=\xa9 \xa4\r\n");
    EXPECT_EQ(IniGetString(QStringLiteral("Intl"), QStringLiteral("sCurrency"), QString(), file()),
              QStringLiteral("\u20ac"));
    EXPECT_EQ(IniGetString(QStringLiteral("Intl"), QStringLiteral("Note"), QString(), file()),
              QStringLiteral("\u00a9 \u00a4"));
}

// ---- IniGetInteger -----------------------------------------------------------

struct IntegerCase {
    const char *value;
    int16_t def;
    int16_t expected;
};

class IniGetIntegerCases : public IniTest, public ::testing::WithParamInterface<IntegerCase>
{
};

TEST_P(IniGetIntegerCases, ReadsTheLeadingNumberAsSixteenBits)
{
    const IntegerCase &c = GetParam();
    putValue(c.value);
    EXPECT_EQ(IniGetInteger(QStringLiteral("Test"), QStringLiteral("Value"), c.def, file()), c.expected)
        << (c.value ? c.value : "(missing)");
}

// The number is cut to its low 16 bits and read as signed: 70000 - 65536 = 4464, and 65535 has all
// bits set, hence -1. The twenty nines also end in sixteen set bits, since 10^20 is a multiple of
// 65536. Reading stops at the first character that doesn't fit, so "1.9" gives 1 and "- 3" gives
// 0. The default 5 in the malformed cases shows that their 0 was not taken from the default.
INSTANTIATE_TEST_SUITE_P(Values, IniGetIntegerCases,
                         ::testing::Values(IntegerCase{"6", 0, 6}, IntegerCase{"-32768", 0, -32768},
                                           IntegerCase{"32767", 0, 32767},
                                           IntegerCase{"32768", 0, -32768}, // wraps: only the top bit set
                                           IntegerCase{"65535", 0, -1}, IntegerCase{"70000", 0, 4464},
                                           IntegerCase{"99999999999999999999", 0, -1},
                                           IntegerCase{"12abc", 0, 12}, IntegerCase{"1.9", 0, 1},
                                           IntegerCase{"+8", 0, 8}, IntegerCase{"  7  ", 0, 7},
                                           IntegerCase{"abc", 5, 0}, // present but not a number: 0
                                           IntegerCase{"-", 5, 0}, IntegerCase{"- 3", 5, 0},
                                           IntegerCase{"", 5, 5}, // present but empty: the default
                                           IntegerCase{nullptr, 5, 5}, IntegerCase{nullptr, -32768, -32768}));

// ---- IniGetDouble --------------------------------------------------------------

struct DoubleCase {
    const char *value;
    double def;
    double expected;
};

class IniGetDoubleCases : public IniTest, public ::testing::WithParamInterface<DoubleCase>
{
};

TEST_P(IniGetDoubleCases, ReadsTheLeadingNumberWithAPoint)
{
    const DoubleCase &c = GetParam();
    putValue(c.value);
    EXPECT_DOUBLE_EQ(IniGetDouble(QStringLiteral("Test"), QStringLiteral("Value"), c.def, file()), c.expected)
        << (c.value ? c.value : "(missing)");
}

// An exponent without digits is dropped, so "1e" and "1e+" read as 1. Malformed and out-of-range
// texts give 0 and not the default, which is why those cases pass 9: a default of 0 would hide the
// difference. An empty value does give the default, as a missing key does.
INSTANTIATE_TEST_SUITE_P(
    Values, IniGetDoubleCases,
    ::testing::Values(DoubleCase{".5", 0, 0.5}, DoubleCase{"-.25", 0, -0.25},
                      DoubleCase{"1234.57", 0, 1234.57}, DoubleCase{"1,5", 0, 1}, // "," is no decimal point
                      DoubleCase{"abc", 9, 0}, DoubleCase{".", 9, 0}, DoubleCase{"-", 9, 0},
                      DoubleCase{"2.5x", 0, 2.5}, DoubleCase{"+3", 0, 3}, DoubleCase{"1e3", 0, 1000},
                      DoubleCase{"1E-2", 0, 0.01}, DoubleCase{"1e", 0, 1}, DoubleCase{"1e+", 0, 1},
                      DoubleCase{"1e999", 9, 0}, DoubleCase{"-1e999", 9, 0}, // out of range: as malformed
                      DoubleCase{nullptr, 1.0, 1.0}, DoubleCase{nullptr, -0.25, -0.25},
                      DoubleCase{nullptr, 1e300, 1e300}, DoubleCase{"", 2.5, 2.5}));

TEST_F(IniTest, DoubleOfAHundredThousandDigitsEnds)
{
    // 255 nines make 10^255 - 1, which a double can't tell from 1e255 within the few units in the
    // last place that EXPECT_DOUBLE_EQ allows. Without the cut, 100000 digits would be out of
    // range and give 0.
    putValue(std::string(100000, '9').c_str());
    // Only the first 255 characters are read: a large but finite number.
    EXPECT_DOUBLE_EQ(IniGetDouble(QStringLiteral("Test"), QStringLiteral("Value"), 0, file()), 1e255);
}

// ---- IniGetBoolean -------------------------------------------------------------

struct BooleanCase {
    const char *value;
    int16_t def;
    int16_t expected;
};

class IniGetBooleanCases : public IniTest, public ::testing::WithParamInterface<BooleanCase>
{
};

TEST_P(IniGetBooleanCases, ReadsTrueFalseOrTheDefault)
{
    const BooleanCase &c = GetParam();
    putValue(c.value);
    EXPECT_EQ(IniGetBoolean(QStringLiteral("Test"), QStringLiteral("Value"), c.def, file()), c.expected)
        << (c.value ? c.value : "(missing)") << " default " << c.def;
}

// A missing key and unknown text part ways here. With the key missing, the default passes through
// the text "true" or "false", so 7 comes back as kFalse. With text such as "yes", or none after
// the equals sign, the default is returned untouched, so 5 stays 5 and 7 stays 7. The value 1 is
// not kTrue, which is -1.
INSTANTIATE_TEST_SUITE_P(
    Values, IniGetBooleanCases,
    ::testing::Values(BooleanCase{"TRUE", kFalse, kTrue}, BooleanCase{"false", kTrue, kFalse},
                      BooleanCase{" True ", 5, kTrue},
                      BooleanCase{"yes", 5, 5}, // any other text: the default as passed
                      BooleanCase{"1", kFalse, kFalse}, BooleanCase{"", 7, 7},
                      BooleanCase{nullptr, kTrue, kTrue},
                      BooleanCase{nullptr, 1, kFalse}, // only True gives "true" as the default text
                      BooleanCase{nullptr, 7, kFalse}));

// ---- bad files -----------------------------------------------------------------

struct BadFileCase {
    // Also used as the test name, so it must be unique and hold letters, digits or underscores.
    const char *name;
    QByteArray bytes;
    QString expected; // IniGetString of [Test] Value with the default "dflt"
};

// GoogleTest finds this by the argument's namespace and calls it to describe a case. Without it, a
// failure would dump the raw bytes of the struct.
void PrintTo(const BadFileCase &c, std::ostream *os)
{
    *os << c.name;
}

class IniBadFile : public IniTest, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(IniBadFile, EveryReadReturnsWhatAMissingOrMalformedValueGives)
{
    const BadFileCase &c = GetParam();
    put(c.bytes);
    const QString section = QStringLiteral("Test");
    const QString key = QStringLiteral("Value");
    const QString value = IniGetString(section, key, QStringLiteral("dflt"), file());
    EXPECT_EQ(value, c.expected);
    // The other expectations follow from this one answer. A missing value gives the numeric
    // defaults, and kFalse for the boolean because 3 is not kTrue. A value that is present gives
    // 0, 0.0 and the untouched 3. This holds for texts like "oo" or "oops"; a new case whose value
    // starts with a digit or reads "true" would need its own expectations.
    const bool missing = value == u"dflt";
    EXPECT_EQ(IniGetInteger(section, key, 42, file()), missing ? 42 : 0);
    EXPECT_DOUBLE_EQ(IniGetDouble(section, key, 4.5, file()), missing ? 4.5 : 0.0);
    EXPECT_EQ(IniGetBoolean(section, key, 3, file()), missing ? kFalse : 3);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

// The fixed seed gives the same bytes on each run, so the expected "dflt" can't come and go by
// chance.
QByteArray randomBytes(int size)
{
    QByteArray out(size, '\0');
    QRandomGenerator gen(1996);
    for (char &c : out)
        c = char(gen.bounded(256));
    return out;
}

// Builds 2000 sections of 50 keys, 100000 entries in all, and puts [Test] last so that a reader
// has to get past them to find it.
QByteArray hugeFile()
{
    QByteArray out;
    for (int s = 0; s < 2000; ++s) {
        out += "[Section" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 50; ++k)
            out += "Key" + QByteArray::number(k) + "=some value of modest length\r\n";
    }
    return out + "[Test]\r\nValue=oops\r\n";
}

// A last line without a line end still counts, so "Truncated" gives "oo". An unclosed header opens
// no section, and the Value below it isn't found under [Test]. "NulInValue" passes its length, 8 +
// 6 + 3 + 2 = 19 bytes, because a QByteArray made from a plain pointer would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, IniBadFile,
    ::testing::Values(BadFileCase{"Empty", QByteArray(), QStringLiteral("dflt")},
                      BadFileCase{"Binary", randomBytes(65536), QStringLiteral("dflt")},
                      BadFileCase{"Truncated", QByteArray("[Test]\r\nValue=oo"), QStringLiteral("oo")},
                      BadFileCase{"TruncatedHeader", QByteArray("[Te"), QStringLiteral("dflt")},
                      BadFileCase{"NoEquals", QByteArray("[Test]\r\nValue\r\n"), QStringLiteral("dflt")},
                      BadFileCase{"HeaderWithoutClose", QByteArray("[Test\r\nValue=x\r\n"),
                                  QStringLiteral("dflt")},
                      BadFileCase{"NulInValue", QByteArray("[Test]\r\nValue=a\0b\r\n", 19),
                                  QStringLiteral("a") + QChar(0) + u'b'},
                      BadFileCase{"Huge", hugeFile(), QStringLiteral("oops")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(IniTest, MissingFileGivesTheDefaults)
{
    // The readers treat a missing file like a missing key and show no message, in contrast to
    // IniGetSectionNames, which reports it.
    const QString missing = m_dir.file(QStringLiteral("NONE.INI"));
    EXPECT_EQ(IniGetString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d"), missing),
              QStringLiteral("d"));
    EXPECT_EQ(IniGetInteger(QStringLiteral("A"), QStringLiteral("B"), 3, missing), 3);
    EXPECT_EQ(IniGetDouble(QStringLiteral("A"), QStringLiteral("B"), 1.5, missing), 1.5);
    EXPECT_EQ(IniGetBoolean(QStringLiteral("A"), QStringLiteral("B"), kTrue, missing), kTrue);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

// Outside a batch a read sees what was just written, also by someone else.
TEST_F(IniTest, EveryReadOutsideABatchReadsTheFileFresh)
{
    putValue("1");
    EXPECT_EQ(IniGetInteger(QStringLiteral("Test"), QStringLiteral("Value"), 0, file()), 1);
    putValue("2");
    // A value remembered from the first read would still give 1 here.
    EXPECT_EQ(IniGetInteger(QStringLiteral("Test"), QStringLiteral("Value"), 0, file()), 2);
    ASSERT_TRUE(IniWriteInteger(QStringLiteral("Test"), QStringLiteral("Value"), 3, file()));
    EXPECT_EQ(IniGetInteger(QStringLiteral("Test"), QStringLiteral("Value"), 0, file()), 3);
}

} // namespace
