#pragma once

#include "common/runflags.h"
#include "common/runtimeerror.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <type_traits>

// The trace levels: one bit each; a routine's lines are written when its bit is selected.
enum class TraceLevel : uint16_t {
    None = 0, // the routine keeps the error report but writes no trace lines
    Utilities = 1,
    Events = 2,
    FileIO = 4,
    Callbacks = 8,
    Model = 16,
    Print = 32,
    Browsers = 64,
    Discovery = 128,
    Movement = 256,
    Views = 4096,
    Generic1 = 16384,
    Generic2 = 32768,
};

// The trace log (PLUXO.TRC) and its settings. The file lies in the program directory,
// or in program::userDirectory() when that cannot be written; a file that cannot be
// written is reported once (a plain box), not for every line.
void TraceInit(const QString &settingsFile);
void TraceOpen(const QString &version);
void TraceIt(const QString &line);
void TraceEnter(TraceLevel level, const char *module, const char *routine, const QString &text);
void TraceExit(TraceLevel level, const char *module, const char *routine, const QString &text);
void TraceDebug(TraceLevel level, const char *module, const char *routine, int number, const QString &text);
void TraceClose();

uint16_t TraceFlags(); // the level mask
void SetTraceFlags(uint16_t mask);
bool TraceFlagGet(TraceLevel bit);
void TraceFlagSet(TraceLevel bit, bool on);
bool TraceFlushGet();
void TraceFlushSet(bool flush);
bool TraceFlagsSave(); // writes TraceFlags and TraceFlush and the levels line
QString TraceFilePath();
int TraceDepth(); // the nesting shown at the start of procedure lines

// The error report: message box (when show is true), trace switched on, the " -R " line.
// Its own texts fall back to the program's wording when the library lacks them, and a
// report raised while its box is up is only logged, so it never recurses without end.
void ErrorHandler(int number, int line, const QString &text, const char *routine, const char *module,
                  bool show);

// Hooks the shell sets: send the splash screen behind other windows before a message box.
void setSplashLowerer(void (*lower)());

// The procedure template as one guard: an entry line when it is made, an exit line
// when it goes out of scope (every path out of the routine), and run(), which
// reports a run-time error thrown by the body and returns the fallback.
//
//   QString Fmt(...) {
//       Routine r(TraceLevel::Utilities, "FORMAT", "Fmt");
//       return r.run([&] { ...; return text; }, QString());
//   }
class Routine
{
public:
    // Inline so that with tracing off the guard costs one flag test each way.
    Routine(TraceLevel level, const char *module, const char *name)
        : m_level(level), m_module(module), m_name(name)
    {
        if (runFlags().traceOn)
            TraceEnter(m_level, m_module, m_name, QString());
    }
    ~Routine()
    {
        if (runFlags().traceOn)
            TraceExit(m_level, m_module, m_name, m_exitText);
    }
    Routine(const Routine &) = delete;
    Routine &operator=(const Routine &) = delete;

    // The text of the exit line (empty unless a routine says otherwise).
    void setExitText(const QString &text) { m_exitText = text; }
    // false: an error is recorded without a message box.
    void setShowErrors(bool show) { m_showErrors = show; }
    // Text added to the error report.
    void setErrorText(const QString &text) { m_errorText = text; }

    // Marks the routine failed and hands the error to ErrorHandler under the
    // routine's name and module (with a message box unless setShowErrors(false)).
    // A RuntimeError gives its own number; other exceptions map to the nearest
    // run-time error (bad_alloc: Out of memory, out_of_range: Subscript out of
    // range, overflow_error: Overflow, anything else: Invalid procedure call)
    // with their own text added to the report.
    void report(int number);
    void report(const std::exception &e);

    template <class Body, class Result = std::invoke_result_t<Body>> Result run(Body &&body, Result fallback)
    {
        if (!runFlags().trapErrors)
            return body();
        try {
            return body();
        } catch (const std::exception &e) {
            report(e);
        }
        return fallback;
    }

    template <class Body>
    requires std::is_void_v<std::invoke_result_t<Body>>
    bool run(Body &&body)
    {
        return runNotingErrors(body, [](const std::exception &) {});
    }

    // The same; noteError(e) is called before an error is reported.
    template <class Body, class NoteError>
    requires std::is_void_v<std::invoke_result_t<Body>>
    bool runNotingErrors(Body &&body, NoteError &&noteError)
    {
        if (!runFlags().trapErrors) {
            body();
            return true;
        }
        try {
            body();
            return true;
        } catch (const std::exception &e) {
            noteError(e);
            report(e);
        }
        return false;
    }

    bool failed() const { return m_failed; }
    const char *module() const { return m_module; }
    const char *name() const { return m_name; }

private:
    TraceLevel m_level;
    const char *m_module;
    const char *m_name;
    QString m_exitText;
    QString m_errorText;
    bool m_showErrors = true;
    bool m_failed = false;
};
