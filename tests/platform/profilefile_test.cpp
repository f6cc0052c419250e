/*
 * Checks how section and key files are parsed, looked up, edited and written back, down to the
 * exact bytes. Input goes through ProfileFile::parse, reads and edits work on the parsed object,
 * and serialize gives the bytes that are compared or parsed again. The golden edits take the
 * longer way through profilestore and a real file, while the other tests stay in memory. Edit
 * records drive both the golden table and the table of edit sequences, and further tables cover
 * lookups, byte-order marks and line ends.
 */
#include "platform/core/profilefile.h"
#include "platform/core/profilestore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <vector>

namespace {

// A file that cannot be opened records a failure but does not stop the test: the read then gives
// empty bytes. ADD_FAILURE is used because the fatal gtest macros cannot return from a function
// that has a result.
QByteArray golden(const QString &name)
{
    QFile f(QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/platform/golden/") + name);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing golden file " << name.toStdString();
    return f.readAll();
}

// ---- edits against golden before/after files --------------------------------

struct Edit {
    // Key and value default to empty text, so a removal can name just what it needs, as in
    // {RemoveSection, "Files"}. The strings are taken as UTF-8.
    enum Kind { Write, RemoveKey, RemoveSection } kind;
    const char *section;
    const char *key = "";
    const char *value = "";
};

struct GoldenCase {
    // Serves as the test's name and as the stem of its two files: "replace" reads
    // replace.before.ini and expects replace.after.ini. A new case therefore needs both files in
    // the golden directory.
    const char *name;
    std::vector<Edit> edits;
};

void PrintTo(const GoldenCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileGolden : public ::testing::TestWithParam<GoldenCase>
{
};

// Through the store, so that what lands on disk (CR LF, Windows-1252) is checked too.
TEST_P(ProfileGolden, EditGivesTheAfterFile)
{
    const GoldenCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edit.ini"));
    {
        // The inner block closes the file, so its bytes are flushed before the store opens the
        // same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(golden(QLatin1StringView(c.name) + QStringLiteral(".before.ini")));
    }
    // The edits run in order on the same file, each building on the result of the one before.
    for (const Edit &e : c.edits) {
        const QString section = QString::fromUtf8(e.section);
        const QString key = QString::fromUtf8(e.key);
        switch (e.kind) {
        case Edit::Write:
            EXPECT_TRUE(profilestore::write(path, section, key, QString::fromUtf8(e.value)));
            break;
        case Edit::RemoveKey:
            EXPECT_TRUE(profilestore::removeKey(path, section, key));
            break;
        case Edit::RemoveSection:
            EXPECT_TRUE(profilestore::removeSection(path, section));
            break;
        }
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // No batch is open here, so each edit must already be on disk when its call returns.
    EXPECT_EQ(f.readAll(), golden(QLatin1StringView(c.name) + QStringLiteral(".after.ini")));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileGolden,
    ::testing::Values(
        GoldenCase{"replace", {{Edit::Write, "Preferences", "AnalysisPeriod", "4"}}},
        GoldenCase{"newkey", {{Edit::Write, "Preferences", "ConfirmExit", "true"}}},
        GoldenCase{"newsection", {{Edit::Write, "Trace", "TraceFlags", "0"}}},
        GoldenCase{"duplicates",
                   {{Edit::Write, "General", "TOOLVER", "3"}, {Edit::Write, "General", "Extra", "y"}}},
        GoldenCase{"comments",
                   {{Edit::Write, "Preferences", "AnalysisPeriod", "5"},
                    {Edit::Write, "Preferences", "TipDelay", "2"}}},
        GoldenCase{"deletekey", {{Edit::RemoveKey, "Preferences", "SaveLayout"}}},
        GoldenCase{"deletesection", {{Edit::RemoveSection, "Files"}}},
        GoldenCase{"case", {{Edit::Write, "  preferences  ", " alwaysshowintro ", "false"}}},
        GoldenCase{"lf", {{Edit::Write, "Preferences", "TipDelay", "3"}}},
        GoldenCase{"cp1252", {{Edit::Write, "Intl", "Symbol", "\u20ac"}}},
        GoldenCase{"linebreaks", {{Edit::Write, "Customer", "Address", "12 Mill Lane\r\nSuite 4\nNorthby"}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Holds only for files that already have CR LF line ends and no byte-order mark, because serialize
// writes CR LF and leaves the mark out. Choose further names for this list with that in mind.
TEST(ProfileGolden, UnchangedFileSerializesByteForByte)
{
    for (const char *name : {"replace.before.ini", "comments.before.ini", "cp1252.before.ini", "read.ini"}) {
        const QByteArray bytes = golden(QString::fromLatin1(name));
        EXPECT_EQ(ProfileFile::parse(bytes).serialize(), bytes) << name;
    }
}

// ---- reading ---------------------------------------------------------------

struct ReadCase {
    const char *section;
    const char *key;
    // An empty string and nullopt mean different things: "" asks for a key that is there with
    // nothing after its "=", nullopt for a key that must not be found.
    std::optional<const char *> expected; // UTF-8; nullopt: missing
};

class ProfileRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ProfileRead, FindsWhatTheOldPlatformFound)
{
    // Parsed once and shared by all cases run in this process. Lookups remember positions inside
    // it, so no case may depend on which others ran before.
    static const ProfileFile file = ProfileFile::parse(golden(QStringLiteral("read.ini")));
    const ReadCase &c = GetParam();
    const auto value = file.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
    // Returns here because the checks below read the value, which a missing key does not have. The
    // message that uses value is evaluated only when the expectation fails, that is, when there is
    // a value.
    if (!c.expected) {
        EXPECT_FALSE(value.has_value()) << "got " << value->toStdString();
        return;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, QString::fromUtf8(*c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, ProfileRead,
    ::testing::Values(ReadCase{"Preferences", "AnalysisPeriod", "6"},   // blanks around key and value
                      ReadCase{" PREFERENCES ", "analysisperiod", "6"}, // case and blanks of names
                      ReadCase{"Preferences", "Empty", ""},             // present but empty
                      ReadCase{"Preferences", "Blanks", ""},
                      ReadCase{"Preferences", "Equation", "a=b"}, // the first "=" splits
                      ReadCase{"Preferences", "no equals here", std::nullopt},
                      ReadCase{"Preferences", "", std::nullopt}, // "=nokey" is no key
                      ReadCase{"Preferences", ";Commented", std::nullopt},
                      ReadCase{"Preferences", "Missing", std::nullopt},
                      ReadCase{"", "Orphan", std::nullopt}, // lines before any section
                      ReadCase{"Spaced Section", "Key", "spaced"},
                      ReadCase{"Spaced Section", "Inside", "spaced"}, // "[Header Without Close" is no header
                      ReadCase{"Header Without Close", "Inside", std::nullopt},
                      ReadCase{"Dup", "K", "first"},           // the first duplicate key wins
                      ReadCase{"Dup", "Only", std::nullopt},   // only the first section is searched
                      ReadCase{"Intl", "sCurrency", "\u20ac"}, // Windows-1252 0x80
                      ReadCase{"Tail", "Last", "ok"},          // text after "]"
                      ReadCase{"\u00fcBERSICHT", "gr\u00d6\u00dfE", "gross"}, // case beyond ASCII
                      ReadCase{"Nowhere", "Key", std::nullopt}));

// Lookups remember where the last key stood; whatever the order of the
// questions, a duplicate further down is never the answer.
TEST(ProfileFile, ReadsInAnyOrderFindTheFirstOfDuplicateKeys)
{
    // The duplicates are placed to trap a search that simply goes on from the last hit: after "b"
    // a search for "a" would meet A=dup, and after "c" a search for "b" would meet B=dup. The
    // right answers lie behind the remembered place in both cases.
    const ProfileFile file = ProfileFile::parse("[S]\r\na=1\r\nb=2\r\nA=dup\r\nc=3\r\nB=dup\r\n");
    // Together the orders ask forwards, backwards and by jumps, on one object, so the remembered
    // place is carried from one order into the next.
    const std::vector<std::vector<const char *>> orders = {
        {"a", "b", "a", "c", "b"}, {"b", "a", "c", "b", "a"}, {"c", "b", "a", "b", "c"}};
    const QHash<QString, QString> expected = {{QStringLiteral("a"), QStringLiteral("1")},
                                              {QStringLiteral("b"), QStringLiteral("2")},
                                              {QStringLiteral("c"), QStringLiteral("3")}};
    for (const auto &order : orders) {
        for (const char *key : order)
            EXPECT_EQ(file.value(u"S", QString::fromLatin1(key)), expected.value(QString::fromLatin1(key)))
                << key;
    }
}

// The section found last is tried first; after removals have moved the
// sections, the one there may be a later section of the name asked for.
TEST(ProfileFile, ASectionRememberedAfterRemovalsIsNeverALaterDuplicate)
{
    ProfileFile file = ProfileFile::parse("[A]\r\nk=first\r\n[X1]\r\n[X2]\r\n[X3]\r\n[X4]\r\n[X5]\r\n"
                                          "[Y]\r\n[a]\r\nk=dup\r\n");
    // Makes X2 the section last found, though the key is missing. Counting from 0, it stands at
    // index 2; once the five X sections are gone, the list is A, Y, a, and index 2 holds the
    // duplicate [a]. Trusting the index and the name alone would then answer "dup".
    EXPECT_FALSE(file.value(u"X2", u"k").has_value());
    for (const char16_t *name : {u"X1", u"X2", u"X3", u"X4", u"X5"})
        ASSERT_TRUE(file.removeSection(QStringView(name)));
    EXPECT_EQ(file.value(u"A", u"k"), QStringLiteral("first"));
    EXPECT_EQ(file.sectionNames(),
              QStringList({QStringLiteral("A"), QStringLiteral("Y"), QStringLiteral("a")}));
}

TEST(ProfileFile, KeysAndSectionsInFileOrder)
{
    const ProfileFile file = ProfileFile::parse(golden(QStringLiteral("read.ini")));
    // "Dup" holds K more than once, yet the name is listed once, and keys of the later section DUP
    // are not added.
    EXPECT_EQ(file.keys(u"dup"), QStringList({QStringLiteral("K")}));
    // Lines without "=", lines with nothing before it and comment lines give no key. The names
    // keep the spelling of the file, whatever the case of the question.
    EXPECT_EQ(file.keys(u"Preferences"),
              QStringList({QStringLiteral("AnalysisPeriod"), QStringLiteral("Empty"),
                           QStringLiteral("Blanks"), QStringLiteral("Equation")}));
    // Unlike keys, repeated sections are all listed, so both "Dup" and "DUP" appear.
    EXPECT_EQ(file.sectionNames(),
              QStringList({QStringLiteral("Preferences"), QStringLiteral("Spaced Section"),
                           QStringLiteral("Dup"), QStringLiteral("DUP"), QStringLiteral("Intl"),
                           QStringLiteral("Tail"), QStringLiteral("\u00dcbersicht")}));
    EXPECT_TRUE(file.hasSection(u"spaced section"));
    EXPECT_FALSE(file.hasSection(u"Header Without Close"));
}

TEST(ProfileFile, WritingTheSameValueChangesNothing)
{
    ProfileFile file = ProfileFile::parse("[A]\r\nx=1\r\n");
    // The result says whether the file changed, not whether the call worked: "a" and "X" find the
    // existing x=1, the value is equal, and false comes back. Callers must not treat false as an
    // error.
    EXPECT_FALSE(file.setValue(u"a", u"X", u"1"));
    EXPECT_FALSE(file.isModified());
    EXPECT_FALSE(file.removeKey(u"A", u"y"));
    EXPECT_FALSE(file.removeSection(u"B"));
    EXPECT_FALSE(file.isModified());
    EXPECT_TRUE(file.setValue(u"A", u"x", u"2"));
    EXPECT_TRUE(file.isModified());
}

TEST(ProfileFile, EmptyFileGetsNoLeadingBlankLine)
{
    // Starts from a file with no lines. The first section is written without a blank line before
    // it, the second with exactly one.
    ProfileFile file;
    file.setValue(u"Preferences", u"TipDelay", u"2");
    file.setValue(u"Files", u"IntroText", u"INTRO.TXT,Intro");
    EXPECT_EQ(file.serialize(),
              QByteArray("[Preferences]\r\nTipDelay=2\r\n\r\n[Files]\r\nIntroText=INTRO.TXT,Intro\r\n"));
}

// Whatever the bytes, parsing ends and a second round changes nothing more.
TEST(ProfileFile, MalformedInputSurvivesARoundTrip)
{
    // The bytes with NULs need their length, 7 for each of the two lines and so 14, because a
    // QByteArray made from a plain literal ends at the first NUL. The two long runs are a single
    // line each, without a line end.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\r\n\r\n\n\r"),
        QByteArray("[A]\r\nkey=va"),             // truncated
        QByteArray("[A\0B]\r\nk\0=v\0\r\n", 14), // NUL bytes
        QByteArray("[\r\n]\r\n[]\r\n=\r\n==\r\n[]]\r\n"),
        QByteArray(100000, '='),
        QByteArray(100000, '['),
    };
    for (const QByteArray &bytes : cases) {
        ProfileFile file = ProfileFile::parse(bytes);
        const QByteArray once = file.serialize();
        // The first output may differ from the input, for instance in its line ends, so the second
        // output is compared with the first and not with the original bytes.
        EXPECT_EQ(ProfileFile::parse(once).serialize(), once);
        // A file must stay editable after odd input. In the truncated case this replaces "va" with
        // "value"; where there is no section A yet, it has to be added so that a new parse finds
        // it.
        file.setValue(u"A", u"key", u"value");
        EXPECT_EQ(ProfileFile::parse(file.serialize()).value(u"A", u"key"), QStringLiteral("value"));
    }
}

TEST(ProfileFile, LongValueIsKeptWhole)
{
    // Both the parse and the write must cope with a line of more than 100000 characters; a fixed
    // line buffer would cut the value.
    const QString longValue(100000, u'v');
    ProfileFile file;
    file.setValue(u"A", u"Long", longValue);
    EXPECT_EQ(ProfileFile::parse(file.serialize()).value(u"A", u"Long"), longValue);
}

// ---- edits one after another: where removed lines and sections leave the file ----

struct SequenceCase {
    // The before and after texts are complete files, compared byte by byte, so blank lines and the
    // spelling of names count as well.
    const char *name;
    const char *before;
    std::vector<Edit> edits;
    const char *after;
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileSequence : public ::testing::TestWithParam<SequenceCase>
{
};

TEST_P(ProfileSequence, GivesTheFileTheOldPlatformWrote)
{
    const SequenceCase &c = GetParam();
    // All edits act on one object without parsing in between. Whatever a removal leaves behind
    // internally is still there when the next edit looks for its place.
    ProfileFile file = ProfileFile::parse(c.before);
    for (const Edit &e : c.edits) {
        const QString section = QString::fromUtf8(e.section);
        const QString key = QString::fromUtf8(e.key);
        switch (e.kind) {
        case Edit::Write:
            // Each edit in the table must really change the file; writing an equal value or
            // removing something absent returns false and fails the case.
            EXPECT_TRUE(file.setValue(section, key, QString::fromUtf8(e.value)));
            break;
        case Edit::RemoveKey:
            EXPECT_TRUE(file.removeKey(section, key));
            break;
        case Edit::RemoveSection:
            EXPECT_TRUE(file.removeSection(section));
            break;
        }
    }
    EXPECT_EQ(file.serialize(), QByteArray(c.after));
    // What is read back agrees with what was written.
    const ProfileFile reread = ProfileFile::parse(file.serialize());
    // Compares the edited object with a fresh parse of its own output. This catches a removed line
    // or section that is gone from the bytes but still answers in memory.
    EXPECT_EQ(file.sectionNames(), reread.sectionNames());
    for (const QString &section : reread.sectionNames()) {
        EXPECT_EQ(file.keys(section), reread.keys(section)) << section.toStdString();
        for (const QString &key : reread.keys(section))
            EXPECT_EQ(file.value(section, key), reread.value(section, key)) << key.toStdString();
    }
}

// A new key goes after the last key left in its section and before the blank line that follows. In
// the duplicates case, removing "k" takes k=1 and K=3, writing "k" adds k=5 after j=2, and writing
// "K" then changes that line to k=6, keeping the spelling already there. A new section goes to the
// end after one blank line; where a removed section has left such a line, no second one is added,
// and an emptied file gets none.
INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileSequence,
    ::testing::Values(
        SequenceCase{"ARemovedKeyComesBackAtTheEnd",
                     "[S]\r\na=1\r\nb=2\r\nc=3\r\n\r\n[T]\r\nx=1\r\n",
                     {{Edit::RemoveKey, "S", "b"}, {Edit::Write, "S", "B", "9"}},
                     "[S]\r\na=1\r\nc=3\r\nB=9\r\n\r\n[T]\r\nx=1\r\n"},
        SequenceCase{"KeysRemovedAtTheEndThenANewOne",
                     "[S]\r\na=1\r\nb=2\r\nc=3\r\n\r\n[T]\r\nx=1\r\n",
                     {{Edit::RemoveKey, "S", "c"}, {Edit::RemoveKey, "S", "b"}, {Edit::Write, "S", "d", "4"}},
                     "[S]\r\na=1\r\nd=4\r\n\r\n[T]\r\nx=1\r\n"},
        SequenceCase{
            "EveryDuplicateOfAKeyGoes",
            "[S]\r\nk=1\r\nj=2\r\nK=3\r\n",
            {{Edit::RemoveKey, "S", "k"}, {Edit::Write, "S", "k", "5"}, {Edit::Write, "S", "K", "6"}},
            "[S]\r\nj=2\r\nk=6\r\n"},
        SequenceCase{"TheLastSectionRemovedThenANewOne",
                     "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n",
                     {{Edit::RemoveSection, "B"}, {Edit::Write, "C", "c", "1"}},
                     "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n"},
        SequenceCase{"KeysOfTheLastSectionRemovedThenANewSection",
                     "[A]\r\na=1\r\nb=2\r\n",
                     {{Edit::RemoveKey, "A", "b"}, {Edit::Write, "B", "x", "1"}},
                     "[A]\r\na=1\r\n\r\n[B]\r\nx=1\r\n"},
        SequenceCase{"EveryCopyOfASectionGoesAndTheNameComesBack",
                     "[A]\r\na=1\r\n[B]\r\nb=1\r\n[a]\r\nz=2\r\n",
                     {{Edit::RemoveSection, "A"}, {Edit::Write, "A", "n", "1"}},
                     "[B]\r\nb=1\r\n\r\n[A]\r\nn=1\r\n"},
        SequenceCase{"EverySectionRemovedLeavesAnEmptyFile",
                     "[A]\r\na=1\r\n[B]\r\nb=1\r\n",
                     {{Edit::RemoveSection, "B"}, {Edit::RemoveSection, "a"}, {Edit::Write, "C", "c", "1"}},
                     "[C]\r\nc=1\r\n"},
        SequenceCase{"ASectionRemovedInTheMiddle",
                     "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n",
                     {{Edit::RemoveSection, "B"}, {Edit::Write, "C", "d", "2"}, {Edit::Write, "B", "b", "3"}},
                     "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\nd=2\r\n\r\n[B]\r\nb=3\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// Thousands of removals: the file keeps its order and every lookup its answer
// however the removed lines are tidied away.
TEST(ProfileFile, ManyRemovalsKeepEveryOtherEntryInPlace)
{
    // The expected text is built next to the edits by the same rules, so order and blank lines are
    // checked along with the values.
    QByteArray bytes = "[Keys]\r\n";
    for (int k = 0; k < 3000; ++k)
        bytes += "Key" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
    bytes += "\r\n";
    for (int s = 0; s < 3000; ++s)
        bytes += "[Part " + QByteArray::number(s) + "]\r\nYr=" + QByteArray::number(s) + "\r\n";
    ProfileFile file = ProfileFile::parse(bytes);

    QByteArray expected = "[Keys]\r\n";
    for (int k = 0; k < 3000; ++k) {
        // Keeps the keys divisible by 3, which are 0, 3 and so on to 2997, 1000 in all. The else
        // may follow without braces because gtest's assertion macros are made to stand in such an
        // if.
        if (k % 3 != 0)
            ASSERT_TRUE(file.removeKey(u"keys", QStringLiteral("KEY%1").arg(k)));
        else
            expected += "Key" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
    }
    // The key added below belongs after Key2997, ahead of the blank line that closes [Keys]. That
    // line is part of [Keys], so removing the parts after it does not take it away.
    expected += "Extra=1\r\n\r\n";
    for (int s = 0; s < 3000; ++s) {
        // Keeps the parts 1, 4 and so on to 2998, again 1000. Names are given in another case
        // here, so removal has to match them as lookups do.
        if (s % 3 != 1)
            ASSERT_TRUE(file.removeSection(QStringLiteral("part %1").arg(s)));
        else
            expected += "[Part " + QByteArray::number(s) + "]\r\nYr=" + QByteArray::number(s) + "\r\n";
    }
    // The parts follow each other without blank lines, but a section added by a write gets one
    // before it.
    expected += "\r\n[New]\r\nn=1\r\n";
    // Written after the removals, so the place for a new line has to be worked out in a file where
    // most entries are already gone.
    EXPECT_TRUE(file.setValue(u"Keys", u"Extra", u"1"));
    EXPECT_TRUE(file.setValue(u"New", u"n", u"1"));

    // Asks for the removed keys as well as the kept ones, since a stale position could make a
    // removed key answer or hide a kept one.
    for (int k = 0; k < 3000; ++k)
        EXPECT_EQ(file.value(u"Keys", QStringLiteral("Key%1").arg(k)).has_value(), k % 3 == 0) << k;
    for (int s = 0; s < 3000; ++s)
        EXPECT_EQ(file.value(QStringLiteral("Part %1").arg(s), u"Yr"),
                  s % 3 == 1 ? std::optional<QString>(QString::number(s)) : std::nullopt)
            << s;
    // The 1000 keys kept, plus Extra.
    EXPECT_EQ(file.keys(u"Keys").size(), 1001);
    // The 1000 parts kept, plus Keys and New.
    EXPECT_EQ(file.sectionNames().size(), 1002);
    EXPECT_EQ(file.serialize(), expected);
}

// Short sections and long ones, read from the file or grown by writes: the first
// of duplicate keys is the one read and rewritten, and a removal takes every line
// of the key, so that a key written again afterwards is the only one.
TEST(ProfileFile, DuplicateKeysInShortAndLongSectionsAndOnesGrownByWrites)
{
    struct Case {
        int keysBefore;  // other keys, read from the file
        int keysWritten; // other keys written afterwards
    };
    // The sizes cover a section that is short, one that is long when read, and one that starts
    // short and grows through writes, so a lookup that works differently by size gives the same
    // answers on either side and across the change.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{40, 0}, Case{3, 40}, Case{40, 40}}) {
        // All cases share one test body, so the trace tells which pair of sizes a failure belongs
        // to.
        SCOPED_TRACE(testing::Message() << c.keysBefore << " keys read, " << c.keysWritten << " written");
        QByteArray bytes = "[S]\r\nk=first\r\n";
        for (int n = 0; n < c.keysBefore; ++n)
            bytes += "Other" + QByteArray::number(n) + "=" + QByteArray::number(n) + "\r\n";
        // Two more lines for the same key, one in another case and one with blanks around name and
        // value. They come after the other keys read, while keys written later come after them.
        bytes += "K=second\r\n k = third\r\n";
        ProfileFile file = ProfileFile::parse(bytes);
        for (int n = 0; n < c.keysWritten; ++n)
            ASSERT_TRUE(file.setValue(u"S", QStringLiteral("Written%1").arg(n), u"w"));
        EXPECT_EQ(file.value(u"s", u"K"), QStringLiteral("first"));
        EXPECT_EQ(file.keys(u"S").count(QStringLiteral("k")), 1);
        // The three lines for k count as one name: with 3 keys read and 40 written the result is
        // 44.
        EXPECT_EQ(file.keys(u"S").size(), 1 + c.keysBefore + c.keysWritten);

        ASSERT_TRUE(file.setValue(u"S", u"K", u"changed"));
        EXPECT_EQ(file.value(u"S", u"k"), QStringLiteral("changed"));
        // The write changed the first line alone; both duplicates keep their bytes, including the
        // blanks.
        EXPECT_TRUE(file.serialize().contains("K=second\r\n k = third\r\n"));

        ASSERT_TRUE(file.removeKey(u"S", u"k"));
        EXPECT_FALSE(file.value(u"S", u"k").has_value());
        // False, because the first removal already took all three lines. Had it taken only the
        // first, "second" would now be the value.
        EXPECT_FALSE(file.removeKey(u"S", u"K"));
        EXPECT_FALSE(file.serialize().contains("second"));
        EXPECT_FALSE(file.serialize().contains("third"));
        ASSERT_TRUE(file.setValue(u"S", u"K", u"new"));
        EXPECT_EQ(file.value(u"S", u"k"), QStringLiteral("new"));
        // The new line comes last and is spelled as in this write, since no older line is left to
        // lend its spelling. With no other keys, the CR LF in front of it is the end of the "[S]"
        // line.
        EXPECT_TRUE(file.serialize().endsWith("\r\nK=new\r\n"));
        // Without keys from the file there is no last one to ask for. Otherwise it checks the one
        // next to the removed duplicates, such as Other39 for 40 keys, which must have kept its
        // value.
        if (c.keysBefore > 0) {
            EXPECT_EQ(file.value(u"S", QStringLiteral("other%1").arg(c.keysBefore - 1)),
                      QString::number(c.keysBefore - 1));
        }
    }
}

// ---- a byte-order mark --------------------------------------------------------

struct MarkCase {
    const char *name;
    // Raw bytes rather than text, because the mark must reach parse as the three bytes EF BB BF.
    QByteArray bytes;
    QStringList sections;
};

void PrintTo(const MarkCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileByteOrderMark : public ::testing::TestWithParam<MarkCase>
{
};

TEST_P(ProfileByteOrderMark, IsSkippedOnlyAtTheVeryStart)
{
    const ProfileFile file = ProfileFile::parse(GetParam().bytes);
    EXPECT_EQ(file.sectionNames(), GetParam().sections);
}

// A hex escape takes in all hex digits that follow it. The literals work because "[" , ";" and "\"
// end the escape; a letter from A to F straight after the mark would need a split literal.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileByteOrderMark,
    ::testing::Values(MarkCase{"AtTheStart",
                               "\xEF\xBB\xBF[PLUXO]\r\nFile=A.QVR\r\n[B]\r\n",
                               {QStringLiteral("PLUXO"), QStringLiteral("B")}},
                      MarkCase{"BeforeAComment", "\xEF\xBB\xBF; saved\r\n[A]\r\n", {QStringLiteral("A")}},
                      // Anywhere else it is text of the line: "ï»¿[B]" names no section.
                      MarkCase{"OnALaterLine", "[A]\r\n\xEF\xBB\xBF[B]\r\n", {QStringLiteral("A")}},
                      MarkCase{"Twice", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\n", {QStringLiteral("A")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileFile, AFileWithAByteOrderMarkIsWrittenBackWithoutOne)
{
    ProfileFile file = ProfileFile::parse("\xEF\xBB\xBF[General]\r\nAppName=PLUXO\r\n");
    // The first section is found by its plain name, so the mark has not become part of the header
    // line. The write below then adds to that section instead of starting a second [General].
    EXPECT_EQ(file.value(u"General", u"AppName"), QStringLiteral("PLUXO"));
    EXPECT_TRUE(file.setValue(u"General", u"AppVersion", u"1.4"));
    EXPECT_EQ(file.serialize(), QByteArray("[General]\r\nAppName=PLUXO\r\nAppVersion=1.4\r\n"));
}

// ---- line ends --------------------------------------------------------------

struct LineEndCase {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const LineEndCase &c, std::ostream *os)
{
    *os << c.name;
}

// The variants in the table hold the same lines and differ only in what ends them, so one set of
// expectations serves for all.
class ProfileLineEnds : public ::testing::TestWithParam<LineEndCase>
{
};

// Whatever ends the lines, the file reads as its CR LF form and is written back so.
TEST_P(ProfileLineEnds, ReadAsCrLfAndWrittenCrLf)
{
    ProfileFile file = ProfileFile::parse(GetParam().bytes);
    EXPECT_EQ(file.sectionNames(), QStringList({QStringLiteral("General"), QStringLiteral("PLUXO")}));
    EXPECT_EQ(file.value(u"General", u"AppName"), QStringLiteral("Quorle Common File"));
    EXPECT_EQ(file.value(u"PLUXO", u"File"), QStringLiteral("ACME.QVR"));
    EXPECT_EQ(file.value(u"PLUXO", u"AppVersion"), QStringLiteral("1.4"));
    // File belongs to PLUXO. Finding it under General would mean that the second header had not
    // been seen as a line of its own.
    EXPECT_FALSE(file.value(u"General", u"File").has_value());
    EXPECT_TRUE(file.setValue(u"PLUXO", u"File", u"ACME_2.QVR"));
    // The blank line between the sections is kept, and the last line ends in CR LF even where the
    // input had no line end there.
    EXPECT_EQ(file.serialize(), QByteArray("[General]\r\nAppName=Quorle Common File\r\n\r\n[PLUXO]\r\n"
                                           "File=ACME_2.QVR\r\nAppVersion=1.4\r\n"));
}

// In "Mixed", the CR CR LF after the first value is a CR alone followed by a CR LF, which makes
// two line ends and so the one blank line of the other variants. Taking all three bytes as one end
// would lose that line.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileLineEnds,
    ::testing::Values(
        LineEndCase{
            "CrLf",
            "[General]\r\nAppName=Quorle Common File\r\n\r\n[PLUXO]\r\nFile=ACME.QVR\r\nAppVersion=1.4\r\n"},
        LineEndCase{"LfAlone",
                    "[General]\nAppName=Quorle Common File\n\n[PLUXO]\nFile=ACME.QVR\nAppVersion=1.4\n"},
        LineEndCase{"CrAlone",
                    "[General]\rAppName=Quorle Common File\r\r[PLUXO]\rFile=ACME.QVR\rAppVersion=1.4\r"},
        LineEndCase{"CrAloneWithoutALastOne",
                    "[General]\rAppName=Quorle Common File\r\r[PLUXO]\rFile=ACME.QVR\rAppVersion=1.4"},
        LineEndCase{
            "Mixed",
            "[General]\r\nAppName=Quorle Common File\r\r\n[PLUXO]\nFile=ACME.QVR\rAppVersion=1.4\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
