/*
 * Gives each test a scratch directory with its own settings and trace file, and reads the log back
 * as lines. SetUp points the log at the scratch directory, startTracing stores the levels and
 * opens it, and TearDown points it back.
 */
#include "tests/common/tracelogfixture.h"

#include "common/ini.h"
#include "common/program.h"
#include "platform/core/cp1252.h"

#include <QFile>
#include <QRegularExpression>

void TraceLogFixture::SetUp()
{
    m_trapErrors = runFlags().trapErrors;
    m_dir.emplace();
    boxes().clear();
    TraceInit(settingsFile());
}

void TraceLogFixture::TearDown()
{
    // The scratch directory goes first, so that TraceInit sets the log up outside it.
    m_dir.reset();
    TraceInit(program::settingsFile());
    runFlags().trapErrors = m_trapErrors;
    runFlags().markStrings = false;
    boxes().clear();
}

void TraceLogFixture::startTracing(int16_t storedFlags)
{
    ASSERT_TRUE(
        IniWriteInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), storedFlags, settingsFile()));
    runFlags().traceOn = true;
    TraceOpen(QStringLiteral("1.4"));
}

QStringList TraceLogFixture::traceLines() const
{
    QFile file(TraceFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringList lines = cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    // The CR LF of the last line leaves an empty piece after the split, which is no line of its
    // own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList TraceLogFixture::linesAfterOpening() const
{
    const QStringList lines = traceLines();
    const qsizetype levels = lines.indexOf(QRegularExpression(QStringLiteral("---TraceLevels: .*")));
    if (levels < 0)
        return lines;
    // With Utilities selected, the settings save that writes the levels line
    // closes the block with its own exit line.
    qsizetype end = levels + 1;
    if (end < lines.size() && lines.at(end).endsWith(QStringLiteral(" -X TRACE TraceFlagsSave ")))
        ++end;
    return lines.mid(end);
}
