/*
 * Saves analyses to data files, reads them back and compares the records, and loads small
 * hand-written files to see how gaps and odd values are treated. Saving takes the data as an
 * argument, while loading goes through records and ends up in the fixture's roi; several tests
 * fill roi with other values first, so that equality proves the load replaced them. A load
 * combines the data file with the defaults files, which supply the license catalogue. A failed
 * save must name its file and leave the old contents untouched.
 */
#include "model/roidatafile.h"

#include "tests/model/analysisfixture.h"
#include "tests/model/sampleanalysis.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace {

// The seeded sample with every value exact at the decimals the file keeps.
RoiData exactAnalysis()
{
    RoiData d = sample::seededAnalysis();
    // A fraction cut off by the file would make the reloaded record differ from the saved one.
    for (int k = 1; k <= NUM_ALL_TASKS; ++k)
        d.parms.mgmtTasks.entry(k).Frequency = std::round(d.parms.mgmtTasks.entry(k).Frequency);
    // Differs from the 6 that a file without the key yields, so a period that was not saved would
    // be noticed.
    d.analysisPeriod = 5;
    d.customer.Name = QStringLiteral("Odile Farrant");
    d.customer.Company = QStringLiteral("Caskbridge Mills");
    d.customer.Adr[2] = QStringLiteral("Lower Dray, VT 05999");
    d.customer.Preparer[0] = QStringLiteral("Quorle, Inc");
    d.customer.Preparer[3] = QStringLiteral("Fourth line");
    return d;
}

IntroProfile builtInIntro()
{
    return {10, 20, 500, 30, 0.13, 10, 20, 70, 62000, 20, 20, 56000, 20, 100, 38000, 20};
}

class RoiDataFile : public AnalysisFixture
{
protected:
    bool save(const RoiData &data, const QString &name, bool featureWindowOpen = false)
    {
        // The outcome converts to true only for a save that worked. The flag selects the kind of
        // file: feature benefit data when it is set, ROI data otherwise.
        return bool(SaveUserParameters(data, features, featureWindowOpen, file(name)));
    }
    bool load(const QString &name) { return LoadParameters(records, file(name)); }
};

TEST_F(RoiDataFile, SaveThenLoadGivesTheSameRecords)
{
    const RoiData saved = exactAnalysis();
    ASSERT_TRUE(save(saved, QStringLiteral("A.QVR")));
    // Takes the saved values out of memory, so that they can come back only from the file.
    roi = sample::builtInDefaults();
    ASSERT_TRUE(load(QStringLiteral("A.QVR")));
    EXPECT_EQ(roi.parms, saved.parms);
    EXPECT_EQ(roi.licenseParts, saved.licenseParts);
    EXPECT_EQ(roi.customer, saved.customer);
    EXPECT_EQ(roi.analysisPeriod, 5);
    EXPECT_TRUE(state.kinds.isRoi);
    EXPECT_FALSE(state.kinds.isFba);
}

TEST_F(RoiDataFile, AnEmptyFileGivesTheBuiltInDefaults)
{
    dir.write(QStringLiteral("E.QVR"), crlf({"[General]", "AppName=PLUXO"}));
    // Memory holds other values before the load, and none may survive it: a key absent from the
    // file means the built-in value, not the previous one.
    roi = exactAnalysis();
    roi.introProfile = {};
    ASSERT_TRUE(load(QStringLiteral("E.QVR")));
    EXPECT_EQ(roi.parms, sample::builtInDefaults().parms);
    EXPECT_EQ(roi.introProfile, builtInIntro());
    EXPECT_TRUE(roi.licenseParts.isEmpty());
    EXPECT_EQ(roi.analysisPeriod, 6);
    CustomerInfo blank;
    // The first preparer line has a default of its own; the rest of the customer data becomes
    // blank.
    blank.Preparer[0] = QStringLiteral("Quorle, Inc");
    EXPECT_EQ(roi.customer, blank);
    // The kind follows the ROIFile key, which a save writes and this file lacks.
    EXPECT_FALSE(state.kinds.isRoi);
}

// A missing section resets its group to the built-in defaults, not to what the
// defaults file or memory held; the other groups keep the file's values.
struct MissingSection {
    const char *section;
    // Applies to the expected parameters what the load must do when the section is gone: copy that
    // one group from the built-in set.
    std::function<void(ModelParms &expected, const ModelParms &builtIn)> reset;
};

void PrintTo(const MissingSection &c, std::ostream *os)
{
    *os << c.section;
}

class RoiDataFileMissingSection : public RoiDataFile, public ::testing::WithParamInterface<MissingSection>
{
};

TEST_P(RoiDataFileMissingSection, ResetsOnlyItsGroup)
{
    const RoiData saved = exactAnalysis();
    ASSERT_TRUE(save(saved, QStringLiteral("M.QVR")));
    // The section is cut from a complete file, so the other groups still have values of their own
    // to keep.
    ASSERT_TRUE(IniDeleteSection(QString::fromLatin1(GetParam().section), file(QStringLiteral("M.QVR"))));
    ModelParms expected = saved.parms;
    GetParam().reset(expected, sample::builtInDefaults().parms);
    ASSERT_TRUE(load(QStringLiteral("M.QVR")));
    EXPECT_EQ(roi.parms, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RoiDataFileMissingSection,
    ::testing::Values(
        MissingSection{"LAN Mgr", [](ModelParms &e,
                                     const ModelParms &d) { e.isStaffParms.LANMgr = d.isStaffParms.LANMgr; }},
        MissingSection{"IS Staff",
                       [](ModelParms &e, const ModelParms &d) {
                           e.isStaffParms.NumServersYr = d.isStaffParms.NumServersYr;
                           e.isStaffParms.NumClientsYr = d.isStaffParms.NumClientsYr;
                           e.isStaffParms.CurMgmtSystemExpenseYr = d.isStaffParms.CurMgmtSystemExpenseYr;
                       }},
        MissingSection{"Mgmt Task - Desktop",
                       [](ModelParms &e, const ModelParms &d) {
                           // One task section feeds three groups of parameters: the task itself,
                           // its growth and its change.
                           e.mgmtTasks.Desktop = d.mgmtTasks.Desktop;
                           e.mgmtTaskGrowth.Desktop = d.mgmtTaskGrowth.Desktop;
                           e.mgmtTaskChange.Desktop = d.mgmtTaskChange.Desktop;
                       }},
        MissingSection{"Support",
                       [](ModelParms &e, const ModelParms &d) { e.supportParms = d.supportParms; }},
        MissingSection{"Downtime",
                       [](ModelParms &e, const ModelParms &d) { e.downtimeParms = d.downtimeParms; }},
        MissingSection{
            "Implementation Costs",
            [](ModelParms &e, const ModelParms &d) { e.implementationCosts = d.implementationCosts; }},
        MissingSection{"Summary",
                       [](ModelParms &e, const ModelParms &d) { e.summaryParms = d.summaryParms; }}),
    [](const auto &info) {
        std::string name = info.param.section;
        // GoogleTest wants plain letters and digits in a test name, so "Mgmt Task - Desktop"
        // becomes "MgmtTaskDesktop". The cast is needed because isalnum is undefined for a
        // negative char.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

// Each value is written with the decimals of its key and reads back rounded.
struct Precision {
    const char *name;
    // Returns a reference, so the same function sets the value in the record to save and reads it
    // from the loaded one.
    std::function<double &(RoiData &)> field;
    double value;
    double readBack;
};

void PrintTo(const Precision &c, std::ostream *os)
{
    *os << c.name;
}

class RoiDataFilePrecision : public RoiDataFile, public ::testing::WithParamInterface<Precision>
{
};

TEST_P(RoiDataFilePrecision, ReadsBackAtTheDecimalsOfItsKey)
{
    RoiData saved = exactAnalysis();
    GetParam().field(saved) = GetParam().value;
    ASSERT_TRUE(save(saved, QStringLiteral("P.QVR")));
    ASSERT_TRUE(load(QStringLiteral("P.QVR")));
    EXPECT_EQ(GetParam().field(roi), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RoiDataFilePrecision,
    ::testing::Values(
        Precision{"TaskTimeWhole", [](RoiData &d) -> double & { return d.parms.mgmtTasks.Task[3].TaskTime; },
                  12.4, 12},
        Precision{"RateTwoDecimals",
                  [](RoiData &d) -> double & { return d.parms.implementationCosts.ImplementationRateYr[2]; },
                  37.254, 37.25},
        Precision{"HeadCountOneDecimal",
                  [](RoiData &d) -> double & { return d.parms.isStaffParms.SupportMgr.HeadCountYr[4]; }, 2.24,
                  2.2},
        Precision{"CostOfFundsHalfUp",
                  [](RoiData &d) -> double & { return d.parms.summaryParms.CostOfFunds; }, 12.35, 12.4},
        Precision{"SalaryWhole", [](RoiData &d) -> double & { return d.parms.supportParms.Salary; }, 62500.5,
                  62501},
        Precision{"QuantityWhole", [](RoiData &d) -> double & { return d.licenseParts[2].Quantity; }, 13.4,
                  13}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RoiDataFile, ASaveOfFewerPartsRemovesTheStaleOnes)
{
    RoiData five = exactAnalysis();
    for (int n = 3; n <= 5; ++n)
        five.licenseParts.append({int16_t(n), QStringLiteral("Extra"), double(n), 100});
    ASSERT_TRUE(save(five, QStringLiteral("S.QVR")));
    // Goes over the same file with only two parts. Sections left from the first save would be read
    // back as parts 3 to 5, so the save has to delete them.
    ASSERT_TRUE(save(exactAnalysis(), QStringLiteral("S.QVR")));
    const QStringList sections = IniGetSectionNames(file(QStringLiteral("S.QVR")));
    EXPECT_TRUE(sections.contains(QStringLiteral("Part 2")));
    for (const char *stale : {"Part 3", "Part 4", "Part 5"})
        EXPECT_FALSE(sections.contains(QString::fromLatin1(stale))) << stale;
    ASSERT_TRUE(load(QStringLiteral("S.QVR")));
    EXPECT_EQ(roi.licenseParts.highestIndex(), 2);
}

TEST_F(RoiDataFile, PartsEndAtTheFirstWithoutAYear)
{
    // Part 3 has a year, but Part 2 with YrIndex 0 ends the list before it is reached. A gap
    // therefore hides whatever follows it.
    dir.write(QStringLiteral("P.QVR"),
              crlf({"[Part 1]", "YrIndex=2", "Category=Site", "Quantity=4", "[Part 2]", "YrIndex=0",
                    "Quantity=9", "[Part 3]", "YrIndex=3", "Quantity=7"}));
    ASSERT_TRUE(load(QStringLiteral("P.QVR")));
    ASSERT_EQ(roi.licenseParts.highestIndex(), 1);
    const LicensePart expected{2, QStringLiteral("Site"), 4, 1}; // a missing UnitCost reads as 1
    EXPECT_EQ(roi.licenseParts[1], expected);
}

TEST_F(RoiDataFile, TheCatalogueAlwaysComesFromTheDefaultsFiles)
{
    // The data file offers its own first catalogue entry; the load must pass over it and take 100
    // users at 495 from the defaults.
    dir.write(QStringLiteral("C.QVR"),
              crlf({"[License Category1]", "IsLicense=false", "Category=Bogus", "UnitCost=1"}));
    ASSERT_TRUE(load(QStringLiteral("C.QVR")));
    const LicenseCategory expected{true, QStringLiteral("Kellwander Workgroup (up to 100 users)"), 100, 495};
    EXPECT_EQ(roi.licenseCategories[1], expected);
}

TEST_F(RoiDataFile, ACatalogueKeyMissingFromTheDefaultsKeepsTheValueInMemory)
{
    dir.write(QStringLiteral("DEF.INI"),
              crlf({"[General]", "ToolVer=1", "[License Category2]", "MaxUsers=300"}));
    records.defaults.defaultsFile = file(QStringLiteral("DEF.INI"));
    // Three sources meet in one entry: the name comes from the localized file and replaces "Kept",
    // 300 comes from the defaults file, and the unit cost, given by neither, stays at 77.
    roi.licenseCategories[2] = {true, QStringLiteral("Kept"), 10, 77};
    ASSERT_TRUE(load(QStringLiteral("DEF.INI")));
    const LicenseCategory expected{true, QStringLiteral("Kellwander Department (up to 250 users)"), 300, 77};
    EXPECT_EQ(roi.licenseCategories[2], expected);
}

// The analysis period read from a file is held to the periods offered.
struct PeriodCase {
    const char *text; // nullptr: no key
    int16_t period;
};

class AnalysisPeriodRead : public RoiDataFile, public ::testing::WithParamInterface<PeriodCase>
{
};

TEST_P(AnalysisPeriodRead, IsHeldToFourToSix)
{
    const PeriodCase &c = GetParam();
    // Kept in a named variable, because constData() points into it and must stay valid during the
    // call of crlf.
    const QByteArray line = QByteArray("AnalysisPeriod=") + (c.text ? c.text : "");
    dir.write(QStringLiteral("T.QVR"), c.text ? crlf({"[General]", line.constData()}) : crlf({"[General]"}));
    // The case without the key expects 6, which shows that the 5 in memory is not kept.
    roi.analysisPeriod = 5;
    ASSERT_TRUE(load(QStringLiteral("T.QVR")));
    EXPECT_EQ(roi.analysisPeriod, c.period);
}

// Numbers outside the range move to the nearer end, -7 to 4 and 32767 to 6. Text that is no number
// ends at the lower bound, so "abc" gives 4, while a missing key gives 6.
INSTANTIATE_TEST_SUITE_P(Values, AnalysisPeriodRead,
                         ::testing::Values(PeriodCase{nullptr, 6}, PeriodCase{"4", 4}, PeriodCase{"5", 5},
                                           PeriodCase{"6", 6}, PeriodCase{"3", 4}, PeriodCase{"0", 4},
                                           PeriodCase{"-7", 4}, PeriodCase{"7", 6}, PeriodCase{"32767", 6},
                                           PeriodCase{"abc", 4}));

TEST_F(RoiDataFile, WithTheFeatureWindowOpenOnlyTheFeatureBenefitFileIsWritten)
{
    features.otherName = QStringLiteral("Vantry NetControl");
    features.tabCaption = QStringLiteral("Summary");
    ASSERT_TRUE(save(exactAnalysis(), QStringLiteral("F.QVB"), true));
    const QString path = file(QStringLiteral("F.QVB"));
    EXPECT_EQ(ini("General", "FBAFile", path), u"true");
    EXPECT_EQ(ini("General", "ROIFile", path), u"<missing>");
    EXPECT_EQ(ini("Company", "Name", path), u"Odile Farrant");
    EXPECT_EQ(ini("Views", "OtherName", path), u"Vantry NetControl");
    const QStringList sections = IniGetSectionNames(path);
    // Compares the whole list in order, so a single ROI section in the file would fail here.
    EXPECT_EQ(sections,
              QStringList({QStringLiteral("General"), QStringLiteral("Company"), QStringLiteral("Views")}));
}

TEST_F(RoiDataFile, TheFileIsWrittenWithCrLfLineEnds)
{
    ASSERT_TRUE(save(exactAnalysis(), QStringLiteral("L.QVR")));
    const QByteArray bytes = contents(file(QStringLiteral("L.QVR")));
    // Pins the order of the first keys too; 5 is the period set by exactAnalysis.
    EXPECT_TRUE(bytes.startsWith(
        "[General]\r\nAppName=PLUXO\r\nAppVersion=1.4\r\nROIFile=true\r\nAnalysisPeriod=5\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
}

// A save that cannot be written says so and names the file; an old file stays as it was.
enum class Obstacle { ReadOnlyFile, MissingDirectory, DirectoryInTheWay, EmptyPath };

struct SaveFailure {
    const char *name;
    Obstacle obstacle;
};

void PrintTo(const SaveFailure &c, std::ostream *os)
{
    *os << c.name;
}

class RoiDataFileSaveFailure : public RoiDataFile, public ::testing::WithParamInterface<SaveFailure>
{
};

TEST_P(RoiDataFileSaveFailure, IsReportedAndLeavesTheOldFile)
{
    const QByteArray old = crlf({"[General]", "AppName=PLUXO", "[Summary]", "CostOfFunds=7"});
    QString path = file(QStringLiteral("R.QVR"));
    // Written in every case, also where the save aims at another path, so the check of its
    // contents below applies to all four obstacles.
    dir.write(QStringLiteral("R.QVR"), old);
    switch (GetParam().obstacle) {
    case Obstacle::ReadOnlyFile:
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        break;
    case Obstacle::MissingDirectory:
        path = file(QStringLiteral("no/such/R.QVR"));
        break;
    case Obstacle::DirectoryInTheWay:
        path = file(QStringLiteral("ADIR.QVR"));
        // A directory that bears the file's name cannot be opened as a file for writing.
        QDir(dir.path()).mkdir(QStringLiteral("ADIR.QVR"));
        break;
    case Obstacle::EmptyPath:
        path.clear();
        break;
    }
    // Called directly, not through save(), which reduces the outcome to a bool and drops the name
    // of the failed file.
    const SaveOutcome outcome = SaveUserParameters(exactAnalysis(), features, false, path);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failedFile, path);
    EXPECT_EQ(contents(file(QStringLiteral("R.QVR"))), old);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("no"))));
    QFile::setPermissions(file(QStringLiteral("R.QVR")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, RoiDataFileSaveFailure,
                         ::testing::Values(SaveFailure{"ReadOnlyFile", Obstacle::ReadOnlyFile},
                                           SaveFailure{"MissingDirectory", Obstacle::MissingDirectory},
                                           SaveFailure{"DirectoryInTheWay", Obstacle::DirectoryInTheWay},
                                           SaveFailure{"EmptyPath", Obstacle::EmptyPath}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RoiDataFile, ValidUserFileComparesTheAppNameExactly)
{
    dir.write(QStringLiteral("V.QVR"), crlf({"[General]", "AppName=PLUXO"}));
    // Differs from the expected name only in case, which is enough to be refused.
    dir.write(QStringLiteral("W.QVR"), crlf({"[General]", "AppName=pluxo"}));
    EXPECT_TRUE(ValidUserFile(file(QStringLiteral("V.QVR")), QStringLiteral("PLUXO")));
    EXPECT_FALSE(ValidUserFile(file(QStringLiteral("W.QVR")), QStringLiteral("PLUXO")));
    EXPECT_FALSE(ValidUserFile(file(QStringLiteral("none.QVR")), QStringLiteral("PLUXO")));
    EXPECT_FALSE(ValidUserFile(file(QStringLiteral("V.QVR")), QStringLiteral("Quorle Common File")));
}

TEST_F(RoiDataFile, LoadUserParametersTakesTheCurrencyOfTheCommonFile)
{
    writeIntl("1");
    // iCountry names the section to read, here [44]. The rate is written without a leading zero
    // and must still read as 0.8.
    dir.write(QStringLiteral("C.QJL"),
              crlf({"[Intl]", "iCountry=44", "[44]", "sCountry=Farland", "Rate=.8", "sCurrency=F"}));
    ASSERT_TRUE(save(exactAnalysis(), QStringLiteral("C.QVR")));
    ASSERT_TRUE(LoadUserParameters(records, file(QStringLiteral("C.QVR")), file(QStringLiteral("C.QJL"))));
    EXPECT_EQ(intl.iCountry, 44);
    EXPECT_EQ(intl.Rate, 0.8);
    EXPECT_EQ(roi.parms, exactAnalysis().parms);
    // An ROI data file has no feature list: only the empty summary view is left.
    EXPECT_EQ(features.viewCount, 1);
}

TEST_F(RoiDataFile, LoadUserParametersFailsWithoutTheDefaults)
{
    records.defaults.defaultsFile = file(QStringLiteral("MISSING.INI"));
    ASSERT_TRUE(save(exactAnalysis(), QStringLiteral("D.QVR")));
    // The data file has just been saved, so the missing defaults alone make the load fail. Unlike
    // LoadDefaultParameters, which stays silent, this call ends with a message shown.
    EXPECT_FALSE(LoadUserParameters(records, file(QStringLiteral("D.QVR")), QString()));
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Could not find default parameter file.")}));
}

} // namespace
