/*
 * Runs one table of byte strings through the two ways of splitting text into lines, stepping by
 * hand with lineAt and taking each line from forEachLine, and expects the same list from both.
 */
#include "platform/core/textlines.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

namespace {

struct LinesCase {
    const char *name;
    QByteArray bytes;
    QList<QByteArray> lines;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name and
// not as raw bytes.
void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextLinesTest : public ::testing::TestWithParam<LinesCase>
{
};

// The same lines come out whichever way the file ends them, one at a time as
// a whole.
TEST_P(TextLinesTest, EveryLineEndEndsALine)
{
    const LinesCase &c = GetParam();
    QList<QByteArray> walked;
    for (qsizetype pos = 0; pos < c.bytes.size();) {
        const textlines::Line line = textlines::lineAt(c.bytes, pos);
        // A position that stood still would keep this loop running for ever, so the test stops
        // here.
        ASSERT_GT(line.next, pos);
        walked.append(line.text.toByteArray());
        pos = line.next;
    }
    EXPECT_EQ(walked, c.lines);

    QList<QByteArray> taken;
    textlines::forEachLine(c.bytes, [&](QByteArrayView line) { taken.append(line.toByteArray()); });
    EXPECT_EQ(taken, c.lines);
}

// CR followed by LF is one end, any other CR or LF is an end of its own: "\r\n\r\r\n\n" is CRLF,
// CR, CRLF, LF, hence four empty lines.
INSTANTIATE_TEST_SUITE_P(
    Ends, TextLinesTest,
    ::testing::Values(LinesCase{"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
                      LinesCase{"Lf", "one\ntwo\n", {"one", "two"}},
                      LinesCase{"CrAlone", "one\rtwo\r", {"one", "two"}},
                      LinesCase{"Mixed", "one\rtwo\nthree\r\nfour", {"one", "two", "three", "four"}},
                      LinesCase{"EmptyLines", "\r\n\r\r\n\n", {"", "", "", ""}},
                      LinesCase{"CrBeforeCrLf", "one\r\r\ntwo", {"one", "", "two"}},
                      LinesCase{"NoEnd", "only", {"only"}}, LinesCase{"Nothing", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
