/*
 * Runs the country settings through real INI files in a scratch directory: reading INTL.INI,
 * listing its countries, writing it back, and keeping the same settings in an analysis file. Each
 * test makes its ScratchProgramDir before anything else, because IntlInit, IntlRead, CountryLoad
 * and the short form of IntlWrite look for INTL.INI without being given a path. kIntlIni is the
 * shared input and veldmark() the result expected from its current country, so read and write
 * tests are held to the same values.
 */
#include "common/format.h"
#include "common/ini.h"
#include "common/intl.h"
#include "platform/core/profilestore.h"
#include "tests/testlib/failingdisk.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The layout matters to several tests. [Notes] has an sCountry but no number as its name, so it
// must not be listed as a country. [49] stands before [44], so file order differs from numeric
// order, and [44] lacks most keys, so that defaults show through.
const QByteArray kIntlIni = crlf({
    "[Intl]",
    "iCountry=49",
    "[1]",
    "sCountry=United States",
    "Rate=1",
    "[Notes]",
    "sCountry=not a country",
    "[49]",
    "sCountry=Veldmark",
    "Rate=1.55",
    "sCurrency=VM",
    "iCurrency=3",
    "sThousand=.",
    "sDecimal=,",
    "Thou=T",
    "Mil=Mio",
    "Bil=Mrd",
    "Date=Long Date",
    "[44]",
    "sCountry=Ostland",
    "sCurrency=OL",
});

IntlSettings veldmark()
{
    IntlSettings s;
    s.sCountry = QStringLiteral("Veldmark");
    s.iCountry = 49;
    s.Rate = 1.55;
    s.PrevRate = 1.0;
    s.sCurrency = QStringLiteral("VM");
    s.iCurrency = 3;
    s.sThousand = QStringLiteral(".");
    s.sDecimal = QStringLiteral(",");
    s.Thou = QStringLiteral("T");
    s.Mil = QStringLiteral("Mio");
    s.Bil = QStringLiteral("Mrd");
    s.Date = QStringLiteral("Long Date");
    return s;
}

// Other tests compare with defaults() as a whole and would not notice a changed default, so the
// values are pinned here one by one.
TEST(IntlDefaults, AreUsDollars)
{
    const IntlSettings d = IntlSettings::defaults();
    EXPECT_EQ(d.sCountry, u"United States");
    EXPECT_EQ(d.iCountry, 1);
    EXPECT_EQ(d.Rate, 1.0);
    EXPECT_EQ(d.PrevRate, 1.0);
    EXPECT_EQ(d.sCurrency, u"$");
    EXPECT_EQ(d.iCurrency, 0);
    EXPECT_EQ(d.sThousand, u",");
    EXPECT_EQ(d.sDecimal, u".");
    EXPECT_EQ(d.Thou, u"K");
    EXPECT_EQ(d.Mil, u"M");
    EXPECT_EQ(d.Bil, u"B");
    EXPECT_EQ(d.Date, u"Short Date");
}

TEST(IntlInit, WithoutIntlIniGivesDefaults)
{
    ScratchProgramDir dir;
    IntlSettings intl;
    EXPECT_FALSE(IntlFileExists());
    // A missing file is no failure: the result is true and the settings are the defaults.
    EXPECT_TRUE(IntlInit(intl));
    EXPECT_EQ(intl, IntlSettings::defaults());
    EXPECT_TRUE(CountryLoad().isEmpty());
    EXPECT_FALSE(IntlFileExists()); // reading creates no file
}

TEST(IntlInit, ReadsCurrentCountry)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("INTL.INI"), kIntlIni);
    IntlSettings intl;
    EXPECT_TRUE(IntlFileExists());
    EXPECT_TRUE(IntlInit(intl));
    EXPECT_EQ(intl, veldmark());
}

TEST(IntlInit, FindsFileWhateverItsCase)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("intl.ini"), kIntlIni);
    IntlSettings intl;
    EXPECT_TRUE(IntlFileExists());
    IntlInit(intl);
    EXPECT_EQ(intl.sCountry, u"Veldmark");
}

TEST(IntlInit, MissingCountrySectionGivesDefaultCountry)
{
    ScratchProgramDir dir;
    // The current country is 49 but there is no [49] section, so the read falls back to the
    // defaults, code 1 included.
    dir.write(QStringLiteral("INTL.INI"), crlf({"[Intl]", "iCountry=49", "[1]", "sCountry=United States"}));
    IntlSettings intl;
    IntlInit(intl);
    EXPECT_EQ(intl, IntlSettings::defaults());
}

TEST(IntlRead, SectionWithoutNameKeepsItsValuesUnderDefaultCountry)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("INTL.INI"), crlf({"[7]", "Rate=2.5", "sCurrency=X"}));
    IntlSettings intl;
    // Without sCountry, both name and code fall back to the default country: iCountry becomes 1,
    // not the 7 asked for. The keys that are present, Rate and sCurrency, are still taken from
    // [7].
    IntlRead(7, intl);
    EXPECT_EQ(intl.sCountry, u"United States");
    EXPECT_EQ(intl.iCountry, 1);
    EXPECT_EQ(intl.Rate, 2.5);
    EXPECT_EQ(intl.sCurrency, u"X");
    EXPECT_EQ(intl.Thou, u"K");
}

TEST(IntlRead, MissingKeysTakeDefaults)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("INTL.INI"), kIntlIni);
    IntlSettings intl;
    IntlRead(44, intl);
    EXPECT_EQ(intl.sCountry, u"Ostland");
    // [44] holds no iCountry key; the code follows from the number of the section.
    EXPECT_EQ(intl.iCountry, 44);
    EXPECT_EQ(intl.sCurrency, u"OL");
    EXPECT_EQ(intl.Rate, 1.0);
    EXPECT_EQ(intl.sThousand, u",");
    EXPECT_EQ(intl.sDecimal, u".");
    EXPECT_EQ(intl.Date, u"Short Date");
}

// The first two members are whole lines for the INI file, the last two the separators expected
// after reading it.
struct SeparatorCase {
    const char *thousandLine;
    const char *decimalLine;
    const char *thousand;
    const char *decimal;
};

class IntlSeparatorTest : public ::testing::TestWithParam<SeparatorCase>
{
};

// A decimal separator that is empty or equal to the thousands separator would
// make every typed value wrong: the defaults stay.
TEST_P(IntlSeparatorTest, UnusableSeparatorsKeepDefaults)
{
    const SeparatorCase &c = GetParam();
    ScratchProgramDir dir;
    dir.write(QStringLiteral("INTL.INI"),
              crlf({"[Intl]", "iCountry=33", "[33]", "sCountry=Lorre", c.thousandLine, c.decimalLine}));
    IntlSettings intl;
    IntlInit(intl);
    EXPECT_EQ(intl.sThousand, QString::fromLatin1(c.thousand));
    EXPECT_EQ(intl.sDecimal, QString::fromLatin1(c.decimal));
    // Formats 1234.5 with the separators just read and parses the text back. The number survives
    // only if the two separators can be told apart.
    const NumberFormat fmt(intl);
    EXPECT_DOUBLE_EQ(fmt.FmtVal(fmt.Fmt(1234.5, 2, false)), 1234.5);
}

// When the decimal separator is unusable, both go back to the defaults together. With
// "sThousand=." and an empty sDecimal, keeping the "." would clash with the default decimal ".",
// so the result is "," and ".". An empty thousands separator is accepted, and a single blank reads
// as empty.
const SeparatorCase kIntlSeparatorSeparators[] = {
    SeparatorCase{"sThousand=.", "sDecimal=", ",", "."},
    SeparatorCase{"sThousand=,", "sDecimal=", ",", "."},
    SeparatorCase{"sThousand=.", "sDecimal=.", ",", "."},
    SeparatorCase{"sThousand=,", "sDecimal=,", ",", "."},
    SeparatorCase{"sThousand=", "sDecimal=,", "", ","},
    SeparatorCase{"sThousand= ", "sDecimal=.", "", "."},
    SeparatorCase{"sThousand='", "sDecimal=.", "'", "."},
};
INSTANTIATE_TEST_SUITE_P(Separators, IntlSeparatorTest, ::testing::ValuesIn(kIntlSeparatorSeparators));

// [Intl] and [Notes] are skipped, and 49 comes before 44 as in the file: the list is not sorted.
TEST(CountryLoad, ListsNumberedSectionsInFileOrder)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("INTL.INI"), kIntlIni);
    const QList<Country> countries = CountryLoad();
    ASSERT_EQ(countries.size(), 3);
    EXPECT_EQ(countries[0].name, u"United States");
    EXPECT_EQ(countries[0].code, 1);
    EXPECT_EQ(countries[1].name, u"Veldmark");
    EXPECT_EQ(countries[1].code, 49);
    EXPECT_EQ(countries[2].name, u"Ostland");
    EXPECT_EQ(countries[2].code, 44);
}

TEST(IntlWrite, IntlIniGetsNoCodeOrPreviousRateInCountrySection)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("INTL.INI"), kIntlIni);
    IntlSettings intl = veldmark();
    // The rate has three decimals on purpose: INTL.INI keeps two, so 1.234 is stored as 1.23.
    intl.Rate = 1.234;
    intl.PrevRate = 2;
    ASSERT_TRUE(IntlWrite(intl));
    const QString path = dir.file(QStringLiteral("INTL.INI"));
    EXPECT_EQ(IniGetString(QStringLiteral("49"), QStringLiteral("Rate"), {}, path), u"1.23");
    // The fallback "none" comes back only if the key is absent, which is how the test tells that
    // it was not written.
    EXPECT_EQ(IniGetString(QStringLiteral("49"), QStringLiteral("PrevRate"), QStringLiteral("none"), path),
              u"none");
    EXPECT_EQ(IniGetString(QStringLiteral("49"), QStringLiteral("iCountry"), QStringLiteral("none"), path),
              u"none");
    // The other countries stay as they were.
    EXPECT_EQ(IniGetString(QStringLiteral("44"), QStringLiteral("sCountry"), {}, path), u"Ostland");

    IntlSettings back;
    IntlInit(back);
    // Adjusts the expected settings to what survives INTL.INI: the rate rounded to 1.23, and
    // PrevRate back at 1.0 because the 2 was never stored.
    intl.Rate = 1.23;
    intl.PrevRate = 1.0;
    EXPECT_EQ(back, intl);
}

TEST(IntlWrite, AnalysisFileCarriesCodeAndPreviousRate)
{
    ScratchProgramDir dir;
    const QString file = dir.file(QStringLiteral("CUSTOMER.QJL"));
    IntlSettings intl = veldmark();
    // Differs from the default 1.0, so the comparison at the end fails if PrevRate is lost on the
    // way.
    intl.PrevRate = 1.5;
    ASSERT_TRUE(IntlWrite(intl, file));

    EXPECT_EQ(IniGetInteger(QStringLiteral("Intl"), QStringLiteral("iCountry"), 0, file), 49);
    // The lists are compared element by element, so the order of the keys in the section counts as
    // well as their presence.
    const QStringList expectedKeys{u"sCountry"_s,  u"iCountry"_s,  u"Rate"_s,      u"PrevRate"_s,
                                   u"sCurrency"_s, u"iCurrency"_s, u"sThousand"_s, u"sDecimal"_s,
                                   u"Thou"_s,      u"Mil"_s,       u"Bil"_s,       u"Date"_s};
    EXPECT_EQ(profilestore::keys(file, u"49"), expectedKeys);

    IntlSettings back;
    IntlReadFromDataFile(file, back);
    EXPECT_EQ(back, intl);
}

TEST(IntlReadFromDataFile, FileWithoutIntlSectionGivesDefaults)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("OLD.QJL"), crlf({"[General]", "ToolVer=1"}));
    // Starts from settings that are not the defaults, to show that reading replaces old values
    // even when the file has none to offer.
    IntlSettings intl = veldmark();
    IntlReadFromDataFile(dir.file(QStringLiteral("OLD.QJL")), intl);
    EXPECT_EQ(intl, IntlSettings::defaults());
}

class IntlWriteOnAFailingDisk : public ::testing::TestWithParam<DiskTrouble>
{
};

TEST_P(IntlWriteOnAFailingDisk, FailsAndTheFileStaysWhole)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("INTL.INI"), kIntlIni);
    IntlSettings intl = veldmark();
    // Differs from the stored 1.55, so a write that got through would show in the file.
    intl.Rate = 1.75;
    // Set up only after INTL.INI has been written, so that the trouble meets IntlWrite and not the
    // preparation of the test.
    const FailingDisk disk(GetParam(), dir.path());
    SKIP_UNLESS_READY(disk);
    EXPECT_FALSE(IntlWrite(intl));
    // Compares all bytes: a failed write may leave neither a shortened nor a half-updated file.
    EXPECT_EQ(dir.read(QStringLiteral("INTL.INI")), kIntlIni);
}

INSTANTIATE_TEST_SUITE_P(Troubles, IntlWriteOnAFailingDisk,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails), diskTroubleName);

} // namespace
