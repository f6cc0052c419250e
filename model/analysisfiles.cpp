#include "model/analysisfiles.h"

#include "model/commonfile.h"
#include "model/conversion.h"
#include "model/datafilenames.h"
#include "model/defaultsfile.h"
#include "model/seeding.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/intl.h"
#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"
#include "platform/core/profilestore.h"
#include "platform/core/regularfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr const char *kModule = "MDI";

constexpr int32_t kTextNotOurFile = 1013;
constexpr int32_t kTextCouldNotLoad = 1014;
constexpr int32_t kTextCouldNotSave = 1015;
constexpr int32_t kTextNoDefaults = 1017;
constexpr int32_t kTextNotFeatureFile = 1065;
constexpr int32_t kTextNotRoiFile = 1066;
constexpr int32_t kTextUntitled = 1080;
constexpr int32_t kTextDataFileName = 1081;
constexpr int32_t kTextNameNotRecordable = 1082;

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

void exclaim(int32_t text, const QString &path = QString())
{
    MsgBoxExclaim(DllLoadString(text) + path);
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString dataFileFor(const QString &commonFile)
{
    return GetFilenameWOExt(commonFile) + u'.' + latin(DATA_FILE_EXT);
}

// A file of the analysis that is there but cannot be read (a FIFO, a device, a
// link to nothing, a file beyond the read limit) is refused as not loaded: read
// as missing, it would lose the common file's link to its data.
bool thereButUnreadable(const QString &path)
{
    const QFileInfo entry(path);
    return (entry.exists() || entry.isSymLink()) &&
           regularfile::checkRegularFile(path) != regularfile::Refusal::None;
}

// A refused file must not stay the current file: a later Save would write the
// analysis in memory into it.
void refuse(AnalysisFileState &state)
{
    SetUntitled(state);
}

// Replaces to with the bytes of from in one step; copying a file onto itself
// changes nothing.
bool copyFile(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return true;
    const regularfile::Contents read = regularfile::readRegularFile(from);
    return read.ok() && profilestore::saveFileAtomically(to, read.bytes);
}

// The defaults are stored in US dollars; an analysis in another currency needs
// them converted.
bool convertsFromDollars(const IntlSettings &intl)
{
    return IntlFileExists() && intl.Rate != 1.0;
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo x(a);
    const QFileInfo y(b);
    if (x.absolutePath() != y.absolutePath())
        return x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath();
    return x.fileName().compare(y.fileName(), Qt::CaseInsensitive) == 0;
}

// A Save As target that is a data file (by its extension, by being one of the
// current analysis's data files, or by its contents) would end up holding both
// the common file and a data file.
bool isDataFileTarget(const AnalysisSession &session, const QString &path)
{
    const AnalysisFileState &state = session.state;
    QStringList extensions = {latin(DATA_FILE_EXT)};
    QStringList dataFiles = {state.roiDataFile};
    if (!session.featureWindowOpen)
        extensions << latin(FEATURE_BENEFIT_FILE_EXT);
    if (!state.untitled && !state.commonFile.isEmpty() && !session.featureWindowOpen) {
        for (const char *tool : TOOL_SECTIONS) {
            const QString name = ToolDataFileName(state.commonFile, latin(tool));
            if (name.isEmpty())
                continue;
            extensions << GetFileExt(name);
            dataFiles << CreateFileName(ExtractPath(state.commonFile), name);
        }
    }
    const QString ext = GetFileExt(fileNameOf(path));
    for (const QString &e : extensions) {
        if (!e.isEmpty() && ext.compare(e, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const QString &f : dataFiles) {
        if (!f.isEmpty() && sameFile(f, path))
            return true;
    }
    // An existing file of another kind, whatever its name.
    if (session.featureWindowOpen || !QFileInfo(path).isFile())
        return false;
    const QString appName =
        IniGetString(QStringLiteral("General"), QStringLiteral("AppName"), QString(), path);
    return !appName.isEmpty() && appName != latin(COMMON_FILE_APP_NAME);
}

// The data file and the common file of a return-on-investment analysis, in an
// order that a save cut short at any point leaves a pair that opens as one
// analysis: the new data file under an interim name, the common file naming it,
// the data file in its place, the common file naming that, and the interim file
// gone. seedFrom is the data file the analysis came from: what it holds that
// this program does not write is kept.
SaveOutcome saveRoiFiles(AnalysisSession &session, const QString &seedFrom)
{
    AnalysisFileState &state = session.state;
    const RoiData &roi = session.records.roi;
    const IntlSettings &intl = session.records.intl;
    const QString common = state.commonFile;
    const QString dir = ExtractPath(common);
    const QString dataName = SavedDataFileName(common);
    const QString dataFile = CreateFileName(dir, dataName);
    if (!profilestore::canReplace(dataFile))
        return SaveOutcome::failure(dataFile);

    const QString interim = CreateFileName(dir, InterimDataFileName(common, state.roiDataFile));
    const bool seeded = !seedFrom.isEmpty() && QFileInfo(seedFrom).isFile()
                            ? copyFile(seedFrom, interim)
                            : !QFileInfo::exists(interim) || QFile::remove(interim);
    if (!seeded || !SaveUserParameters(roi, session.records.features, false, interim)) {
        QFile::remove(interim);
        return SaveOutcome::failure(dataFile);
    }
    if (!SaveCommonUserParameters(roi, intl, fileNameOf(interim), common)) {
        QFile::remove(interim); // the common file still names the old data file
        return SaveOutcome::failure(common);
    }
    // From here on the common file and the interim file are a whole pair.
    state.roiDataFile = interim;
    if (!copyFile(interim, dataFile))
        return SaveOutcome::failure(dataFile);
    if (!SaveCommonUserParameters(roi, intl, dataName, common))
        return SaveOutcome::failure(common);
    state.roiDataFile = dataFile;
    RemoveStaleInterimFiles(common);
    return SaveOutcome();
}

// Step 4 of Save: every file of the analysis, then the flag.
SaveOutcome saveFiles(AnalysisSession &session, const QString &seedFrom)
{
    const AnalysisFileState &state = session.state;
    SaveOutcome outcome;
    if (session.featureWindowOpen) {
        outcome = SaveUserParameters(session.records.roi, session.records.features, true, state.commonFile);
    } else if (!cp1252::canEncode(SavedDataFileName(state.commonFile))) {
        exclaim(kTextNameNotRecordable, state.commonFile);
        return SaveOutcome::failure(state.commonFile);
    } else {
        outcome = saveRoiFiles(session, seedFrom);
    }
    if (outcome)
        session.changed.ClearDirty();
    else
        exclaim(kTextCouldNotSave, outcome.failedFile);
    return outcome;
}

// A common file without data of this tool: the defaults in the file's
// currency, the file's common values, the rest seeded.
void openWithoutDataFile(AnalysisSession &session, const QString &commonFile)
{
    AnalysisRecords &records = session.records;
    IniDeleteSection(latin(TOOL_SECTION), commonFile);
    session.state.roiDataFile = dataFileFor(commonFile);
    if (!LoadDefaultParameters(records))
        exclaim(kTextNoDefaults);
    if (IntlFileExists()) {
        IntlReadFromDataFile(commonFile, records.intl);
        if (convertsFromDollars(records.intl))
            ChangeParmsToExchangeRate(records.roi, 1.0, records.intl.Rate);
    }
    if (!LoadCommonUserParameters(records.roi, commonFile))
        exclaim(kTextCouldNotLoad, commonFile);
    SeedInitialParmsFromOpen(records.roi, commonFile);
    session.changed.SetDirty();
    records.kinds.isRoi = true;
}

} // namespace

QString UntitledName()
{
    return DllLoadString(kTextUntitled);
}

void SetUntitled(AnalysisFileState &state)
{
    state.commonFile.clear();
    state.displayName = UntitledName();
    state.roiDataFile.clear();
    state.untitled = true;
}

int16_t ReadAnalysisPeriodPreference(const QString &settingsFile)
{
    return ClampAnalysisPeriod(IniGetInteger(QStringLiteral("Preferences"), QStringLiteral("AnalysisPeriod"),
                                             DEFAULT_ANALYSIS_PERIOD, settingsFile));
}

NewOutcome FileNewAnalysis(AnalysisSession &session, AnalysisKind kind, const NewAnalysisSteps &steps)
{
    Routine r(TraceLevel::None, kModule, "FileNewAnalysis");
    AnalysisRecords &records = session.records;
    NewOutcome outcome = NewOutcome::Cancelled;
    r.run([&] {
        SetUntitled(session.state);
        if (!LoadDefaultParameters(records))
            exclaim(kTextNoDefaults);
        if (steps.afterDefaultsLoaded)
            steps.afterDefaultsLoaded();

        IntlInit(records.intl);
        if (IntlFileExists()) {
            records.intl.PrevRate = 1.0;
            if (records.intl.Rate != 1.0)
                ChangeParmsToExchangeRate(records.roi, 1.0, records.intl.Rate);
        }

        if (kind == AnalysisKind::ReturnOnInvestment) {
            records.roi.analysisPeriod = ReadAnalysisPeriodPreference(session.settingsFile);
            if (!steps.introductionPage || !steps.introductionPage(records.roi.introProfile))
                return;
            SeedInitialParms(records.roi);
        }
        session.changed.SetDirty();
        outcome = NewOutcome::Started;
    });
    return outcome;
}

OpenOutcome FileOpenAnalysis(AnalysisSession &session, AnalysisKind kind, const QString &path)
{
    Routine r(TraceLevel::None, kModule, "FileOpenAnalysis");
    AnalysisFileState &state = session.state;
    AnalysisRecords &records = session.records;
    OpenOutcome outcome = OpenOutcome::Loaded;
    // Each step that fails is passed over and the next one runs.
    r.run([&] {
        ProfileBatch batch; // every file of the analysis parsed once
        session.changed.ClearDirty();
        state.commonFile = path;
        auto refuseUnreadable = [&](const QString &file) {
            exclaim(kTextCouldNotLoad, file);
            refuse(state);
            outcome = OpenOutcome::NotLoaded;
        };
        if (thereButUnreadable(path))
            return refuseUnreadable(path);

        if (kind == AnalysisKind::ReturnOnInvestment) {
            if (!ValidUserFile(path, latin(COMMON_FILE_APP_NAME))) {
                exclaim(kTextNotOurFile);
                refuse(state);
                outcome = OpenOutcome::NotCommonFile;
                return;
            }
            RemoveStaleInterimFiles(path); // left by a save that was cut short
            const QString dataName = ToolDataFileName(path, latin(TOOL_SECTION));
            const QString dataFile = FindFileBeside(path, dataName);
            const QString dataPath =
                dataFile.isEmpty() && !dataName.isEmpty() ? ExtractPath(path) + dataName : dataFile;
            if (!dataPath.isEmpty() && thereButUnreadable(dataPath))
                return refuseUnreadable(dataPath);
            if (dataFile.isEmpty()) {
                openWithoutDataFile(session, path);
            } else {
                state.roiDataFile = dataFile;
                if (!ValidUserFile(dataFile, latin(DATA_FILE_APP_NAME))) {
                    IniDeleteSection(latin(TOOL_SECTION), path);
                    exclaim(kTextNotOurFile);
                    refuse(state);
                    outcome = OpenOutcome::ForeignDataFile;
                    return;
                }
                if (!LoadUserParameters(records, dataFile, path))
                    exclaim(kTextCouldNotLoad, dataFile);
                // The catalogue always comes from the defaults files, in US dollars.
                if (convertsFromDollars(records.intl))
                    ChangeCatalogueToExchangeRate(records.roi.licenseCategories, 1.0, records.intl.Rate);
                if (!LoadCommonUserParameters(records.roi, path))
                    exclaim(kTextCouldNotLoad, path);
            }
        } else if (!LoadUserParameters(records, path, path)) {
            exclaim(kTextCouldNotLoad, path);
        }

        if (kind == AnalysisKind::FeatureBenefit && !records.kinds.isFba) {
            exclaim(kTextNotFeatureFile);
            refuse(state);
            outcome = OpenOutcome::WrongKind;
            return;
        }
        if (kind == AnalysisKind::ReturnOnInvestment && !records.kinds.isRoi) {
            exclaim(kTextNotRoiFile);
            refuse(state);
            outcome = OpenOutcome::WrongKind;
            return;
        }
        state.displayName = fileNameOf(path);
        state.untitled = false;
    });
    return outcome;
}

SaveOutcome FileSaveAnalysis(AnalysisSession &session)
{
    Routine r(TraceLevel::None, kModule, "FileSaveAnalysis");
    SaveOutcome outcome = SaveOutcome::failure(QString());
    if (session.state.untitled)
        return outcome;
    r.run([&] { outcome = saveFiles(session, session.state.roiDataFile); });
    return outcome;
}

SaveOutcome FileSaveAnalysisAs(AnalysisSession &session, const QString &path)
{
    Routine r(TraceLevel::None, kModule, "FileSaveAnalysisAs");
    AnalysisFileState &state = session.state;
    if (path == state.commonFile && !state.untitled)
        return FileSaveAnalysis(session);
    SaveOutcome outcome = SaveOutcome::failure(path);
    r.run([&] {
        if (path.isEmpty() || IsReadOnlyDirectory(ExtractPath(path))) {
            exclaim(kTextCouldNotSave, path);
            return;
        }
        if (isDataFileTarget(session, path)) {
            exclaim(kTextDataFileName, path);
            return;
        }
        // The data file's name comes from this one and is recorded in the common file.
        if (!session.featureWindowOpen && !cp1252::canEncode(fileNameOf(path))) {
            exclaim(kTextNameNotRecordable, path);
            return;
        }
        const QString seedFrom = state.untitled ? QString() : state.roiDataFile;
        if (!state.untitled && !state.commonFile.isEmpty()) {
            if (session.featureWindowOpen)
                copyFile(state.commonFile, path);
            else
                RenameROIFiles(state, path);
        }
        state.commonFile = path;
        state.displayName = fileNameOf(path);
        state.roiDataFile = dataFileFor(path);
        outcome = saveFiles(session, seedFrom);
        state.untitled = false;
    });
    return outcome;
}

bool RenameROIFiles(const AnalysisFileState &state, const QString &newCommonFile)
{
    Routine r(TraceLevel::Events, kModule, "RenameROIFiles");
    bool ok = false;
    r.run([&] {
        ok = copyFile(state.commonFile, newCommonFile);
        ProfileBatch batch; // the new common file is written once
        for (const char *tool : TOOL_SECTIONS) {
            const QString section = latin(tool);
            if (IniGetString(section, QStringLiteral("File"), QString(), newCommonFile).isEmpty())
                continue;
            const QString name = ToolDataFileName(newCommonFile, section);
            const QString oldDataFile = FindFileBeside(state.commonFile, name);
            if (oldDataFile.isEmpty()) {
                ok &= IniDeleteSection(section, newCommonFile);
                continue;
            }
            // This tool's copy goes where a save of the new file writes, never onto
            // a data file that another common file names.
            const QString copy =
                section == latin(TOOL_SECTION)
                    ? CreateFileName(ExtractPath(newCommonFile), SavedDataFileName(newCommonFile))
                    : GetFilenameWOExt(newCommonFile) + u'.' + GetFileExt(name);
            ok &= copyFile(oldDataFile, copy);
            ok &= IniWriteString(section, QStringLiteral("File"), fileNameOf(copy), newCommonFile);
        }
        ok &= batch.commit();
    });
    return ok && !r.failed();
}
