/*
 * Runs bodies through Routine and checks what comes back, what is shown in a box and what reaches
 * the trace log. A body that finishes yields its own result; one that throws yields the fallback,
 * or false for a void body, and a report, unless error trapping is off. Tests that look at the
 * exit line keep the Routine in an inner block, because its destructor writes that line and
 * TraceClose has to come afterwards.
 */
#include "common/ini.h"
#include "common/program.h"
#include "common/runtimeerror.h"
#include "common/trace.h"
#include "tests/common/tracelogfixture.h"

#include <functional>
#include <new>
#include <stdexcept>

namespace {

struct ThrownCase {
    const char *name;
    std::function<void()> thrower;
    int number;
    const char *message; // the quoted run-time message
    const char *detail;  // the report's added text
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const ThrownCase &c, std::ostream *os)
{
    *os << c.name;
}

class RoutineErrorTest : public TraceLogFixture, public ::testing::WithParamInterface<ThrownCase>
{
};

TEST_P(RoutineErrorTest, ReportsTheErrorAndReturnsTheFallback)
{
    const ThrownCase &c = GetParam();
    Routine r(TraceLevel::Model, "MODEL", "RunSupportModel");
    const double result = r.run(
        [&] {
            c.thrower();
            return 1.0;
        },
        -1.0);
    EXPECT_EQ(result, -1.0);
    EXPECT_TRUE(r.failed());

    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, msg::Icon::Stop);
    // The three arg calls fill %1, %2 and %3 in turn. For Overflow the text has "Overflow" in
    // quotes and Err: 6, and as the detail is empty it ends with the line break after Erl: 0.
    EXPECT_EQ(shown[0].text, QStringLiteral("A Trace runtime error has occurred.\n\"%1\"\n\nModule: MODEL\n"
                                            "Procedure: RunSupportModel\nErr: %2  Erl: 0\n%3")
                                 .arg(QLatin1StringView(c.message))
                                 .arg(c.number)
                                 .arg(QLatin1StringView(c.detail)));
}

// Standard exceptions are turned into run-time numbers: bad_alloc gives 7, out_of_range 9,
// overflow_error 6 and a plain runtime_error 5. The what() text becomes the detail, except for
// bad_alloc, where the detail stays empty. The names become test names, so they may hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, RoutineErrorTest,
    ::testing::Values(
        ThrownCase{"Overflow", [] { throw RuntimeError(RuntimeError::Overflow); }, 6, "Overflow", ""},
        ThrownCase{"Subscript", [] { throw RuntimeError(RuntimeError::SubscriptOutOfRange); }, 9,
                   "Subscript out of range", ""},
        ThrownCase{"DivideByZero", [] { checkedDivide(1.0, 0.0); }, 11, "Division by zero", ""},
        ThrownCase{"BadAlloc", [] { throw std::bad_alloc(); }, 7, "Out of memory", ""},
        ThrownCase{"OutOfRange", [] { throw std::out_of_range("year 7"); }, 9, "Subscript out of range",
                   "year 7"},
        ThrownCase{"OverflowError", [] { throw std::overflow_error("too big"); }, 6, "Overflow", "too big"},
        ThrownCase{"Other", [] { throw std::runtime_error("no such part"); }, 5,
                   "Invalid procedure call or argument", "no such part"}),
    [](const auto &info) { return std::string(info.param.name); });

using RoutineTest = TraceLogFixture;

TEST_F(RoutineTest, ReturnsTheBodysResultWithoutAReport)
{
    Routine r(TraceLevel::Utilities, "FORMAT", "Fmt");
    EXPECT_EQ(r.run([] { return QStringLiteral("1,000"); }, QString()), QStringLiteral("1,000"));
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(boxes().shown().isEmpty());
    // Tracing is switched on by an error, so after a clean run it is still off.
    EXPECT_FALSE(runFlags().traceOn);
}

TEST_F(RoutineTest, VoidBodyTellsWhetherItFinished)
{
    Routine ok(TraceLevel::Events, "frmView", "cmdDisplay_Click");
    // A void body takes no fallback; run returns true when the body reached its end and false when
    // an error was caught.
    EXPECT_TRUE(ok.run([] {}));
    Routine failing(TraceLevel::Events, "frmView", "cmdDisplay_Click");
    EXPECT_FALSE(failing.run([] { throw RuntimeError(RuntimeError::TypeMismatch); }));
    EXPECT_EQ(boxes().takeShown().size(), 1);
}

TEST_F(RoutineTest, OwnTextAndNoBox)
{
    Routine r(TraceLevel::Print, "PRINT", "PrintGrid");
    r.setErrorText(QStringLiteral("A printer error occurred."));
    // This suppresses only the box; the report is still written to the log.
    r.setShowErrors(false);
    EXPECT_FALSE(r.run([] { throw RuntimeError(RuntimeError::PrinterError); }));
    EXPECT_TRUE(boxes().shown().isEmpty());
    const QStringList lines = traceLines();
    ASSERT_FALSE(lines.isEmpty());
    // The leading 0 is the depth, as tracing was off when the routine began. In the log the report
    // stands on one line, without the line breaks of the box, and ends with the program directory.
    EXPECT_EQ(lines.last(),
              QStringLiteral("0 -R PRINT PrintGrid A Trace runtime error has occurred.\"Printer "
                             "error\"Err: 482  Erl: 0 A printer error occurred. ") +
                  program::directory());
}

TEST_F(RoutineTest, WithoutTrappingTheErrorGoesOn)
{
    runFlags().trapErrors = false;
    Routine r(TraceLevel::Model, "MODEL", "RunAllModels");
    // 1e308 * 10 exceeds the range of a double and becomes infinity, which checkedValue rejects.
    // With trapping off the exception leaves run, and neither a box nor the log is opened.
    EXPECT_THROW(r.run([] { return checkedValue(1e308 * 10); }, 0.0), RuntimeError);
    EXPECT_TRUE(boxes().shown().isEmpty());
    EXPECT_FALSE(runFlags().traceOn);
}

// The exit line comes after the error report, through the guard's destructor.
TEST_F(RoutineTest, ExitLineFollowsTheReport)
{
    startTracing(static_cast<int16_t>(TraceLevel::Model));
    {
        Routine r(TraceLevel::Model, "MODEL", "RunDowntimeModel");
        r.setShowErrors(false);
        // Zero divided by zero counts as Overflow, number 6, and not as a division by zero, number
        // 11.
        r.run([] { return checkedDivide(0.0, 0.0); }, 0.0);
    }
    TraceClose();
    QStringList lines = linesAfterOpening();
    // Entry, report and exit, then the closing line that TraceClose adds.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("1 -E MODEL RunDowntimeModel "));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1 -R MODEL RunDowntimeModel ")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"Overflow\"Err: 6")));
    EXPECT_EQ(lines[2], QStringLiteral("1 -X MODEL RunDowntimeModel "));
    EXPECT_EQ(TraceDepth(), 0);
}

// The first error switches tracing on inside the routine: its exit line has no
// entry line and leaves the depth at 0.
TEST_F(RoutineTest, ErrorThatOpensTheLogGivesAnExitLineAtDepthZero)
{
    // The flags are only stored in the settings file here. Tracing itself stays off until the
    // error opens the log, so the routine's entry goes unrecorded.
    IniWriteInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"),
                    static_cast<int16_t>(TraceLevel::Views), settingsFile());
    {
        Routine r(TraceLevel::Views, "frmView", "SetupView");
        r.run([] { throw RuntimeError(RuntimeError::SubscriptOutOfRange); });
    }
    TraceClose();
    QStringList lines = linesAfterOpening();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("---Trace forced open by ErrorHandler"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("0 -R frmView SetupView ")));
    EXPECT_EQ(lines[2], QStringLiteral("0 -X frmView SetupView "));
    EXPECT_EQ(TraceDepth(), 0);
}

} // namespace
