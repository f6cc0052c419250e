#pragma once

// The last error met while a view's table, graph or text was built. The
// builders record it instead of showing it, so that nothing raises a message
// box while a view is being drawn; the result window shows it once per
// redisplay and clears it.

#include "common/trace.h"

#include <QString>

#include <exception>

struct ViewCalcError {
    int number = 0; // 0: none
    QString text;

    bool isSet() const { return number != 0; }
    void clear()
    {
        number = 0;
        text.clear();
    }
    // The run-time error number and message of e, as the error report gives them.
    void record(const std::exception &e);
};

// Runs body under the routine guard r; an error is written to the trace log
// (no message box) and recorded in error. False when body failed.
template <class Body> bool runRecordingErrors(Routine &r, ViewCalcError &error, Body &&body)
{
    r.setShowErrors(false);
    return r.runNotingErrors(body, [&error](const std::exception &e) { error.record(e); });
}
