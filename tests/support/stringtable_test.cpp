/*
 * Checks the texts inside the built support library against their readable source and against
 * fixed samples. One test parses the source file and compares it with the library id by id; others
 * check lengths, the groups whose ids are computed, and the 8-bit encoding. All read through
 * PluxolApi, where a missing text and an empty one look the same, so an empty result counts as
 * missing.
 */
#include "tests/support/pluxolapi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <ostream>
#include <string>

namespace {

// The readable source of the table: id -> text, escapes resolved.
QMap<int, QString> readSource()
{
    QMap<int, QString> texts;
    QFile file(QStringLiteral(TOLLMERE_SOURCE_DIR "/support/strings.txt"));
    // An unreadable source gives an empty map, which the minimum size asked for in the comparison
    // test then turns into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    // The group between the quotes is greedy and runs to the last quote of the line, so escaped
    // quotes inside a text stay in it.
    static const QRegularExpression line(QStringLiteral("^(\\d+)\\s+\"(.*)\"\\s*$"));
    while (!file.atEnd()) {
        // Takes off the line end, which the last line of the source therefore needs as well.
        const QString raw = QString::fromUtf8(file.readLine()).chopped(1);
        const auto m = line.match(raw);
        if (!m.hasMatch())
            continue;
        QString text;
        const QString quoted = m.captured(2);
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            // A backslash and n become a line break; before any other character the backslash is
            // dropped, so two of them give one. A single one at the very end has nothing to escape
            // and is kept.
            if (quoted[i] == u'\\' && i + 1 < quoted.size()) {
                ++i;
                text += quoted[i] == u'n' ? QChar(u'\n') : quoted[i];
            } else {
                text += quoted[i];
            }
        }
        texts.insert(m.captured(1).toInt(), text);
    }
    return texts;
}

TEST(StringTable, LibraryHoldsExactlyTheSourceTexts)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    const QMap<int, QString> source = readSource();
    // Stops here if the source was not found or hardly parsed, before the loop reports every id as
    // wrong.
    ASSERT_GT(source.size(), 900);
    int found = 0;
    // Covers the whole 16-bit id range. A text only in the source fails as lost, and one only in
    // the library fails because value() gives an empty string for an unknown id.
    for (int id = 0; id <= 65535; ++id) {
        const QString text = api.text(id);
        if (text.isEmpty()) {
            EXPECT_FALSE(source.contains(id)) << "id " << id << " lost its text";
            continue;
        }
        ++found;
        EXPECT_EQ(text, source.value(id)) << "id " << id;
    }
    // Catches what the loop cannot see: a source id above 65535 would raise the size but never be
    // found.
    EXPECT_EQ(found, source.size());
}

TEST(StringTable, EveryTextHasOneTo232Characters)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    std::size_t longest = 0;
    int longestId = 0;
    for (int id = 1; id <= 65535; ++id) {
        const std::string raw = api.rawText(id);
        // The buffer behind rawText() has room for 511 characters, so a text over the limit shows
        // its excess here instead of being cut to fit.
        EXPECT_LE(raw.size(), 232u) << "id " << id;
        EXPECT_EQ(raw.find('\0'), std::string::npos) << "id " << id;
        // Only a longer text replaces the record, so among equals the lowest id is kept: 1062 is
        // the first with 232 characters.
        if (raw.size() > longest) {
            longest = raw.size();
            longestId = id;
        }
    }
    EXPECT_EQ(longest, 232u);
    EXPECT_EQ(longestId, 1062);
    // An empty text cannot be told from a missing one; the generator refuses it and
    // the source holds none.
    for (const QString &text : readSource())
        EXPECT_FALSE(text.isEmpty());
}

struct Spot {
    int id;
    const char16_t *text;
};

// Names a failing sample by its id in the test output, where the pointer in the struct would say
// little.
std::ostream &operator<<(std::ostream &os, const Spot &s)
{
    return os << "text " << s.id;
}

class StringTableSpot : public ::testing::TestWithParam<Spot>
{
};

TEST_P(StringTableSpot, HoldsItsWording)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    // Compared after decoding to Unicode, blanks included, so a trimmed text such as "Banking" for
    // "Banking " fails.
    EXPECT_EQ(api.text(GetParam().id), QString::fromUtf16(GetParam().text));
}

// Samples from each block of ids, with those whose blanks, separators, line breaks or placeholders
// are easily lost, and the ids on both sides of the signed 16-bit limit of 32767.
INSTANTIATE_TEST_SUITE_P(
    Blocks, StringTableSpot,
    ::testing::Values(
        Spot{1, u"1"}, Spot{2, u"English"}, Spot{3, u"Tollmere"}, Spot{101, u"Quorle Analysis Tools"},
        Spot{160, u"OK"}, Spot{163, u"Prin&ter..."}, Spot{181, u"&Pricing"},
        // Industries: 800 + index, the first with its trailing blank.
        Spot{800, u"Banking "}, Spot{802, u"Computing and Electronics"}, Spot{813, u"Retail"},
        Spot{817, u"Other"},
        // General messages.
        Spot{1001, u"Do you wish to cancel your changes?"}, Spot{1002, u"Exit %s?"},
        Spot{1003, u" has been changed, would you like to save?"},
        Spot{1018, u"Unknown command line option."}, Spot{1021, u"Fatal Error "},
        Spot{1031, u":  Unsuported data type in the supplied tnm control: "},
        Spot{1043, u"Data must be in range "}, Spot{1057, u"  Erl: "}, Spot{1060, u" to "},
        Spot{1064, u"Ready"}, Spot{1067, u"Today"}, Spot{1079, u"%s Profile"}, Spot{1080, u"New analysis"},
        Spot{1999, u"United States"},
        // Task names: 5000 + 2 x index.
        Spot{5000, u"Server maint. and config."}, Spot{5006, u"Virus cleanup/repair"},
        Spot{5012, u"User moves, adds, and changes"}, Spot{5018, u"Proactive network management"},
        Spot{5207, u"Application path must be defined using a drive letter.\nExample: c:\\app\\program.exe\n"
                   u"The universal naming convention is not supported."},
        // Menus: caption and status text pairs, "-" for a separator.
        Spot{2158, u"-"}, Spot{7656, u"-"}, Spot{7663, u"&Reducing Network Management Costs"},
        Spot{10179, u"Customer &Profile..."}, Spot{30000, u"&After Kellwander"},
        // Tab lists and tool-tip lists keep their separators.
        Spot{10002, u"Mgmt Efficiency|Support Costs|Mgmt Prod|Mgmt Prod Costs|User Prod Costs"},
        Spot{21007, u":Go to the previous view: Go to the next view:"},
        // Table rows keep their leading blanks.
        Spot{11010, u"   Server downtime per year"}, Spot{11105, u"Payback"}, Spot{11131, u"Costs in %s"},
        Spot{12006, u"{unavailable}"},
        // View names.
        Spot{13000, u"Executive Summary"}, Spot{13004, u"Mgmt. Efficiency - Support Costs w/o Kellwander"},
        Spot{13011, u"Return on Investment"},
        // Dialog blocks.
        Spot{20802, u"Currency and numbers|Date"}, Spot{20861, u"\u00a4 = Universal currency symbol "},
        Spot{21000, u" Welcome to %s"}, Spot{22961, u" Year 5 "},
        Spot{23260, u"Limitation of liability information is described in Help About. "},
        Spot{32768, u"End of the road"}, Spot{65535, u"Last String Possible"}));

TEST(StringTable, ComputedIdGroupsAreComplete)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    // These ids are a base plus an index, so a gap would show up only for one particular choice.
    for (int id = 800; id <= 817; ++id)
        EXPECT_FALSE(api.text(id).isEmpty()) << "industry " << id;
    // Tasks use every second id: index 3 is 5006, index 9 is 5018. The odd ids between must stay
    // empty, so that a wrong step finds no text instead of a wrong one.
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(api.text(5000 + 2 * k).isEmpty()) << "task " << k;
        EXPECT_TRUE(api.text(5001 + 2 * k).isEmpty()) << "odd id " << 5001 + 2 * k;
    }
    for (int id = 13000; id <= 13011; ++id)
        EXPECT_FALSE(api.text(id).isEmpty()) << "view name " << id;
}

TEST(StringTable, TextsAreWindows1252)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    // "©" and "¤" are single bytes of the 8-bit set.
    EXPECT_NE(api.rawText(20265).find('\xa9'), std::string::npos);
    // In UTF-8 this sign would begin with the byte C2, so the first byte alone tells the two
    // encodings apart.
    EXPECT_EQ(api.rawText(20861).substr(0, 1), std::string("\xa4"));
}

} // namespace
