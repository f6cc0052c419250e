#pragma once

#include "common/runflags.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

// For a test that provokes an error report: the report's trace file goes to a
// scratch program directory, and tracing (which the report switches on) is
// put back afterwards. boxes() counts the message boxes shown meanwhile.
class ErrorReportScope
{
public:
    ErrorReportScope() : m_traceOn(runFlags().traceOn) { ScriptedMessages::current().clear(); }
    ~ErrorReportScope()
    {
        runFlags().traceOn = m_traceOn;
        ScriptedMessages::current().clear();
    }

    qsizetype boxes() const { return ScriptedMessages::current().shown().size(); }

private:
    ScratchProgramDir m_dir;
    bool m_traceOn;
};
