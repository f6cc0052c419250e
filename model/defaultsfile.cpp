/*
 * Finds the defaults files named in the settings, checks that the main one can be used, loads it
 * and reports what is wrong with it. FindDefaultsFiles only determines paths;
 * LoadDefaultParameters relies on DefaultsFileUsable and shows no message for an unusable file
 * itself, which is left to ReportDefaultsProblem.
 */
#include "model/defaultsfile.h"

#include "common/fileproblem.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "features/featurefile.h"
#include "platform/core/profilestore.h"
#include "platform/core/regularfile.h"

namespace {

constexpr const char *kModule = "MODEL";
constexpr int32_t kTextNoDefaults = 1017;
constexpr int32_t kTextUtf16 = 1087;

regularfile::Refusal refusalOf(const QString &file)
{
    // An empty name counts as a missing file, without an attempt to read it.
    return file.isEmpty() ? regularfile::Refusal::Missing : regularfile::readRegularFile(file).refusal;
}

} // namespace

DefaultsFilesLookup FindDefaultsFiles(const QString &settingsFile)
{
    DefaultsFilesLookup lookup;
    const QString files = QStringLiteral("Files");
    ProfileBatch batch;
    const QString defaultsName =
        IniGetString(files, QStringLiteral("DefaultsFile"), QString(), settingsFile).trimmed();
    const QString localizedName =
        IniGetString(files, QStringLiteral("LocalizedDefaultsFile"), QString(), settingsFile).trimmed();
    if (defaultsName.isEmpty() || localizedName.isEmpty()) {
        lookup.problem = DefaultsFilesLookup::Problem::MissingEntry;
        return lookup;
    }
    const QString defaultsPath = findProgramFile(defaultsName);
    // A defaults file that is not found is no problem at this point. It gets its expected path in
    // the program's directory, so the later check and message have a name to work with.
    lookup.files.defaultsFile =
        defaultsPath.isEmpty() ? CreateFileName(program::directory(), defaultsName) : defaultsPath;
    lookup.files.localizedDefaultsFile = findProgramFile(localizedName);
    if (lookup.files.localizedDefaultsFile.isEmpty()) {
        lookup.problem = DefaultsFilesLookup::Problem::MissingLocalizedFile;
        lookup.missingPath = CreateFileName(program::directory(), localizedName);
    }
    return lookup;
}

bool LoadDefaultParameters(AnalysisRecords &records)
{
    Routine r(TraceLevel::FileIO, kModule, "LoadDefaultParameters");
    return r.run(
        [&] {
            const QString &file = records.defaults.defaultsFile;
            ProfileBatch batch;
            if (!DefaultsFileUsable(records.defaults))
                return false;
            LoadParameters(records, file); // it records its own errors; what it read stands
            LoadShippedFeatures(records.features);
            // Must follow the load, so that the saved state holds the values just read and not
            // those from before.
            SaveRollbackParms(records.roi);
            return true;
        },
        false);
}

namespace {

bool refused(regularfile::Refusal refusal)
{
    // Missing is left out because ReportDefaultsProblem has a text of its own for it.
    return refusal != regularfile::Refusal::None && refusal != regularfile::Refusal::Missing;
}

} // namespace

bool DefaultsFileUsable(const DefaultsFiles &files)
{
    // A missing ToolVer reads as 0, so a readable file without a version of at least 1 is not
    // usable.
    return refusalOf(files.defaultsFile) == regularfile::Refusal::None &&
           IniGetInteger(QStringLiteral("General"), QStringLiteral("ToolVer"), 0, files.defaultsFile) >= 1;
}

void ReportDefaultsProblem(const DefaultsFiles &files)
{
    const regularfile::Refusal refusal = refusalOf(files.defaultsFile);
    // The specific causes come first; the last text covers the rest, such as a missing file or one
    // without a valid ToolVer.
    if (refused(refusal))
        ReportFileProblem(files.defaultsFile, refusal);
    else if (profilestore::isUtf16File(files.defaultsFile))
        MsgBoxExclaim(DllLoadString(kTextUtf16) + files.defaultsFile);
    else
        MsgBoxExclaim(DllLoadString(kTextNoDefaults));
}
