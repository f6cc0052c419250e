/*
 * Writes the trace log and reports run-time errors. TraceInit resets the state; the caller then
 * turns traceOn on, and TraceOpen reads the level mask and flush setting and writes the heading.
 * Enter, exit and debug lines are filtered by the mask and end in TraceIt, which appends to the
 * file that traceFile chooses. Routine::report turns exceptions into error numbers for
 * ErrorHandler, which shows a box and logs the error, opening the log if need be.
 */
#include "common/trace.h"

#include "common/files.h"
#include "common/hourglass.h"
#include "common/ini.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/settingsplace.h"
#include "common/supportlibrary.h"
#include "common/tracefile.h"

#include <QDateTime>
#include <QFileInfo>

#include <limits>
#include <new>
#include <stdexcept>

namespace {

// A trace file above this size is offered for shortening, which keeps its tail.
constexpr qint64 kShortenAbove = 1'000'000;
constexpr qint64 kKeptBytes = 500'001;
constexpr int kDashes = 60;

// The error report's texts, each with the program's own wording for a support
// library that lacks it: the report must never report a missing text of its own.
struct ReportText {
    // String id in the support library.
    int32_t id;
    const char *wording;
};
constexpr ReportText kErrorOccurred{1053, "A Trace runtime error has occurred."};
constexpr ReportText kModule{1054, "Module: "};
constexpr ReportText kProcedure{1055, "Procedure: "};
constexpr ReportText kErr{1056, "Err: "};
constexpr ReportText kErl{1057, "  Erl: "};
constexpr ReportText kShortenQuestion{1058, "The trace file is large, Would you like to compress it?"};
constexpr ReportText kForcedOpen{1061, "---Trace forced open by ErrorHandler"};

QString reportText(const ReportText &t)
{
    return DllLoadStringOr(t.id, QString::fromLatin1(t.wording));
}

struct TraceState {
    // One bit per trace level. It filters the enter, exit and debug lines; lines given straight to
    // TraceIt are written whatever it holds.
    uint16_t mask = 0;
    bool flush = false;
    QString settingsFile;
    TraceFile file;
    QString chosenFor; // the program directory the trace file was chosen in
    // Nesting of the selected routines only, printed at the start of each procedure line.
    int16_t depth = 0;
    bool failureShown = false; // an unwritable trace file is reported once, not per line
    bool choosingPath = false; // the write test may trace itself: those lines have nowhere to go
    int reportDepth = 0;       // ErrorHandler calls in progress
    void (*lowerSplash)() = nullptr;
};

TraceState &state()
{
    static TraceState s;
    return s;
}

QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
}

bool selected(TraceLevel level)
{
    // A level made of several bits is selected as soon as one of them is set.
    return (state().mask & static_cast<uint16_t>(level)) != 0;
}

QString settingsPath()
{
    const QString &file = state().settingsFile;
    // The program's own settings file serves until TraceInit has been given a name.
    return file.isEmpty() ? program::settingsFile() : file;
}

QString traceFileName(const char *extension)
{
    return QString::fromLatin1(program::kFileBaseName) + QLatin1StringView(extension);
}

// Beside the program, or in the user's folder when the program directory is read-only.
QString chooseTracePath()
{
    TraceState &s = state();
    // Without the flag, a line traced by the write test would call traceFile, find the path still
    // empty and start choosing again without end.
    s.choosingPath = true;
    struct Done {
        bool &flag;
        // Runs on an exception too; a flag left set would make TraceIt drop every later line.
        ~Done() { flag = false; }
    } done{s.choosingPath};
    QString dir = program::directory();
    if (settingsplace::isReadOnlyFolder(dir))
        dir = program::userDirectory();
    const QString name = traceFileName(".TRC");
    const QString existing = findFileNoCase(dir, name);
    return existing.isEmpty() ? dir + u'/' + name : existing;
}

// The trace file of the current program directory; chosen again only when the
// program directory changes (tests and tools point it elsewhere).
TraceFile &traceFile()
{
    TraceState &s = state();
    const QString dir = program::directory();
    if (s.file.path().isEmpty() || s.chosenFor != dir) {
        s.chosenFor = dir;
        // A new directory means a new file, whose first failure deserves its own message.
        s.failureShown = false;
        s.file.setPath(chooseTracePath());
    }
    return s.file;
}

// The trace routines' own failures: a plain box, never the error report.
void showTraceFailure(const char *routine, int number)
{
    // Goes to the message box directly because ErrorHandler would try to log to the very file that
    // failed.
    const QString text = reportText(kErrorOccurred) + u'\n' + u'"' + RuntimeError::messageFor(number) + u'"' +
                         QStringLiteral("\n\n") + reportText(kModule) + QStringLiteral("TRACE\n") +
                         reportText(kProcedure) + QLatin1StringView(routine) + u'\n' + reportText(kErr) +
                         QString::number(number) + reportText(kErl) + QStringLiteral("0\n") +
                         traceFile().path();
    msg::show(text, msg::Icon::None);
}

void noteFailure(const char *routine, int number)
{
    TraceState &s = state();
    if (s.failureShown)
        return;
    // Set before the box opens, so a trace line that fails while it is shown opens no second one.
    s.failureShown = true;
    showTraceFailure(routine, number);
}

void closeTraceFile()
{
    // Takes the file as it is instead of calling traceFile, so closing does not choose a new path.
    TraceFile &file = state().file;
    if (!file.close())
        noteFailure("TraceIt", file.error());
}

QString procedureLine(const char *tag, const char *module, const char *routine)
{
    // At depth 3 with tag " -E " this gives "3 -E UTIL sPrint ", ready for the text that follows.
    return QString::number(state().depth) + QLatin1StringView(tag) + QLatin1StringView(module) + u' ' +
           QLatin1StringView(routine) + u' ';
}

void offerShortening()
{
    TraceFile &file = traceFile();
    const QFileInfo info(file.path());
    // A file of exactly 1,000,000 bytes is still left alone.
    if (!info.isFile() || info.size() <= kShortenAbove)
        return;
    if (MsgBoxQuestion(reportText(kShortenQuestion), msg::YesNo) != msg::Yes)
        return;
    HourglassShow();
    // The working copy lies in the trace file's own folder, which may be the user's folder.
    const QString copy = info.absolutePath() + u'/' + traceFileName(".TRX");
    const bool kept = file.keepTail(kKeptBytes, QStringLiteral("---Trace Truncated ") + stamp(), copy);
    HourglassRelease();
    if (!kept) {
        // The pointer is put back before the box appears. The failure is shown without setting
        // failureShown, so a later failed write can still be told.
        HourglassReset();
        showTraceFailure("TraceInit", file.error());
    }
}

} // namespace

void TraceInit(const QString &settingsFile)
{
    // Switched off first, so the question about shortening is not itself traced. Whoever wants the
    // log must turn the switch on after this call and before TraceOpen.
    runFlags().traceOn = false;
    TraceState &s = state();
    s.file.close();
    s.settingsFile = settingsFile;
    s.mask = 0;
    s.flush = false;
    s.depth = 0;
    // Makes the next traceFile call choose the path afresh, which offerShortening does at once.
    s.chosenFor.clear();
    offerShortening();
}

void TraceOpen(const QString &version)
{
    if (!runFlags().traceOn)
        return;
    const QString settings = settingsPath();
    // Both read before either takes effect, so the reads' own trace lines stay out.
    const bool flush =
        IniGetBoolean(QStringLiteral("Trace"), QStringLiteral("TraceFlush"), kFalse, settings) != kFalse;
    // TraceFlagsSave stores the mask as a signed number; this cast undoes that, so -32767 becomes
    // 0x8001 again.
    const auto mask = static_cast<uint16_t>(
        IniGetInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), 0, settings));
    TraceState &s = state();
    s.flush = flush;
    s.mask = mask;
    // An empty line and a row of dashes set this run apart from the one before it in the same
    // file.
    TraceIt(QString());
    TraceIt(QString(kDashes, u'-'));
    TraceIt(QStringLiteral("---Trace Opened ") + stamp());
    TraceIt(QStringLiteral("---") + program::title() + QStringLiteral(" v") + version);
    // Puts the values just read back into the settings file, so missing keys appear there with
    // their defaults, and logs the levels in force.
    TraceFlagsSave();
}

void TraceIt(const QString &line)
{
    // The line is dropped, not kept for later.
    if (state().choosingPath)
        return;
    TraceFile &file = traceFile();
    if (!file.append(line)) {
        noteFailure("TraceIt", file.error());
        return;
    }
    // With flush on, the file is closed after each line, so little is lost if the program ends
    // abruptly.
    if (state().flush)
        closeTraceFile();
}

void TraceEnter(TraceLevel level, const char *module, const char *routine, const QString &text)
{
    if (!runFlags().traceOn || !selected(level))
        return;
    TraceState &s = state();
    // Counted before the line is built, so the outermost routine shows depth 1. The count stops at
    // 32767 instead of overflowing.
    if (s.depth < std::numeric_limits<int16_t>::max())
        ++s.depth;
    TraceIt(procedureLine(" -E ", module, routine) + text);
}

void TraceExit(TraceLevel level, const char *module, const char *routine, const QString &text)
{
    if (!runFlags().traceOn || !selected(level))
        return;
    // Built before the depth goes down, so that the enter and exit lines of one call carry the
    // same number.
    const QString line = procedureLine(" -X ", module, routine) + text;
    TraceState &s = state();
    // An exit can come without its enter when the level was switched on in between; the depth then
    // stays at 0.
    if (s.depth > 0)
        --s.depth;
    TraceIt(line);
}

void TraceDebug(TraceLevel level, const char *module, const char *routine, int number, const QString &text)
{
    if (!runFlags().traceOn || !selected(level))
        return;
    // Printed at the current depth, which a debug line does not change.
    TraceIt(procedureLine(" -D ", module, routine) + QString::number(number) + u' ' + text);
}

void TraceClose()
{
    // The switch itself stays on, so lines traced after this call still go to TraceIt.
    if (!runFlags().traceOn)
        return;
    TraceIt(QStringLiteral("---Trace Closed ") + stamp());
    closeTraceFile();
}

uint16_t TraceFlags()
{
    return state().mask;
}

void SetTraceFlags(uint16_t mask)
{
    // Holds for this run only until TraceFlagsSave writes it to the settings.
    state().mask = mask;
}

// The settings routines below are ordinary utilities of the module: unlike the
// log routines they carry the routine template.
bool TraceFlagGet(TraceLevel bit)
{
    Routine r(TraceLevel::Utilities, "TRACE", "TraceFlagGet");
    return selected(bit);
}

void TraceFlagSet(TraceLevel bit, bool on)
{
    Routine r(TraceLevel::Utilities, "TRACE", "TraceFlagSet");
    const auto b = static_cast<uint16_t>(bit);
    uint16_t &mask = state().mask;
    // Other bits are kept: clearing 0x0004 in 0x0005 leaves 0x0001. The cast cuts the int that ~
    // produces back to 16 bits.
    mask = on ? uint16_t(mask | b) : uint16_t(mask & ~b);
}

bool TraceFlushGet()
{
    Routine r(TraceLevel::Utilities, "TRACE", "TraceFlushGet");
    return state().flush;
}

void TraceFlushSet(bool flush)
{
    Routine r(TraceLevel::Utilities, "TRACE", "TraceFlushSet");
    state().flush = flush;
}

bool TraceFlagsSave()
{
    Routine r(TraceLevel::Utilities, "TRACE", "TraceFlagsSave");
    return r.run(
        [] {
            const TraceState &s = state();
            const QString settings = settingsPath();
            // Both values are written even if the first write fails; the result is true only when
            // both succeed. A mask above 0x7FFF is stored as a negative number.
            const bool flagsWritten = IniWriteInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"),
                                                      static_cast<int16_t>(s.mask), settings);
            const bool flushWritten = IniWriteBoolean(QStringLiteral("Trace"), QStringLiteral("TraceFlush"),
                                                      s.flush ? kTrue : kFalse, settings);
            if (runFlags().traceOn)
                TraceIt(QStringLiteral("---TraceLevels: 0x") + QString::number(s.mask, 16).toUpper());
            return flagsWritten && flushWritten;
        },
        false);
}

QString TraceFilePath()
{
    // May choose the file first, and with that run the write test on the program directory.
    return traceFile().path();
}

int TraceDepth()
{
    return state().depth;
}

void setSplashLowerer(void (*lower)())
{
    // Null means there is nothing to lower. TraceInit leaves this pointer as it is.
    state().lowerSplash = lower;
}

void ErrorHandler(int number, int line, const QString &text, const char *routine, const char *module,
                  bool show)
{
    TraceState &s = state();
    // A report raised while a report is on screen (its box failed in turn) is only
    // logged, so that a failing box cannot chain reports without end.
    const bool nested = s.reportDepth > 0;
    struct InReport {
        int &depth;
        explicit InReport(int &d) : depth(d) { ++depth; }
        // Lowered on an exception as well, or every later report would be taken as nested and show
        // no box.
        ~InReport() { --depth; }
    } inReport(s.reportDepth);

    // Done for nested and silent reports too, since it stands outside the test of show.
    if (s.lowerSplash)
        s.lowerSplash();
    HourglassReset();

    // These texts have built-in wordings, so fetching them cannot start another error report.
    const QString occurred = reportText(kErrorOccurred);
    const QString quoted = u'"' + RuntimeError::messageFor(number) + u'"';
    const QString numbers =
        reportText(kErr) + QString::number(number) + reportText(kErl) + QString::number(line);
    if (show && !nested) {
        const QString message = occurred + u'\n' + quoted + QStringLiteral("\n\n") + reportText(kModule) +
                                QLatin1StringView(module) + u'\n' + reportText(kProcedure) +
                                QLatin1StringView(routine) + u'\n' + numbers + u'\n' + text;
        msg::show(message, msg::Icon::Stop);
    }

    if (!runFlags().traceOn) {
        // Must be set before TraceOpen, which returns at once while it is off. The log then stays
        // on for the rest of the run.
        runFlags().traceOn = true;
        TraceOpen(QString::fromLatin1(program::kVersion));
        TraceIt(reportText(kForcedOpen));
    }
    // Given straight to TraceIt, so an error is logged even when the mask selects no level. The
    // program directory ends the line.
    TraceIt(procedureLine(" -R ", module, routine) + occurred + quoted + numbers + u' ' + text + u' ' +
            program::directory());
    // Closed whatever the flush setting, so the report is not left waiting in an open file.
    closeTraceFile();
}

void Routine::report(int number)
{
    m_failed = true;
    // The line number is passed as 0, as a Routine does not know one.
    ErrorHandler(number, 0, m_errorText, m_name, m_module, m_showErrors);
}

void Routine::report(const std::exception &e)
{
    // Tested first because it carries its own number; the tests below would miss it and report
    // InvalidProcedureCall.
    if (const auto *runtime = dynamic_cast<const RuntimeError *>(&e)) {
        report(runtime->number());
        return;
    }
    int number = RuntimeError::InvalidProcedureCall;
    QString detail = m_errorText;
    // Gets its number alone; the text of the exception is not added.
    if (dynamic_cast<const std::bad_alloc *>(&e)) {
        number = RuntimeError::OutOfMemory;
    } else {
        if (dynamic_cast<const std::out_of_range *>(&e))
            number = RuntimeError::SubscriptOutOfRange;
        else if (dynamic_cast<const std::overflow_error *>(&e))
            number = RuntimeError::Overflow;
        // What the exception says is the only clue to where it came from.
        const QString what = QString::fromLocal8Bit(e.what());
        // Appended after the routine's own text with a space: "row 3" and "bad index" give "row 3
        // bad index". The copy in detail leaves m_errorText unchanged.
        if (!what.isEmpty())
            detail += (detail.isEmpty() ? QString() : QStringLiteral(" ")) + what;
    }
    m_failed = true;
    ErrorHandler(number, 0, detail, m_name, m_module, m_showErrors);
}
