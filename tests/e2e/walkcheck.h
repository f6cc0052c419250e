#pragma once

// What the keyboard-and-mouse walks of the real program share: a copy of the
// program directory, roi-dump's figures for a new analysis, the walk script run
// under xvfb-run, and the executive summary the program reported, checked
// against roi-dump.

#include "tests/e2e/desktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cmath>
#include <map>

namespace walkcheck {

inline const QString kBinDir = QStringLiteral(TOLLMERE_BIN_DIR);

// The tools a walk drives the display with, or the first one missing.
inline QString missingTool(const QStringList &extra = {})
{
    for (const QString &tool :
         QStringList{QStringLiteral("xvfb-run"), QStringLiteral("xdotool"), QStringLiteral("import")} +
             extra) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    }
    return QString();
}

// The result fields roi-dump prints for a new analysis of the shipped defaults
// with the introduction page's fields entered (field=value).
inline std::map<QString, double> roiDumpNew(const QString &programDir, const QStringList &entries = {})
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

struct Walk {
    int exitCode = -1; // the script's own, not xvfb-run's
    QString output;    // what the script wrote
    QString console;   // the program's console, OUTPUT_DIR/console.log
};

// Runs a walk script (bash SCRIPT PROGRAM_DIR OUTPUT_DIR) on a virtual
// display, under openbox when the case runs under it.
inline Walk runWalk(const QString &script, const QString &programDir, const QString &outputDir)
{
    const e2e::Walk walk = e2e::runWalk(script, programDir, outputDir);
    Walk result;
    result.exitCode = walk.ended ? walk.exitCode : -1;
    result.output = walk.ended ? walk.output : QStringLiteral("the walk did not end");
    result.console = walk.console;
    return result;
}

// The cells of every table row the program reported on these lines of its
// console, by view and row (the last report of each).
inline std::map<std::pair<int, int>, QStringList> reportedRows(const QStringList &console)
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
inline long long cellNumber(const QString &cell)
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
inline void expectSummary(const std::map<std::pair<int, int>, QStringList> &rows,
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

} // namespace walkcheck
