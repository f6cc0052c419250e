// Save and Save As keep a common file and its data file one analysis: the key
// File names exactly the data file written, a copied or renamed common file
// never writes another one's data file, names that cannot be recorded or that
// belong to data files are refused, and whatever a save cut short leaves opens
// as one analysis.

#include "model/analysisfiles.h"

#include "model/commonfile.h"

#include "tests/model/analysisfixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kCouldNotSave = QStringLiteral("Could not save file: ");
const QString kDataFileName =
    QStringLiteral("This name belongs to a data file and cannot hold the analysis: ");
const QString kNotRecordable =
    QStringLiteral("This name holds characters that the analysis files cannot record: ");

class AnalysisSave : public AnalysisFixture
{
protected:
    void copyExampleAs(const char *from, const char *to) const
    {
        const QString copy = file(QString::fromUtf8(to));
        QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/examples/") + QLatin1String(from), copy);
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    OpenOutcome open(const QString &name)
    {
        return FileOpenAnalysis(session, AnalysisKind::ReturnOnInvestment, file(name));
    }
    // The example pair opened; what its two files held before.
    void openBrindle()
    {
        copyExampleAs("BRINDLE.QJL", "BRINDLE.QJL");
        copyExampleAs("BRINDLE.QVR", "BRINDLE.QVR");
        ASSERT_EQ(open(QStringLiteral("BRINDLE.QJL")), OpenOutcome::Loaded);
        oldCommon = contents(file(QStringLiteral("BRINDLE.QJL")));
        oldData = contents(file(QStringLiteral("BRINDLE.QVR")));
    }
    QStringList files() const { return QDir(dir.path()).entryList({QStringLiteral("*.Q*")}, QDir::Files); }
    // The cost of funds as the analysis in name reads it, through Open.
    double costOfFundsOf(const QString &name)
    {
        RoiData earlier = roi;
        EXPECT_EQ(open(name), OpenOutcome::Loaded);
        const double value = roi.parms.summaryParms.CostOfFunds;
        roi = earlier;
        return value;
    }

    QByteArray oldCommon;
    QByteArray oldData;
};

// Where the common file came from, which data file its save writes, and the
// files of other analyses that must stay as they were.
struct LinkCase {
    const char *name;
    std::vector<std::pair<const char *, const char *>> copies; // example file, as
    std::vector<std::pair<const char *, QByteArray>> written;  // further files
    const char *opened;
    const char *savedDataFile;
    std::vector<const char *> untouched;
};

void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveLink : public AnalysisSave, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(SaveLink, TheKeyNamesTheDataFileWrittenBesideTheCommonFile)
{
    const LinkCase &c = GetParam();
    for (const auto &[from, to] : c.copies)
        copyExampleAs(from, to);
    for (const auto &[name, bytes] : c.written)
        dir.write(QLatin1String(name), bytes);
    std::map<std::string, QByteArray> before;
    for (const char *name : c.untouched)
        before[name] = contents(file(QLatin1String(name)));

    const QString opened = QString::fromUtf8(c.opened);
    ASSERT_EQ(open(opened), OpenOutcome::Loaded);
    roi.parms.summaryParms.CostOfFunds = 3.5;
    changed.SetDirty();
    ASSERT_TRUE(FileSaveAnalysis(session)) << messages().join(u'\n').toStdString();

    const QString dataFile = QString::fromUtf8(c.savedDataFile);
    EXPECT_EQ(ini("PLUXO", "File", file(opened)), dataFile);
    EXPECT_EQ(state.roiDataFile, file(dataFile));
    EXPECT_EQ(ini("Summary", "CostOfFunds", file(dataFile)), u"3.5");
    for (const char *name : c.untouched)
        EXPECT_EQ(contents(file(QLatin1String(name))), before[name]) << name;
    EXPECT_TRUE(files().filter(QStringLiteral(".~")).isEmpty()) << files().join(u' ').toStdString();
    EXPECT_EQ(costOfFundsOf(opened), 3.5);
    EXPECT_TRUE(messages().isEmpty());
}

const QByteArray kOtherNamesCopyQvr =
    crlf({"[General]", "AppName=Quorle Common File", "[PLUXO]", "File=copy.qvr"});

INSTANTIATE_TEST_SUITE_P(
    Files, SaveLink,
    ::testing::Values(
        LinkCase{"AsOpened",
                 {{"BRINDLE.QJL", "BRINDLE.QJL"}, {"BRINDLE.QVR", "BRINDLE.QVR"}},
                 {},
                 "BRINDLE.QJL",
                 "BRINDLE.QVR",
                 {}},
        LinkCase{"RenamedCommonFile",
                 {{"BRINDLE.QJL", "RENAMED.QJL"}, {"BRINDLE.QVR", "BRINDLE.QVR"}},
                 {},
                 "RENAMED.QJL",
                 "RENAMED.QVR",
                 {"BRINDLE.QVR"}},
        LinkCase{
            "CopiedCommonFile",
            {{"BRINDLE.QJL", "BRINDLE.QJL"}, {"BRINDLE.QVR", "BRINDLE.QVR"}, {"BRINDLE.QJL", "COPY.QJL"}},
            {},
            "COPY.QJL",
            "COPY.QVR",
            {"BRINDLE.QJL", "BRINDLE.QVR"}},
        // Its own name is taken too: another common file names it (in any case).
        LinkCase{
            "OwnNameTakenByAnother",
            {{"BRINDLE.QJL", "BRINDLE.QJL"}, {"BRINDLE.QVR", "BRINDLE.QVR"}, {"BRINDLE.QJL", "COPY.QJL"}},
            {{"OTHER.QJL", kOtherNamesCopyQvr}, {"copy.qvr", crlf({"[General]", "AppName=PLUXO"})}},
            "COPY.QJL",
            "COPY_2.QVR",
            {"BRINDLE.QVR", "OTHER.QJL", "copy.qvr"}},
        // An odd but faithful name is kept as it is.
        LinkCase{"NameOutsideAscii",
                 {{"BRINDLE.QJL", "Zo\xc3\xab \xc3\x86r\xc3\xb8.QJL"}, {"BRINDLE.QVR", "BRINDLE.QVR"}},
                 {},
                 "Zo\xc3\xab \xc3\x86r\xc3\xb8.QJL",
                 "Zo\xc3\xab \xc3\x86r\xc3\xb8.QVR",
                 {"BRINDLE.QVR"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnalysisSave, SaveAsWritesTheNewPairAndLeavesTheOldOne)
{
    openBrindle();
    roi.parms.summaryParms.CostOfFunds = 7;
    ASSERT_TRUE(FileSaveAnalysisAs(session, file(QStringLiteral("LATER.QJL"))));
    EXPECT_EQ(ini("PLUXO", "File", file(QStringLiteral("LATER.QJL"))), u"LATER.QVR");
    EXPECT_EQ(contents(file(QStringLiteral("BRINDLE.QJL"))), oldCommon);
    EXPECT_EQ(contents(file(QStringLiteral("BRINDLE.QVR"))), oldData);
    EXPECT_EQ(files(), QStringList({"BRINDLE.QJL", "BRINDLE.QVR", "LATER.QJL", "LATER.QVR"}));
    EXPECT_EQ(costOfFundsOf(QStringLiteral("LATER.QJL")), 7);
}

// Save As targets that are refused with a message; nothing is written.
struct RefusedTarget {
    const char *name;
    const char *target;
    const QString *message;
};

void PrintTo(const RefusedTarget &c, std::ostream *os)
{
    *os << c.name;
}

class SaveAsRefusal : public AnalysisSave, public ::testing::WithParamInterface<RefusedTarget>
{
};

TEST_P(SaveAsRefusal, WritesNothing)
{
    copyExampleAs("BRINDLE.QJL", "BRINDLE.QJL");
    copyExampleAs("BRINDLE.QVR", "BRINDLE.QVR");
    dir.write(QStringLiteral("BRINDLE.PEL"), crlf({"[General]", "AppName=PELSK"}));
    dir.write(QStringLiteral("SIBLING.QJL"), crlf({"[General]", "AppName=PELSK"}));
    IniWriteString(QStringLiteral("PELSK"), QStringLiteral("File"), QStringLiteral("BRINDLE.PEL"),
                   file(QStringLiteral("BRINDLE.QJL")));
    ASSERT_EQ(open(QStringLiteral("BRINDLE.QJL")), OpenOutcome::Loaded);
    changed.SetDirty();
    const AnalysisFileState before = state;
    std::map<QString, QByteArray> bytes;
    for (const QString &name : files())
        bytes[name] = contents(file(name));

    const QString target = file(QString::fromUtf8(GetParam().target));
    const SaveOutcome outcome = FileSaveAnalysisAs(session, target);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(messages(), QStringList({*GetParam().message + target}));
    EXPECT_TRUE(changed.IsDirty());
    EXPECT_EQ(state.commonFile, before.commonFile);
    EXPECT_EQ(state.roiDataFile, before.roiDataFile);
    std::map<QString, QByteArray> after;
    for (const QString &name : files())
        after[name] = contents(file(name));
    EXPECT_EQ(after, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveAsRefusal,
    ::testing::Values(RefusedTarget{"AnotherDataFileName", "OTHER.QVR", &kDataFileName},
                      RefusedTarget{"ItsOwnDataFile", "BRINDLE.QVR", &kDataFileName},
                      RefusedTarget{"ItsOwnDataFileInOtherCase", "brindle.qvr", &kDataFileName},
                      RefusedTarget{"AFeatureBenefitFileName", "OTHER.QVB", &kDataFileName},
                      RefusedTarget{"ASiblingToolsDataFile", "BRINDLE.PEL", &kDataFileName},
                      RefusedTarget{"ASiblingsDataFileNamedLikeACommonFile", "SIBLING.QJL", &kDataFileName},
                      RefusedTarget{"ANameWindows1252CannotHold",
                                    "\xe6\x97\xa5\xe6\x9c\xac \xc3\xbcn\xc3\xaf.QJL", &kNotRecordable}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnalysisSave, AReadOnlyDataFileRefusesTheSaveBeforeAnythingIsWritten)
{
    openBrindle();
    QFile::setPermissions(file(QStringLiteral("BRINDLE.QVR")), QFileDevice::ReadOwner);
    roi.parms.summaryParms.CostOfFunds = 2;
    changed.SetDirty();
    EXPECT_FALSE(FileSaveAnalysis(session).ok);
    EXPECT_EQ(messages(), QStringList({kCouldNotSave + file(QStringLiteral("BRINDLE.QVR"))}));
    EXPECT_EQ(contents(file(QStringLiteral("BRINDLE.QJL"))), oldCommon);
    EXPECT_EQ(files(), QStringList({"BRINDLE.QJL", "BRINDLE.QVR"}));
    QFile::setPermissions(file(QStringLiteral("BRINDLE.QVR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A text the files cannot hold fails the save instead of turning into "?".
TEST_F(AnalysisSave, ATextTheFilesCannotHoldFailsTheSaveAndKeepsThePair)
{
    openBrindle();
    roi.customer.Company = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac Freight");
    changed.SetDirty();
    EXPECT_FALSE(FileSaveAnalysis(session).ok);
    // The cause and the file, in one message.
    EXPECT_EQ(messages(),
              QStringList({QStringLiteral("Could not save file ") + file(QStringLiteral("BRINDLE.QVR")) +
                           QStringLiteral(": the analysis holds characters that a Windows-1252 file "
                                          "cannot hold. Replace them and save again.")}));
    EXPECT_TRUE(changed.IsDirty());
    EXPECT_EQ(contents(file(QStringLiteral("BRINDLE.QJL"))), oldCommon);
    EXPECT_EQ(contents(file(QStringLiteral("BRINDLE.QVR"))), oldData);
    EXPECT_EQ(files(), QStringList({"BRINDLE.QJL", "BRINDLE.QVR"}));
}

// What a save cut short can leave on disk, step by step, and what opening it
// gives: always one analysis, old or new, and no interim file afterwards.
struct CutShort {
    const char *name;
    const char *commonNames; // the data file the common file names
    bool commonIsNew;        // the common file already holds the new values
    bool interimIsWritten;   // BRINDLE.~1.QVR holds the new data file
    bool dataFileIsNew;      // BRINDLE.QVR holds the new data file
    double openedCostOfFunds;
    const char *dataFileAfterOpen;
};

void PrintTo(const CutShort &c, std::ostream *os)
{
    *os << c.name;
}

class SaveCutShort : public AnalysisSave, public ::testing::WithParamInterface<CutShort>
{
};

TEST_P(SaveCutShort, OpensAsOneAnalysisAndTheNextSaveTidiesUp)
{
    const CutShort &c = GetParam();
    copyExampleAs("BRINDLE.QJL", "BRINDLE.QJL");
    copyExampleAs("BRINDLE.QVR", "BRINDLE.QVR");
    const QString common = file(QStringLiteral("BRINDLE.QJL"));
    const QString interim = file(QStringLiteral("BRINDLE.~1.QVR"));
    // The new analysis differs from the old one in both files.
    auto writeNew = [&](const QString &path) {
        IniWriteString(QStringLiteral("Summary"), QStringLiteral("CostOfFunds"), QStringLiteral("4.5"), path);
    };
    QFile::copy(file(QStringLiteral("BRINDLE.QVR")), interim);
    if (c.interimIsWritten)
        writeNew(interim);
    if (c.dataFileIsNew)
        writeNew(file(QStringLiteral("BRINDLE.QVR")));
    if (c.commonIsNew)
        IniWriteString(QStringLiteral("Common Parameters"), QStringLiteral("CostOfFunds"),
                       QStringLiteral("4.5"), common);
    IniWriteString(QStringLiteral("PLUXO"), QStringLiteral("File"), QLatin1String(c.commonNames), common);

    ASSERT_EQ(open(QStringLiteral("BRINDLE.QJL")), OpenOutcome::Loaded);
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, c.openedCostOfFunds);
    EXPECT_EQ(state.roiDataFile, file(QLatin1String(c.dataFileAfterOpen)));
    EXPECT_EQ(QFileInfo::exists(interim), state.roiDataFile == interim);

    changed.SetDirty();
    ASSERT_TRUE(FileSaveAnalysis(session));
    EXPECT_EQ(files(), QStringList({"BRINDLE.QJL", "BRINDLE.QVR"}));
    EXPECT_EQ(ini("PLUXO", "File", common), u"BRINDLE.QVR");
    EXPECT_EQ(costOfFundsOf(QStringLiteral("BRINDLE.QJL")), c.openedCostOfFunds);
    EXPECT_TRUE(messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveCutShort,
    ::testing::Values(
        // The interim data file is written; the common file still names the old one.
        CutShort{"AfterTheInterimDataFile", "BRINDLE.QVR", false, true, false, 9.5, "BRINDLE.QVR"},
        // The common file names the interim data file.
        CutShort{"AfterTheCommonFileNamesTheInterim", "BRINDLE.~1.QVR", true, true, false, 4.5,
                 "BRINDLE.~1.QVR"},
        // The data file is in its place; the common file still names the interim one.
        CutShort{"AfterTheDataFileIsInPlace", "BRINDLE.~1.QVR", true, true, true, 4.5, "BRINDLE.~1.QVR"},
        // The common file names the data file again; only the interim file is left.
        CutShort{"BeforeTheInterimIsRemoved", "BRINDLE.QVR", true, true, true, 4.5, "BRINDLE.QVR"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
