/*
 * Reads and writes an analysis as sections and keys of a profile file. Tables built once pair a
 * section and key with a built-in default and a function that finds the field in RoiData, so
 * loading and saving share one description of the layout. Licence parts have their own code
 * because their number varies, and the catalogue because it is read from the defaults files and
 * not saved here. LoadUserParameters loads the defaults, then the file through LoadParameters,
 * then the features. SaveUserParameters writes either the ROI sections or the features, and
 * reports success only after the batch is committed.
 */
#include "model/roidatafile.h"

#include "model/customer.h"
#include "model/defaultsfile.h"
#include "model/parmkeytable.h"

#include "common/files.h"
#include "common/hourglass.h"
#include "common/ini.h"
#include "common/intl.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "features/featurefile.h"
#include "features/featurescores.h"
#include "platform/core/profilestore.h"

#include <algorithm>

namespace {

constexpr const char *kModule = "MODEL";

// QStringLiteral takes only a literal, so names that arrive as a const char * parameter or
// constant are converted here.
QString latin(const char *text)
{
    return QString::fromLatin1(text);
}
// Adds no separator: a base that needs a space before the number must end in one. "HeadCountYr"
// with 3 gives "HeadCountYr3", and "Part " with 3 gives "Part 3".
QString numbered(const char *base, int n)
{
    return latin(base) + QString::number(n);
}

const QString kGeneral = QStringLiteral("General");

// ---- the key tables ----------------------------------------------------------
// Reader and writer walk the same entries, in the writing order of the file.

QString taskSection(int task)
{
    // These two tasks are entries of the same task tables as the numbered ones, but their sections
    // carry a word instead of the index. Loops over 1 to NUM_ALL_TASKS can therefore call this for
    // any k.
    if (task == TASK_DESKTOP)
        return QStringLiteral("Mgmt Task - Desktop");
    if (task == TASK_PROACTIVE)
        return QStringLiteral("Mgmt Task - Proactive");
    return numbered("Mgmt Task - ", task);
}

// The group is chosen by a pointer to member, so one function describes all three staff groups.
// The key names are the same in each group and only the section keeps them apart. The one
// headCount given becomes the default of every year.
void addStaffGroup(ParmTable &t, const char *section, StaffCategoryParms ISStaffParms::*group, double salary,
                   Percent growth, double headCount)
{
    const QString s = latin(section);
    // The accessor takes auto & because the same entry serves the loader, which hands over a
    // mutable RoiData, and the writer, which holds a const one. It returns the address of the
    // field, so nothing is copied into the table.
    t.push_back({s, QStringLiteral("Salary"), salary, 0,
                 [group](auto &d) { return &(d.parms.isStaffParms.*group).Salary; }});
    t.push_back({s, QStringLiteral("SalaryGrowthPcnt"), double(growth), 0,
                 [group](auto &d) { return &(d.parms.isStaffParms.*group).SalaryGrowthPcnt; }});
    for (int n = 1; n <= MAX_YEARS; ++n) {
        // The lambda must capture n and group by value: it stays in a static table long after this
        // loop and call have ended, and a captured reference would dangle.
        t.push_back({s, numbered("HeadCountYr", n), headCount, 1,
                     [group, n](auto &d) { return &(d.parms.isStaffParms.*group).HeadCountYr[n]; }});
    }
}

void addExpense(ParmTable &t, const char *section, ExpenseParms ISStaffParms::*expense, double amount,
                Percent growth)
{
    const QString s = latin(section);
    t.push_back({s, QStringLiteral("Expense"), amount, 0,
                 [expense](auto &d) { return &(d.parms.isStaffParms.*expense).Expense; }});
    t.push_back({s, QStringLiteral("ExpenseGrowthPcnt"), double(growth), 0,
                 [expense](auto &d) { return &(d.parms.isStaffParms.*expense).ExpenseGrowthPcnt; }});
}

// The percentages of one task table, both keys of a task together.
void addTaskPercents(ParmTable &t, TaskTable<TaskPcntParms> ModelParms::*table, const char *timeKey,
                     const char *frequencyKey, Percent timeDefault, Percent frequencyDefault)
{
    // Called once for the growth percentages and once for the changes with Kellwander. Both calls
    // use the sections that also hold TaskTime and Frequency, so a section such as [Mgmt Task - 1]
    // collects six keys from two tables. The key names passed in must differ between the calls, or
    // one value would overwrite the other.
    for (int k = 1; k <= NUM_ALL_TASKS; ++k) {
        t.push_back({taskSection(k), latin(timeKey), double(timeDefault), 0,
                     [table, k](auto &d) { return &(d.parms.*table).entry(k).TaskTimePcnt; }});
        t.push_back({taskSection(k), latin(frequencyKey), double(frequencyDefault), 0,
                     [table, k](auto &d) { return &(d.parms.*table).entry(k).FrequencyPcnt; }});
    }
}

// [IS Staff] to [Downtime]: what comes before the licence parts.
ParmTable buildCurrentNetworkKeys()
{
    // The order of the push_back calls is the order in which the keys are written. A key added
    // here is loaded, saved and listed by RoiParameterKeys without further code; renaming one
    // makes files saved earlier fall back to its default.
    ParmTable t;
    const QString staff = QStringLiteral("IS Staff");
    // The index runs from 1, where column 1 is "Today". All MAX_YEARS columns are listed whatever
    // the analysis period is, so figures beyond a shorter period are saved and loaded too.
    for (int n = 1; n <= MAX_YEARS; ++n) {
        t.push_back({staff, numbered("NumServersYr", n), 10, 0,
                     [n](auto &d) { return &d.parms.isStaffParms.NumServersYr[n]; }});
        t.push_back({staff, numbered("NumClientsYr", n), 500, 0,
                     [n](auto &d) { return &d.parms.isStaffParms.NumClientsYr[n]; }});
        t.push_back({staff, numbered("CurMgmtSystemExpenseYr", n), 0, 0,
                     [n](auto &d) { return &d.parms.isStaffParms.CurMgmtSystemExpenseYr[n]; }});
    }
    addStaffGroup(t, "LAN Mgr", &ISStaffParms::LANMgr, 62500, 5, 1);
    addStaffGroup(t, "Support Mgr", &ISStaffParms::SupportMgr, 56000, 5, 2.7);
    addStaffGroup(t, "Support Staff", &ISStaffParms::SupportStaff, 38000, 5, 1);
    addExpense(t, "Equipment Expense", &ISStaffParms::EquipmentExpense, 5000, 20);
    addExpense(t, "Training Expense", &ISStaffParms::TrainingExpense, 750, 20);
    addExpense(t, "Support Expense", &ISStaffParms::SupportExpense, 750, 20);
    addExpense(t, "IS Mgr Travel Expense", &ISStaffParms::ISMgrTravelExpense, 10000, 20);
    addExpense(t, "IS Support Staff Travel Expense", &ISStaffParms::ISSupportStaffTravelExpense, 7500, 20);

    for (int k = 1; k <= NUM_ALL_TASKS; ++k) {
        t.push_back({taskSection(k), QStringLiteral("TaskTime"), 15, 0,
                     [k](auto &d) { return &d.parms.mgmtTasks.entry(k).TaskTime; }});
        t.push_back({taskSection(k), QStringLiteral("Frequency"), 10, 0,
                     [k](auto &d) { return &d.parms.mgmtTasks.entry(k).Frequency; }});
    }
    addTaskPercents(t, &ModelParms::mgmtTaskGrowth, "TaskTimeGrowthPcnt", "FrequencyGrowthPcnt", 0, 30);

    const QString support = QStringLiteral("Support");
    // Turns a pointer to member into an accessor for the table. Both parameters are auto because
    // the fields do not have to share one type; the inner lambda copies the member pointer, so it
    // outlives this function.
    auto sp = [](auto member) { return [member](auto &d) { return &(d.parms.supportParms.*member); }; };
    t.push_back({support, QStringLiteral("NumSupportCalls"), 65, 0, sp(&SupportParms::NumSupportCalls)});
    t.push_back(
        {support, QStringLiteral("SupportCallGrowthPcnt"), 30, 0, sp(&SupportParms::SupportCallGrowthPcnt)});
    t.push_back({support, QStringLiteral("AvgCallLength"), 10, 0, sp(&SupportParms::AvgCallLength)});
    t.push_back({support, QStringLiteral("AvgCallLengthGrowthPcnt"), 0, 0,
                 sp(&SupportParms::AvgCallLengthGrowthPcnt)});
    t.push_back({support, QStringLiteral("Salary"), 62500, 0, sp(&SupportParms::Salary)});
    t.push_back({support, QStringLiteral("SalaryGrowthPcnt"), 5, 0, sp(&SupportParms::SalaryGrowthPcnt)});

    const QString downtime = QStringLiteral("Downtime");
    auto dp = [](auto member) { return [member](auto &d) { return &(d.parms.downtimeParms.*member); }; };
    t.push_back({downtime, QStringLiteral("ServerDowntimePerWeekPerServer"), 20, 0,
                 dp(&DowntimeParms::ServerDowntimePerWeekPerServer)});
    t.push_back(
        {downtime, QStringLiteral("DowntimeGrowthPcnt"), 20, 0, dp(&DowntimeParms::DowntimeGrowthPcnt)});
    t.push_back(
        {downtime, QStringLiteral("AffectedUsersPcnt"), 10, 0, dp(&DowntimeParms::AffectedUsersPcnt)});
    t.push_back({downtime, QStringLiteral("AffectedUsersGrowthPcnt"), 0, 0,
                 dp(&DowntimeParms::AffectedUsersGrowthPcnt)});
    t.push_back({downtime, QStringLiteral("UnproductivityLevelPcnt"), 50, 0,
                 dp(&DowntimeParms::UnproductivityLevelPcnt)});
    t.push_back({downtime, QStringLiteral("UnproductivityLevelGrowthPcnt"), 0, 0,
                 dp(&DowntimeParms::UnproductivityLevelGrowthPcnt)});
    return t;
}

// [Implementation Costs] to [Summary]: what comes after the licence parts.
ParmTable buildKellwanderKeys()
{
    // Kept apart from the current-network table so that writeRoiSections can put the licence parts
    // between the two.
    ParmTable t;
    const QString imp = QStringLiteral("Implementation Costs");
    for (int n = 1; n <= MAX_YEARS; ++n) {
        t.push_back({imp, numbered("ImplementationHrsYr", n), 0, 0,
                     [n](auto &d) { return &d.parms.implementationCosts.ImplementationHrsYr[n]; }});
        t.push_back({imp, numbered("ImplementationRateYr", n), 20, 2,
                     [n](auto &d) { return &d.parms.implementationCosts.ImplementationRateYr[n]; }});
        t.push_back({imp, numbered("AddHWSWCostsYr", n), 0, 0,
                     [n](auto &d) { return &d.parms.implementationCosts.AddHWSWCostsYr[n]; }});
        t.push_back({imp, numbered("TrainingCostsYr", n), 0, 0,
                     [n](auto &d) { return &d.parms.implementationCosts.TrainingCostsYr[n]; }});
    }
    const QString staffSavings = QStringLiteral("IS Staff Savings");
    t.push_back({staffSavings, QStringLiteral("ChangeInServersPerLANMgr"), 50, 0,
                 [](auto &d) { return &d.parms.isStaffSavingsParms.ChangeInServersPerLANMgr; }});
    t.push_back({staffSavings, QStringLiteral("ChangeInDesktopsPerSupportPerson"), 50, 0,
                 [](auto &d) { return &d.parms.isStaffSavingsParms.ChangeInDesktopsPerSupportPerson; }});
    // These entries go into the [Mgmt Task - ...] sections that the current-network table also
    // uses. The defaults are signed: -25 for the task time and 0 for the frequency, for each task
    // alike.
    addTaskPercents(t, &ModelParms::mgmtTaskChange, "TaskTimeChangePcntWithKellwander",
                    "FrequencyChangePcntWithKellwander", -25, 0);
    const QString supportSavings = QStringLiteral("Support Savings");
    t.push_back({supportSavings, QStringLiteral("SupportCallChangePcnt"), -50, 0,
                 [](auto &d) { return &d.parms.supportSavingsParms.SupportCallChangePcnt; }});
    t.push_back({supportSavings, QStringLiteral("AvgCallLengthChangePcnt"), -50, 0,
                 [](auto &d) { return &d.parms.supportSavingsParms.AvgCallLengthChangePcnt; }});
    t.push_back({QStringLiteral("Downtime Savings"), QStringLiteral("ReductionInDowntimePcnt"), -50, 0,
                 [](auto &d) { return &d.parms.downtimeSavingsParms.ReductionInDowntimePcnt; }});
    t.push_back({QStringLiteral("Summary"), QStringLiteral("CostOfFunds"), 12, 1,
                 [](auto &d) { return &d.parms.summaryParms.CostOfFunds; }});
    return t;
}

// [Intro]: read only; the defaults files carry it.
ParmTable buildIntroKeys()
{
    // Some key names here also occur elsewhere, for example AvgCallLength in [Support] and
    // ServerDowntimePerWeekPerServer in [Downtime]. They fill different fields, so a key can be
    // identified only together with its section.
    ParmTable t;
    const QString intro = QStringLiteral("Intro");
    auto ip = [](auto member) { return [member](auto &d) { return &(d.introProfile.*member); }; };
    t.push_back({intro, QStringLiteral("NumServers"), 10, 0, ip(&IntroProfile::NumServers)});
    t.push_back({intro, QStringLiteral("ServerGrowthPcnt"), 20, 0, ip(&IntroProfile::ServerGrowthPcnt)});
    t.push_back({intro, QStringLiteral("NumClients"), 500, 0, ip(&IntroProfile::NumClients)});
    t.push_back({intro, QStringLiteral("ClientGrowthPcnt"), 30, 0, ip(&IntroProfile::ClientGrowthPcnt)});
    t.push_back({intro, QStringLiteral("SupportCallsPerWeekPerUser"), 0.13, 2,
                 ip(&IntroProfile::SupportCallsPerWeekPerUser)});
    t.push_back({intro, QStringLiteral("AvgCallLength"), 10, 0, ip(&IntroProfile::AvgCallLength)});
    t.push_back({intro, QStringLiteral("ServerDowntimePerWeekPerServer"), 20, 0,
                 ip(&IntroProfile::ServerDowntimePerWeekPerServer)});
    t.push_back({intro, QStringLiteral("UsersPerLANMgr"), 70, 0, ip(&IntroProfile::UsersPerLANMgr)});
    t.push_back({intro, QStringLiteral("SalaryLANMgr"), 62000, 0, ip(&IntroProfile::SalaryLANMgr)});
    t.push_back({intro, QStringLiteral("LANMgrGrowthPcnt"), 20, 0, ip(&IntroProfile::LANMgrGrowthPcnt)});
    t.push_back({intro, QStringLiteral("SupportStaffPerSupportMgr"), 20, 0,
                 ip(&IntroProfile::SupportStaffPerSupportMgr)});
    t.push_back({intro, QStringLiteral("SalarySupportMgr"), 56000, 0, ip(&IntroProfile::SalarySupportMgr)});
    t.push_back(
        {intro, QStringLiteral("SupportMgrGrowthPcnt"), 20, 0, ip(&IntroProfile::SupportMgrGrowthPcnt)});
    t.push_back(
        {intro, QStringLiteral("UsersPerSupportStaff"), 100, 0, ip(&IntroProfile::UsersPerSupportStaff)});
    t.push_back(
        {intro, QStringLiteral("SalarySupportStaff"), 38000, 0, ip(&IntroProfile::SalarySupportStaff)});
    t.push_back(
        {intro, QStringLiteral("SupportStaffGrowthPcnt"), 20, 0, ip(&IntroProfile::SupportStaffGrowthPcnt)});
    return t;
}

// The table is built at the first call and kept for the rest of the run, so the returned reference
// stays valid and callers may hold it. The other two accessors work the same way.
const ParmTable &currentNetworkKeys()
{
    static const ParmTable table = buildCurrentNetworkKeys();
    return table;
}

const ParmTable &kellwanderKeys()
{
    static const ParmTable table = buildKellwanderKeys();
    return table;
}

const ParmTable &introKeys()
{
    static const ParmTable table = buildIntroKeys();
    return table;
}

// There is no space before the number here: category 3 is [License Category3], while part 3 is
// [Part 3]. The defaults files must use exactly this spelling, or each lookup falls back to the
// value in memory.
QString categorySection(int n)
{
    return numbered("License Category", n);
}
QString partSection(int n)
{
    return numbered("Part ", n);
}

// The catalogue comes from the defaults files whatever file is read; a missing
// key keeps what is in memory.
void readCatalogue(LicenseCatalogue &catalogue, const DefaultsFiles &defaults)
{
    for (int n = 1; n <= MAX_LICENSE_CATEGORIES; ++n) {
        LicenseCategory &c = catalogue[n];
        const QString section = categorySection(n);
        // The value in memory is passed as the fallback, which is how a missing key leaves the
        // field unchanged. The flag has to be turned into kTrue or kFalse for that, and the result
        // back into a bool; an answer other than kTrue counts as false.
        c.IsLicense = IniGetBoolean(section, QStringLiteral("IsLicense"), c.IsLicense ? kTrue : kFalse,
                                    defaults.defaultsFile) == kTrue;
        c.MaxUsers = IniGetDouble(section, QStringLiteral("MaxUsers"), c.MaxUsers, defaults.defaultsFile);
        c.UnitCost = IniGetDouble(section, QStringLiteral("UnitCost"), c.UnitCost, defaults.defaultsFile);
        // Only the category name is taken from the localized file; the flag and the numbers above
        // come from the common defaults file.
        c.Category =
            IniGetString(section, QStringLiteral("Category"), c.Category, defaults.localizedDefaultsFile);
    }
}

// A missing section or key gives 0, which is what ends the loops in readParts and writeParts. A
// stored part therefore needs a YrIndex of at least 1.
int16_t partYear(int n, const QString &file)
{
    return IniGetInteger(partSection(n), QStringLiteral("YrIndex"), 0, file);
}

// [Part 1], [Part 2], ... up to the first whose YrIndex is not above 0.
void readParts(LicensePartList &parts, const QString &file)
{
    // Parts are appended below, so without this the parts of the analysis loaded before would stay
    // in front of the new ones.
    parts.clear();
    // The scan stops at the first gap: with [Part 1], [Part 2] and [Part 4] in the file, two parts
    // are loaded. The sections must be numbered without holes, as writeParts does.
    for (int n = 1; partYear(n, file) > 0; ++n) {
        const QString section = partSection(n);
        LicensePart part;
        part.YrIndex = partYear(n, file);
        part.Category = IniGetString(section, QStringLiteral("Category"), QString(), file);
        part.Quantity = IniGetDouble(section, QStringLiteral("Quantity"), 0, file);
        part.UnitCost = IniGetDouble(section, QStringLiteral("UnitCost"), 1, file);
        parts.append(part);
    }
}

// Writes the parts and removes the sections of a longer list saved before, so
// no stale part comes back on the next load.
bool writeParts(const LicensePartList &parts, const QString &file)
{
    bool ok = true;
    // Parts are indexed from 1 to highestIndex, and the index becomes the section number, so the
    // numbering in the file has no gaps.
    for (int n = 1; n <= parts.highestIndex(); ++n) {
        const LicensePart &part = parts[n];
        const QString section = partSection(n);
        // The &= evaluates its right side even when ok is already false, so one failed write does
        // not keep the other keys from being written, yet the result stays false.
        ok &= IniWriteInteger(section, QStringLiteral("YrIndex"), part.YrIndex, file);
        ok &= IniWriteString(section, QStringLiteral("Category"), part.Category, file);
        ok &= IniWriteDouble(section, QStringLiteral("Quantity"), part.Quantity, 0, file);
        ok &= IniWriteDouble(section, QStringLiteral("UnitCost"), part.UnitCost, 0, file);
    }
    // With five parts saved before and three now, [Part 4] and [Part 5] are deleted and the
    // missing [Part 6] ends the loop. Testing ok first means that nothing is deleted after a
    // failed write.
    for (int n = parts.highestIndex() + 1; ok && partYear(n, file) > 0; ++n)
        ok &= IniDeleteSection(partSection(n), file);
    return ok;
}

// The ROIFile mark is what LoadParameters later reads into kinds.isRoi. The [Intro] keys are left
// out, as are the licence categories.
bool writeRoiSections(const RoiData &roi, const QString &file)
{
    bool ok = IniWriteBoolean(kGeneral, QStringLiteral("ROIFile"), kTrue, file);
    ok &= IniWriteInteger(kGeneral, QStringLiteral("AnalysisPeriod"), roi.analysisPeriod, file);
    ok &= writeParmKeys(currentNetworkKeys(), roi, file);
    ok &= writeParts(roi.licenseParts, file);
    ok &= writeParmKeys(kellwanderKeys(), roi, file);
    return ok;
}

} // namespace

// The clamp is done on the int, before narrowing. Cast first, a value such as 65540 would wrap to
// 4 and pass as valid; clamped first, it gives 6.
int16_t ClampAnalysisPeriod(int period)
{
    return static_cast<int16_t>(std::clamp<int>(period, MIN_ANALYSIS_PERIOD, MAX_ANALYSIS_PERIOD));
}

// The records are filled in place, group by group, with no copy to return to. A caller that needs
// the old values after a failure must have saved them itself.
bool LoadParameters(AnalysisRecords &records, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "LoadParameters");
    r.setShowErrors(false);
    return r.run(
        [&] {
            ProfileBatch batch; // each file parsed once
            RoiData &d = records.roi;
            CustomerLoadParameters(d.customer, file);
            // A file without the key gives DEFAULT_ANALYSIS_PERIOD, and a number out of range is
            // held to 4 to 6, so a damaged file cannot bring in a period that the calculations
            // reject.
            d.analysisPeriod = ClampAnalysisPeriod(
                IniGetInteger(kGeneral, QStringLiteral("AnalysisPeriod"), DEFAULT_ANALYSIS_PERIOD, file));
            // A missing mark counts as false, so a file with neither key leaves both kinds false
            // and does not keep the marks of the file loaded before.
            records.kinds.isFba = IniGetBoolean(kGeneral, QStringLiteral("FBAFile"), kFalse, file) == kTrue;
            records.kinds.isRoi = IniGetBoolean(kGeneral, QStringLiteral("ROIFile"), kFalse, file) == kTrue;
            readParmKeys(introKeys(), d, file, MissingKey::BuiltInDefault);
            readParmKeys(currentNetworkKeys(), d, file, MissingKey::BuiltInDefault);
            // This reads records.defaults and not file: opening an analysis refreshes the
            // categories from the defaults files.
            readCatalogue(d.licenseCategories, records.defaults);
            readParts(d.licenseParts, file);
            readParmKeys(kellwanderKeys(), d, file, MissingKey::BuiltInDefault);
            return true;
        },
        false);
}

bool LoadUserParameters(AnalysisRecords &records, const QString &file, const QString &commonFile)
{
    Routine r(TraceLevel::FileIO, kModule, "LoadUserParameters");
    HourglassScope hourglass;
    return r.run(
        [&] {
            ProfileBatch batch;
            // Loading the defaults first means that groups LoadParameters does not reach after an
            // error hold default values and not those of the previous analysis. If the defaults
            // fail, the analysis file is not read at all.
            if (!LoadDefaultParameters(records)) {
                ReportDefaultsProblem(records.defaults);
                return false;
            }
            if (IntlFileExists())
                IntlReadFromDataFile(commonFile, records.intl);
            // The result is kept and returned at the end, so the features are still loaded when
            // LoadParameters reports failure. The summary view is built from the feature records
            // and so has to follow LoadFeatures.
            const bool loaded = LoadParameters(records, file);
            LoadFeatures(records.features, file);
            BuildSummaryViewContent(records.features);
            return loaded;
        },
        false);
}

SaveOutcome SaveUserParameters(const RoiData &roi, const FeatureData &features, bool featureWindowOpen,
                               const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "SaveUserParameters");
    HourglassScope hourglass;
    // Starts as a failure that names the file. The early return below, or an error that ends the
    // routine, thus reports failure without further code; only the last step replaces it.
    SaveOutcome outcome = SaveOutcome::failure(file);
    r.run([&] {
        if (file.isEmpty() || IsReadOnlyDirectory(ExtractPath(file)))
            return;
        ProfileBatch batch; // the file is replaced once, at the commit
        // AppName is written for both kinds of file, before they part below. ValidUserFile
        // therefore accepts either, and only the ROIFile and FBAFile marks tell them apart.
        bool ok = IniWriteString(kGeneral, QStringLiteral("AppName"), latin(DATA_FILE_APP_NAME), file);
        ok &= IniWriteString(kGeneral, QStringLiteral("AppVersion"), latin(program::kVersion), file);
        ok &= CustomerSaveParameters(roi.customer, file);
        // One kind or the other is written in a call, not both: with the feature window open,
        // neither the ROI parameters nor the licence parts go into the file.
        if (featureWindowOpen) {
            ok &= IniWriteBoolean(kGeneral, QStringLiteral("FBAFile"), kTrue, file);
            ok &= SaveFeatures(features, file);
        } else {
            ok &= writeRoiSections(roi, file);
        }
        // The commit has to come before the test of ok, since the replacement of the file can
        // itself fail.
        ok &= batch.commit();
        if (ok)
            outcome = SaveOutcome();
    });
    return outcome;
}

// Joins copies of the three tables at the first call. Licence parts, customer data and the
// [General] keys are not in it, because they are handled outside the tables.
const ParmTable &RoiParameterKeys()
{
    static const ParmTable table = [] {
        ParmTable t = introKeys();
        t.insert(t.end(), currentNetworkKeys().begin(), currentNetworkKeys().end());
        t.insert(t.end(), kellwanderKeys().begin(), kellwanderKeys().end());
        return t;
    }();
    return table;
}

// The comparison is case-sensitive. A file without the key yields an empty string, which does not
// match DATA_FILE_APP_NAME.
bool ValidUserFile(const QString &file, const QString &name)
{
    Routine r(TraceLevel::Events, kModule, "ValidUserFile");
    return r.run([&] { return IniGetString(kGeneral, QStringLiteral("AppName"), QString(), file) == name; },
                 false);
}
