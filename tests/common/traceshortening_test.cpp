/*
 * Checks the shortening of a large trace file, which TraceInit offers at start-up. Each test puts
 * a trace file in the scratch directory, queues the answer to the question, calls TraceInit and
 * then looks at the boxes and at the bytes on disk. Success leaves a heading line and the tail of
 * the old content; refusal or failure leaves the file as it was, and in neither case may the
 * working copy PLUXO.TRX remain.
 */
#include "common/hourglass.h"
#include "common/trace.h"
#include "common/tracefile.h"
#include "tests/common/tracelogfixture.h"
#include "tests/testlib/failingdisk.h"
#include "tests/testlib/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// A trace file of exactly `size` bytes made of numbered CR LF lines.
QByteArray traceOfSize(qsizetype size)
{
    QByteArray bytes;
    // Room for the last line, which may run past the size before truncate cuts it back.
    bytes.reserve(size + 32);
    // The numbers make the lines differ, so a tail taken from the wrong place does not compare
    // equal.
    for (int n = 0; bytes.size() < size; ++n)
        bytes += "0 -E FORMAT Fmt " + QByteArray::number(n) + "\r\n";
    bytes.truncate(size);
    return bytes;
}

struct ShorteningCase {
    const char *name;
    qsizetype size;
    bool offered;
    int answer; // to the question, when it is asked
    bool shortened;
};

void PrintTo(const ShorteningCase &c, std::ostream *os)
{
    *os << c.name;
}

class TraceShorteningTest : public TraceLogFixture, public ::testing::WithParamInterface<ShorteningCase>
{
};

TEST_P(TraceShorteningTest, OffersAboveAMillionBytesAndKeepsTheTail)
{
    const ShorteningCase &c = GetParam();
    const QByteArray original = traceOfSize(c.size);
    dir().write(QStringLiteral("PLUXO.TRC"), original);
    // Queued beforehand, because the question comes up inside TraceInit.
    boxes().answer(c.answer);

    TraceInit(settingsFile());

    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), c.offered ? 1 : 0);
    if (c.offered) {
        EXPECT_EQ(shown[0].text, QStringLiteral("The trace file is large, Would you like to compress it?"));
        EXPECT_EQ(shown[0].buttons, msg::YesNo);
    }
    const QByteArray after = dir().read(QStringLiteral("PLUXO.TRC"));
    EXPECT_FALSE(QFile::exists(dir().file(QStringLiteral("PLUXO.TRX"))));
    if (!c.shortened) {
        EXPECT_EQ(after, original);
        return;
    }
    const qsizetype firstLineEnd = after.indexOf("\r\n");
    ASSERT_GT(firstLineEnd, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^---Trace Truncated \d\d-\d\d-\d{4} \d\d:\d\d:\d\d$)"))
                    .match(QString::fromLatin1(after.left(firstLineEnd)))
                    .hasMatch());
    // The tail is counted in bytes, not lines, so it may begin in the middle of a line. Of
    // 1'000'001 bytes the first 500'000 go and the last 500'001 stay, behind the heading.
    EXPECT_EQ(after.mid(firstLineEnd + 2), original.right(500'001));
}

// The first two sizes stand on either side of the limit: 1'000'000 bytes bring no question, one
// byte more does.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TraceShorteningTest,
    ::testing::Values(ShorteningCase{"ExactlyAMillion", 1'000'000, false, msg::Yes, false},
                      ShorteningCase{"OneMoreAnsweredYes", 1'000'001, true, msg::Yes, true},
                      ShorteningCase{"OneMoreAnsweredNo", 1'000'001, true, msg::No, false},
                      ShorteningCase{"LargeAnsweredYes", 3'456'789, true, msg::Yes, true}),
    [](const auto &info) { return std::string(info.param.name); });

using TraceShorteningFailureTest = TraceLogFixture;

TEST_F(TraceShorteningFailureTest, FailureOnTheWayLeavesTheFileAsItWas)
{
    const QByteArray original = traceOfSize(1'200'000);
    dir().write(QStringLiteral("PLUXO.TRC"), original);
    // The copy cannot be written where a directory stands.
    ASSERT_TRUE(QDir(dir().path()).mkdir(QStringLiteral("PLUXO.TRX")));
    boxes().answer(msg::Yes);

    TraceInit(settingsFile());

    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    // The question and then the error box, which names TraceInit as the procedure.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].icon, msg::Icon::None);
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("Module: TRACE\nProcedure: TraceInit\n")));
    EXPECT_EQ(dir().read(QStringLiteral("PLUXO.TRC")), original);
    // The hourglass must be taken down on the failing path too.
    EXPECT_EQ(hourglassCount(), 0);
}

// A trace file that is no regular file is never offered for shortening, and the
// shortening itself refuses it at once instead of waiting on it.
TEST_F(TraceShorteningFailureTest, ASpecialTraceFileIsNeitherOfferedNorRead)
{
    const QString trace = dir().file(QStringLiteral("PLUXO.TRC"));
    for (SpecialFile kind :
         {SpecialFile::Fifo, SpecialFile::LinkToDevZero, SpecialFile::DanglingLink, SpecialFile::Directory}) {
        SCOPED_TRACE(specialFileName(kind));
        ASSERT_TRUE(makeSpecialFile(trace, kind));
        // With Yes waiting, a question asked by mistake would lead on to the shortening, and its
        // box would be found below.
        boxes().answer(msg::Yes);
        TraceInit(settingsFile());
        EXPECT_TRUE(boxes().takeShown().isEmpty());

        // TraceInit does not get as far as the shortening for these files, so keepTail is called
        // directly.
        TraceFile file;
        file.setPath(trace);
        EXPECT_FALSE(file.keepTail(10, QStringLiteral("---"), dir().file(QStringLiteral("PLUXO.TRX"))));
        EXPECT_NE(file.error(), 0);
        EXPECT_FALSE(QFile::exists(dir().file(QStringLiteral("PLUXO.TRX"))));
        // The refusal must leave the special file in place, not replaced by a regular one.
        EXPECT_TRUE(isSpecialFile(trace, kind));
    }
}

class TraceShorteningOnAFailingDisk : public TraceLogFixture,
                                      public ::testing::WithParamInterface<DiskTrouble>
{
};

TEST_P(TraceShorteningOnAFailingDisk, ReportsTheFullDiskAndKeepsTheWholeFile)
{
    const QByteArray original = traceOfSize(1'200'000);
    dir().write(QStringLiteral("PLUXO.TRC"), original);
    boxes().answer(msg::Yes);
    // Set up after the trace file has been written, which needs a working disk, and before
    // TraceInit, whose copy has to fail.
    const FailingDisk disk(GetParam(), dir().path());
    SKIP_UNLESS_READY(disk);

    TraceInit(settingsFile());

    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("Module: TRACE\nProcedure: TraceInit\n")));
    // Both kinds of trouble are reported with this same text.
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("Disk full"))) << shown[1].text.toStdString();
    EXPECT_EQ(dir().read(QStringLiteral("PLUXO.TRC")), original);
    EXPECT_FALSE(QFile::exists(dir().file(QStringLiteral("PLUXO.TRX"))));
}

INSTANTIATE_TEST_SUITE_P(Troubles, TraceShorteningOnAFailingDisk,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails), diskTroubleName);

} // namespace
