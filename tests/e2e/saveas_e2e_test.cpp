// File Save As in the real program, by keyboard, on a bare display and under
// the window manager: an analysis saved as OTHER.QJL beside an older analysis
// OTHER.JOB, whose data file OTHER.QVR is named after the same stem, gets a data
// file of its own and leaves the older analysis as it was.

#include "desktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

const QString kSaveAs = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walksaveas.sh");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

using SaveAsEndToEnd = e2e::WalkCase;

TEST_F(SaveAsEndToEnd, ANewNameBesideAnOlderAnalysisOfTheSameStemKeepsBothAnalyses)
{
    const QDir work(programDir + QStringLiteral("/work"));
    ASSERT_TRUE(QDir().mkpath(work.path()));
    const QByteArray common = readAll(programDir + QStringLiteral("/examples/BRINDLE.QJL"));
    const QByteArray data = readAll(programDir + QStringLiteral("/examples/BRINDLE.QVR"));
    ASSERT_TRUE(common.contains("File=BRINDLE.QVR\r\n"));
    QByteArray older = common;
    older.replace("File=BRINDLE.QVR\r\n", "File=OTHER.QVR\r\n");
    const std::map<QString, QByteArray> before = {{QStringLiteral("BRINDLE.QJL"), common},
                                                  {QStringLiteral("BRINDLE.QVR"), data},
                                                  {QStringLiteral("OTHER.JOB"), older},
                                                  {QStringLiteral("OTHER.QVR"), data}};
    for (const auto &[name, bytes] : before)
        ASSERT_TRUE(writeAll(work.filePath(name), bytes));

    const QString shots = e2e::reviewFolder(QStringLiteral("save-as"));
    const e2e::Walk run = e2e::runWalk(kSaveAs, programDir, shots);
    ASSERT_TRUE(run.ended) << "the walk did not end";
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.console.toStdString();
    EXPECT_FALSE(run.console.contains(QStringLiteral("MESSAGE "))) << run.console.toStdString();

    EXPECT_EQ(work.entryList(QDir::Files), (QStringList{"BRINDLE.QJL", "BRINDLE.QVR", "OTHER.JOB",
                                                        "OTHER.QJL", "OTHER.QVR", "OTHER_2.QVR"}));
    for (const auto &[name, bytes] : before)
        EXPECT_EQ(readAll(work.filePath(name)), bytes) << name.toStdString();
    const QByteArray saved = readAll(work.filePath(QStringLiteral("OTHER.QJL")));
    EXPECT_TRUE(saved.contains("[PLUXO]\r\nFile=OTHER_2.QVR\r\n")) << saved.constData();
    EXPECT_TRUE(
        readAll(work.filePath(QStringLiteral("OTHER_2.QVR"))).startsWith("[General]\r\nAppName=PLUXO\r\n"));
    EXPECT_TRUE(QFile::exists(shots + QStringLiteral("/saved.png")));
}

} // namespace
