// The real program on a virtual display, by keyboard and mouse: the launcher's
// button, New, the introduction profile, the result window on the executive
// summary, each of the twelve views, then New again with another profile. Each
// summary's figures must be those that roi-dump computes for the same profile;
// the screenshots stay in the build tree for review.

#include "desktop.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace {

const QString kBinDir = QStringLiteral(TOLLMERE_BIN_DIR);
const QString kScript = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walkresultviews.sh");

// The result fields roi-dump prints for a new analysis of the shipped defaults
// with the introduction page's fields entered (field=value).
std::map<QString, double> roiDumpNew(const QString &programDir, const QStringList &entries = {})
{
    QProcess dump;
    dump.start(kBinDir + QStringLiteral("/roi-dump"),
               QStringList{QStringLiteral("new"), programDir} + entries);
    dump.waitForFinished(60000);
    std::map<QString, double> fields;
    const QStringList lines = QString::fromLocal8Bit(dump.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            fields[line.left(eq)] = line.mid(eq + 1).toDouble();
    }
    return fields;
}

// The cells of every table row the program reported on these lines of its
// console, by view and row (the last report of each).
std::map<std::pair<int, int>, QStringList> reportedRows(const QStringList &console)
{
    static const QRegularExpression row(QStringLiteral("^EVENT row view=(\\d+) row=(\\d+) (.*)$"));
    std::map<std::pair<int, int>, QStringList> rows;
    for (const QString &line : console) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            rows[{m.captured(1).toInt(), m.captured(2).toInt()}] = m.captured(3).split(u'|');
    }
    return rows;
}

// The whole number a cell shows ("$4,929,296", "2,772%", "14 months"), negative in brackets or with "-".
long long cellNumber(const QString &cell)
{
    QString digits;
    for (QChar c : cell) {
        if (c.isDigit())
            digits += c;
    }
    const bool negative = cell.contains(u'-') || cell.contains(u'(');
    return (negative ? -1 : 1) * digits.toLongLong();
}

// Net present value, rate of return and payback of the executive summary's
// "Today" column (rows 24 to 26), against roi-dump's figures.
void expectSummary(const std::map<std::pair<int, int>, QStringList> &rows,
                   const std::map<QString, double> &expected)
{
    ASSERT_TRUE(rows.count({1, 24}) && rows.count({1, 25}) && rows.count({1, 26}));
    const double npv = expected.at(QStringLiteral("gSummaryResults[1].NPV"));
    const double irr = expected.at(QStringLiteral("gSummaryResults[1].IRR"));
    const double payback = expected.at(QStringLiteral("gSummaryResults[1].PaybackMonth"));
    EXPECT_EQ(cellNumber(rows.at({1, 24}).value(1)), std::llround(npv))
        << rows.at({1, 24}).join(u'|').toStdString();
    ASSERT_LT(irr, 10000);
    EXPECT_EQ(cellNumber(rows.at({1, 25}).value(1)), std::llround(irr))
        << rows.at({1, 25}).join(u'|').toStdString();
    ASSERT_GE(payback, 1);
    EXPECT_EQ(cellNumber(rows.at({1, 26}).value(1)), std::llround(payback))
        << rows.at({1, 26}).join(u'|').toStdString();
}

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
