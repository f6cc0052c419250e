#pragma once

#include "common/trace.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <string>

// Lines one per row, for readable failure messages.
inline std::string readable(const QStringList &lines)
{
    return lines.join(u'\n').toStdString();
}

// A trace log of its own in a scratch program directory, tracing off at the start
// as after the start-up's TraceInit. Afterwards the log is set up again in the
// real program directory and tracing is off.
class TraceLogFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    const ScratchProgramDir &dir() const { return *m_dir; }
    QString settingsFile() const { return m_dir->file(QStringLiteral("PLUXO.INI")); }
    ScriptedMessages &boxes() const { return ScriptedMessages::current(); }

    // Tracing switched on as by "/t", with TraceFlags stored in the settings file first.
    void startTracing(int16_t storedFlags);

    // The trace file's lines (CR LF split off); the file must be closed (TraceClose,
    // or an error report, which closes it).
    QStringList traceLines() const;
    // The lines after the opening block (the empty line, the dashes, the opened,
    // title and levels lines, and the settings save's exit line when traced).
    QStringList linesAfterOpening() const;

private:
    std::optional<ScratchProgramDir> m_dir;
    bool m_trapErrors = true;
};
