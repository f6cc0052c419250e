#pragma once

// The ROI data file (*.QVR) beside a common analysis file: every parameter
// group by section. The same reader fills the records from the defaults files,
// and the same writer writes the feature benefit file (*.QVB) while the
// feature-benefit window is open.

#include "model/parmkeytable.h"
#include "model/roidata.h"

#include <QString>

#include <cstdint>

struct FeatureData;
struct IntlSettings;

// [General] AppName of an ROI data file, and its extension.
inline constexpr auto DATA_FILE_APP_NAME = "PLUXO";
inline constexpr auto DATA_FILE_EXT = "QVR";

// The analysis periods offered: "Today" and three to five years.
inline constexpr int16_t MIN_ANALYSIS_PERIOD = 4;
inline constexpr int16_t MAX_ANALYSIS_PERIOD = 6;

// Full paths of the two files the defaults come from.
struct DefaultsFiles {
    QString defaultsFile;
    QString localizedDefaultsFile;
};

// The marks of the file loaded last: [General] ROIFile and FBAFile.
struct FileKindMarks {
    bool isRoi = false;
    bool isFba = false;
};

// What the loaders fill, by reference: the model's records, the feature list,
// the international settings and the kind marks; and where the defaults are.
struct AnalysisRecords {
    RoiData &roi;
    FeatureData &features;
    IntlSettings &intl;
    FileKindMarks &kinds;
    DefaultsFiles defaults;
};

// A save's outcome: on failure, the file that could not be written.
struct SaveOutcome {
    bool ok = true;
    QString failedFile;

    explicit operator bool() const { return ok; }
    static SaveOutcome failure(const QString &file) { return {false, file}; }
};

// An analysis period from a file or a setting, held to the periods offered:
// below 4 gives 4, above 6 gives 6.
int16_t ClampAnalysisPeriod(int period);

// Reads every parameter group of file into the records; a missing key gives
// its built-in default (the catalogue alone keeps what is in memory, and is
// always read from the defaults files). An error is recorded in the trace log
// only; the groups read before it keep their new values.
bool LoadParameters(AnalysisRecords &records, const QString &file);

// Loads an analysis file: the defaults first, then the international section
// of commonFile (when the international settings file exists), the file's
// parameters and its feature list. False after a message when the defaults or
// the file could not be loaded.
bool LoadUserParameters(AnalysisRecords &records, const QString &file, const QString &commonFile);

// Writes the data file, or with the feature-benefit window open the feature
// benefit file, in one atomic replacement. Refused (nothing written) for an
// empty path or a directory that cannot be written. Does not touch the
// changed-data flag: the caller clears it once every file of the save is written.
SaveOutcome SaveUserParameters(const RoiData &roi, const FeatureData &features, bool featureWindowOpen,
                               const QString &file);

// Every numeric parameter key of the file layout, [Intro] (which only the
// defaults files carry) first, then the data file's keys in writing order.
const ParmTable &RoiParameterKeys();

// True when [General] AppName of file is exactly name.
bool ValidUserFile(const QString &file, const QString &name);
