/*
 * Saves an analysis to a common file, loads it back over another one, and checks which data file a
 * common file leads to. The tests share one path, ACME.QJL in the fixture's directory, which is
 * filled either by save() or with raw INI text. Loading overlays values on whatever roi already
 * holds, so the tests about kept values fill roi first and compare afterwards. The last tests
 * cover the two steps from a File key to a file on disk: ToolDataFileName accepts or drops the
 * name, and FindFileBeside looks it up next to the common file.
 */
#include "model/commonfile.h"

#include "tests/model/analysisfixture.h"
#include "tests/model/sampleanalysis.h"

namespace {

class CommonFile : public AnalysisFixture
{
protected:
    QString path() const { return file(QStringLiteral("ACME.QJL")); }
    bool save(const RoiData &data)
    {
        // The data file name is only text to record here; the tests that call this write no
        // ACME.QVR themselves.
        return bool(SaveCommonUserParameters(data, intl, QStringLiteral("ACME.QVR"), path()));
    }
};

TEST_F(CommonFile, NamesTheDataFileItIsGiven)
{
    ASSERT_TRUE(save(sample::seededAnalysis()));
    EXPECT_EQ(ini("General", "AppName", path()), u"Quorle Common File");
    EXPECT_EQ(ini("PLUXO", "File", path()), u"ACME.QVR");
    EXPECT_EQ(ini("PLUXO", "AppVersion", path()), u"1.4");
}

TEST_F(CommonFile, WritesTheInternationalSectionsOnlyWithAnInternationalSettingsFile)
{
    ASSERT_TRUE(save(sample::seededAnalysis()));
    EXPECT_FALSE(IniGetSectionNames(path()).contains(QStringLiteral("Intl")));

    writeIntl("1.5");
    // save() passes intl on, so the settings just written have to be read into it before the
    // second save.
    IntlInit(intl);
    // Starting again without a file keeps the sections of the first save from affecting the order
    // checked below.
    QFile::remove(path());
    ASSERT_TRUE(save(sample::seededAnalysis()));
    EXPECT_EQ(IniGetSectionNames(path()).first(), u"Intl");
    EXPECT_EQ(ini("Intl", "iCountry", path()), u"49");
    // The section that holds the rate is named after the iCountry value, here 49.
    EXPECT_EQ(ini("49", "Rate", path()), u"1.5");
}

TEST_F(CommonFile, CommonValuesOverrideWhatIsLoaded)
{
    RoiData saved = sample::seededAnalysis();
    saved.analysisPeriod = 4;
    saved.parms.summaryParms.CostOfFunds = 9.5;
    saved.parms.isStaffParms.LANMgr.HeadCountYr[2] = 2.24; // one decimal
    saved.parms.isStaffParms.LANMgr.Salary = 61000.4;      // whole units
    saved.customer.Company = QStringLiteral("Caskbridge Mills");
    ASSERT_TRUE(save(saved));

    // Loading starts from the defaults rather than from saved, so that saved values can only come
    // back through the file.
    roi = sample::builtInDefaults();
    ASSERT_TRUE(LoadCommonUserParameters(roi, path()));
    const ISStaffParms &staff = roi.parms.isStaffParms;
    EXPECT_EQ(roi.analysisPeriod, 4);
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 9.5);
    EXPECT_EQ(staff.LANMgr.Salary, 61000);
    // The file holds rounded text, so the round trip loses digits: 2.24 comes back as 2.2, and
    // 61000.4 above as 61000.
    EXPECT_EQ(staff.LANMgr.HeadCountYr[2], 2.2);
    EXPECT_EQ(staff.NumServersYr, saved.parms.isStaffParms.NumServersYr);
    EXPECT_EQ(staff.NumClientsYr, saved.parms.isStaffParms.NumClientsYr);
    const DowntimeParms &downtime = roi.parms.downtimeParms;
    EXPECT_EQ(downtime.ServerDowntimePerWeekPerServer,
              saved.parms.downtimeParms.ServerDowntimePerWeekPerServer);
    EXPECT_EQ(downtime.DowntimeGrowthPcnt, saved.parms.downtimeParms.DowntimeGrowthPcnt);
    EXPECT_EQ(downtime.AffectedUsersPcnt, saved.parms.downtimeParms.AffectedUsersPcnt);
    EXPECT_EQ(downtime.AffectedUsersGrowthPcnt, 0); // not among the common values
    EXPECT_EQ(roi.parms.supportParms.Salary, saved.parms.supportParms.Salary);
    EXPECT_EQ(roi.customer.Company, u"Caskbridge Mills");
    // What the common file does not carry stays as loaded before it.
    EXPECT_EQ(staff.SupportStaff, sample::builtInDefaults().parms.isStaffParms.SupportStaff);
    EXPECT_EQ(roi.parms.mgmtTasks, sample::builtInDefaults().parms.mgmtTasks);
}

TEST_F(CommonFile, WithoutCommonParametersEverythingStaysAsLoaded)
{
    dir.write(QStringLiteral("ACME.QJL"),
              crlf({"[General]", "AppName=Quorle Common File", "[Company]", "Name=Ines Corra"}));
    roi = sample::seededAnalysis();
    // 5 lies within the range that a loaded period is held to, so limiting it could not hide or
    // cause a change here.
    roi.analysisPeriod = 5;
    const RoiData before = roi;
    ASSERT_TRUE(LoadCommonUserParameters(roi, path()));
    EXPECT_EQ(roi.parms, before.parms);
    EXPECT_EQ(roi.analysisPeriod, 5);
    EXPECT_EQ(roi.customer.Name, u"Ines Corra");
    // The company section is read even when the common parameters are absent: Name comes from the
    // file, and the missing key yields this text.
    EXPECT_EQ(roi.customer.Preparer[0], u"Quorle, Inc"); // missing Preparer0
}

TEST_F(CommonFile, ThePeriodOfACommonFileIsHeldToFourToSix)
{
    // 2 is raised to 4, 9 is lowered to 6, and 5 passes unchanged.
    for (const auto &[text, period] : {std::pair{"2", 4}, std::pair{"9", 6}, std::pair{"5", 5}}) {
        // The joined text is a temporary that lives until the end of the whole statement, so the
        // pointer stays valid while crlf() reads it.
        dir.write(QStringLiteral("ACME.QJL"),
                  crlf({"[Common Parameters]", (QByteArray("AnalysisPeriod=") + text).constData()}));
        ASSERT_TRUE(LoadCommonUserParameters(roi, path()));
        EXPECT_EQ(roi.analysisPeriod, period) << text;
    }
}

TEST_F(CommonFile, ASaveThatCannotBeWrittenNamesTheFile)
{
    dir.write(QStringLiteral("ACME.QJL"), crlf({"[General]", "AppName=Quorle Common File"}));
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    // Called directly because save() reduces the outcome to a bool and would lose failedFile.
    const SaveOutcome outcome =
        SaveCommonUserParameters(sample::seededAnalysis(), intl, QStringLiteral("ACME.QVR"), path());
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failedFile, path());
    EXPECT_EQ(contents(path()), crlf({"[General]", "AppName=Quorle Common File"}));
}

// The File keys come from a file the user opened: only a plain name beside it counts.
struct FileKey {
    const char *value;
    const char *name; // "" when it counts as missing
};

class ToolDataFileKey : public CommonFile, public ::testing::WithParamInterface<FileKey>
{
};

// The key is judged by its text alone: no data file is written here, and an accepted name comes
// back in the spelling of the key.
TEST_P(ToolDataFileKey, MustNameAPlainFileBesideTheCommonFile)
{
    dir.write(QStringLiteral("ACME.QJL"),
              crlf({"[PLUXO]", (QByteArray("File=") + GetParam().value).constData()}));
    EXPECT_EQ(ToolDataFileName(path(), QStringLiteral("PLUXO")), QString::fromLatin1(GetParam().name));
}

// "..data.QVR" starts with two dots but is still a plain name, while "C:ACME.QVR" is refused
// although it has no slash. Both kinds of slash count as separators.
INSTANTIATE_TEST_SUITE_P(Values, ToolDataFileKey,
                         ::testing::Values(FileKey{"ACME.QVR", "ACME.QVR"}, FileKey{"acme.qvr", "acme.qvr"},
                                           FileKey{"..data.QVR", "..data.QVR"}, FileKey{"", ""},
                                           FileKey{"../x.QVR", ""}, FileKey{"..\\x.QVR", ""},
                                           FileKey{"sub/ACME.QVR", ""}, FileKey{"/etc/passwd", ""},
                                           FileKey{"C:ACME.QVR", ""}, FileKey{"..", ""}, FileKey{".", ""}));

TEST_F(CommonFile, TheDataFileIsFoundBesideItWithoutRegardToCase)
{
    dir.write(QStringLiteral("Acme.qvr"), crlf({"[General]", "AppName=PLUXO"}));
    // The result carries the spelling found on disk, not the one asked for, so it also opens where
    // file names are case-sensitive.
    EXPECT_EQ(FindFileBeside(path(), QStringLiteral("ACME.QVR")), file(QStringLiteral("Acme.qvr")));
    EXPECT_TRUE(FindFileBeside(path(), QStringLiteral("OTHER.QVR")).isEmpty());
    // Acme.qvr does exist beside the common file, so a lookup that merely dropped the "../" would
    // find it and fail this check.
    EXPECT_TRUE(FindFileBeside(path(), QStringLiteral("../Acme.qvr")).isEmpty());
}

} // namespace
