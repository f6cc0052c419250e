/*
 * Checks what loading the defaults puts into the records, and how the settings file leads to the
 * two files behind it. LoadDefaultParameters works through records, and the results are read back
 * from the fixture's roi and features. A refused load must return false and leave the analysis as
 * it was. FindDefaultsFiles is tested apart: it returns both paths together with a problem code,
 * and most of its tests rewrite the settings file in the fixture's directory to steer the lookup.
 */
#include "model/defaultsfile.h"

#include "tests/model/analysisfixture.h"
#include "tests/model/sampleanalysis.h"

namespace {

class DefaultsFile : public AnalysisFixture
{
};

TEST_F(DefaultsFile, TheShippedDefaultsAgreeWithTheBuiltInDefaults)
{
    ASSERT_TRUE(LoadDefaultParameters(records));
    ModelParms expected = sample::builtInDefaults().parms;
    // The defaults give task frequencies per client: 10 a month for the 500 clients of the profile.
    for (int k = 1; k <= NUM_ALL_TASKS; ++k) {
        // 10 a month over 500 clients is 0.02 per client. The loaded value is then copied into the
        // expectation, so that the comparison after the loop can cover all the other parameters at
        // once.
        EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.entry(k).Frequency * roi.introProfile.NumClients, 10)
            << "task " << k;
        expected.mgmtTasks.entry(k).Frequency = roi.parms.mgmtTasks.entry(k).Frequency;
    }
    EXPECT_EQ(roi.parms, expected);
    const IntroProfile builtIn{10, 20, 500, 30, 0.13, 10, 20, 70, 62000, 20, 20, 56000, 20, 100, 38000, 20};
    EXPECT_EQ(roi.introProfile, builtIn);
    EXPECT_EQ(roi.analysisPeriod, 6);
    EXPECT_TRUE(roi.licenseParts.isEmpty());
    // The rollback copy is taken from what was loaded.
    EXPECT_EQ(roi.savedParms, roi.parms);
}

TEST_F(DefaultsFile, TheCatalogueTakesItsNamesFromTheLocalizedFile)
{
    ASSERT_TRUE(LoadDefaultParameters(records));
    int licences = 0;
    for (const LicenseCategory &c : roi.licenseCategories) {
        EXPECT_FALSE(c.Category.isEmpty());
        EXPECT_GT(c.UnitCost, 0);
        licences += c.IsLicense ? 1 : 0;
    }
    EXPECT_EQ(licences, 5);
    EXPECT_EQ(roi.licenseCategories[3].Category, u"Kellwander Site (up to 1,000 users)");
    EXPECT_EQ(roi.licenseCategories[3].MaxUsers, 1000);
}

TEST_F(DefaultsFile, LoadingReadsTheShippedFeatureList)
{
    // Set beforehand, so that false afterwards shows that the load replaced it.
    features.otherNamed = true;
    ASSERT_TRUE(LoadDefaultParameters(records));
    EXPECT_GT(features.viewCount, 1);
    EXPECT_EQ(features.primaryProduct, u"Kellwander");
    EXPECT_FALSE(features.otherNamed);
}

TEST_F(DefaultsFile, EveryLoadingSetsThePeriodOfTheDefaultsFile)
{
    // 4 would itself be accepted as a period, so the 6 below can only come from the file.
    roi.analysisPeriod = 4;
    ASSERT_TRUE(LoadDefaultParameters(records));
    EXPECT_EQ(roi.analysisPeriod, 6);
}

// A defaults file that is missing or has no ToolVer of at least 1 loads nothing.
struct BadDefaults {
    // Becomes the end of the test's name, so it must be made of letters and digits only.
    const char *name;
    QByteArray contents; // empty: no file
};

// GoogleTest finds this by argument-dependent lookup, so it has to share the namespace of the
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadDefaults &c, std::ostream *os)
{
    *os << c.name;
}

// DefaultsFile already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DefaultsFileRefused : public DefaultsFile, public ::testing::WithParamInterface<BadDefaults>
{
};

TEST_P(DefaultsFileRefused, LeavesTheRecordsAsTheyWere)
{
    if (!GetParam().contents.isEmpty())
        dir.write(QStringLiteral("BAD.INI"), GetParam().contents);
    records.defaults.defaultsFile = file(QStringLiteral("BAD.INI"));
    // Starts from a filled analysis, where a reset to blank values would be noticed.
    roi = sample::seededAnalysis();
    const RoiData before = roi;
    EXPECT_FALSE(LoadDefaultParameters(records));
    EXPECT_EQ(roi.parms, before.parms);
    EXPECT_EQ(roi.licenseParts, before.licenseParts);
    EXPECT_EQ(roi.analysisPeriod, before.analysisPeriod);
    EXPECT_TRUE(messages().isEmpty()); // the callers show text 1017
}

INSTANTIATE_TEST_SUITE_P(
    Files, DefaultsFileRefused,
    ::testing::Values(
        BadDefaults{"Missing", {}},
        BadDefaults{"NoToolVer", crlf({"[General]", "AnalysisPeriod=4", "[Summary]", "CostOfFunds=3"})},
        BadDefaults{"ToolVerZero", crlf({"[General]", "ToolVer=0", "[Summary]", "CostOfFunds=3"})},
        BadDefaults{"ToolVerNotANumber", crlf({"[General]", "ToolVer=one"})}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DefaultsFile, AnEmptyDefaultsPathLoadsNothing)
{
    records.defaults.defaultsFile.clear();
    EXPECT_FALSE(LoadDefaultParameters(records));
}

// The settings file's [Files] entries and where the files are found.
TEST_F(DefaultsFile, TheShippedSettingsNameBothFiles)
{
    const DefaultsFilesLookup lookup = FindDefaultsFiles(program::settingsFile());
    EXPECT_EQ(lookup.problem, DefaultsFilesLookup::Problem::None);
    EXPECT_EQ(lookup.files.defaultsFile, file(QStringLiteral("PLUXODEF.INI")));
    EXPECT_EQ(lookup.files.localizedDefaultsFile, file(QStringLiteral("PLUXOLOC.INI")));
}

TEST_F(DefaultsFile, AMissingEntryIsAProblem)
{
    for (const char *settings :
         {"[Files]\r\nLocalizedDefaultsFile=PLUXOLOC.INI\r\n", "[Files]\r\nDefaultsFile=PLUXODEF.INI\r\n"}) {
        dir.write(QStringLiteral("PLUXO.INI"), settings);
        EXPECT_EQ(FindDefaultsFiles(program::settingsFile()).problem,
                  DefaultsFilesLookup::Problem::MissingEntry)
            << settings;
    }
}

TEST_F(DefaultsFile, FilesAreFoundInTheSupportDirectoryWithoutRegardToCase)
{
    // The first entry differs from the file on disk only in case; the second names a file that is
    // found in the support directory. The paths returned carry the spelling on disk, not that of
    // the entry.
    dir.write(QStringLiteral("PLUXO.INI"),
              crlf({"[Files]", "DefaultsFile=pluxodef.ini", "LocalizedDefaultsFile=LOC.INI"}));
    dir.write(QStringLiteral("support/Loc.ini"), crlf({"[Company]", "Contact=x"}));
    const DefaultsFilesLookup lookup = FindDefaultsFiles(program::settingsFile());
    EXPECT_EQ(lookup.problem, DefaultsFilesLookup::Problem::None);
    EXPECT_EQ(lookup.files.defaultsFile, file(QStringLiteral("PLUXODEF.INI")));
    EXPECT_EQ(lookup.files.localizedDefaultsFile, file(QStringLiteral("support/Loc.ini")));
}

TEST_F(DefaultsFile, AMissingLocalizedFileIsAProblemNamingItsPath)
{
    // Neither file exists, yet only the localized one is reported.
    dir.write(QStringLiteral("PLUXO.INI"),
              crlf({"[Files]", "DefaultsFile=NOSUCH.INI", "LocalizedDefaultsFile=GONE.INI"}));
    const DefaultsFilesLookup lookup = FindDefaultsFiles(program::settingsFile());
    EXPECT_EQ(lookup.problem, DefaultsFilesLookup::Problem::MissingLocalizedFile);
    EXPECT_EQ(lookup.missingPath, file(QStringLiteral("GONE.INI")));
    // A missing defaults file is not looked for here: loading it reports that.
    EXPECT_EQ(lookup.files.defaultsFile, file(QStringLiteral("NOSUCH.INI")));
}

} // namespace
