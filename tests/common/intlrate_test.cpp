// Exchange rates that cannot be used (0, negative, not a number, text, far too
// small or large) never reach the money figures: an analysis file's rate falls
// back to 1, a country of INTL.INI with such a rate is not offered, and each
// case says so once, naming the file.

#include "common/intl.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both texts are only the start of a message. The tests append the path of the file and compare
// the whole, so the blank at the end is needed.
const QString kAnalysisRate =
    QStringLiteral("The exchange rate stored in this analysis cannot be used; the rate 1 is used instead: ");
const QString kCountriesLeftOut = QStringLiteral(
    "Countries whose exchange rate cannot be used are not offered. Check the exchange rates in ");

// The name becomes the test's suffix and so may hold only letters, digits and underscores.
struct RateCase {
    const char *name;
    const char *rate;
    bool usable;
    double value; // as read when usable
};

void PrintTo(const RateCase &c, std::ostream *os)
{
    *os << c.name;
}

// Both limits are inclusive: 0.01 and 1000000 are usable, while 0.009 just below the lower one is
// not.
const RateCase kRates[] = {
    {"Zero", "0", false, 0},
    {"Negative", "-1.5", false, 0},
    {"NotANumber", "nan", false, 0},
    {"Infinite", "inf", false, 0},
    {"Text", "lots", false, 0},
    {"FarTooSmall", "1e-300", false, 0},
    {"BelowTheLeast", "0.009", false, 0},
    {"FarTooLarge", "1e300", false, 0},
    {"TheLeast", "0.01", true, 0.01},
    {"Ordinary", "150", true, 150},
    {"TheGreatest", "1000000", true, 1.0e6},
};

class ExchangeRate : public ::testing::TestWithParam<RateCase>
{
protected:
    // The message record is shared by the tests of the process. Clearing it before and after each
    // case keeps a message of one from being counted in the next.
    void SetUp() override { ScriptedMessages::current().clear(); }
    void TearDown() override { ScriptedMessages::current().clear(); }

    // The texts shown, in order. Tests compare the complete list, so a repeated or additional
    // message fails them too.
    QStringList messages()
    {
        QStringList texts;
        for (const auto &shown : ScriptedMessages::current().takeShown())
            texts << shown.text;
        return texts;
    }
    QByteArray rateLine() const { return QByteArray("Rate=") + GetParam().rate; }
    // The rate expected from an analysis file, where an unusable one is replaced by 1.
    double expected() const { return GetParam().usable ? GetParam().value : 1.0; }

    ScratchProgramDir dir;
};

TEST_P(ExchangeRate, OfAnAnalysisFileFallsBackToOne)
{
    dir.write(QStringLiteral("INTL.INI"), crlf({"[Intl]", "iCountry=1", "[1]", "sCountry=Home"}));
    // PrevRate=0 is unusable in every case. It becomes 1.0 without a message of its own, as the
    // cases with a usable Rate expect none.
    dir.write(QStringLiteral("ACME.QJL"), crlf({"[Intl]", "iCountry=49", "[49]", "sCountry=Veldmark",
                                                rateLine().constData(), "PrevRate=0", "sCurrency=VM"}));
    IntlSettings intl = IntlSettings::defaults();
    IntlReadFromDataFile(dir.file(QStringLiteral("ACME.QJL")), intl);
    EXPECT_EQ(intl.Rate, expected());
    EXPECT_EQ(intl.PrevRate, 1.0);
    EXPECT_EQ(intl.sCurrency, u"VM"); // the rest of the settings stay the file's
    const QStringList expectedMessages =
        GetParam().usable ? QStringList()
                          : QStringList({kAnalysisRate + dir.file(QStringLiteral("ACME.QJL"))});
    EXPECT_EQ(messages(), expectedMessages);
}

TEST_P(ExchangeRate, OfACountryInTheSettingsFileDecidesWhetherItIsOffered)
{
    // [49] and [44] both carry the rate under test, while [1] has a plain 1. An unusable rate
    // therefore leaves only Home, and two dropped countries show that the message is not repeated
    // for each.
    dir.write(QStringLiteral("INTL.INI"),
              crlf({"[Intl]", "iCountry=1", "[1]", "sCountry=Home", "Rate=1", "[49]", "sCountry=Veldmark",
                    rateLine().constData(), "[44]", "sCountry=Ostland", rateLine().constData()}));
    const QList<Country> countries = CountryLoad();
    QStringList names;
    for (const Country &c : countries)
        names << c.name;
    if (GetParam().usable) {
        EXPECT_EQ(names, QStringList({"Home", "Veldmark", "Ostland"}));
        EXPECT_TRUE(messages().isEmpty());
    } else {
        EXPECT_EQ(names, QStringList({"Home"}));
        EXPECT_EQ(messages(), QStringList({kCountriesLeftOut + IntlFilePath()})); // one for both
    }
}

TEST_P(ExchangeRate, OfTheCurrentCountryIsNotUsedAtStart)
{
    // Here the country is dropped as a whole: with an unusable rate even sCurrency=VM is ignored
    // and the defaults apply, whereas an analysis file keeps its other settings. IntlInit still
    // returns true.
    dir.write(QStringLiteral("INTL.INI"), crlf({"[Intl]", "iCountry=49", "[49]", "sCountry=Veldmark",
                                                rateLine().constData(), "sCurrency=VM"}));
    IntlSettings intl;
    ASSERT_TRUE(IntlInit(intl));
    if (GetParam().usable) {
        EXPECT_EQ(intl.iCountry, 49);
        EXPECT_EQ(intl.Rate, GetParam().value);
        EXPECT_TRUE(messages().isEmpty());
    } else {
        EXPECT_EQ(intl, IntlSettings::defaults());
        EXPECT_EQ(messages(), QStringList({kCountriesLeftOut + IntlFilePath()}));
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, ExchangeRate, ::testing::ValuesIn(kRates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
