/*
 * Fills the parameters of an analysis from the introduction profile, spreading single start values
 * and growth rates over the year columns. There are two ways in: one for a new analysis, where the
 * profile already holds head counts and total calls, and one for an opened common file, where it
 * still holds ratios that must be divided or multiplied out. Both share the year series, the task
 * frequencies and the licence choice, and both choose the licence last because it needs the first
 * year's servers and clients.
 */
#include "model/seeding.h"

#include "model/commonfile.h"
#include "model/modelformulas.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/trace.h"
#include "platform/core/profilestore.h"

using formula::grown;
using formula::rounded;

namespace {

constexpr const char *kModule = "MODEL";

// The head count a ratio gives: count / ratio to one decimal, at least 1;
// 1 when there is no ratio.
double headCountFromRatio(double count, double ratio)
{
    // 250 clients at 100 per person give 2.5; 30 clients give 0.3, which is raised to 1.
    const double start = ratio > 0 ? rounded(count / ratio, 1) : 1.0;
    return start < 1 ? 1.0 : start;
}

// Multiplies the frequencies in place, so it must run just once on freshly loaded defaults; a
// second call would scale them by the clients again.
void seedTaskFrequencies(RoiData &data, double clients, Percent clientGrowth)
{
    for (int k = 1; k <= NUM_ALL_TASKS; ++k) {
        // The defaults give frequencies per client; the analysis holds them for all clients.
        double &frequency = data.parms.mgmtTasks.entry(k).Frequency;
        // A default of 0.5 per client becomes 100 for 200 clients.
        frequency = formula::fin(frequency * clients);
        data.parms.mgmtTaskGrowth.entry(k).FrequencyPcnt = clientGrowth;
    }
}

} // namespace

YearArray<double> SeedYearSeries(double start, Percent growth, int16_t decimals)
{
    YearArray<double> series;
    // The start value goes in unrounded, and with growth 0 it is repeated that way.
    series[1] = start;
    // Growth builds on the rounded value, so small counts can stand still: 4 growing by 10 percent
    // at 0 decimals gives 4.4, which rounds back to 4 every year.
    for (int n = 2; n <= MAX_YEARS; ++n)
        series[n] = growth != 0 ? grown(series[n - 1], growth, decimals) : series[n - 1];
    return series;
}

bool SeedInitialParms(RoiData &data)
{
    Routine r(TraceLevel::Events, kModule, "SeedInitialParms");
    return r.run([&] {
        const IntroProfile &in = data.introProfile;
        ISStaffParms &staff = data.parms.isStaffParms;
        staff.NumServersYr = SeedYearSeries(in.NumServers, in.ServerGrowthPcnt, 0);
        staff.NumClientsYr = SeedYearSeries(in.NumClients, in.ClientGrowthPcnt, 0);
        staff.LANMgr.Salary = in.SalaryLANMgr;
        // Used directly as a head count; dividing by it as SeedInitialParmsFromOpen does would be
        // wrong for a profile the page has already converted.
        staff.LANMgr.HeadCountYr = SeedYearSeries(in.UsersPerLANMgr, in.LANMgrGrowthPcnt, 1);
        staff.SupportMgr.Salary = in.SalarySupportMgr;
        staff.SupportMgr.HeadCountYr =
            SeedYearSeries(in.SupportStaffPerSupportMgr, in.SupportMgrGrowthPcnt, 1);
        staff.SupportStaff.Salary = in.SalarySupportStaff;
        staff.SupportStaff.HeadCountYr =
            SeedYearSeries(in.UsersPerSupportStaff, in.SupportStaffGrowthPcnt, 1);

        seedTaskFrequencies(data, in.NumClients, in.ClientGrowthPcnt);

        SupportParms &support = data.parms.supportParms;
        support.NumSupportCalls = in.SupportCallsPerWeekPerUser; // the page's total calls per week
        support.AvgCallLength = in.AvgCallLength;
        // Calls are assumed to grow at the same rate as the clients.
        support.SupportCallGrowthPcnt = in.ClientGrowthPcnt;
        data.parms.downtimeParms.ServerDowntimePerWeekPerServer = in.ServerDowntimePerWeekPerServer;

        SeedLicenses(staff.NumServersYr[1], staff.NumClientsYr[1], data.licenseCategories, data.licenseParts);
    });
}

bool SeedLicenses(double servers, double clients, const LicenseCatalogue &categories, LicensePartList &parts)
{
    Routine r(TraceLevel::Events, kModule, "SeedLicenses");
    return r.run([&] {
        parts.clear();
        // The negated test also turns away NaN counts. Leaving here is no error; the list just
        // stays empty.
        if (!(servers > 0 && clients > 0))
            return;
        const LicenseCategory *chosen = nullptr;
        for (const LicenseCategory &c : categories) {
            if (!c.IsLicense)
                continue;
            // Remembered before the size test, so the last licence remains chosen when none is
            // large enough. Catalogue order decides: with limits of 50, 100 and 250, 120 clients
            // get the 250 licence, and so do 300.
            chosen = &c;
            if (c.MaxUsers >= clients)
                break;
        }
        if (chosen)
            parts.append({1, chosen->Category, servers, chosen->UnitCost});
    });
}

bool SeedInitialParmsFromOpen(RoiData &data, const QString &commonFile)
{
    Routine r(TraceLevel::Events, kModule, "SeedInitialParmsFromOpen");
    return r.run([&] {
        ProfileBatch batch;
        const QString common = QString::fromLatin1(COMMON_PARAMETERS_SECTION);
        // An absent key and a key with an empty value both count as missing.
        auto missing = [&](const char *key) {
            return IniGetString(common, QString::fromLatin1(key), QString(), commonFile).isEmpty();
        };
        const IntroProfile &in = data.introProfile;
        ISStaffParms &staff = data.parms.isStaffParms;

        // Only the first year's key is tested; when it is there, the whole series already in data
        // is kept.
        if (missing("NumServersYr1"))
            staff.NumServersYr = SeedYearSeries(in.NumServers, in.ServerGrowthPcnt, 0);
        if (missing("LocalUsersHeadCountYr1"))
            staff.NumClientsYr = SeedYearSeries(in.NumClients, in.ClientGrowthPcnt, 0);
        // Read after the client series is settled, because the head counts, frequencies, calls and
        // licence below all scale with it.
        const double clients = staff.NumClientsYr[1];
        if (missing("LANMgrSalary"))
            staff.LANMgr.Salary = in.SalaryLANMgr;
        if (missing("LANMgrHeadCountYr1")) {
            staff.LANMgr.HeadCountYr =
                SeedYearSeries(headCountFromRatio(clients, in.UsersPerLANMgr), in.LANMgrGrowthPcnt, 1);
        }

        staff.SupportStaff.Salary = in.SalarySupportStaff;
        staff.SupportStaff.HeadCountYr = SeedYearSeries(headCountFromRatio(clients, in.UsersPerSupportStaff),
                                                        in.SupportStaffGrowthPcnt, 1);
        // Managers are derived from the support staff's first year, so the staff series must be
        // set before this.
        staff.SupportMgr.Salary = in.SalarySupportMgr;
        staff.SupportMgr.HeadCountYr = SeedYearSeries(
            headCountFromRatio(staff.SupportStaff.HeadCountYr[1], in.SupportStaffPerSupportMgr),
            in.SupportMgrGrowthPcnt, 1);

        seedTaskFrequencies(data, clients, in.ClientGrowthPcnt);

        SupportParms &support = data.parms.supportParms;
        // Here the profile holds calls per user: 0.2 for 120 clients make 24 a week. A result that
        // rounds to 0 is raised to 1.
        const double calls = rounded(in.SupportCallsPerWeekPerUser * clients, 0);
        support.NumSupportCalls = calls < 1 ? 1.0 : calls;
        support.AvgCallLength = in.AvgCallLength;
        support.SupportCallGrowthPcnt = in.ClientGrowthPcnt;
        data.parms.downtimeParms.ServerDowntimePerWeekPerServer = in.ServerDowntimePerWeekPerServer;

        SeedLicenses(staff.NumServersYr[1], clients, data.licenseCategories, data.licenseParts);
    });
}

// An error also gives an empty text, so a caller cannot tell it from a missing description.
QString sGetParmTaskDescr(int n, const QString &settingsFile)
{
    Routine r(TraceLevel::Events, kModule, "sGetParmTaskDescr");
    return r.run(
        [&] {
            return GetTextFromFile(QStringLiteral("Files"),
                                   QStringLiteral("ParmTaskDescr") + QString::number(n), settingsFile);
        },
        QString());
}
