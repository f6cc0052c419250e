/*
 * Stores the shared analysis parameters as keys of an ini file and reads them back. One key table
 * drives both directions, so a save and a load agree on key names, fields and decimals. A save
 * gathers its writes in a batch committed at the end and reports the file name unless every write
 * succeeded. The remaining functions turn a tool's File key into the path of an existing file in
 * the common file's own directory.
 */
#include "model/commonfile.h"

#include "model/customer.h"
#include "model/parmkeytable.h"

#include "common/files.h"
#include "common/hourglass.h"
#include "common/ini.h"
#include "common/intl.h"
#include "common/program.h"
#include "common/trace.h"
#include "platform/core/profilestore.h"

namespace {

constexpr const char *kModule = "MODEL";

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}
QString numbered(const char *base, int n)
{
    return latin(base) + QString::number(n);
}

// [Common Parameters] after AnalysisPeriod, in writing order.
ParmTable buildCommonKeys()
{
    ParmTable t;
    const QString s = latin(COMMON_PARAMETERS_SECTION);
    // The locators take the data as auto, so one lambda can serve both the const data of a save
    // and the mutable data of a load.
    auto add = [&](QString key, int16_t decimals, auto locate) {
        t.push_back({s, std::move(key), 0, decimals, locate});
    };
    add(QStringLiteral("CostOfFunds"), 1, [](auto &d) { return &d.parms.summaryParms.CostOfFunds; });
    add(QStringLiteral("LANMgrSalary"), 0, [](auto &d) { return &d.parms.isStaffParms.LANMgr.Salary; });
    add(QStringLiteral("LANMgrSalaryGrowthPcnt"), 0,
        [](auto &d) { return &d.parms.isStaffParms.LANMgr.SalaryGrowthPcnt; });
    // Years count from 1 and index the arrays directly, so element 0 gets no key. The locator runs
    // after this loop has ended and therefore captures n by value.
    for (int n = 1; n <= MAX_YEARS; ++n) {
        add(numbered("LANMgrHeadCountYr", n), 1,
            [n](auto &d) { return &d.parms.isStaffParms.LANMgr.HeadCountYr[n]; });
    }
    for (int n = 1; n <= MAX_YEARS; ++n) {
        add(numbered("NumServersYr", n), 0, [n](auto &d) { return &d.parms.isStaffParms.NumServersYr[n]; });
    }
    add(QStringLiteral("ServerDowntimePerWeekPerServer"), 0,
        [](auto &d) { return &d.parms.downtimeParms.ServerDowntimePerWeekPerServer; });
    add(QStringLiteral("SvrDowntimeGrowthPcnt"), 0,
        [](auto &d) { return &d.parms.downtimeParms.DowntimeGrowthPcnt; });
    // Key and field names differ here: LocalUsersHeadCountYr2 holds NumClientsYr[2]. Renaming the
    // key would leave the values in existing files unread.
    for (int n = 1; n <= MAX_YEARS; ++n) {
        add(numbered("LocalUsersHeadCountYr", n), 0,
            [n](auto &d) { return &d.parms.isStaffParms.NumClientsYr[n]; });
    }
    add(QStringLiteral("AffectedUsersPcnt"), 0,
        [](auto &d) { return &d.parms.downtimeParms.AffectedUsersPcnt; });
    add(QStringLiteral("UserSalary"), 0, [](auto &d) { return &d.parms.supportParms.Salary; });
    add(QStringLiteral("UserSalaryGrowthPcnt"), 0,
        [](auto &d) { return &d.parms.supportParms.SalaryGrowthPcnt; });
    return t;
}

const ParmTable &commonKeys()
{
    static const ParmTable table = buildCommonKeys();
    return table;
}

} // namespace

SaveOutcome SaveCommonUserParameters(const RoiData &roi, const IntlSettings &intl,
                                     const QString &dataFileName, const QString &file)
{
    Routine r(TraceLevel::Events, kModule, "SaveCommonUserParameters");
    HourglassScope hourglass;
    // Starts as a failure so that the early return below, taken before anything is written,
    // already names the file.
    SaveOutcome outcome = SaveOutcome::failure(file);
    r.run([&] {
        if (file.isEmpty() || !IsPlainFileName(dataFileName))
            return;
        ProfileBatch batch; // the file is replaced once, at the commit
        bool ok = true;
        if (IntlFileExists())
            ok &= IntlWrite(intl, file);
        const QString tool = latin(TOOL_SECTION);
        // With &= each later write still runs after one has failed, and a single false keeps ok
        // false to the end.
        ok &= IniWriteString(QStringLiteral("General"), QStringLiteral("AppName"),
                             latin(COMMON_FILE_APP_NAME), file);
        ok &= IniWriteString(tool, QStringLiteral("File"), dataFileName, file);
        ok &= IniWriteString(tool, QStringLiteral("AppVersion"), latin(program::kVersion), file);
        ok &= CustomerSaveParameters(roi.customer, file);
        ok &= IniWriteInteger(latin(COMMON_PARAMETERS_SECTION), QStringLiteral("AnalysisPeriod"),
                              roi.analysisPeriod, file);
        ok &= writeParmKeys(commonKeys(), roi, file);
        ok &= batch.commit();
        if (ok)
            outcome = SaveOutcome();
    });
    return outcome;
}

bool LoadCommonUserParameters(RoiData &roi, const QString &file)
{
    Routine r(TraceLevel::Events, kModule, "LoadCommonUserParameters");
    HourglassScope hourglass;
    return r.run(
        [&] {
            ProfileBatch batch;
            CustomerLoadParameters(roi.customer, file);
            // The value in memory is the default for a missing key, and it passes the clamp too. A
            // stored 9 becomes 6, a stored 2 becomes 4.
            roi.analysisPeriod = ClampAnalysisPeriod(IniGetInteger(latin(COMMON_PARAMETERS_SECTION),
                                                                   QStringLiteral("AnalysisPeriod"),
                                                                   roi.analysisPeriod, file));
            readParmKeys(commonKeys(), roi, file, MissingKey::KeepValue);
            return true;
        },
        false);
}

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    // A colon is refused because C:plan.dat contains no slash and still names a drive.
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QString ToolDataFileName(const QString &commonFile, const QString &toolSection)
{
    // Trimmed before the check, so a key of blanks counts as empty and a name padded with spaces
    // is accepted without them.
    const QString name = IniGetString(toolSection, QStringLiteral("File"), QString(), commonFile).trimmed();
    return IsPlainFileName(name) ? name : QString();
}

QString FindFileBeside(const QString &commonFile, const QString &name)
{
    if (!IsPlainFileName(name))
        return {};
    // The name on disk may differ in case, so callers need the returned path, not one joined from
    // directory and name.
    const QString found = findFileNoCase(ExtractPath(commonFile), name);
    return FileExists(found) ? found : QString();
}
