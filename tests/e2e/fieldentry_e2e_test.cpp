// Figures entered into the real program by keyboard and clipboard, on a virtual
// display: a paste with letters is refused and a paste of a number taken; Enter
// on a value out of range shows the range message and leaves the page open; the
// accepted page gives roi-dump's figures for exactly the values that were taken.
// The screenshots stay in the build tree for review.

#include "tests/e2e/walkcheck.h"

#include <QTemporaryDir>

namespace {

using namespace walkcheck;

TEST(FieldEntryEndToEnd, PasteAndEnterKeepToTheFieldsRules)
{
    if (const QString tool = missingTool({QStringLiteral("xclip")}); !tool.isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is not installed";
    QTemporaryDir scratch;
    const QString programDir = scratch.filePath(QStringLiteral("program"));
    ASSERT_TRUE(e2e::copyProgram(programDir));
    const QString shots = e2e::reviewFolder(QStringLiteral("field-entry"));

    // 40 servers from the second paste; the call length at its bound of 480.
    const std::map<QString, double> expected =
        roiDumpNew(programDir, {QStringLiteral("NumServers=40"), QStringLiteral("AvgCallLength=480")});
    ASSERT_TRUE(expected.count(QStringLiteral("gSummaryResults[1].NPV")));

    const Walk walk =
        runWalk(QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/fieldentry.sh"), programDir, shots);
    const QString &console = walk.console;
    ASSERT_EQ(walk.exitCode, 0) << walk.output.toStdString() << console.toStdString();

    // One message on the whole road: the range of the call length, at the first Enter.
    QFile lineFile(shots + QStringLiteral("/first-enter.line"));
    ASSERT_TRUE(lineFile.open(QIODevice::ReadOnly));
    const qsizetype firstEnter = QString::fromLatin1(lineFile.readAll()).trimmed().toLongLong();
    const QStringList lines = console.split(u'\n');
    const QStringList messages = lines.filter(QStringLiteral("MESSAGE "));
    ASSERT_EQ(messages.size(), 1) << console.toStdString();
    EXPECT_TRUE(messages.first().contains(QStringLiteral("Data must be in range 0 to 480")))
        << messages.first().toStdString();
    EXPECT_TRUE(lines.mid(0, firstEnter).join(u'\n').contains(QStringLiteral("MESSAGE ")));

    expectSummary(reportedRows(lines), expected);
    for (const char *shot : {"paste-refused", "paste-taken", "enter-out-of-range", "view01"})
        EXPECT_TRUE(QFileInfo::exists(shots + u'/' + QLatin1StringView(shot) + QStringLiteral(".png")))
            << shot;
}

} // namespace
