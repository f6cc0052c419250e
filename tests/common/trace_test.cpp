/*
 * Drives the trace log through its public calls and compares the exact lines in the trace file,
 * the settings saved on the way and the message boxes shown. A typical test calls startTracing,
 * which stores the levels and opens the log, runs Routine scopes or single trace calls, closes the
 * log and then reads the file back. The file has to be closed before it is read: by TraceClose, by
 * the flush setting or by an error report. Levels, depth and run flags are reached through free
 * functions and not through an object, so the fixture sets the log up anew around each test.
 */
#include "common/ini.h"
#include "common/program.h"
#include "common/trace.h"
#include "tests/common/tracelogfixture.h"
#include "tests/testlib/failingdisk.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The second line of the opening block. It is compared whole, so the length counts as well as the
// character.
const QString kDashes(60, u'-');

// Searches anywhere in the line, so a pattern that must cover the whole line brings its own ^ and
// $.
bool matches(const QString &line, const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(line).hasMatch();
}

using TraceLogTest = TraceLogFixture;

// With mask 0 the file holds the five lines of the opening block and the closing line, six in all.
// The Routine and the TraceDebug call run while the log is open but their level is not selected,
// so they add nothing.
TEST_F(TraceLogTest, OpeningWithNoLevelsWritesTheBlockAndLaterOnlyClosing)
{
    // The date is taken on both sides of the opening, so a run that passes midnight still matches
    // one of the two.
    const QString before = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    startTracing(0);
    const QString after = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    {
        Routine r(TraceLevel::Utilities, "FORMAT", "Fmt");
    }
    TraceDebug(TraceLevel::Utilities, "MDI", "EnableTrace", 1, QString());
    TraceClose();

    const QStringList lines = traceLines();
    ASSERT_EQ(lines.size(), 6) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], kDashes);
    EXPECT_TRUE(matches(lines[2], R"(^---Trace Opened \d\d-\d\d-\d{4} \d\d:\d\d:\d\d$)"))
        << lines[2].toStdString();
    // "---Trace Opened " is 16 characters long and MM-dd-yyyy takes the next 10. The pattern above
    // accepts day and month in either order; this comparison settles which comes first.
    const QString date = lines[2].mid(16, 10);
    EXPECT_TRUE(date == before || date == after) << "month first: " << date.toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("---Tollmere v1.4"));
    EXPECT_EQ(lines[4], QStringLiteral("---TraceLevels: 0x0"));
    EXPECT_TRUE(matches(lines[5], R"(^---Trace Closed \d\d-\d\d-\d{4} \d\d:\d\d:\d\d$)"))
        << lines[5].toStdString();
}

TEST_F(TraceLogTest, LinesEndWithCrLfOnly)
{
    startTracing(1);
    // The euro sign tells the encodings apart: Windows-1252 has it at 0x80 while Latin-1 has no
    // place for it. The accented e is 0xE9 in both.
    TraceIt(QStringLiteral("caf\u00e9 \u20ac"));
    TraceClose();
    QFile file(TraceFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Equal counts mean that no LF stands without a CR in front of it.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(bytes.contains("caf\xe9 \x80\r\n")) << "Windows-1252 in the file";
}

TEST_F(TraceLogTest, AppendsToAnExistingFile)
{
    dir().write(QStringLiteral("PLUXO.TRC"), "earlier run\r\n");
    // The opening block begins with an empty line, so that line follows directly on the text
    // already in the file.
    startTracing(0);
    TraceClose();
    const QStringList lines = traceLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("earlier run"));
    EXPECT_EQ(lines[1], QString());
}

// The fixture leaves tracing off and startTracing is not called. Neither the trace calls nor
// closing a log that was not opened may create the file.
TEST_F(TraceLogTest, NoLinesWhileTracingIsOff)
{
    {
        Routine r(TraceLevel::Utilities, "FORMAT", "Fmt");
        TraceDebug(TraceLevel::Utilities, "FORMAT", "Fmt", 1, QString());
    }
    TraceClose();
    EXPECT_FALSE(QFile::exists(TraceFilePath()));
}

struct LevelsCase {
    // Signed 16 bits, while the mask in memory is unsigned: a mask with the top bit set is stored
    // as a negative number.
    int16_t stored;   // TraceFlags as the settings file holds it
    const char *line; // the levels line
};

class TraceLevelsLineTest : public TraceLogFixture, public ::testing::WithParamInterface<LevelsCase>
{
};

// GoogleTest finds this overload by argument-dependent lookup and prints the stored number in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const LevelsCase &c, std::ostream *os)
{
    *os << "TraceFlags=" << c.stored;
}

TEST_P(TraceLevelsLineTest, ShowsTheMaskInUpperCaseHex)
{
    startTracing(GetParam().stored);
    TraceClose();
    // With FileIO selected the settings writes trace themselves before the levels line.
    const QStringList levels = traceLines().filter(QStringLiteral("---TraceLevels: "));
    ASSERT_EQ(levels.size(), 1);
    EXPECT_EQ(levels[0], QString::fromLatin1(GetParam().line));
    // The conversion goes modulo 65536: -1 becomes 0xFFFF and -32768 becomes 0x8000, the same bits
    // as in the levels line.
    EXPECT_EQ(TraceFlags(), static_cast<uint16_t>(GetParam().stored));
    // Opening writes the settings back unchanged.
    EXPECT_EQ(IniGetInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), 99, settingsFile()),
              GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Masks, TraceLevelsLineTest,
                         ::testing::Values(LevelsCase{0, "---TraceLevels: 0x0"},
                                           LevelsCase{0x1005, "---TraceLevels: 0x1005"},
                                           LevelsCase{-32768, "---TraceLevels: 0x8000"},
                                           LevelsCase{-1, "---TraceLevels: 0xFFFF"}));

// The settings routines carry the template at the Utilities level; the save
// that opening runs wraps the levels line in its entry and exit lines.
TEST_F(TraceLogTest, SettingsRoutinesTraceAtUtilitiesLevel)
{
    startTracing(static_cast<int16_t>(TraceLevel::Utilities));
    // This changes the mask after the levels line has been written, so the line expected below
    // still shows 0x1.
    TraceFlagSet(TraceLevel::Model, true);
    TraceFlagGet(TraceLevel::Model);
    TraceFlushSet(false);
    TraceFlushGet();
    TraceClose();
    const QStringList lines = traceLines();
    const QStringList expected = {
        QStringLiteral("1 -E TRACE TraceFlagsSave "), QStringLiteral("---TraceLevels: 0x1"),
        QStringLiteral("1 -X TRACE TraceFlagsSave "), QStringLiteral("1 -E TRACE TraceFlagSet "),
        QStringLiteral("1 -X TRACE TraceFlagSet "),   QStringLiteral("1 -E TRACE TraceFlagGet "),
        QStringLiteral("1 -X TRACE TraceFlagGet "),   QStringLiteral("1 -E TRACE TraceFlushSet "),
        QStringLiteral("1 -X TRACE TraceFlushSet "),  QStringLiteral("1 -E TRACE TraceFlushGet "),
        QStringLiteral("1 -X TRACE TraceFlushGet "),
    };
    // Four lines come first: the empty line, the dashes, the opened line and the title. The
    // expected lines follow from index 4, and the last 1 is for the closing line.
    ASSERT_GE(lines.size(), 4 + expected.size() + 1);
    EXPECT_EQ(readable(lines.mid(4, expected.size())), readable(expected));
    // Entries and exits came in pairs, so the depth is back where it began.
    EXPECT_EQ(TraceDepth(), 0);
}

TEST_F(TraceLogTest, TopBitAloneIsSavedNegative)
{
    startTracing(0);
    // Generic2 is the top bit, 0x8000, which read as a signed 16-bit number is -32768. That is the
    // text looked for in the settings file below.
    TraceFlagSet(TraceLevel::Generic2, true);
    TraceFlushSet(true);
    // Setting a level changes the mask in memory; this call puts it in the settings file. It also
    // writes a levels line to the log, which is the 0x8000 line looked for at the end, since
    // opening wrote 0x0.
    EXPECT_TRUE(TraceFlagsSave());
    EXPECT_EQ(IniGetString(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), QString(), settingsFile()),
              QStringLiteral("-32768"));
    EXPECT_EQ(IniGetString(QStringLiteral("Trace"), QStringLiteral("TraceFlush"), QString(), settingsFile()),
              QStringLiteral("true"));
    EXPECT_TRUE(TraceFlagGet(TraceLevel::Generic2));
    EXPECT_FALSE(TraceFlagGet(TraceLevel::Generic1));
    TraceFlagSet(TraceLevel::Generic2, false);
    EXPECT_EQ(TraceFlags(), 0);
    TraceClose();
    EXPECT_TRUE(traceLines().contains(QStringLiteral("---TraceLevels: 0x8000")));
}

TEST_F(TraceLogTest, FlushSettingIsReadWhenTheLogOpens)
{
    // Must be stored before startTracing, because the log takes the flush setting from the file
    // when it opens.
    IniWriteBoolean(QStringLiteral("Trace"), QStringLiteral("TraceFlush"), kTrue, settingsFile());
    startTracing(1);
    // Utilities is selected by mask 1, so this call traces its own entry and exit. The text from
    // TraceIt has to come after them to be the last line.
    EXPECT_TRUE(TraceFlushGet());
    TraceIt(QStringLiteral("on disk at once"));
    // Closed after every line: the line is there without TraceClose.
    EXPECT_EQ(traceLines().last(), QStringLiteral("on disk at once"));
}

// The depth goes up before an entry line is written and down after the exit line, so both show the
// same number. A routine whose level is not selected writes no line and takes no depth: with
// events and none alive, the detail line still shows 2.
TEST_F(TraceLogTest, EntryAndExitShowTheSameDepthAndNest)
{
    startTracing(static_cast<int16_t>(TraceLevel::Utilities));
    {
        Routine outer(TraceLevel::Utilities, "FORMAT", "Fmt");
        {
            Routine inner(TraceLevel::Utilities, "FORMAT", "FmtVal");
            inner.setExitText(QStringLiteral("1,234"));
            Routine events(TraceLevel::Events, "frmView", "Form_Load"); // not selected
            Routine none(TraceLevel::None, "FORMAT", "Quiet");
            // Written at the current depth, 2, without changing it. The exit of inner follows at
            // the end of the block, since locals are destroyed in reverse order.
            TraceDebug(TraceLevel::Utilities, "FORMAT", "FmtVal", 3, QStringLiteral("detail"));
            TraceDebug(TraceLevel::Events, "FORMAT", "FmtVal", 4, QStringLiteral("not selected"));
        }
    }
    TraceClose();
    const QStringList expected = {
        QStringLiteral("1 -E FORMAT Fmt "),
        QStringLiteral("2 -E FORMAT FmtVal "),
        QStringLiteral("2 -D FORMAT FmtVal 3 detail"),
        QStringLiteral("2 -X FORMAT FmtVal 1,234"),
        QStringLiteral("1 -X FORMAT Fmt "),
    };
    // Utilities is selected, so the settings save at opening is traced too; the helper drops its
    // exit line along with the block.
    QStringList lines = linesAfterOpening();
    ASSERT_FALSE(lines.isEmpty());
    lines.removeLast(); // the closing line
    EXPECT_EQ(readable(lines), readable(expected));
    EXPECT_EQ(TraceDepth(), 0);
}

TEST_F(TraceLogTest, ExitWithoutEntryKeepsDepthAtZero)
{
    startTracing(0);
    // On the heap, so that it can be created before the levels change and destroyed after it, both
    // at a chosen point.
    Routine *lateSelected =
        new Routine(TraceLevel::Utilities, "FORMAT", "Fmt"); // no entry line: not selected yet
    SetTraceFlags(static_cast<uint16_t>(TraceLevel::Utilities));
    // The level is selected by now, so the destructor writes an exit line although no entry was
    // counted. It shows depth 0, and the depth stays at 0 instead of going to -1.
    delete lateSelected;
    EXPECT_EQ(TraceDepth(), 0);
    TraceExit(TraceLevel::Utilities, "FORMAT", "Fmt", QString());
    EXPECT_EQ(TraceDepth(), 0);
    {
        // A depth that had slipped below zero would show here: the next entry must be 1 again.
        Routine r(TraceLevel::Utilities, "FORMAT", "Fmt");
    }
    TraceClose();
    QStringList lines = linesAfterOpening();
    lines.removeLast();
    EXPECT_EQ(readable(lines),
              readable(QStringList{QStringLiteral("0 -X FORMAT Fmt "), QStringLiteral("0 -X FORMAT Fmt "),
                                   QStringLiteral("1 -E FORMAT Fmt "), QStringLiteral("1 -X FORMAT Fmt ")}));
}

TEST_F(TraceLogTest, ErrorWithTracingOffOpensTheLogReportsAndClosesIt)
{
    // The arguments are the error number, the line reported as Erl, an extra text, the procedure,
    // the module and whether to show the box.
    ErrorHandler(11, 0, QStringLiteral("Year 7"), "RunStaffModel", "MODEL", true);

    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, msg::Icon::Stop);
    EXPECT_EQ(shown[0].buttons, msg::OkOnly);
    EXPECT_EQ(shown[0].title, QStringLiteral("Tollmere"));
    EXPECT_EQ(shown[0].text,
              QStringLiteral("A Trace runtime error has occurred.\n\"Division by zero\"\n\n"
                             "Module: MODEL\nProcedure: RunStaffModel\nErr: 11  Erl: 0\nYear 7"));
    // The handler switches tracing on and leaves it on, so later trace calls are written too.
    EXPECT_TRUE(runFlags().traceOn);

    // Closed by the report: everything is on disk now.
    const QStringList lines = traceLines();
    // Five lines of opening block, the forced-open line and the report. The report closes the file
    // without a "Trace Closed" line.
    ASSERT_EQ(lines.size(), 7) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[1], kDashes);
    EXPECT_EQ(lines[3], QStringLiteral("---Tollmere v1.4"));
    EXPECT_EQ(lines[4], QStringLiteral("---TraceLevels: 0x0"));
    EXPECT_EQ(lines[5], QStringLiteral("---Trace forced open by ErrorHandler"));
    // The depth is 0 because no Routine is open. The line breaks of the box text are left out
    // here, so the quoted error text follows the full stop directly, and the program directory
    // ends the line.
    EXPECT_EQ(lines[6], QStringLiteral("0 -R MODEL RunStaffModel A Trace runtime error has occurred."
                                       "\"Division by zero\"Err: 11  Erl: 0 Year 7 ") +
                            program::directory());

    // The next line opens the file again.
    TraceIt(QStringLiteral("after the report"));
    TraceClose();
    const QStringList later = traceLines();
    // The seven lines from before, the new text and the closing line from TraceClose. Opening the
    // file again writes no second opening block.
    ASSERT_EQ(later.size(), 9);
    EXPECT_EQ(later[7], QStringLiteral("after the report"));
}

TEST_F(TraceLogTest, ErrorWithTracingOnAddsOnlyTheReportLine)
{
    startTracing(static_cast<int16_t>(TraceLevel::Model));
    {
        Routine r(TraceLevel::Model, "MODEL", "RunAllModels");
        // The extra text is empty, which leaves two blanks in a row after "Erl: 12" in the
        // expected line. The report shows depth 1 because the Routine around it has been entered.
        ErrorHandler(6, 12, QString(), "RunAllModels", "MODEL", false);
    }
    EXPECT_TRUE(boxes().takeShown().isEmpty()) << "show=false records without a box";
    TraceClose();
    QStringList lines = linesAfterOpening();
    lines.removeLast();
    EXPECT_EQ(
        readable(lines),
        readable(QStringList{QStringLiteral("1 -E MODEL RunAllModels "),
                             QStringLiteral("1 -R MODEL RunAllModels A Trace runtime error has occurred."
                                            "\"Overflow\"Err: 6  Erl: 12  ") +
                                 program::directory(),
                             QStringLiteral("1 -X MODEL RunAllModels ")}));
    // The log was open already, so the report adds no opening block of its own.
    EXPECT_EQ(traceLines().count(kDashes), 1);
}

TEST_F(TraceLogTest, ErrorWithoutBoxStillSwitchesTheLogOn)
{
    ErrorHandler(53, 0, QString(), "LoadFile", "FILEIO", false);
    EXPECT_TRUE(boxes().shown().isEmpty());
    EXPECT_TRUE(runFlags().traceOn);
    // Read without TraceClose, as the report has closed the file; that is also why the report is
    // the last line.
    const QStringList lines = traceLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("---Trace forced open by ErrorHandler")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("0 -R FILEIO LoadFile ")));
    EXPECT_TRUE(lines.last().contains(QStringLiteral("\"File not found\"Err: 53")));
}

TEST_F(TraceLogTest, ErrorLowersTheSplashScreen)
{
    // Static, so that the lambda can reach it without a capture. The assignment below it resets
    // the count when the test is repeated in one process.
    static int lowered = 0;
    lowered = 0;
    setSplashLowerer([] { ++lowered; });
    ErrorHandler(5, 0, QString(), "Main", "MDI", false);
    // Taken out again so that error reports in later tests do not call the lambda.
    setSplashLowerer(nullptr);
    EXPECT_EQ(lowered, 1);
}

TEST_F(TraceLogTest, UnwritableTraceFileIsReportedOnce)
{
    // A directory in the trace file's place cannot be opened, not even by root.
    ASSERT_TRUE(QDir(dir().path()).mkdir(QStringLiteral("PLUXO.TRC")));
    startTracing(static_cast<int16_t>(TraceLevel::Utilities));
    // Five routines make ten attempts at a line, on top of the opening block, yet one box is
    // expected for all of them.
    for (int i = 0; i < 5; ++i) {
        Routine r(TraceLevel::Utilities, "FORMAT", "Fmt");
    }
    TraceClose();

    const QList<ScriptedMessages::Shown> shown = boxes().takeShown();
    ASSERT_EQ(shown.size(), 1);
    // The failure of the log itself comes without an icon, unlike an error report, which shows
    // Stop.
    EXPECT_EQ(shown[0].icon, msg::Icon::None);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("A Trace runtime error has occurred.\n\"")));
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("Module: TRACE\nProcedure: TraceIt\n")));
    EXPECT_TRUE(shown[0].text.contains(TraceFilePath()));

    // An error report still shows its own box, and nothing more.
    ErrorHandler(6, 0, QString(), "Fmt", "FORMAT", true);
    EXPECT_EQ(boxes().takeShown().size(), 1);
}

TEST_F(TraceLogTest, ReadOnlyProgramDirectoryPutsTheLogInTheUserDirectory)
{
    const QTemporaryDir home;
    // Kept so that the variable can be put back below. A null value means it was not set, and then
    // it is unset again instead of being left empty.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString programDir = program::directory();
    program::setDirectory(dir().file(QStringLiteral("missing"))); // cannot be written to

    TraceInit(settingsFile());
    // Taken while the changed directory and variable still hold; both are restored before the path
    // is compared, and the fixture's TearDown then works with the original directory.
    const QString path = TraceFilePath();

    program::setDirectory(programDir);
    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
    EXPECT_EQ(path, home.path() + QStringLiteral("/tollmere/PLUXO.TRC"));
}

TEST_F(TraceLogTest, FindsAnExistingTraceFileWhateverItsCase)
{
    dir().write(QStringLiteral("pluxo.trc"), "old\r\n");
    TraceInit(settingsFile());
    // The path carries the name as it is on disk, so new lines go to the existing file and not to
    // a second one in capitals.
    EXPECT_EQ(TraceFilePath(), dir().file(QStringLiteral("pluxo.trc")));
}

// The levels saved on a disk that cannot take them: the settings file stays whole.
class TraceSettingsOnAFailingDisk : public TraceLogFixture, public ::testing::WithParamInterface<DiskTrouble>
{
};

TEST_P(TraceSettingsOnAFailingDisk, SaveFailsAndTheSettingsFileStaysWhole)
{
    startTracing(1);
    // Opening has written the settings, so there is content that a failed save could damage.
    const QByteArray before = dir().read(QStringLiteral("PLUXO.INI"));
    ASSERT_FALSE(before.isEmpty());
    // Makes the mask differ from the saved one. With equal masks, an unchanged file would not show
    // whether the save had touched it.
    TraceFlagSet(TraceLevel::Model, true);
    {
        // Lives in its own block, so it is gone before TraceClose writes to the log.
        const FailingDisk disk(GetParam(), dir().path());
        SKIP_UNLESS_READY(disk);
        EXPECT_FALSE(TraceFlagsSave());
        EXPECT_EQ(dir().read(QStringLiteral("PLUXO.INI")), before);
    }
    TraceClose();
}

INSTANTIATE_TEST_SUITE_P(Troubles, TraceSettingsOnAFailingDisk,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails), diskTroubleName);

} // namespace
