/*
 * Checks how a new analysis gets its first parameters, from the introduction profile or from an
 * opened common file. The first tests cover the building blocks alone: the yearly series and the
 * choice of a licence. The Seeding tests then load the defaults, keep a copy, run the whole
 * seeding and compare the result with worked figures and with that copy, so that values which must
 * stay untouched are checked too.
 */
#include "model/seeding.h"

#include "tests/model/analysisfixture.h"
#include "tests/model/sampleanalysis.h"

#include <array>

namespace {

// Year columns count from 1 and the array from 0, hence the shift. The plain array can be compared
// with a literal list in one step. It has six places, so MAX_YEARS must not go beyond that.
std::array<double, 6> columns(const YearArray<double> &years)
{
    std::array<double, 6> out{};
    for (int n = 1; n <= MAX_YEARS; ++n)
        out[n - 1] = years[n];
    return out;
}

// The first expected value is the start itself, and decimals is the rounding applied to the
// columns that follow.
struct SeriesCase {
    double start;
    Percent growth;
    int16_t decimals;
    std::array<double, 6> expected;
};

class YearSeries : public ::testing::TestWithParam<SeriesCase>
{
};

TEST_P(YearSeries, GrowsFromTheRoundedColumnBefore)
{
    const SeriesCase &c = GetParam();
    // Each column grows from the rounded one before it. From 10 at 20 percent this gives 12, 14,
    // 17 and then 17 x 1.2 = 20.4, so 20; growing the unrounded value would give 21 there.
    EXPECT_EQ(columns(SeedYearSeries(c.start, c.growth, c.decimals)), c.expected);
}

// In the fourth case 7.14 keeps both decimals although one is asked for: the start is not rounded,
// and without growth it is carried along as it is.
INSTANTIATE_TEST_SUITE_P(Cases, YearSeries,
                         ::testing::Values(SeriesCase{10, 20, 0, {10, 12, 14, 17, 20, 24}},
                                           SeriesCase{500, 30, 0, {500, 650, 845, 1099, 1429, 1858}},
                                           SeriesCase{2.5, 20, 1, {2.5, 3, 3.6, 4.3, 5.2, 6.2}},
                                           SeriesCase{7.14, 0, 1, {7.14, 7.14, 7.14, 7.14, 7.14, 7.14}},
                                           SeriesCase{10, -10, 0, {10, 9, 8, 7, 6, 5}}));

// The licence choice over a catalogue whose licences cover 100, 250 and 1000 users.
struct LicenceCase {
    const char *name;
    double servers;
    double clients;
    int chosen; // catalogue entry, 0: no part
};

// Google Test finds this overload by argument lookup, so it has to stay in the namespace of
// LicenceCase. It makes reports show the case name instead of the raw bytes of the struct.
void PrintTo(const LicenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class LicenceSeeding : public ::testing::TestWithParam<LicenceCase>
{
protected:
    static LicenseCatalogue catalogue()
    {
        // The licences stand in ascending order of users covered. The choice takes the first one
        // that is large enough, so the expected entries depend on this order.
        LicenseCatalogue c;
        c[1] = {true, QStringLiteral("Small"), 100, 495};
        c[2] = {false, QStringLiteral("Console"), 5000, 1495}; // fits everything but is no licence
        c[3] = {true, QStringLiteral("Medium"), 250, 995};
        c[4] = {true, QStringLiteral("Large"), 1000, 1995};
        return c;
    }
};

TEST_P(LicenceSeeding, ChoosesTheFirstLicenceThatCoversTheClients)
{
    const LicenceCase &c = GetParam();
    const LicenseCatalogue categories = catalogue();
    LicensePartList parts;
    // A leftover part shows that seeding replaces the list: it must be gone both when a licence is
    // chosen and when none is.
    parts.append({4, QStringLiteral("old"), 1, 1});
    ASSERT_TRUE(SeedLicenses(c.servers, c.clients, categories, parts));
    if (c.chosen == 0) {
        EXPECT_TRUE(parts.isEmpty());
        return;
    }
    ASSERT_EQ(parts.highestIndex(), 1);
    // One licence is bought per server, so the quantity is the server count, while the client
    // count only decides which entry is taken.
    const LicensePart expected{1, categories[c.chosen].Category, c.servers, categories[c.chosen].UnitCost};
    EXPECT_EQ(parts[1], expected);
}

// The limit is inclusive, as 250 clients still fit the licence for 250. When even the largest is
// too small, as for 1500 clients, entry 4 is used all the same. Zero servers or zero clients give
// no part.
INSTANTIATE_TEST_SUITE_P(
    Cases, LicenceSeeding,
    ::testing::Values(LicenceCase{"Fits100", 3, 80, 1}, LicenceCase{"Exactly250", 5, 250, 3},
                      LicenceCase{"Needs1000", 10, 500, 4}, LicenceCase{"BeyondTheLargest", 10, 1500, 4},
                      LicenceCase{"NoServers", 0, 500, 0}, LicenceCase{"NoClients", 10, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LicenceSeedingCatalogue, WithoutAnyLicenceNoPartIsMade)
{
    LicenseCatalogue categories;
    categories[1] = {false, QStringLiteral("Console"), 5000, 1495};
    LicensePartList parts;
    // Finding no licence counts as success, not as an error; the list is simply left empty.
    ASSERT_TRUE(SeedLicenses(10, 500, categories, parts));
    EXPECT_TRUE(parts.isEmpty());
}

class Seeding : public AnalysisFixture
{
protected:
    void SetUp() override
    {
        // The base class has to go first, because records and roi are used right after it.
        AnalysisFixture::SetUp();
        ASSERT_TRUE(LoadDefaultParameters(records));
        // Copied before any seeding, so the tests can tell which parameters the seeding changed.
        defaults = roi;
    }
    RoiData defaults;
};

TEST_F(Seeding, TheAcceptedProfileSeedsTheFirstParameterSet)
{
    // As the introduction page leaves it: counts in the ratio fields.
    IntroProfile &in = roi.introProfile;
    in.NumServers = 40;
    in.NumClients = 1200;
    in.SupportCallsPerWeekPerUser = 156;
    in.AvgCallLength = 12;
    in.ServerDowntimePerWeekPerServer = 25;
    // Despite the field name this is the number of LAN managers: 3 becomes the first head count
    // directly and is not used to divide the 1200 clients.
    in.UsersPerLANMgr = 3;
    in.SupportStaffPerSupportMgr = 1.5;
    in.UsersPerSupportStaff = 12;
    ASSERT_TRUE(SeedInitialParms(roi));

    const ISStaffParms &staff = roi.parms.isStaffParms;
    // Servers and head counts grow by 20 percent a year and clients by 30. The counts are rounded
    // to whole numbers, the head counts below to one decimal.
    EXPECT_EQ(columns(staff.NumServersYr), (std::array<double, 6>{40, 48, 58, 70, 84, 101}));
    EXPECT_EQ(columns(staff.NumClientsYr), (std::array<double, 6>{1200, 1560, 2028, 2636, 3427, 4455}));
    EXPECT_EQ(columns(staff.LANMgr.HeadCountYr), (std::array<double, 6>{3, 3.6, 4.3, 5.2, 6.2, 7.4}));
    EXPECT_EQ(columns(staff.SupportMgr.HeadCountYr), (std::array<double, 6>{1.5, 1.8, 2.2, 2.6, 3.1, 3.7}));
    EXPECT_EQ(staff.LANMgr.Salary, 62000);
    EXPECT_EQ(staff.SupportMgr.Salary, 56000);
    EXPECT_EQ(staff.SupportStaff.Salary, 38000);
    for (int k = 1; k <= NUM_ALL_TASKS; ++k) {
        // Each task is done for 2 percent of the clients a month, 24 times here, and its frequency
        // then grows by the same 30 percent as the clients.
        EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.entry(k).Frequency, 0.02 * 1200) << "task " << k;
        EXPECT_EQ(roi.parms.mgmtTaskGrowth.entry(k).FrequencyPcnt, 30) << "task " << k;
        EXPECT_EQ(roi.parms.mgmtTaskGrowth.entry(k).TaskTimePcnt,
                  defaults.parms.mgmtTaskGrowth.entry(k).TaskTimePcnt);
    }
    // The 156 calls are taken as the total per week, not multiplied by the clients, although the
    // profile field is named per user.
    const SupportParms expectedSupport{156, 30, 12, 0, 62500, 5};
    EXPECT_EQ(roi.parms.supportParms, expectedSupport);
    EXPECT_EQ(roi.parms.downtimeParms.ServerDowntimePerWeekPerServer, 25);
    ASSERT_EQ(roi.licenseParts.highestIndex(), 1);
    EXPECT_EQ(roi.licenseParts[1].Category, u"Kellwander Enterprise (up to 5,000 users)");
    EXPECT_EQ(roi.licenseParts[1].Quantity, 40);

    // Every other parameter keeps its default.
    EXPECT_EQ(staff.EquipmentExpense, defaults.parms.isStaffParms.EquipmentExpense);
    EXPECT_EQ(staff.CurMgmtSystemExpenseYr, defaults.parms.isStaffParms.CurMgmtSystemExpenseYr);
    EXPECT_EQ(roi.parms.implementationCosts, defaults.parms.implementationCosts);
    EXPECT_EQ(roi.parms.mgmtTaskChange, defaults.parms.mgmtTaskChange);
    EXPECT_EQ(roi.parms.summaryParms, defaults.parms.summaryParms);
    EXPECT_EQ(roi.parms.downtimeParms.AffectedUsersPcnt, defaults.parms.downtimeParms.AffectedUsersPcnt);
}

TEST_F(Seeding, OpeningKeepsTheCountsTheCommonFileCarries)
{
    QByteArrayList lines = {"[Common Parameters]"};
    for (int n = 1; n <= 6; ++n)
        lines << "NumServersYr" + QByteArray::number(n) + "=" + QByteArray::number(30 + n);
    // This key carries the client count of the first year and matches NumClientsYr[1] below. Only
    // that year is in the file.
    lines << "LocalUsersHeadCountYr1=35"
          << "LANMgrSalary=70000";
    dir.write(QStringLiteral("S.QJL"), lines.join("\r\n") + "\r\n");
    // Seeding gets both the loaded analysis and the file, so the values are set by hand here to
    // agree with the lines written above.
    roi.parms.isStaffParms.LANMgr.Salary = 70000; // as the common file loaded it
    roi.parms.isStaffParms.NumClientsYr[1] = 35;
    for (int n = 1; n <= 6; ++n)
        roi.parms.isStaffParms.NumServersYr[n] = 30 + n;

    ASSERT_TRUE(SeedInitialParmsFromOpen(roi, file(QStringLiteral("S.QJL"))));
    const ISStaffParms &staff = roi.parms.isStaffParms;
    // The file's counts stay as they are. Seeded growth from 31 would have made the second column
    // 37.
    EXPECT_EQ(columns(staff.NumServersYr), (std::array<double, 6>{31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(staff.NumClientsYr[1], 35);
    // The salary from the file wins over the 62000 that seeding would otherwise set.
    EXPECT_EQ(staff.LANMgr.Salary, 70000);
    // 35 clients at 70 per LAN manager: Round(0.5, 1) raised to 1.
    EXPECT_EQ(columns(staff.LANMgr.HeadCountYr), (std::array<double, 6>{1, 1.2, 1.4, 1.7, 2, 2.4}));
    // The support groups are always seeded: 35 / 100 -> 1 staff, 1 / 20 -> 1 manager.
    EXPECT_EQ(staff.SupportStaff.HeadCountYr[1], 1);
    // 1 / 20 is only 0.05, so the minimum of one person applies, as it does for the support staff
    // at 35 / 100.
    EXPECT_EQ(staff.SupportMgr.HeadCountYr[1], 1);
    EXPECT_EQ(staff.SupportStaff.Salary, 38000);
    // 0.13 calls per client and week: Round(4.55) = 5.
    EXPECT_EQ(roi.parms.supportParms.NumSupportCalls, 5);
    // The frequency is not rounded: 35 clients give 0.7 a month.
    EXPECT_DOUBLE_EQ(roi.parms.mgmtTasks.Task[1].Frequency, 0.02 * 35);
    // The quantity follows the first year's servers from the file, 31, and not the profile's
    // count.
    EXPECT_EQ(roi.licenseParts[1].Quantity, 31);
}

TEST_F(Seeding, OpeningWithoutCommonValuesSeedsFromTheProfile)
{
    // A valid file without any parameter lines, so no count can be kept and the profile's 10
    // servers and 500 clients are used.
    dir.write(QStringLiteral("E.QJL"), crlf({"[General]", "AppName=Quorle Common File"}));
    ASSERT_TRUE(SeedInitialParmsFromOpen(roi, file(QStringLiteral("E.QJL"))));
    const ISStaffParms &staff = roi.parms.isStaffParms;
    EXPECT_EQ(columns(staff.NumServersYr), (std::array<double, 6>{10, 12, 14, 17, 20, 24}));
    EXPECT_EQ(staff.NumClientsYr[1], 500);
    EXPECT_EQ(staff.LANMgr.Salary, 62000);
    EXPECT_EQ(staff.LANMgr.HeadCountYr[1], 7.1); // 500 / 70
    // One support person for 100 clients, so 500 clients need 5, which is above the minimum of
    // one.
    EXPECT_EQ(staff.SupportStaff.HeadCountYr[1], 5);
    EXPECT_EQ(staff.SupportMgr.HeadCountYr[1], 1); // 5 / 20 raised to 1
    // 0.13 calls for each of the 500 clients.
    EXPECT_EQ(roi.parms.supportParms.NumSupportCalls, 65);
}

TEST_F(Seeding, TheTaskDescriptionsComeFromTheSettingsFile)
{
    EXPECT_TRUE(sGetParmTaskDescr(1, program::settingsFile()).startsWith(u"Applying patches"));
    EXPECT_TRUE(sGetParmTaskDescr(10, program::settingsFile()).startsWith(u"Watching network traffic"));
    // A number past the last task gives an empty text, and the check below makes sure that no
    // message box is shown for it.
    EXPECT_TRUE(sGetParmTaskDescr(11, program::settingsFile()).isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

} // namespace
