#pragma once

// The two defaults files named in the settings file: the defaults file, a
// complete default parameter set in US dollars with the introduction profile
// and the licence catalogue, and the localized defaults file with the
// catalogue's category names and the launcher's contact line.

#include "model/roidatafile.h"

#include <QString>

// Where the settings file's [Files] entries put the defaults files. A name is
// looked for in the program directory, then in its subdirectory support.
struct DefaultsFilesLookup {
    enum class Problem {
        None,
        MissingEntry,         // DefaultsFile or LocalizedDefaultsFile empty or absent
        MissingLocalizedFile, // the localized defaults file is in neither place
    };
    DefaultsFiles files;
    Problem problem = Problem::None;
    QString missingPath; // MissingLocalizedFile: its path in the program directory
};

// Reads [Files] DefaultsFile and LocalizedDefaultsFile of settingsFile. The
// defaults file itself need not exist here: loading it reports that.
DefaultsFilesLookup FindDefaultsFiles(const QString &settingsFile);

// Loads the default parameters into the records, the shipped feature list
// FEATURE.DAT with its scores, and takes the rollback copy. False, with nothing
// loaded, when the defaults file lacks [General] ToolVer of at least 1.
bool LoadDefaultParameters(AnalysisRecords &records);

// Tells the user why LoadDefaultParameters failed, in one message: a defaults
// file that is missing or not a defaults file gives text 1017; one that is there
// but cannot be read is named with the reason, one in UTF-16 with text 1087.
void ReportDefaultsProblem(const DefaultsFiles &files);

// True when LoadDefaultParameters can succeed: the defaults file can be read
// and is a defaults file. Without it nothing of an analysis can be loaded.
bool DefaultsFileUsable(const DefaultsFiles &files);
