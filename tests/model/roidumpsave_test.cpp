// File Save and Save As end to end through roi-dump: the fields set, the model
// run, the files written as the program writes them, and the refusals with
// their message and status 1.

#include "tests/model/roidumprun.h"
#include "tests/testlib/tempdir.h"

#include "common/ini.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// A file of the analysis directory made from an example, then changed.
struct FileSetup {
    const char *example; // a file of the shipped examples
    const char *name;
    std::vector<std::array<const char *, 3>> keys; // section, key, value written over it
};

struct Expected {
    const char *file;
    const char *section;
    const char *key;
    const char *value;
};

struct VerbCase {
    const char *name;
    std::vector<FileSetup> setup;
    QStringList arguments; // after DIR; {A} is the analysis directory
    int exitCode;
    const char *message; // on standard error; "" for none
    std::vector<Expected> keys;
    std::vector<const char *> untouched;
    QStringList filesAfter;
};

void PrintTo(const VerbCase &c, std::ostream *os)
{
    *os << c.name;
}

const QString kA = QStringLiteral("{A}");

class RoiDumpVerb : public ::testing::TestWithParam<VerbCase>
{
protected:
    QString file(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QByteArray contents(const char *name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_P(RoiDumpVerb, WritesWhatFileSaveWrites)
{
    const VerbCase &c = GetParam();
    for (const FileSetup &s : c.setup) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/examples/") + QLatin1String(s.example),
                                file(s.name)));
        QFile(file(s.name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        for (const auto &[section, key, value] : s.keys)
            IniWriteString(QLatin1String(section), QLatin1String(key), QLatin1String(value), file(s.name));
    }
    std::map<std::string, QByteArray> before;
    for (const char *name : c.untouched)
        before[name] = contents(name);

    QStringList arguments = {c.arguments.first(), kDir};
    for (QString a : c.arguments.mid(1))
        arguments << a.replace(kA, m_dir.path());
    const DumpRun run = roiDump(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
    if (*c.message) {
        EXPECT_EQ(run.err.count(QByteArray(c.message)), 1) << run.err.constData();
    } else {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    }

    for (const Expected &k : c.keys)
        EXPECT_EQ(IniGetString(QLatin1String(k.section), QLatin1String(k.key), QStringLiteral("<missing>"),
                               file(k.file)),
                  QString::fromUtf8(k.value))
            << k.file << " [" << k.section << "] " << k.key;
    for (const char *name : c.untouched)
        EXPECT_EQ(contents(name), before[name]) << name;
    EXPECT_EQ(files(), c.filesAfter);
}

const FileSetup kBrindle = {"BRINDLE.QJL", "BRINDLE.QJL", {}};
const FileSetup kBrindleData = {"BRINDLE.QVR", "BRINDLE.QVR", {}};
const char *const kDataFileName = "This name belongs to a data file and cannot hold the analysis: ";
const char *const kNotRecordable = "This name holds characters that the analysis files cannot record: ";
const char *const kProgramFile = "This file belongs to the program and cannot hold an analysis: ";
const char *const kTooLong = "This name is too long for the files of the analysis: ";
// An older pair, whose data file was named after the name without its last extension.
const FileSetup kAcme10 = {"BRINDLE.QJL", "Acme 1.0", {{"PLUXO", "File", "Acme 1.QVR"}}};
const FileSetup kAcme1Data = {"BRINDLE.QVR", "Acme 1.QVR", {{"Summary", "CostOfFunds", "2"}}};
const FileSetup kOtherJob = {
    "BRINDLE.QJL", "OTHER.JOB", {{"PLUXO", "File", "OTHER.QVR"}, {"PELSK", "File", "LATER.PEL"}}};
const FileSetup kOtherData = {"BRINDLE.QVR", "OTHER.QVR", {}};
const FileSetup kOthersSibling = {"BRINDLE.QVR", "LATER.PEL", {{"General", "AppName", "PELSK"}}};
const FileSetup kBrindleWithSibling = {"BRINDLE.QJL", "BRINDLE.QJL", {{"PELSK", "File", "BRINDLE.PEL"}}};
const FileSetup kBrindleSibling = {"BRINDLE.QVR", "BRINDLE.PEL", {{"General", "AppName", "PELSK"}}};

INSTANTIATE_TEST_SUITE_P(
    Cases, RoiDumpVerb,
    ::testing::Values(
        VerbCase{"SaveSetsTheFieldsInBothFiles",
                 {kBrindle, kBrindleData},
                 {"save", "{A}/BRINDLE.QJL", "Summary.CostOfFunds=8.5", "Part 2.Quantity=7",
                  "Company.Fax=555-0199"},
                 0,
                 "",
                 {{"BRINDLE.QVR", "Summary", "CostOfFunds", "8.5"},
                  {"BRINDLE.QVR", "Part 2", "Quantity", "7"},
                  {"BRINDLE.QJL", "Common Parameters", "CostOfFunds", "8.5"},
                  {"BRINDLE.QJL", "Company", "Fax", "555-0199"},
                  {"BRINDLE.QJL", "PLUXO", "File", "BRINDLE.QVR"}},
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{
            "ARenamedCommonFileSavesItsOwnDataFile",
            {{"BRINDLE.QJL", "RENAMED.QJL", {}}, kBrindleData},
            {"save", "{A}/RENAMED.QJL", "Summary.CostOfFunds=3"},
            0,
            "",
            {{"RENAMED.QJL", "PLUXO", "File", "RENAMED.QVR"}, {"RENAMED.QVR", "Summary", "CostOfFunds", "3"}},
            {"BRINDLE.QVR"},
            {"BRINDLE.QVR", "RENAMED.QJL", "RENAMED.QVR"}},
        VerbCase{"ACopiedCommonFileNeverWritesTheOriginalsDataFile",
                 {kBrindle, kBrindleData, {"BRINDLE.QJL", "COPY.QJL", {}}},
                 {"save", "{A}/COPY.QJL", "Summary.CostOfFunds=3"},
                 0,
                 "",
                 {{"COPY.QJL", "PLUXO", "File", "COPY.QVR"}, {"COPY.QVR", "Summary", "CostOfFunds", "3"}},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR", "COPY.QJL", "COPY.QVR"}},
        VerbCase{"SaveAsWritesTheNewPair",
                 {kBrindle, kBrindleData},
                 {"saveas", "{A}/BRINDLE.QJL", "{A}/LATER.QJL", "Summary.CostOfFunds=6"},
                 0,
                 "",
                 {{"LATER.QJL", "PLUXO", "File", "LATER.QVR"}, {"LATER.QVR", "Summary", "CostOfFunds", "6"}},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR", "LATER.QJL", "LATER.QVR"}},
        // Whatever the names, each analysis keeps its own data files.
        VerbCase{
            "SaveAsANameWithDotsBesideAnOlderPair",
            {kBrindle, kBrindleData, kAcme10, kAcme1Data},
            {"saveas", "{A}/BRINDLE.QJL", "{A}/Acme 1.1", "Summary.CostOfFunds=6"},
            0,
            "",
            {{"Acme 1.1", "PLUXO", "File", "Acme 1.1.QVR"}, {"Acme 1.1.QVR", "Summary", "CostOfFunds", "6"}},
            {"Acme 1.0", "Acme 1.QVR", "BRINDLE.QJL", "BRINDLE.QVR"},
            {"Acme 1.0", "Acme 1.1", "Acme 1.1.QVR", "Acme 1.QVR", "BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{"SaveAsBesideACommonFileOfAnotherExtension",
                 {kBrindleWithSibling, kBrindleData, kBrindleSibling, kOtherJob, kOtherData, kOthersSibling},
                 {"saveas", "{A}/BRINDLE.QJL", "{A}/OTHER.QJL", "Summary.CostOfFunds=6"},
                 0,
                 "",
                 {{"OTHER.QJL", "PLUXO", "File", "OTHER_2.QVR"},
                  {"OTHER.QJL", "PELSK", "File", "OTHER.PEL"},
                  {"OTHER_2.QVR", "Summary", "CostOfFunds", "6"}},
                 {"OTHER.JOB", "OTHER.QVR", "LATER.PEL", "BRINDLE.PEL"},
                 {"BRINDLE.PEL", "BRINDLE.QJL", "BRINDLE.QVR", "LATER.PEL", "OTHER.JOB", "OTHER.PEL",
                  "OTHER.QJL", "OTHER.QVR", "OTHER_2.QVR"}},
        VerbCase{
            "SaveAsBesideASiblingsDataFileOfAnotherAnalysis",
            {kBrindleWithSibling, kBrindleData, kBrindleSibling, kOtherJob, kOtherData, kOthersSibling},
            {"saveas", "{A}/BRINDLE.QJL", "{A}/LATER.QJL"},
            0,
            "",
            {{"LATER.QJL", "PELSK", "File", "LATER_2.PEL"}, {"LATER_2.PEL", "General", "AppName", "PELSK"}},
            {"OTHER.JOB", "OTHER.QVR", "LATER.PEL"},
            {"BRINDLE.PEL", "BRINDLE.QJL", "BRINDLE.QVR", "LATER.PEL", "LATER.QJL", "LATER.QVR",
             "LATER_2.PEL", "OTHER.JOB", "OTHER.QVR"}},
        VerbCase{"SaveAsOntoTheSettingsFileIsRefused",
                 {kBrindle, kBrindleData},
                 {"saveas", "{A}/BRINDLE.QJL", "{DIR}/PLUXO.INI"},
                 1,
                 kProgramFile,
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{
            "SaveAsANameThatBeginsLikeAnotherAnalysisDataFile",
            {kBrindle, kBrindleData, kOtherJob, kOtherData},
            {"saveas", "{A}/BRINDLE.QJL", "{A}/OTHER.QVR.OLD"},
            0,
            "",
            {},
            {"OTHER.JOB", "OTHER.QVR"},
            {"BRINDLE.QJL", "BRINDLE.QVR", "OTHER.JOB", "OTHER.QVR", "OTHER.QVR.OLD", "OTHER.QVR.OLD.QVR"}},
        VerbCase{"SaveAsOntoASiblingsDataFileOfAnotherAnalysisIsRefused",
                 {kBrindle, kBrindleData, kOtherJob, kOtherData},
                 {"saveas", "{A}/BRINDLE.QJL", "{A}/LATER.PEL"},
                 1,
                 kDataFileName,
                 {},
                 {"OTHER.JOB", "OTHER.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR", "OTHER.JOB", "OTHER.QVR"}},
        VerbCase{"SaveAsOfANameTooLongWritesNothing",
                 {kBrindle, kBrindleData},
                 {"saveas", "{A}/BRINDLE.QJL",
                  QStringLiteral("{A}/") + QString(250, u'n') + QStringLiteral(".QJL")},
                 1,
                 kTooLong,
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{"SaveAsOntoADataFileNameIsRefused",
                 {kBrindle, kBrindleData},
                 {"saveas", "{A}/BRINDLE.QJL", "{A}/OTHER.QVR"},
                 1,
                 kDataFileName,
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{"SaveAsOntoItsOwnDataFileIsRefused",
                 {kBrindle, kBrindleData},
                 {"saveas", "{A}/BRINDLE.QJL", "{A}/BRINDLE.QVR"},
                 1,
                 kDataFileName,
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{"SaveAsOfANameTheFilesCannotRecordIsRefused",
                 {kBrindle, kBrindleData},
                 {"saveas", "{A}/BRINDLE.QJL",
                  QString::fromUtf8("{A}/\xe6\x97\xa5\xe6\x9c\xac \xc3\xbcn\xc3\xaf.QJL")},
                 1,
                 kNotRecordable,
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{"ATextTheFilesCannotHoldFailsTheSave",
                 {kBrindle, kBrindleData},
                 {"save", "{A}/BRINDLE.QJL",
                  QString::fromUtf8("Company.Company=\xe6\x97\xa5\xe6\x9c\xac Freight")},
                 1,
                 "BRINDLE.QVR: the analysis holds characters that a Windows-1252 file cannot hold",
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        VerbCase{"AnUnknownParameterSavesNothing",
                 {kBrindle, kBrindleData},
                 {"save", "{A}/BRINDLE.QJL", "Summary.Nothing=1"},
                 1,
                 "unknown parameter: Summary.Nothing",
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}},
        // A save cut short after the common file named the new data file under its
        // interim name: that pair is the analysis, and the next save tidies up.
        VerbCase{"ASaveCutShortIsCompletedByTheNextSave",
                 {{"BRINDLE.QJL", "BRINDLE.QJL", {{"PLUXO", "File", "BRINDLE.~1.QVR"}}},
                  kBrindleData,
                  {"BRINDLE.QVR", "BRINDLE.~1.QVR", {{"Summary", "CostOfFunds", "4"}}},
                  {"BRINDLE.QVR", "BRINDLE.~7.QVR", {}}},
                 {"save", "{A}/BRINDLE.QJL", "Support.NumSupportCalls=90"},
                 0,
                 "",
                 {{"BRINDLE.QJL", "PLUXO", "File", "BRINDLE.QVR"},
                  {"BRINDLE.QVR", "Support", "NumSupportCalls", "90"},
                  {"BRINDLE.QVR", "Summary", "CostOfFunds", "9.5"}},
                 {},
                 {"BRINDLE.QJL", "BRINDLE.QVR"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoiDumpParms, PrintsOneLinePerParameterInAFixedOrder)
{
    const DumpRun run =
        roiDump({QStringLiteral("parms"), kDir, kDir + QStringLiteral("/examples/BRINDLE.QJL")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QList<QByteArray> lines = run.out.split('\n');
    EXPECT_EQ(lines.first(), "General.AnalysisPeriod=6");
    std::map<QByteArray, int> records;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        ASSERT_TRUE(line.contains('=') && line.indexOf('.') < line.indexOf('=')) << line.constData();
        ++records[line.left(line.indexOf('.'))];
    }
    EXPECT_EQ(records["Intro"], 16);
    EXPECT_EQ(records["IS Staff"], 18);
    EXPECT_EQ(records["Implementation Costs"], 24);
    EXPECT_EQ(records["Company"], 12);
    EXPECT_EQ(records["Intl"], 5);
    EXPECT_EQ(records["License Category1"], 4);
    EXPECT_GT(records["Part 1"], 0);
    EXPECT_EQ(run.out.count("\nIntl.Rate="), 1);
}

// An exchange rate that cannot be used is not: the figures stay as stored, with
// one message naming the file.
TEST(RoiDumpParms, AnAnalysisWithAnUnusableRateKeepsRateOne)
{
    QTemporaryDir a;
    const QString common = a.filePath(QStringLiteral("BRINDLE.QJL"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/examples/BRINDLE.QJL"), common));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/examples/BRINDLE.QVR"),
                            a.filePath(QStringLiteral("BRINDLE.QVR"))));
    QFile(common).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const DumpRun good = roiDump({QStringLiteral("parms"), kDir, common});
    ASSERT_EQ(good.exitCode, 0) << good.err.constData();

    for (const char *rate : {"0", "-3", "nan", "plenty", "1e-300"}) {
        IniWriteString(QStringLiteral("1"), QStringLiteral("Rate"), QLatin1String(rate), common);
        const DumpRun run = roiDump({QStringLiteral("parms"), kDir, common});
        EXPECT_EQ(run.exitCode, 1) << rate;
        EXPECT_EQ(run.err.count("The exchange rate stored in this analysis cannot be used"), 1)
            << rate << run.err.constData();
        EXPECT_TRUE(run.err.contains(common.toUtf8())) << rate;
        EXPECT_EQ(run.out, good.out) << rate; // rate 1, every figure as stored
    }
}

TEST(RoiDumpNew, ACurrentCountryWithAnUnusableRateIsNotUsed)
{
    ScratchProgramDir dir;
    for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "FEATURE.DAT", "TASKDESC.TXT"})
        dir.copyFromBin(QString::fromLatin1(name));
    dir.write(QStringLiteral("INTL.INI"), crlf({"[Intl]", "iCountry=49", "[1]", "sCountry=Home", "Rate=1",
                                                "[49]", "sCountry=Veldmark", "Rate=0", "sCurrency=VM"}));
    const DumpRun run = roiDump({QStringLiteral("new"), dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count("Countries whose exchange rate cannot be used are not offered"), 1)
        << run.err.constData();
}

// A save killed at any moment leaves one analysis, the old or the new one, never
// a mix; the next Open takes what the kill left beside it away. A Save As
// killed so leaves the old analysis as it was, and under the new name nothing
// or an analysis that opens. The kills fall at moments spread over the run.
struct KillCase {
    const char *name;
    bool saveAs;
};

class RoiDumpKilledSave : public ::testing::TestWithParam<KillCase>
{
};

TEST_P(RoiDumpKilledSave, AlwaysLeavesOneAnalysisAndTheNextOpenTidiesUp)
{
    QTemporaryDir a;
    const QString common = a.filePath(QStringLiteral("BRINDLE.QJL"));
    const QString later = a.filePath(QStringLiteral("LATER.QJL"));
    const QString example = QStringLiteral(TOLLMERE_BIN_DIR "/examples/");
    auto bytesOf = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto freshPair = [&] {
        for (const QString &name : QDir(a.path()).entryList(QDir::Files))
            QFile::remove(a.filePath(name));
        for (const char *name : {"BRINDLE.QJL", "BRINDLE.QVR"}) {
            const QString copy = a.filePath(QLatin1String(name));
            ASSERT_TRUE(QFile::copy(example + QLatin1String(name), copy));
            QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    };
    // The fax is kept in the common file, the quantity in the data file only.
    const QString opened = GetParam().saveAs ? later : common;
    QStringList save = {QStringLiteral("save"), program::directory(), common};
    if (GetParam().saveAs)
        save = QStringList{QStringLiteral("saveas"), program::directory(), common, later};
    save << QStringLiteral("Company.Fax=555-0142") << QStringLiteral("Part 2.Quantity=7");
    freshPair();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(roiDump(save).exitCode, 0);
    const qint64 wholeSave = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);

    constexpr int kKills = 40;
    for (int i = 0; i < kKills; ++i) {
        freshPair();
        QProcess process;
        process.start(QStringLiteral(TOLLMERE_BIN_DIR "/roi-dump"), save);
        ASSERT_TRUE(process.waitForStarted());
        QThread::usleep(static_cast<unsigned long>(wholeSave * i / kKills));
        process.kill();
        process.waitForFinished();

        if (GetParam().saveAs) {
            for (const char *name : {"BRINDLE.QJL", "BRINDLE.QVR"})
                EXPECT_EQ(bytesOf(a.filePath(QLatin1String(name))), bytesOf(example + QLatin1String(name)))
                    << "kill " << i << ": " << name;
            if (!QFileInfo::exists(opened))
                continue;
        }
        const DumpRun parms = roiDump({QStringLiteral("parms"), kDir, opened});
        ASSERT_EQ(parms.exitCode, 0) << "kill " << i << ": " << parms.err.constData();
        const bool newCommon = parms.out.contains("\nCompany.Fax=555-0142\n");
        const bool newData = parms.out.contains("\nPart 2.Quantity=7\n");
        EXPECT_EQ(newCommon, newData) << "kill " << i;
        EXPECT_TRUE(newCommon || parms.out.contains("\nCompany.Fax=(207) 555-0118\n")) << "kill " << i;
        const QStringList left =
            QDir(a.path()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.~*")}, QDir::Files);
        const QString named =
            IniGetString(QStringLiteral("PLUXO"), QStringLiteral("File"), QString(), opened);
        for (const QString &name : left)
            EXPECT_EQ(name, named) << "kill " << i << ": left " << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, RoiDumpKilledSave,
                         ::testing::Values(KillCase{"Save", false}, KillCase{"SaveAs", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
