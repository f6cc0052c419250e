// The real program on a virtual display, by keyboard and mouse: the launcher's
// button, New, the introduction profile, the result window on the executive
// summary, each of the twelve views, then New again with another profile. Each
// summary's figures must be those that roi-dump computes for the same profile;
// the screenshots stay in the build tree for review.

#include "tests/e2e/desktop.h"
#include "tests/e2e/walkcheck.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <map>

namespace {

const QString kScript = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walkresultviews.sh");

using walkcheck::expectSummary;
using walkcheck::reportedRows;
using walkcheck::roiDumpNew;

TEST(ResultViewsEndToEnd, NewAnalysisShowsTheModelsSummaryAndEveryView)
{
    if (const QString tool = e2e::missingTool({"xdotool", "import"}); !tool.isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is not installed";
    QTemporaryDir scratch;
    const QString programDir = scratch.filePath(QStringLiteral("program"));
    ASSERT_TRUE(e2e::copyProgram(programDir));
    const QString shots = e2e::reviewFolder(QStringLiteral("result-views"));

    const std::map<QString, double> expected = roiDumpNew(programDir);
    ASSERT_TRUE(expected.count(QStringLiteral("gSummaryResults[1].NPV")));
    const std::map<QString, double> second = roiDumpNew(programDir, {QStringLiteral("NumServers=40")});
    ASSERT_TRUE(second.count(QStringLiteral("gSummaryResults[1].NPV")));
    ASSERT_NE(second.at(QStringLiteral("gSummaryResults[1].NPV")),
              expected.at(QStringLiteral("gSummaryResults[1].NPV")))
        << "the second profile must give other figures";

    const e2e::Walk walk = e2e::runWalk(kScript, programDir, shots);
    ASSERT_TRUE(walk.ended) << "the walk did not end";
    const QString &console = walk.console;
    ASSERT_EQ(walk.exitCode, 0) << walk.output.toStdString() << console.toStdString();

    // No message box on the whole road but the save prompt of the second New.
    QFile lineFile(shots + QStringLiteral("/second-profile.line"));
    ASSERT_TRUE(lineFile.open(QIODevice::ReadOnly));
    const qsizetype secondFrom = QString::fromLatin1(lineFile.readAll()).trimmed().toLongLong();
    ASSERT_GT(secondFrom, 0);
    const QStringList lines = console.split(u'\n');
    EXPECT_FALSE(lines.mid(0, secondFrom).join(u'\n').contains(QStringLiteral("MESSAGE ")))
        << console.toStdString();
    EXPECT_EQ(lines.mid(secondFrom).join(u'\n').count(QStringLiteral("MESSAGE ")), 1)
        << console.toStdString();

    // The executive summary's table: net present value, rate of return and
    // payback in the "Today" column (rows 24 to 26).
    {
        SCOPED_TRACE("the first profile");
        expectSummary(reportedRows(lines.mid(0, secondFrom)), expected);
    }

    // Every view showed a graph, a presentation text and a results text.
    static const QRegularExpression parts(
        QStringLiteral("^EVENT parts view=(\\d+) graph-values=(\\d+) presentation=(\\d+) results=(\\d+)$"));
    QSet<int> viewsWithParts;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = parts.match(line);
        if (!m.hasMatch())
            continue;
        SCOPED_TRACE(line.toStdString());
        EXPECT_GT(m.captured(2).toInt(), 0);
        EXPECT_GT(m.captured(3).toInt(), 0);
        EXPECT_GT(m.captured(4).toInt(), 0);
        viewsWithParts.insert(m.captured(1).toInt());
    }
    EXPECT_EQ(viewsWithParts.size(), 12);

    // Every view was shown, each with its own picture.
    QSet<QByteArray> pictures;
    for (int view = 1; view <= 12; ++view) {
        SCOPED_TRACE(view);
        EXPECT_TRUE(console.contains(QStringLiteral("EVENT view=%1\n").arg(view)));
        QFile shot(shots + QStringLiteral("/view%1.png").arg(view, 2, 10, QChar(u'0')));
        ASSERT_TRUE(shot.open(QIODevice::ReadOnly));
        pictures.insert(QCryptographicHash::hash(shot.readAll(), QCryptographicHash::Md5));
    }
    EXPECT_EQ(pictures.size(), 12);

    // File New again, with 40 servers on the introduction page: the model runs
    // again and the result window shows the new summary.
    {
        SCOPED_TRACE("the second profile");
        expectSummary(reportedRows(lines.mid(secondFrom)), second);
    }
}

} // namespace
