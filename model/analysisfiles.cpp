#include "model/analysisfiles.h"

#include "model/commonfile.h"
#include "model/conversion.h"
#include "model/datafilenames.h"
#include "model/defaultsfile.h"
#include "model/programfiles.h"
#include "model/seeding.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/intl.h"
#include "common/messages.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "features/featurefile.h"
#include "platform/core/cp1252.h"
#include "platform/core/profilefile.h"
#include "platform/core/profilestore.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <unistd.h>

#include <climits>

namespace {

constexpr const char *kModule = "MDI";

constexpr int32_t kTextNotOurFile = 1013;
constexpr int32_t kTextCouldNotLoad = 1014;
constexpr int32_t kTextCouldNotSave = 1015;
constexpr int32_t kTextNotFeatureFile = 1065;
constexpr int32_t kTextNotRoiFile = 1066;
constexpr int32_t kTextUntitled = 1080;
constexpr int32_t kTextDataFileName = 1081;
constexpr int32_t kTextNameNotRecordable = 1082;
constexpr int32_t kTextDataFileMissing = 1085;
constexpr int32_t kTextNotOurDataFile = 1086;
constexpr int32_t kTextUtf16 = 1087;
constexpr int32_t kTextProgramFile = 1088;
constexpr int32_t kTextNameTooLong = 1089;
constexpr int32_t kTextUnencodableText = 1100;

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

QString dataFileFor(const QString &commonFile, const OtherAnalyses &others)
{
    return CreateFileName(ExtractPath(commonFile), others.savedDataFileName());
}

// Where a common file really is: a link is followed to its file, so that the
// data files are looked for, read and written beside that file. A link to
// anything but a regular file stays as it is (it is refused as unreadable,
// under the name the user chose).
QString realFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.isFile() ? info.canonicalFilePath() : path;
}

// True when the names a save of commonFile writes fit the file system: the
// common file and the longest of its data files' names, the interim one.
bool namesFit(const QString &commonFile, const OtherAnalyses &others)
{
    const QString dir = ExtractPath(commonFile);
    long limit = ::pathconf(QFile::encodeName(dir).constData(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    for (const QString &name : {fileNameOf(commonFile), others.interimDataFileName(QString())}) {
        if (QFile::encodeName(name).size() > limit)
            return false;
    }
    return true;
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

SaveOutcome copyFileOutcome(const QString &from, const QString &to)
{
    return copyFile(from, to) ? SaveOutcome() : SaveOutcome::failure(to);
}

// The files a Save As to target may write, as they were before it: the target
// itself and, for a common file, every file named after its data-file stem (its
// data files, the siblings' copies, interim and temporary files). restore()
// puts back what changed and removes what is new, so that a Save As that fails
// leaves nothing under the new name. A file that cannot be read is never one
// the save writes, and is left alone.
class SavedAsFiles
{
public:
    SavedAsFiles(const QString &target, bool featureFile)
        : m_dir(QFileInfo(target).absolutePath()), m_target(QFileInfo(target).fileName()),
          m_stem(featureFile ? m_target : DataFileStem(target))
    {
        for (const QString &name : matching()) {
            const regularfile::Contents read = regularfile::readRegularFile(path(name));
            if (read.ok())
                m_before.insert(name, read.bytes);
            else
                m_unreadable.insert(name);
        }
    }

    void restore() const
    {
        for (const QString &name : matching()) {
            if (m_unreadable.contains(name))
                continue;
            const auto old = m_before.constFind(name);
            if (old == m_before.constEnd()) {
                QFile::remove(path(name));
                continue;
            }
            const regularfile::Contents now = regularfile::readRegularFile(path(name));
            if (!now.ok() || now.bytes != *old)
                profilestore::saveFileAtomically(path(name), *old);
        }
    }

private:
    QString path(const QString &name) const { return m_dir + u'/' + name; }

    QStringList matching() const
    {
        QStringList names;
        for (const QFileInfo &info : QDir(m_dir).entryInfoList(QDir::Files | QDir::Hidden)) {
            const QString name = info.fileName();
            const bool ours = name == m_target || name.startsWith(m_stem + u'.', Qt::CaseInsensitive) ||
                              name.startsWith(m_stem + u'_', Qt::CaseInsensitive);
            if (ours && info.isFile() && !info.isSymLink())
                names.append(name);
        }
        return names;
    }

    QString m_dir;
    QString m_target;
    QString m_stem;
    QHash<QString, QByteArray> m_before;
    QSet<QString> m_unreadable;
};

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
// current analysis's data files, by a common file beside it naming it, or by
// its contents) would end up holding both the common file and a data file.
bool isDataFileTarget(const AnalysisSession &session, const QString &path, const OtherAnalyses &others)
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
    // A data file that a common file of the target's directory names.
    if (!session.featureWindowOpen && others.names(fileNameOf(path)))
        return true;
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
SaveOutcome saveRoiFiles(AnalysisSession &session, const QString &seedFrom, const OtherAnalyses &others)
{
    AnalysisFileState &state = session.state;
    const RoiData &roi = session.records.roi;
    const IntlSettings &intl = session.records.intl;
    const QString common = state.commonFile;
    const QString dir = ExtractPath(common);
    const QString dataName = others.savedDataFileName();
    const QString dataFile = CreateFileName(dir, dataName);
    if (!profilestore::canReplace(dataFile))
        return SaveOutcome::failure(dataFile);

    const QString interim = CreateFileName(dir, others.interimDataFileName(state.roiDataFile));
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
    others.removeLeftoverFiles();
    return SaveOutcome();
}

// Writes every file of the analysis, then the flag, once the names are settled.
// others: the analyses of the common file's directory.
SaveOutcome saveFiles(AnalysisSession &session, const QString &seedFrom, const OtherAnalyses &others)
{
    const AnalysisFileState &state = session.state;
    const uint64_t unencodableBefore = profilestore::unencodableWriteCount();
    SaveOutcome outcome;
    if (session.featureWindowOpen) {
        outcome = SaveUserParameters(session.records.roi, session.records.features, true, state.commonFile);
    } else if (!cp1252::canEncode(others.savedDataFileName())) {
        exclaim(kTextNameNotRecordable, state.commonFile);
        return SaveOutcome::failure(state.commonFile);
    } else {
        outcome = saveRoiFiles(session, seedFrom, others);
    }
    if (outcome)
        session.changed.ClearDirty();
    else if (profilestore::unencodableWriteCount() != unencodableBefore)
        MsgBoxExclaim(sPrint(DllLoadString(kTextUnencodableText), {outcome.failedFile}));
    else
        exclaim(kTextCouldNotSave, outcome.failedFile);
    return outcome;
}

// A common file without data of this tool (no File key in its section): the
// defaults in the file's currency, the file's common values, the rest seeded.
// The file stays as it is until the analysis is saved.
void openWithoutDataFile(AnalysisSession &session, const QString &commonFile)
{
    AnalysisRecords &records = session.records;
    session.state.roiDataFile = dataFileFor(commonFile, OtherAnalyses(commonFile));
    if (!LoadDefaultParameters(records))
        ReportDefaultsProblem(records.defaults);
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

// RenameROIFiles with the other analyses of the new name's directory.
SaveOutcome copyAnalysisFiles(const AnalysisFileState &state, const QString &newCommonFile,
                              const OtherAnalyses &others)
{
    Routine r(TraceLevel::Events, kModule, "RenameROIFiles");
    SaveOutcome outcome = SaveOutcome::failure(newCommonFile);
    r.run([&] {
        const regularfile::Contents old = regularfile::readRegularFile(state.commonFile);
        if (!old.ok())
            return;
        // The copy of the common file is made in memory and written last, in one
        // step: a Save As cut short never leaves a common file under the new name
        // that names data files which are not there, or those of the old name.
        ProfileFile copy = ProfileFile::parse(old.bytes);
        const QString dir = ExtractPath(newCommonFile);
        // This tool's copy goes where a save of the new file writes; the siblings'
        // copies take names of their own beside it.
        const QString roiName = others.savedDataFileName();
        QSet<QString> taken = {roiName};
        for (const char *tool : TOOL_SECTIONS) {
            const QString section = latin(tool);
            const QString key = copy.value(section, u"File").value_or(QString());
            if (key.isEmpty())
                continue;
            const QString oldDataFile =
                FindFileBeside(state.commonFile, IsPlainFileName(key) ? key : QString());
            if (oldDataFile.isEmpty()) {
                copy.removeSection(section);
                continue;
            }
            QString copyName = roiName;
            if (section != latin(TOOL_SECTION)) {
                // Never onto a data file that another common file names, nor onto
                // one of the program's own files.
                copyName = others.freeDataFileName(GetFileExt(key), taken);
                while (IsProgramFile(CreateFileName(dir, copyName))) {
                    taken.insert(copyName);
                    copyName = others.freeDataFileName(GetFileExt(key), taken);
                }
                taken.insert(copyName);
            }
            const QString copied = CreateFileName(dir, copyName);
            if (!copyFile(oldDataFile, copied)) {
                outcome = SaveOutcome::failure(copied);
                return;
            }
            copy.setValue(section, u"File", copyName);
        }
        if (profilestore::saveFileAtomically(newCommonFile, copy.serialize()))
            outcome = SaveOutcome();
    });
    return r.failed() ? SaveOutcome::failure(newCommonFile) : outcome;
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
            ReportDefaultsProblem(records.defaults);
        // A feature analysis from a missing or cut feature list would look complete.
        if (kind == AnalysisKind::FeatureBenefit && ReportShippedListProblem(records.features))
            return;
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

OpenOutcome FileOpenAnalysis(AnalysisSession &session, AnalysisKind kind, const QString &chosen)
{
    Routine r(TraceLevel::None, kModule, "FileOpenAnalysis");
    AnalysisFileState &state = session.state;
    AnalysisRecords &records = session.records;
    OpenOutcome outcome = OpenOutcome::Loaded;
    const QString path = realFile(chosen);
    // Each step that fails is passed over and the next one runs. A file that is
    // refused is left as it is on disk, with every link it holds.
    r.run([&] {
        ProfileBatch batch; // every file of the analysis parsed once
        session.changed.ClearDirty();
        state.commonFile = path;
        auto refuseWith = [&](int32_t text, const QString &file, OpenOutcome why) {
            exclaim(text, file);
            refuse(state);
            outcome = why;
        };
        if (thereButUnreadable(path))
            return refuseWith(kTextCouldNotLoad, path, OpenOutcome::NotLoaded);
        if (profilestore::isUtf16File(path))
            return refuseWith(kTextUtf16, path, OpenOutcome::NotLoaded);
        // Without the defaults nothing of the analysis loads: one message for the
        // defaults file, none blaming the analysis's own files.
        if (!DefaultsFileUsable(records.defaults)) {
            ReportDefaultsProblem(records.defaults);
            refuse(state);
            outcome = OpenOutcome::NotLoaded;
            return;
        }

        if (kind == AnalysisKind::ReturnOnInvestment) {
            if (!ValidUserFile(path, latin(COMMON_FILE_APP_NAME)))
                return refuseWith(kTextNotOurFile, QString(), OpenOutcome::NotCommonFile);
            const QString key =
                IniGetString(latin(TOOL_SECTION), QStringLiteral("File"), QString(), path).trimmed();
            const QString dataName = ToolDataFileName(path, latin(TOOL_SECTION));
            const QString dataFile = FindFileBeside(path, dataName);
            const QString dataPath = dataFile.isEmpty() ? ExtractPath(path) + key : dataFile;
            if (key.isEmpty()) {
                openWithoutDataFile(session, path);
            } else if (thereButUnreadable(dataPath)) {
                return refuseWith(kTextCouldNotLoad, dataPath, OpenOutcome::NotLoaded);
            } else if (dataFile.isEmpty()) {
                // Opened from the defaults, a save would write them over the link.
                return refuseWith(kTextDataFileMissing, dataPath, OpenOutcome::DataFileMissing);
            } else if (profilestore::isUtf16File(dataFile)) {
                return refuseWith(kTextUtf16, dataFile, OpenOutcome::NotLoaded);
            } else if (!ValidUserFile(dataFile, latin(DATA_FILE_APP_NAME))) {
                return refuseWith(kTextNotOurDataFile, dataFile, OpenOutcome::ForeignDataFile);
            } else {
                state.roiDataFile = dataFile;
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

        if (kind == AnalysisKind::FeatureBenefit && !records.kinds.isFba)
            return refuseWith(kTextNotFeatureFile, QString(), OpenOutcome::WrongKind);
        if (kind == AnalysisKind::ReturnOnInvestment && !records.kinds.isRoi)
            return refuseWith(kTextNotRoiFile, QString(), OpenOutcome::WrongKind);
        state.displayName = fileNameOf(path);
        state.untitled = false;
    });
    if (outcome == OpenOutcome::Loaded && kind == AnalysisKind::ReturnOnInvestment)
        RemoveLeftoverFiles(path); // left by a save that was cut short
    return outcome;
}

SaveOutcome FileSaveAnalysis(AnalysisSession &session)
{
    Routine r(TraceLevel::None, kModule, "FileSaveAnalysis");
    SaveOutcome outcome = SaveOutcome::failure(QString());
    if (session.state.untitled)
        return outcome;
    r.run([&] {
        outcome = saveFiles(session, session.state.roiDataFile, OtherAnalyses(session.state.commonFile));
    });
    return outcome;
}

SaveOutcome FileSaveAnalysisAs(AnalysisSession &session, const QString &chosen)
{
    Routine r(TraceLevel::None, kModule, "FileSaveAnalysisAs");
    AnalysisFileState &state = session.state;
    // A link is saved where it leads, with the data files beside that file.
    const QString path = realFile(chosen);
    if (path == state.commonFile && !state.untitled)
        return FileSaveAnalysis(session);
    SaveOutcome outcome = SaveOutcome::failure(path);
    r.run([&] {
        const QFileInfo target(path);
        if (path.isEmpty() || IsReadOnlyDirectory(ExtractPath(path)) ||
            (target.isSymLink() && !target.exists())) {
            exclaim(kTextCouldNotSave, path);
            return;
        }
        // The other analyses of the target's directory, read once for the whole command.
        const OtherAnalyses others(path);
        if (isDataFileTarget(session, path, others)) {
            exclaim(kTextDataFileName, path);
            return;
        }
        if (IsProgramFile(path)) {
            exclaim(kTextProgramFile, path);
            return;
        }
        if (!session.featureWindowOpen) {
            // The data file's name comes from this one and is recorded in the common file.
            if (!cp1252::canEncode(fileNameOf(path))) {
                exclaim(kTextNameNotRecordable, path);
                return;
            }
            if (!namesFit(path, others)) {
                exclaim(kTextNameTooLong, path);
                return;
            }
        }
        // A Save As that fails leaves the new name as it found it.
        const SavedAsFiles before(path, session.featureWindowOpen);
        const QString seedFrom = state.untitled ? QString() : state.roiDataFile;
        if (!state.untitled && !state.commonFile.isEmpty()) {
            const SaveOutcome copied = session.featureWindowOpen ? copyFileOutcome(state.commonFile, path)
                                                                 : copyAnalysisFiles(state, path, others);
            if (!copied) {
                before.restore();
                exclaim(kTextCouldNotSave, copied.failedFile);
                outcome = copied;
                return;
            }
        }
        const AnalysisFileState old = state;
        state.commonFile = path;
        state.displayName = fileNameOf(path);
        state.roiDataFile = dataFileFor(path, others);
        outcome = saveFiles(session, seedFrom, others);
        if (!outcome) {
            before.restore();
            state = old; // the analysis still belongs to its old files
            return;
        }
        state.untitled = false;
    });
    return outcome;
}

SaveOutcome RenameROIFiles(const AnalysisFileState &state, const QString &newCommonFile)
{
    return copyAnalysisFiles(state, newCommonFile, OtherAnalyses(newCommonFile));
}
