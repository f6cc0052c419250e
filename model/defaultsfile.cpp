#include "model/defaultsfile.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/program.h"
#include "common/trace.h"
#include "features/featurefile.h"
#include "platform/core/profilestore.h"

namespace {

constexpr const char *kModule = "MODEL";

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
            if (file.isEmpty())
                return false;
            ProfileBatch batch;
            if (IniGetInteger(QStringLiteral("General"), QStringLiteral("ToolVer"), 0, file) < 1)
                return false;
            LoadParameters(records, file); // it records its own errors; what it read stands
            LoadShippedFeatures(records.features);
            SaveRollbackParms(records.roi);
            return true;
        },
        false);
}
