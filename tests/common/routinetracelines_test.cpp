// The trace lines that the common services' routines write at the Utilities
// level: module and routine names, and nested calls one level deeper.
#include "common/axis.h"
#include "common/cmdline.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "tests/common/tracelogfixture.h"

#include <functional>

namespace {

// One call and the trace lines it must leave. The call's result is dropped, since only the lines
// matter here.
struct LinesCase {
    const char *name;
    std::function<void(const NumberFormat &)> call;
    QStringList lines; // after the opening block, without the closing line
};

void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.name;
}

class RoutineTraceLines : public TraceLogFixture, public ::testing::WithParamInterface<LinesCase>
{
};

TEST_P(RoutineTraceLines, EnterAndExitAtTheSameDepth)
{
    // Made before tracing starts: the default country name is a text lookup.
    const IntlSettings intl = IntlSettings::defaults();
    // Declared after intl, so intl outlives it.
    const NumberFormat format(intl);
    startTracing(static_cast<int16_t>(TraceLevel::Utilities));
    GetParam().call(format);
    TraceClose();
    QStringList lines = linesAfterOpening();
    // Removing the last element of an empty list is not allowed, so an empty log has to stop the
    // test here.
    ASSERT_FALSE(lines.isEmpty());
    // The last line is the one TraceClose wrote, which the cases leave out.
    lines.removeLast();
    EXPECT_EQ(readable(lines), readable(GetParam().lines));
    // Back at 0 means that each entry was matched by an exit.
    EXPECT_EQ(TraceDepth(), 0);
}

// Builds the entry and exit lines of a routine that calls no other traced one. For "UTIL" and
// "sPrint" at depth 1 they are "1 -E UTIL sPrint " and "1 -X UTIL sPrint ", where the space at the
// end belongs to the line.
QStringList pair(const char *module, const char *routine, int depth = 1)
{
    const QString tail = QLatin1StringView(module) + u' ' + QLatin1StringView(routine) + u' ';
    return {QString::number(depth) + QStringLiteral(" -E ") + tail,
            QString::number(depth) + QStringLiteral(" -X ") + tail};
}

// outer's entry, the inner lines, outer's exit.
QStringList around(const char *module, const char *routine, const QStringList &inner)
{
    // The outer pair is at depth 1, so the caller must build the inner lines with depth 2 or more.
    const QStringList outer = pair(module, routine);
    return QStringList{outer[0]} + inner + QStringList{outer[1]};
}

// A case lists the nested calls too, so a routine that starts or stops calling another traced
// routine needs its lines changed here. Fmt, for example, calls Round once, while FmtVal calls
// nothing that is traced.
INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineTraceLines,
    ::testing::Values(
        LinesCase{"Fmt", [](const NumberFormat &f) { f.Fmt(1.5, 0, true); },
                  around("FORMAT", "Fmt", pair("FORMAT", "Round", 2))},
        LinesCase{"FmtCurrency", [](const NumberFormat &f) { f.FmtCurrency(1234, 2); },
                  [] {
                      // Fmt is split so that Round's lines fit between its two. The whole case
                      // then reads FmtCurrency in at 1, Fmt in at 2, Round in and out at 3, Fmt
                      // out at 2, FmtCurrencyAddSymbols in and out at 2, and FmtCurrency out at 1:
                      // eight lines.
                      const QStringList fmt = pair("FORMAT", "Fmt", 2);
                      const QStringList nested = QStringList{fmt[0]} + pair("FORMAT", "Round", 3) +
                                                 QStringList{fmt[1]} +
                                                 pair("FORMAT", "FmtCurrencyAddSymbols", 2);
                      return around("FORMAT", "FmtCurrency", nested);
                  }()},
        LinesCase{"FmtVal", [](const NumberFormat &f) { f.FmtVal(QStringLiteral("1.5")); },
                  pair("FORMAT", "FmtVal")},
        LinesCase{"Round", [](const NumberFormat &) { Round(1.25, 1); }, pair("FORMAT", "Round")},
        LinesCase{"sPrint",
                  [](const NumberFormat &) { sPrint(QStringLiteral("Exit %s?"), {QStringLiteral("x")}); },
                  pair("UTIL", "sPrint")},
        LinesCase{"ComputeYAxisMax", [](const NumberFormat &) { ComputeYAxisMax(1234); },
                  pair("UTIL", "ComputeYAxisMax")},
        LinesCase{"MsgBoxExclaim", [](const NumberFormat &) { MsgBoxExclaim(QStringLiteral("note")); },
                  pair("UTIL", "MsgBoxExclaim")},
        LinesCase{"MsgBoxQuestion",
                  [](const NumberFormat &) { MsgBoxQuestion(QStringLiteral("sure?"), msg::YesNo); },
                  pair("UTIL", "MsgBoxQuestion")},
        LinesCase{"ParseCmdLine",
                  [](const NumberFormat &) {
                      // Parsing works on a copy, so the switch does not change the flags the rest
                      // of the process runs with.
                      RunFlags flags = runFlags();
                      ParseCmdLine(QStringLiteral("/d"), flags);
                  },
                  pair("UTIL", "ParseCmdLine")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
