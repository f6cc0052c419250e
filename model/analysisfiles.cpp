#include "model/analysisfiles.h"

#include "model/commonfile.h"
#include "model/conversion.h"
#include "model/defaultsfile.h"
#include "model/seeding.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/intl.h"
#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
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

// Step 4 of Save: every file of the analysis, then the flag.
SaveOutcome saveFiles(AnalysisSession &session)
{
    const AnalysisFileState &state = session.state;
    const RoiData &roi = session.records.roi;
    SaveOutcome outcome;
    if (session.featureWindowOpen) {
        outcome = SaveUserParameters(roi, session.records.features, true, state.commonFile);
    } else {
        outcome = SaveUserParameters(roi, session.records.features, false, state.roiDataFile);
        if (outcome)
            outcome =
                SaveCommonUserParameters(roi, session.records.intl, state.displayName, state.commonFile);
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
    r.run([&] { outcome = saveFiles(session); });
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
        if (!state.untitled && !state.commonFile.isEmpty()) {
            if (session.featureWindowOpen)
                copyFile(state.commonFile, path);
            else
                RenameROIFiles(state, path);
        }
        state.commonFile = path;
        state.displayName = fileNameOf(path);
        state.roiDataFile = dataFileFor(path);
        outcome = saveFiles(session);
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
            const QString copy = GetFilenameWOExt(newCommonFile) + u'.' + GetFileExt(name);
            ok &= copyFile(oldDataFile, copy);
            ok &= IniWriteString(section, QStringLiteral("File"), fileNameOf(copy), newCommonFile);
        }
        ok &= batch.commit();
    });
    return ok && !r.failed();
}
