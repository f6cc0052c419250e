/*
 * Checks DllLoadString from the plain lookup to the cases where the library, or the texts the
 * error report needs, are missing. A missing text is reported through the error handler, which
 * looks up its own wording in the same way, so several tests make sure that a report cannot set
 * off an endless chain of reports. Replaced lookup functions are put in through
 * SupportLibrarySeam, while the fixture gives access to the boxes and the trace lines.
 */
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "tests/common/tracelogfixture.h"
#include "tests/testlib/supportlibraryseam.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const QString kLibraryPath = QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so");

struct KnownText {
    int32_t id;
    const char *text;
};

void PrintTo(const KnownText &c, std::ostream *os)
{
    *os << "text " << c.id;
}

class TextLookupKnownTest : public TraceLogFixture, public ::testing::WithParamInterface<KnownText>
{
};

TEST_P(TextLookupKnownTest, ReturnsTheTableText)
{
    EXPECT_EQ(DllLoadString(GetParam().id), QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(boxes().shown().isEmpty());
}

// The ids go up to 65535, the largest unsigned 16-bit value, which still has a text.
INSTANTIATE_TEST_SUITE_P(Ids, TextLookupKnownTest,
                         ::testing::Values(KnownText{160, "OK"}, KnownText{1, "1"}, KnownText{2, "English"},
                                           KnownText{3, "Tollmere"},
                                           KnownText{1053, "A Trace runtime error has occurred."},
                                           KnownText{32768, "End of the road"},
                                           KnownText{65535, "Last String Possible"}));

class TextLookupMissingTest : public TraceLogFixture, public ::testing::WithParamInterface<int32_t>
{
};

TEST_P(TextLookupMissingTest, ReportsTheIdAndReturnsEmpty)
{
    const int32_t id = GetParam();
    EXPECT_EQ(DllLoadString(id), QString());
    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, msg::Icon::Stop);
    // There is no run-time error behind this report, so the quoted message is empty and Err is 0;
    // the id is given in the last line.
    EXPECT_EQ(shown[0].text,
              QStringLiteral("A Trace runtime error has occurred.\n\"\"\n\nModule: MDI\n"
                             "Procedure: DllLoadString\nErr: 0  Erl: 0\nInvalid Resource ID: ") +
                  QString::number(id));
    // The report switches tracing on, and as the lookup began without it, the line has depth 0.
    EXPECT_TRUE(runFlags().traceOn);
    EXPECT_TRUE(traceLines().last().startsWith(QStringLiteral("0 -R MDI DllLoadString ")));
}

// Id 4 has no text, and the others test the range. Cut to 16 bits, -1 would become 65535, which
// does have a text, so ids must not be shortened. The lowest 32-bit value is written as a
// subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Ids, TextLookupMissingTest,
                         ::testing::Values(4, 0, -1, 65536, 99999, -2147483647 - 1));

using TextLookupTest = TraceLogFixture;

TEST_F(TextLookupTest, MarkedStringsComeBetweenAsterisks)
{
    runFlags().markStrings = true;
    EXPECT_EQ(DllLoadString(160), QStringLiteral("*OK*"));
    EXPECT_EQ(DllLoadStringOr(160, QStringLiteral("fallback")), QStringLiteral("*OK*"));
    // Only a text found in the library gets the asterisks; the fallback is returned as it was
    // passed.
    EXPECT_EQ(DllLoadStringOr(4, QStringLiteral("fallback")), QStringLiteral("fallback"));
}

// Bytes 0x80 to 0x9F are where Windows-1252 and Latin-1 part: the euro sign and
// the curly quotes must come out as such, and the text ends at its first zero.
int16_t lookupWithWindowsBytes(void *, int32_t, char *buffer, int16_t size)
{
    static const char bytes[] = "\x80 100 \x93net\x94 \xA9\0left behind";
    // sizeof also counts the zero in the middle and the one at the end, so the words behind the
    // first zero reach the buffer and would show up if decoding ran past it.
    const auto n = static_cast<int16_t>(std::min<std::size_t>(sizeof bytes, static_cast<std::size_t>(size)));
    std::memcpy(buffer, bytes, n);
    // Thirteen bytes stand before the zero, yet 8 is returned. The test expects all thirteen
    // characters, so the caller has to go by the zero and not by this number.
    return 8;
}

TEST_F(TextLookupTest, DecodesWindows1252)
{
    // The replacement ignores the id, so the number asked for below does not matter.
    SupportLibrarySeam seam(lookupWithWindowsBytes);
    EXPECT_EQ(DllLoadString(20265), QStringLiteral(u"\u20AC 100 \u201Cnet\u201D \u00A9"));
}

TEST_F(TextLookupTest, WritesTraceLinesAtUtilitiesLevel)
{
    startTracing(static_cast<int16_t>(TraceLevel::Utilities));
    DllLoadString(160);
    TraceClose();
    QStringList lines = linesAfterOpening();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("1 -E MDI DllLoadString "));
    EXPECT_EQ(lines[1], QStringLiteral("1 -X MDI DllLoadString "));
}

// Unloads the library for one test and loads it again afterwards.
class WithoutLibraryTest : public TraceLogFixture
{
protected:
    void SetUp() override
    {
        TraceLogFixture::SetUp();
        // The fixture is set up first and the library taken away last; TearDown goes the other way
        // round.
        SupportLibrary::instance().unload();
    }
    void TearDown() override
    {
        ASSERT_TRUE(SupportLibrary::instance().load(kLibraryPath))
            << SupportLibrary::instance().errorText().toStdString();
        TraceLogFixture::TearDown();
    }
};

// A known and an unknown id get the same plain box, because without the library the two cannot be
// told apart.
TEST_F(WithoutLibraryTest, EveryLookupSaysTheLibraryIsNotLoaded)
{
    EXPECT_EQ(DllLoadString(160), QString());
    EXPECT_EQ(DllLoadString(4), QString());
    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 2);
    for (const ScriptedMessages::Shown &box : shown) {
        EXPECT_EQ(box.text, QStringLiteral("Resource DLL not loaded."));
        EXPECT_EQ(box.icon, msg::Icon::None);
        EXPECT_EQ(box.title, QStringLiteral("Tollmere"));
    }
    EXPECT_FALSE(runFlags().traceOn) << "not an error report";
}

TEST_F(WithoutLibraryTest, ErrorReportUsesTheProgramsOwnWording)
{
    ErrorHandler(6, 0, QString(), "RunAllModels", "MODEL", true);
    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 1);
    // The heading and the word Overflow must come out although no text can be looked up.
    EXPECT_TRUE(
        shown[0].text.startsWith(QStringLiteral("A Trace runtime error has occurred.\n\"Overflow\"")));
    EXPECT_TRUE(traceLines().contains(QStringLiteral("---Trace forced open by ErrorHandler")));
}

// A library whose error-report texts are missing: the report's lookups must not
// report again (which would recurse without end).
SupportLibrary::LoadStringLongFn g_realLookup = nullptr;

int16_t lookupWithoutReportTexts(void *module, int32_t id, char *buffer, int16_t size)
{
    // These ids are answered as missing, with an empty text and length 0; other ids go to the real
    // library.
    if ((id >= 1053 && id <= 1058) || id == 1061) {
        buffer[0] = '\0';
        return 0;
    }
    return g_realLookup(module, id, buffer, size);
}

class MissingReportTextsTest : public TraceLogFixture
{
protected:
    void SetUp() override
    {
        TraceLogFixture::SetUp();
        m_seam.emplace(lookupWithoutReportTexts);
        // The original function is known only once the seam is in place, so no lookup may run
        // between these two statements.
        g_realLookup = m_seam->replaced();
    }
    void TearDown() override
    {
        // The real lookup is put back before the base fixture cleans up.
        m_seam.reset();
        TraceLogFixture::TearDown();
    }

private:
    // Optional, so that the seam can be made after the base SetUp and removed before the base
    // TearDown.
    std::optional<SupportLibrarySeam> m_seam;
};

TEST_F(MissingReportTextsTest, UnknownIdIsReportedOnceInTheProgramsWording)
{
    // Id 1053 is the heading of the report itself. The failed lookup starts a report that needs
    // the same missing text, which must then come from the program's own wording and not start
    // another report.
    EXPECT_EQ(DllLoadString(1053), QString());
    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("A Trace runtime error has occurred.\n\"\"\n\nModule: MDI\n"
                             "Procedure: DllLoadString\nErr: 0  Erl: 0\nInvalid Resource ID: 1053"));
    const QStringList lines = traceLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("---Trace forced open by ErrorHandler")));
    EXPECT_EQ(lines.filter(QStringLiteral(" -R ")).size(), 1);
}

// A box that itself runs into an error (a window that fails to build, here a
// lookup of a missing text) gets its report logged, not another box.
class ReportingSink : public msg::Sink
{
public:
    int show(const QString &text, const QString &, msg::Icon, int) override
    {
        texts.append(text);
        // Looks up a missing id while the first box is still being shown, which raises a second
        // report inside the first.
        DllLoadString(4);
        return msg::Ok;
    }
    QStringList texts;
};

TEST_F(TextLookupTest, ReportRaisedByItsOwnBoxIsOnlyLogged)
{
    ReportingSink sink;
    msg::setSink(&sink);
    DllLoadString(4);
    // The sink is a local object, so the fixture's sink must be set again before it goes out of
    // scope.
    msg::setSink(&boxes());
    EXPECT_EQ(sink.texts.size(), 1);
    // Two report lines for one box: the first from the test's own lookup, the second from the
    // lookup made inside show.
    EXPECT_EQ(traceLines().filter(QStringLiteral(" -R MDI DllLoadString ")).size(), 2);
}

} // namespace
