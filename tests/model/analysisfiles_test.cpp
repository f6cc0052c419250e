/*
 * Drives opening, saving, copying and starting an analysis through files in a test directory, and
 * checks the records, the file state, the changed flag and the messages shown. One session ties
 * these together: a call gets the session, and the test then looks at state, roi, features and
 * changed. An ROI analysis is a common file (.QJL) that names its data file (.QVR) under [PLUXO],
 * while a feature analysis is opened from a .QVB file. Tests often empty or alter a record before
 * a call, so that the value found afterwards shows where it came from.
 */
#include "model/analysisfiles.h"

#include "model/commonfile.h"

#include "tests/model/analysisfixture.h"
#include "tests/testlib/failingdisk.h"

#include <QMap>

#include <cmath>

namespace {

const QString kNotOurFile = QStringLiteral("This file is not a data file for this application.");
const QString kCouldNotSave = QStringLiteral("Could not save file: ");
const QString kNotOurDataFile =
    QStringLiteral("The data file of this analysis is not a data file for this application: %1");

// messages() hands over what was shown since it was last asked: a test that calls it twice expects
// just the newer message the second time.
class AnalysisFiles : public AnalysisFixture
{
protected:
    OpenOutcome open(const QString &name, AnalysisKind kind = AnalysisKind::ReturnOnInvestment)
    {
        return FileOpenAnalysis(session, kind, file(name));
    }
    void openExample()
    {
        // The data file is looked for beside the common file, so both are copied into one
        // directory.
        copyExample(QStringLiteral("BRINDLE.QJL"));
        copyExample(QStringLiteral("BRINDLE.QVR"));
        ASSERT_EQ(open(QStringLiteral("BRINDLE.QJL")), OpenOutcome::Loaded);
        ASSERT_TRUE(messages().isEmpty());
    }
    // A named analysis, as after an earlier Open.
    void beNamed()
    {
        // These files are not created; the state just has to look named, so that a later check for
        // empty names proves they were cleared.
        state.commonFile = file(QStringLiteral("EARLIER.QJL"));
        state.displayName = QStringLiteral("EARLIER.QJL");
        state.roiDataFile = file(QStringLiteral("EARLIER.QVR"));
        state.untitled = false;
    }
};

TEST_F(AnalysisFiles, OpenLoadsTheExampleAnalysis)
{
    // Marked as changed beforehand, so that the check below proves that a successful open clears
    // the flag.
    changed.SetDirty();
    openExample();
    EXPECT_EQ(state.commonFile, file(QStringLiteral("BRINDLE.QJL")));
    EXPECT_EQ(state.roiDataFile, file(QStringLiteral("BRINDLE.QVR")));
    EXPECT_EQ(state.displayName, u"BRINDLE.QJL");
    EXPECT_FALSE(state.untitled);
    EXPECT_FALSE(changed.IsDirty());
    EXPECT_TRUE(state.kinds.isRoi);
    EXPECT_EQ(roi.customer.Company, u"Brindlemoor Logistics");
    EXPECT_EQ(roi.parms.isStaffParms.NumClientsYr[1], 860);
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 9.5);
    EXPECT_EQ(roi.licenseParts.highestIndex(), 2);
    EXPECT_EQ(roi.parms.implementationCosts.ImplementationRateYr[1], 85.5);
}

TEST_F(AnalysisFiles, TheCommonFileOverridesTheDataFile)
{
    copyExample(QStringLiteral("BRINDLE.QJL"));
    copyExample(QStringLiteral("BRINDLE.QVR"));
    // Just the common file is edited. The untouched example loads 9.5, so a 7 after the open must
    // come from here.
    ASSERT_TRUE(IniWriteDouble(QStringLiteral("Common Parameters"), QStringLiteral("CostOfFunds"), 7, 1,
                               file(QStringLiteral("BRINDLE.QJL"))));
    ASSERT_EQ(open(QStringLiteral("BRINDLE.QJL")), OpenOutcome::Loaded);
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 7);
}

TEST_F(AnalysisFiles, ACommonFileWithoutThisToolsDataStartsFromTheDefaults)
{
    // [PLUXO] is present but has no File key, which counts as having no data yet and not as a
    // missing data file. [PELSK] belongs to another tool and has to outlive the save below.
    const QByteArray sibling = crlf({"[General]", "AppName=Quorle Common File", "[PELSK]", "File=SIB.PEL",
                                     "[PLUXO]", "AppVersion=1.2", "[Common Parameters]", "NumServersYr1=30",
                                     "NumServersYr2=31", "NumServersYr3=32", "NumServersYr4=33",
                                     "NumServersYr5=34", "NumServersYr6=35", "CostOfFunds=8"});
    dir.write(QStringLiteral("SIB.QJL"), sibling);
    ASSERT_EQ(open(QStringLiteral("SIB.QJL")), OpenOutcome::Loaded);
    EXPECT_TRUE(messages().isEmpty());
    // The seeded values exist in memory alone, so the analysis counts as changed although it was
    // just opened.
    EXPECT_TRUE(changed.IsDirty());
    EXPECT_FALSE(state.untitled);
    // The name is settled at the open, from the common file's base name, though the file itself is
    // not written until the save.
    EXPECT_EQ(state.roiDataFile, file(QStringLiteral("SIB.QVR")));
    EXPECT_EQ(contents(file(QStringLiteral("SIB.QJL"))), sibling); // nothing changes until a save
    EXPECT_EQ(roi.parms.isStaffParms.NumServersYr[6], 35);
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 8);
    // 500 / 70 is 7.142..., held to one decimal.
    EXPECT_EQ(roi.parms.isStaffParms.LANMgr.HeadCountYr[1], 7.1); // seeded: 500 clients / 70
    ASSERT_EQ(roi.licenseParts.highestIndex(), 1);
    // The quantity matches NumServersYr1=30 of the common file, so the part was seeded after those
    // values were read.
    EXPECT_EQ(roi.licenseParts[1].Quantity, 30);

    // The next Save writes a data file named after the common file, then the common file.
    ASSERT_TRUE(FileSaveAnalysis(session));
    EXPECT_FALSE(changed.IsDirty());
    EXPECT_EQ(ini("PLUXO", "File", file(QStringLiteral("SIB.QJL"))), u"SIB.QVR");
    EXPECT_EQ(ini("PELSK", "File", file(QStringLiteral("SIB.QJL"))), u"SIB.PEL");
    EXPECT_EQ(ini("General", "AppName", file(QStringLiteral("SIB.QVR"))), u"PLUXO");
    // Copied before roi is emptied, so that the reopened file is compared with the values that
    // were saved. This time the data file is found, hence no changed flag after the open.
    const ModelParms saved = roi.parms;
    roi = RoiData();
    ASSERT_EQ(open(QStringLiteral("SIB.QJL")), OpenOutcome::Loaded);
    EXPECT_FALSE(changed.IsDirty());
    EXPECT_EQ(roi.parms.isStaffParms, saved.isStaffParms);
    EXPECT_EQ(roi.parms.summaryParms, saved.summaryParms);
}

TEST_F(AnalysisFiles, DefaultsOfAnOpenedCommonFileAreConvertedToItsCurrency)
{
    writeIntl("1.5");
    // The file brings its own currency: [Intl] picks section 49, with Rate 1.5 over PrevRate 1.
    // Amounts from the defaults are multiplied by 1.5, but UserSalary is in that currency already
    // and would become 120000 if it were converted too.
    dir.write(
        QStringLiteral("CUR.QJL"),
        crlf({"[Intl]", "iCountry=49", "[49]", "sCountry=Lorrenland", "Rate=1.5", "PrevRate=1", "sCurrency=L",
              "[General]", "AppName=Quorle Common File", "[Common Parameters]", "UserSalary=80000"}));
    ASSERT_EQ(open(QStringLiteral("CUR.QJL")), OpenOutcome::Loaded);
    EXPECT_EQ(intl.Rate, 1.5);
    const ISStaffParms &staff = roi.parms.isStaffParms;
    EXPECT_EQ(staff.SupportStaff.Salary, 57000);     // seeded from the profile's 38000 dollars
    EXPECT_EQ(staff.LANMgr.Salary, 93000);           // the profile's 62000 dollars
    EXPECT_EQ(staff.EquipmentExpense.Expense, 7500); // 5000 dollars
    EXPECT_EQ(roi.parms.supportParms.Salary, 80000); // the common file's own value, in its currency
    EXPECT_EQ(roi.parms.implementationCosts.ImplementationRateYr[1], 30);
    // 1995 * 1.5 is 2992.5, which is rounded up to 2993.
    EXPECT_EQ(roi.licenseCategories[3].UnitCost, 2993); // 1995 dollars
    EXPECT_EQ(roi.licenseParts[1].UnitCost, 2993);
}

TEST_F(AnalysisFiles, TheCatalogueOfAnOpenedAnalysisIsInItsCurrency)
{
    writeIntl("2");
    copyExample(QStringLiteral("BRINDLE.QJL"));
    copyExample(QStringLiteral("BRINDLE.QVR"));
    const QString common = file(QStringLiteral("BRINDLE.QJL"));
    // The example is given a currency of rate 2 here. The catalogue is converted, so 1995 becomes
    // 3990, while amounts read from the data file stay as they are: the salary is 62000, not
    // 124000.
    ASSERT_TRUE(IniWriteInteger(QStringLiteral("Intl"), QStringLiteral("iCountry"), 49, common));
    ASSERT_TRUE(IniWriteString(QStringLiteral("49"), QStringLiteral("sCountry"), QStringLiteral("Lorrenland"),
                               common));
    ASSERT_TRUE(IniWriteString(QStringLiteral("49"), QStringLiteral("Rate"), QStringLiteral("2"), common));
    ASSERT_EQ(open(QStringLiteral("BRINDLE.QJL")), OpenOutcome::Loaded);
    EXPECT_EQ(roi.licenseCategories[3].UnitCost, 3990);
    EXPECT_EQ(roi.licenseParts[1].UnitCost, 1995); // the file's parts are in its currency already
    EXPECT_EQ(roi.parms.isStaffParms.LANMgr.Salary, 62000);
}

// The key leads out of the directory: that is no data file beside the common
// file, and the analysis is not opened from the defaults in its place.
TEST_F(AnalysisFiles, AFileKeyLeadingOutOfTheDirectoryIsNoDataFileBesideIt)
{
    // This is a complete ROI data file with the right AppName, so the refusal can rest on its
    // place alone and not on its content.
    dir.write(QStringLiteral("OUT.QVR"),
              crlf({"[General]", "AppName=PLUXO", "ROIFile=true", "[Summary]", "CostOfFunds=3"}));
    const QByteArray common = crlf({"[General]", "AppName=Quorle Common File", "[PLUXO]", "File=../OUT.QVR"});
    dir.write(QStringLiteral("inner/A.QJL"), common);
    // 5 is neither the 3 of OUT.QVR nor the default of 12, so finding it afterwards shows that
    // nothing was loaded.
    roi.parms.summaryParms.CostOfFunds = 5;
    ASSERT_EQ(open(QStringLiteral("inner/A.QJL")), OpenOutcome::DataFileMissing);
    // The path is reported as it was joined, with the .. still in it.
    EXPECT_EQ(messages(), QStringList({QStringLiteral("The data file of this analysis is not beside it: ") +
                                       file(QStringLiteral("inner/../OUT.QVR"))}));
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 5); // neither the defaults nor ../OUT.QVR
    EXPECT_TRUE(state.untitled);
    EXPECT_EQ(contents(file(QStringLiteral("inner/A.QJL"))), common);
}

// A refused file is not taken as the current file.
struct Refusal {
    const char *name;
    OpenOutcome outcome;
    // May hold %1 for the full path of BAD.QVR, which is not known until the test directory
    // exists; the test fills it in.
    QString message;
    QByteArray dataFile; // BAD.QVR beside the common file; empty: none
    QByteArray commonFile;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const Refusal &c, std::ostream *os)
{
    *os << c.name;
}

class AnalysisFilesRefusal : public AnalysisFiles, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(AnalysisFilesRefusal, LeavesTheAnalysisUntitled)
{
    const Refusal &c = GetParam();
    dir.write(QStringLiteral("BAD.QJL"), c.commonFile);
    if (!c.dataFile.isEmpty())
        dir.write(QStringLiteral("BAD.QVR"), c.dataFile);
    // Starts from a named analysis, since on an untitled one the checks for cleared names would
    // pass without any work done.
    beNamed();
    EXPECT_EQ(open(QStringLiteral("BAD.QJL")), c.outcome);
    const QString message =
        c.message.contains(u"%1") ? c.message.arg(file(QStringLiteral("BAD.QVR"))) : c.message;
    EXPECT_EQ(messages(), QStringList({message}));
    EXPECT_TRUE(state.untitled);
    EXPECT_TRUE(state.commonFile.isEmpty());
    EXPECT_TRUE(state.roiDataFile.isEmpty());
    EXPECT_EQ(state.displayName, u"New analysis");
    // A Save now saves nothing: the shell turns it into Save As.
    EXPECT_FALSE(FileSaveAnalysis(session).ok);
    EXPECT_EQ(contents(file(QStringLiteral("BAD.QJL"))), c.commonFile); // the link stays
}

const QByteArray kGoodCommon = crlf({"[General]", "AppName=Quorle Common File", "[PLUXO]", "File=BAD.QVR"});

// The cases fail one step later each time: the common file has the wrong AppName, then the data
// file has, then the data file has the right AppName but no ROIFile=true, which OUT.QVR above does
// carry.
INSTANTIATE_TEST_SUITE_P(Files, AnalysisFilesRefusal,
                         ::testing::Values(Refusal{"NotACommonFile",
                                                   OpenOutcome::NotCommonFile,
                                                   kNotOurFile,
                                                   {},
                                                   crlf({"[General]", "AppName=Something Else"})},
                                           Refusal{"DataFileOfAnotherTool", OpenOutcome::ForeignDataFile,
                                                   kNotOurDataFile, crlf({"[General]", "AppName=PELSK"}),
                                                   kGoodCommon},
                                           Refusal{"DataFileNotAnRoiFile", OpenOutcome::WrongKind,
                                                   QStringLiteral("File is not a ROI file."),
                                                   crlf({"[General]", "AppName=PLUXO"}), kGoodCommon}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnalysisFiles, AFeatureBenefitFileOpensOnlyAsSuch)
{
    copyExample(QStringLiteral("BRINDLE.QVB"));
    // The ROI file is there for the Company check below. Opening the .QVB does not depend on it: a
    // later test opens the same file without a .QVR beside it.
    copyExample(QStringLiteral("BRINDLE.QVR"));
    ASSERT_EQ(open(QStringLiteral("BRINDLE.QVB"), AnalysisKind::FeatureBenefit), OpenOutcome::Loaded);
    EXPECT_TRUE(state.kinds.isFba);
    EXPECT_EQ(features.otherName, u"Vantry NetControl");
    EXPECT_GT(features.viewCount, 1);
    EXPECT_EQ(roi.customer.Company, u"Brindlemoor Logistics");
    EXPECT_EQ(state.displayName, u"BRINDLE.QVB");

    // The reverse direction: a .QVB is no common file when an ROI analysis is asked for, and a
    // .QVR is the wrong kind when a feature analysis is.
    EXPECT_EQ(open(QStringLiteral("BRINDLE.QVB")), OpenOutcome::NotCommonFile);
    EXPECT_EQ(messages(), QStringList({kNotOurFile}));
    EXPECT_EQ(open(QStringLiteral("BRINDLE.QVR"), AnalysisKind::FeatureBenefit), OpenOutcome::WrongKind);
    EXPECT_EQ(messages(), QStringList({QStringLiteral("File is not a Feature Benefit file.")}));
}

TEST_F(AnalysisFiles, SaveWritesBothFilesAndClearsTheFlag)
{
    openExample();
    // The value is kept in both files, and the common file wins on the next open. Writing it to
    // the data file alone would bring back the old figure.
    roi.parms.summaryParms.CostOfFunds = 10.5;
    changed.SetDirty();
    ASSERT_TRUE(FileSaveAnalysis(session));
    EXPECT_FALSE(changed.IsDirty());
    EXPECT_EQ(ini("Summary", "CostOfFunds", file(QStringLiteral("BRINDLE.QVR"))), u"10.5");
    EXPECT_EQ(ini("Common Parameters", "CostOfFunds", file(QStringLiteral("BRINDLE.QJL"))), u"10.5");
}

TEST_F(AnalysisFiles, WithTheFeatureWindowOpenSaveWritesOnlyTheFeatureBenefitFile)
{
    copyExample(QStringLiteral("BRINDLE.QVB"));
    ASSERT_EQ(open(QStringLiteral("BRINDLE.QVB"), AnalysisKind::FeatureBenefit), OpenOutcome::Loaded);
    // This flag, and not the kind of the open analysis, is what the test switches to get the
    // narrower save.
    session.featureWindowOpen = true;
    features.otherName = QStringLiteral("Harlow Sentinel");
    changed.SetDirty();
    ASSERT_TRUE(FileSaveAnalysis(session));
    EXPECT_FALSE(changed.IsDirty());
    EXPECT_EQ(ini("Views", "OtherName", file(QStringLiteral("BRINDLE.QVB"))), u"Harlow Sentinel");
    // The .QVR was never copied into the directory, so its mere existence would prove that the ROI
    // side was written.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("BRINDLE.QVR"))));
}

TEST_F(AnalysisFiles, SaveAsOfAFeatureAnalysisCopiesItsFile)
{
    copyExample(QStringLiteral("BRINDLE.QVB"));
    ASSERT_EQ(open(QStringLiteral("BRINDLE.QVB"), AnalysisKind::FeatureBenefit), OpenOutcome::Loaded);
    session.featureWindowOpen = true;
    // A benefit typed with line breaks stays one value of the file.
    features.features[1][1].Benefit = QStringLiteral("First line\r\nsecond line");
    // Read after the edit in memory, so the comparison below shows that the edit went to the copy
    // alone.
    const QByteArray before = contents(file(QStringLiteral("BRINDLE.QVB")));
    ASSERT_TRUE(FileSaveAnalysisAs(session, file(QStringLiteral("COPY.QVB"))));
    EXPECT_EQ(state.displayName, u"COPY.QVB");
    EXPECT_EQ(contents(file(QStringLiteral("BRINDLE.QVB"))), before);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("COPY.QVR"))));

    features = FeatureData();
    ASSERT_EQ(open(QStringLiteral("COPY.QVB"), AnalysisKind::FeatureBenefit), OpenOutcome::Loaded);
    // The \r\n pair becomes one space, not two. A raw line break would end the value in the file
    // and leave the second line as a line of its own.
    EXPECT_EQ(features.features[1][1].Benefit, u"First line second line");
    // The entry after the edited one has to come back whole too.
    EXPECT_EQ(features.features[1][2].Name, u"Software inventory and licence metering");
}

// A save that fails is reported with the failing file and keeps the changes marked.
struct SaveFailure {
    const char *name;
    const char *readOnly;
};

void PrintTo(const SaveFailure &c, std::ostream *os)
{
    *os << c.name;
}

class AnalysisFilesSaveFailure : public AnalysisFiles, public ::testing::WithParamInterface<SaveFailure>
{
};

TEST_P(AnalysisFilesSaveFailure, KeepsTheChangedFlagAndTheOldFile)
{
    openExample();
    const QString readOnly = file(QString::fromLatin1(GetParam().readOnly));
    const QByteArray before = contents(readOnly);
    // Taking away the write permission makes the save fail at this one file, while the directory
    // and the other file stay as they were.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    roi.parms.summaryParms.CostOfFunds = 4;
    changed.SetDirty();
    const SaveOutcome outcome = FileSaveAnalysis(session);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failedFile, readOnly);
    EXPECT_TRUE(changed.IsDirty());
    EXPECT_EQ(messages(), QStringList({kCouldNotSave + readOnly}));
    // Just the read-only file is compared; what became of the other one is not checked here.
    EXPECT_EQ(contents(readOnly), before);
    // Made writable again, because a read-only file cannot be removed on some platforms.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

INSTANTIATE_TEST_SUITE_P(Files, AnalysisFilesSaveFailure,
                         ::testing::Values(SaveFailure{"ReadOnlyDataFile", "BRINDLE.QVR"},
                                           SaveFailure{"ReadOnlyCommonFile", "BRINDLE.QJL"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnalysisFiles, SaveAsCopiesTheSiblingToolsDataFiles)
{
    openExample();
    const QString common = file(QStringLiteral("BRINDLE.QJL"));
    // Three sibling links, three results: PELSK names a file that exists and is copied under the
    // new base name, DUNQ names a file that is not there, and VOMB leads out of the directory.
    // VOMB uses the name of the existing .PEL on purpose, so that dropping the path and keeping
    // the name would show up.
    dir.write(QStringLiteral("BRINDLE.PEL"), crlf({"[General]", "AppName=PELSK"}));
    IniWriteString(QStringLiteral("PELSK"), QStringLiteral("File"), QStringLiteral("BRINDLE.PEL"), common);
    IniWriteString(QStringLiteral("DUNQ"), QStringLiteral("File"), QStringLiteral("GONE.DNQ"), common);
    IniWriteString(QStringLiteral("VOMB"), QStringLiteral("File"), QStringLiteral("../BRINDLE.PEL"), common);
    const QByteArray oldCommon = contents(common);
    const QByteArray oldData = contents(file(QStringLiteral("BRINDLE.QVR")));
    // Save As does not get a directory made for it: a target in a directory that does not exist is
    // refused, as a later test shows.
    QDir(dir.path()).mkdir(QStringLiteral("saved"));

    const QString copy = file(QStringLiteral("saved/COPY.QJL"));
    ASSERT_TRUE(FileSaveAnalysisAs(session, copy));
    EXPECT_EQ(state.commonFile, copy);
    EXPECT_EQ(state.displayName, u"COPY.QJL");
    EXPECT_EQ(state.roiDataFile, file(QStringLiteral("saved/COPY.QVR")));
    EXPECT_FALSE(state.untitled);
    EXPECT_FALSE(changed.IsDirty());

    EXPECT_EQ(ini("PLUXO", "File", copy), u"COPY.QVR");
    EXPECT_EQ(ini("PELSK", "File", copy), u"COPY.PEL");
    EXPECT_EQ(contents(file(QStringLiteral("saved/COPY.PEL"))), crlf({"[General]", "AppName=PELSK"}));
    // The whole section goes, so the copy holds no link to a file that was not copied with it.
    EXPECT_FALSE(IniGetSectionNames(copy).contains(QStringLiteral("DUNQ")));
    EXPECT_FALSE(IniGetSectionNames(copy).contains(QStringLiteral("VOMB")));
    EXPECT_EQ(ini("Company", "Company", file(QStringLiteral("saved/COPY.QVR"))), u"Brindlemoor Logistics");
    // Save As must leave the analysis it started from byte for byte as it was, both common file
    // and data file.
    EXPECT_EQ(contents(common), oldCommon);
    EXPECT_EQ(contents(file(QStringLiteral("BRINDLE.QVR"))), oldData);

    roi = RoiData();
    ASSERT_EQ(FileOpenAnalysis(session, AnalysisKind::ReturnOnInvestment, copy), OpenOutcome::Loaded);
    EXPECT_EQ(roi.customer.Company, u"Brindlemoor Logistics");
}

TEST_F(AnalysisFiles, SaveAsOfTheCurrentFileIsAPlainSave)
{
    openExample();
    changed.SetDirty();
    // The same list of names afterwards shows that no second data file or leftover was made.
    const auto before = QDir(dir.path()).entryList(QDir::Files);
    ASSERT_TRUE(FileSaveAnalysisAs(session, file(QStringLiteral("BRINDLE.QJL"))));
    EXPECT_FALSE(changed.IsDirty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

TEST_F(AnalysisFiles, SaveAsIntoADirectoryThatCannotBeWrittenIsRefused)
{
    openExample();
    changed.SetDirty();
    const AnalysisFileState before = state;
    // Neither no nor no/such is created, so there is nowhere to write to.
    const QString target = file(QStringLiteral("no/such/COPY.QJL"));
    const SaveOutcome outcome = FileSaveAnalysisAs(session, target);
    EXPECT_FALSE(outcome.ok);
    // The message names the common file asked for, unlike the failing disk cases at the end, where
    // Save As names the data file.
    EXPECT_EQ(messages(), QStringList({kCouldNotSave + target}));
    EXPECT_EQ(state.commonFile, before.commonFile);
    EXPECT_EQ(state.roiDataFile, before.roiDataFile);
    EXPECT_TRUE(changed.IsDirty());
}

TEST_F(AnalysisFiles, SaveAsOfANewAnalysisThenOpenGivesTheSameRecords)
{
    NewAnalysisSteps steps;
    // Returning true accepts the page and lets the seeding go on; false would cancel the new
    // analysis.
    steps.introductionPage = [](IntroProfile &p) {
        p.NumServers = 20;
        p.NumClients = 700;
        p.SupportCallsPerWeekPerUser = 90;
        p.UsersPerLANMgr = 5;
        p.SupportStaffPerSupportMgr = 2;
        p.UsersPerSupportStaff = 7;
        return true;
    };
    ASSERT_EQ(FileNewAnalysis(session, AnalysisKind::ReturnOnInvestment, steps), NewOutcome::Started);
    // Tasks are numbered from 1 to NUM_ALL_TASKS inclusive. Without the rounding, a fractional
    // frequency would come back from the file changed and the comparison of parms would fail.
    for (int k = 1; k <= NUM_ALL_TASKS; ++k) // whole frequencies, as the file keeps them
        roi.parms.mgmtTasks.entry(k).Frequency = std::round(roi.parms.mgmtTasks.entry(k).Frequency);
    roi.customer.Name = QStringLiteral("Ines Corra");
    ASSERT_TRUE(FileSaveAnalysisAs(session, file(QStringLiteral("ROUND.QJL"))));
    // Taken after the save, so it includes anything the save itself may have changed in roi.
    const RoiData saved = roi;

    roi = RoiData();
    ASSERT_EQ(open(QStringLiteral("ROUND.QJL")), OpenOutcome::Loaded);
    EXPECT_EQ(roi.parms, saved.parms);
    EXPECT_EQ(roi.licenseParts, saved.licenseParts);
    EXPECT_EQ(roi.customer, saved.customer);
    EXPECT_EQ(roi.analysisPeriod, saved.analysisPeriod);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AnalysisFiles, NewStopsWhenTheIntroductionPageIsCancelled)
{
    beNamed();
    // Guards the check inside the callback: if the step were never called, that check would not
    // run and the test would pass without it.
    bool featureStepRan = false;
    NewAnalysisSteps steps;
    // Runs before the introduction page, so it has happened even though the page is then
    // cancelled.
    steps.afterDefaultsLoaded = [&] {
        featureStepRan = true;
        EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 12); // the defaults are in already
    };
    steps.introductionPage = [](IntroProfile &) { return false; };
    // Differs from the default of 12, so the callback can tell that the defaults have replaced it.
    roi.parms.summaryParms.CostOfFunds = 3;
    EXPECT_EQ(FileNewAnalysis(session, AnalysisKind::ReturnOnInvestment, steps), NewOutcome::Cancelled);
    EXPECT_TRUE(featureStepRan);
    // Cancelling does not bring the earlier analysis back: its names are gone and the analysis is
    // untitled and unchanged.
    EXPECT_TRUE(state.untitled);
    EXPECT_TRUE(state.commonFile.isEmpty());
    EXPECT_EQ(state.displayName, u"New analysis");
    EXPECT_FALSE(changed.IsDirty());
    EXPECT_EQ(roi.introProfile.UsersPerLANMgr, 70); // still the ratio: nothing was seeded
}

// File New reads the analysis period from the preferences, held to 4..6.
struct PeriodPreference {
    const char *line; // nullptr: no key
    // The period expected after limiting, not the number in the line: 12 gives 6.
    int16_t period;
};

class NewAnalysisPeriod : public AnalysisFiles, public ::testing::WithParamInterface<PeriodPreference>
{
};

TEST_P(NewAnalysisPeriod, ComesFromThePreferences)
{
    // With no AnalysisPeriod line, another key takes its place, so that the section is still there
    // but lacks the one under test.
    const char *line = GetParam().line ? GetParam().line : "TipDelay=2";
    dir.write(QStringLiteral("PLUXO.INI"),
              crlf({"[Preferences]", line, "[Files]", "DefaultsFile=PLUXODEF.INI",
                    "LocalizedDefaultsFile=PLUXOLOC.INI"}));
    NewAnalysisSteps steps;
    steps.introductionPage = [](IntroProfile &) { return true; };
    ASSERT_EQ(FileNewAnalysis(session, AnalysisKind::ReturnOnInvestment, steps), NewOutcome::Started);
    EXPECT_EQ(roi.analysisPeriod, GetParam().period);
    // A new analysis starts out marked as changed, as it is in no file yet.
    EXPECT_TRUE(changed.IsDirty());
}

// Covers a missing key, which gives 6, two values inside the range, and one on either side: 1 is
// raised to 4 and 12 is lowered to 6.
INSTANTIATE_TEST_SUITE_P(Values, NewAnalysisPeriod,
                         ::testing::Values(PeriodPreference{nullptr, 6},
                                           PeriodPreference{"AnalysisPeriod=4", 4},
                                           PeriodPreference{"AnalysisPeriod=5", 5},
                                           PeriodPreference{"AnalysisPeriod=1", 4},
                                           PeriodPreference{"AnalysisPeriod=12", 6}));

TEST_F(AnalysisFiles, NewConvertsTheDefaultsToTheCurrentCurrency)
{
    writeIntl("1.5");
    // A leftover previous rate that must play no part. The defaults are in dollars, so 62000 * 1.5
    // gives 93000; converting from 3 to 1.5 would give 31000.
    intl.PrevRate = 3;
    NewAnalysisSteps steps;
    steps.introductionPage = [](IntroProfile &p) {
        EXPECT_EQ(p.SalaryLANMgr, 93000); // the page already shows the converted profile
        return true;
    };
    ASSERT_EQ(FileNewAnalysis(session, AnalysisKind::ReturnOnInvestment, steps), NewOutcome::Started);
    EXPECT_EQ(intl.Rate, 1.5);
    EXPECT_EQ(intl.PrevRate, 1);
    EXPECT_EQ(roi.parms.isStaffParms.LANMgr.Salary, 93000);
    EXPECT_EQ(roi.parms.supportParms.Salary, 93750);
    // 1995 * 1.5 is 2992.5, rounded up as for an opened file.
    EXPECT_EQ(roi.licenseParts[1].UnitCost, 2993);
}

TEST_F(AnalysisFiles, ANewFeatureAnalysisNeedsNoIntroductionPage)
{
    // The steps are empty, so there is no page callback at all, and the start still has to
    // succeed.
    ASSERT_EQ(FileNewAnalysis(session, AnalysisKind::FeatureBenefit, {}), NewOutcome::Started);
    EXPECT_TRUE(changed.IsDirty());
    EXPECT_TRUE(state.untitled);
    EXPECT_GT(features.viewCount, 1);
}

TEST_F(AnalysisFiles, NewWithoutDefaultsSaysSoAndGoesOn)
{
    // Points the defaults at a file that does not exist. That is reported once but does not stop
    // the start, so the result is Started.
    records.defaults.defaultsFile = file(QStringLiteral("GONE.INI"));
    NewAnalysisSteps steps;
    steps.introductionPage = [](IntroProfile &) { return true; };
    EXPECT_EQ(FileNewAnalysis(session, AnalysisKind::ReturnOnInvestment, steps), NewOutcome::Started);
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Could not find default parameter file.")}));
}

// A disk that cannot take the save: every file stays as it was, byte for byte,
// the failure names the file, and the changes stay marked for another try.
enum class SaveCommand { Save, SaveAs, SaveFeatures };

struct TroubledSave {
    const char *name;
    SaveCommand command;
    DiskTrouble trouble;
    // The file to be named in the message. For a save of both files it is the data file, so the
    // failure must be met there and not first at the common file.
    const char *failedFile;
};

void PrintTo(const TroubledSave &c, std::ostream *os)
{
    *os << c.name;
}

class AnalysisFilesOnAFailingDisk : public AnalysisFiles, public ::testing::WithParamInterface<TroubledSave>
{
protected:
    // Maps each name to its bytes. Hidden files are included, so that a temporary file left behind
    // by a failed save counts as a difference; .ballast is left out, so that its presence does
    // not.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> out;
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (name != u".ballast")
                out.insert(name, contents(file(name)));
        return out;
    }
};

TEST_P(AnalysisFilesOnAFailingDisk, ReportsTheFileAndKeepsEveryOldFileWhole)
{
    const TroubledSave &c = GetParam();
    if (c.command == SaveCommand::SaveFeatures) {
        copyExample(QStringLiteral("BRINDLE.QVB"));
        ASSERT_EQ(open(QStringLiteral("BRINDLE.QVB"), AnalysisKind::FeatureBenefit), OpenOutcome::Loaded);
        // With the flag set the save is aimed at the .QVB, which is why the feature cases expect
        // that name.
        session.featureWindowOpen = true;
        features.otherName = QStringLiteral("Harlow Sentinel");
    } else {
        openExample();
        roi.parms.summaryParms.CostOfFunds = 4;
    }
    changed.SetDirty();
    // Taken once the setup is done and before the disk begins to fail, since opening and copying
    // the example need a working disk.
    const QMap<QString, QByteArray> before = files();
    const FailingDisk disk(c.trouble, dir.path());
    SKIP_UNLESS_READY(disk);

    // The Save As name is new, so the unchanged file list below also shows that no half-written
    // COPY file remains.
    const SaveOutcome outcome = c.command == SaveCommand::SaveAs
                                    ? FileSaveAnalysisAs(session, file(QStringLiteral("COPY.QJL")))
                                    : FileSaveAnalysis(session);
    const QString failed = file(QString::fromLatin1(c.failedFile));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failedFile, failed);
    EXPECT_EQ(messages(), QStringList({kCouldNotSave + failed}));
    EXPECT_TRUE(changed.IsDirty());
    EXPECT_EQ(files(), before);
}

// The sync failure is tried with a plain save alone; a full disk and a failing write are tried
// with all three commands.
INSTANTIATE_TEST_SUITE_P(
    Saves, AnalysisFilesOnAFailingDisk,
    ::testing::Values(
        TroubledSave{"SaveOnAFullDisk", SaveCommand::Save, DiskTrouble::Full, "BRINDLE.QVR"},
        TroubledSave{"SaveWriteFails", SaveCommand::Save, DiskTrouble::WriteFails, "BRINDLE.QVR"},
        TroubledSave{"SaveSyncFails", SaveCommand::Save, DiskTrouble::SyncFails, "BRINDLE.QVR"},
        TroubledSave{"SaveAsOnAFullDisk", SaveCommand::SaveAs, DiskTrouble::Full, "COPY.QVR"},
        TroubledSave{"SaveAsWriteFails", SaveCommand::SaveAs, DiskTrouble::WriteFails, "COPY.QVR"},
        TroubledSave{"FeaturesOnAFullDisk", SaveCommand::SaveFeatures, DiskTrouble::Full, "BRINDLE.QVB"},
        TroubledSave{"FeaturesWriteFails", SaveCommand::SaveFeatures, DiskTrouble::WriteFails,
                     "BRINDLE.QVB"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
