// Whole analyses through the roi-dump tool, compared with golden files. Set
// TOLLMERE_UPDATE_GOLDEN=1 to rewrite them after a change that is meant.

#include "tests/model/roidumprun.h"
#include "tests/testlib/tempdir.h"

#include "common/program.h"
#include "model/results.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct DumpCase {
    const char *name;
    QStringList arguments; // after the command's DIR, which is the built program directory
    const char *command;
};

void PrintTo(const DumpCase &c, std::ostream *os)
{
    *os << c.name;
}

class RoiDumpGolden : public ::testing::TestWithParam<DumpCase>
{
};

TEST_P(RoiDumpGolden, MatchesTheGoldenFile)
{
    const DumpCase &c = GetParam();
    QStringList arguments = {QString::fromLatin1(c.command), kDir};
    for (const QString &a : c.arguments)
        arguments << (a.startsWith(u"examples/") ? kDir + u'/' + a : a);
    const DumpRun run = roiDump(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();

    const QString golden = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/model/golden/") +
                           QLatin1String(c.name) + QStringLiteral(".txt");
    if (qEnvironmentVariableIsSet("TOLLMERE_UPDATE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(run.out);
        return;
    }
    QFile in(golden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no golden file " << golden.toStdString();
    const QList<QByteArray> expected = in.readAll().split('\n');
    const QList<QByteArray> actual = run.out.split('\n');
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual.at(i), expected.at(i)) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Analyses, RoiDumpGolden,
    ::testing::Values(DumpCase{"defaults", {}, "defaults"},
                      DumpCase{"example", {QStringLiteral("examples/BRINDLE.QJL")}, "open"},
                      DumpCase{"new-defaults", {}, "new"},
                      DumpCase{"parms-example", {QStringLiteral("examples/BRINDLE.QJL")}, "parms"},
                      DumpCase{"new-midsize",
                               {QStringLiteral("NumServers=40"), QStringLiteral("NumClients=1200"),
                                QStringLiteral("AvgCallLength=12"), QStringLiteral("ServerGrowthPcnt=10")},
                               "new"}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

TEST(RoiDump, PrintsOneLinePerFieldAndColumn)
{
    const DumpRun run = roiDump({QStringLiteral("defaults"), kDir});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.out.contains("\ngSupportResults[2].CallsPerWeek=85\n"));
    EXPECT_TRUE(run.out.contains("\ngMgmtTimeResults[6].Task(8).HoursPerYear="));
    EXPECT_TRUE(run.out.contains("\ngSummaryResults[1].Before.CumTotal="));
    EXPECT_TRUE(run.out.startsWith("gISStaffResults[1].NumServers=10\n"));
    EXPECT_TRUE(run.out.endsWith("gSummaryResults[6].PaybackMonth=0\n"));
}

// Every numeric field of every result record is printed, in every column: a
// field added to a record and forgotten by the printer shows as a short count.
TEST(RoiDump, PrintsEveryFieldOfEveryResultRecord)
{
    const DumpRun run = roiDump({QStringLiteral("defaults"), kDir});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    std::map<std::string, std::map<int, int>> lines; // table, column: lines
    for (const QByteArray &line : run.out.split('\n')) {
        const qsizetype open = line.indexOf('[');
        const qsizetype close = line.indexOf("].");
        if (open > 0 && close > open)
            ++lines[line.left(open).toStdString()][line.mid(open + 1, close - open - 1).toInt()];
    }
    // The records hold doubles only, but for the summary's 16-bit payback month.
    auto doubles = [](std::size_t size) { return int(size / sizeof(double)); };
    const std::map<std::string, int> fields = {
        {"gISStaffResults", doubles(sizeof(ISStaffResults))},
        {"gMgmtTimeResults", doubles(sizeof(MgmtTimeResults))},
        {"gMgmtCostsResults", doubles(sizeof(MgmtCostsResults))},
        {"gSupportResults", doubles(sizeof(SupportResults))},
        {"gDowntimeResults", doubles(sizeof(DowntimeResults))},
        {"gProductCostsResults", doubles(sizeof(ProductCostsResults))},
        {"gISStaffSavingsResults", doubles(sizeof(ISStaffSavingsResults))},
        {"gMgmtSavingsResults", doubles(sizeof(MgmtSavingsResults))},
        {"gSupportSavingsResults", doubles(sizeof(SupportSavingsResults))},
        {"gDowntimeSavingsResults", doubles(sizeof(DowntimeSavingsResults))},
        {"gSummaryResults", doubles(sizeof(SummaryResults) - sizeof(double)) + 1},
    };
    std::map<std::string, std::map<int, int>> expected;
    for (const auto &[table, count] : fields) {
        for (int column = 1; column <= 6; ++column)
            expected[table][column] = count;
    }
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(run.out.contains("\ngMgmtTimeResults[1].Task(3).HoursPerYear=0.1\n"));
    EXPECT_TRUE(run.out.contains("\ngSupportResults[2].CallsPerWeek=85\n"));
}

// Each failure ends with status 1 and a message on standard error.
struct DumpFailure {
    const char *name;
    QStringList arguments;
};

void PrintTo(const DumpFailure &c, std::ostream *os)
{
    *os << c.name;
}

class RoiDumpFailure : public ::testing::TestWithParam<DumpFailure>
{
};

TEST_P(RoiDumpFailure, ExitsWithOneAndAMessage)
{
    const DumpRun run = roiDump(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_TRUE(run.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoiDumpFailure,
    ::testing::Values(
        DumpFailure{"NoArguments", {}}, DumpFailure{"UnknownCommand", {QStringLiteral("print"), kDir}},
        DumpFailure{"NoSuchDirectory", {QStringLiteral("defaults"), QStringLiteral("/no/such/dir")}},
        DumpFailure{"DirectoryWithoutSettings",
                    {QStringLiteral("defaults"), kDir + QStringLiteral("/examples")}},
        DumpFailure{"NoSuchFile", {QStringLiteral("open"), kDir, QStringLiteral("/no/such.QJL")}},
        DumpFailure{"NotACommonFile",
                    {QStringLiteral("open"), kDir, kDir + QStringLiteral("/examples/BRINDLE.QVR")}},
        DumpFailure{"UnknownField", {QStringLiteral("new"), kDir, QStringLiteral("Servers=3")}},
        DumpFailure{"NotANumber", {QStringLiteral("new"), kDir, QStringLiteral("NumServers=ten")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoiDump, ADefaultsFileWithoutToolVerFails)
{
    ScratchProgramDir dir;
    dir.write(QStringLiteral("PLUXO.INI"),
              crlf({"[Files]", "DefaultsFile=D.INI", "LocalizedDefaultsFile=L.INI"}));
    dir.write(QStringLiteral("D.INI"), crlf({"[General]", "AnalysisPeriod=6"}));
    dir.write(QStringLiteral("L.INI"), crlf({"[Company]", "Contact=x"}));
    const DumpRun run = roiDump({QStringLiteral("defaults"), dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("D.INI")) << run.err.constData();
}

} // namespace
