#pragma once

// The program-wide switches that the command line and the trace log set.
struct RunFlags {
    bool traceOn = false;       // the trace log is written
    bool trapErrors = false;    // routines catch run-time errors (off until the command line is read)
    bool developerMode = false; // "/d"
    bool markStrings = false;   // "/*": looked-up texts shown between asterisks
};

namespace detail {
extern RunFlags runFlagsInstance;
}

// Inline: the routine guard tests traceOn on every call.
inline RunFlags &runFlags()
{
    return detail::runFlagsInstance;
}
