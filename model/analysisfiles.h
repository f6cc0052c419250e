#pragma once

// The loading and saving steps of the File commands New, Open, Save and Save
// As, and the current analysis's file state. The shell's commands run the
// dialogs and windows around them (the save prompt, the file dialogs, the
// introduction page, the analysis windows) and hand the answers in.

#include "model/changeddataflag.h"
#include "model/roidatafile.h"

#include <QString>

#include <functional>

// The files of the current analysis.
struct AnalysisFileState {
    QString commonFile;  // the file opened or saved last; empty when none
    QString displayName; // its name without directory; "New analysis" while untitled
    QString roiDataFile; // the ROI data file that belongs to commonFile
    bool untitled = true;
    FileKindMarks kinds; // the marks of the file loaded last
};

// What a file command works on.
struct AnalysisSession {
    AnalysisRecords records; // its kinds refer to state.kinds
    AnalysisFileState &state;
    ChangedDataFlag &changed;
    QString settingsFile;           // PLUXO.INI: [Preferences] AnalysisPeriod
    bool featureWindowOpen = false; // the feature-benefit window is loaded
};

// The two analyses the File commands start: a return-on-investment analysis
// (common file and ROI data file) or a feature benefit analysis (one *.QVB file).
enum class AnalysisKind { ReturnOnInvestment, FeatureBenefit };

inline constexpr auto FEATURE_BENEFIT_FILE_EXT = "QVB";

// Text 1080 "New analysis".
QString UntitledName();
// No file, the display name "New analysis".
void SetUntitled(AnalysisFileState &state);
// [Preferences] AnalysisPeriod of the settings file (6 when absent), held to 4..6.
int16_t ReadAnalysisPeriodPreference(const QString &settingsFile);

// The dialogs New shows between its steps.
struct NewAnalysisSteps {
    // Right after the defaults are loaded: the feature analysis's New step (it
    // asks for the compared product's name). May be empty.
    std::function<void()> afterDefaultsLoaded;
    // The introduction profile page on the freshly loaded profile; true when
    // accepted (it then holds the page's counts). Empty counts as cancelled.
    std::function<bool(IntroProfile &)> introductionPage;
};

enum class NewOutcome {
    Started,   // defaults loaded, converted, seeded; the analysis is marked changed
    Cancelled, // the introduction page was cancelled: defaults loaded, untitled, unchanged
};

// New from its untitled state on: the defaults in the current currency, and
// for a return-on-investment analysis the analysis period from the
// preferences, the introduction page and the seeding.
NewOutcome FileNewAnalysis(AnalysisSession &session, AnalysisKind kind, const NewAnalysisSteps &steps);

enum class OpenOutcome {
    Loaded,          // the analysis of the file is in memory, named after it
    NotCommonFile,   // not a common analysis file (text 1013)
    ForeignDataFile, // its [PLUXO] data file is not this tool's (text 1086)
    WrongKind,       // not a file of the analysis kind (text 1065 or 1066)
    NotLoaded,       // the file or its data file is there but cannot be read (text 1014, or 1087 for UTF-16)
    DataFileMissing, // the data file its key File names is not beside it (text 1085)
};

// Open once the user chose path: loads a common file with its ROI data file,
// or a common file of a sibling tool (no File key of this tool) from the
// defaults, or a feature benefit file. A link is followed first: the analysis
// is the file it leads to, and its data file lies beside that file. A refused
// file shows one message naming the file and what is wrong, leaves every file
// as it is on disk and the analysis untitled (nothing of the file is shown and
// a later Save never writes into it). The changed-data flag is cleared first;
// an opened common file without this tool's data comes back marked changed.
// Once loaded, what a save cut short left beside it is removed.
OpenOutcome FileOpenAnalysis(AnalysisSession &session, AnalysisKind kind, const QString &path);

// Save of a named analysis: the ROI data file, then the common file (or, with
// the feature-benefit window open, the feature benefit file). The data file
// written is the common file's own (see SavedDataFileName), and the common file
// names exactly that file afterwards: a common file copied or renamed outside
// the program never writes the data file of the one it came from. The two are
// written so that a save cut short leaves a pair that opens as one analysis.
// Once saved, what an earlier save cut short left beside it is removed. The
// changed-data flag is cleared only when every file was written; a failure
// shows text 1015 with the failing file and is returned. An untitled analysis
// is not saved here (the shell runs Save As): failure without a file name.
SaveOutcome FileSaveAnalysis(AnalysisSession &session);

// Save As once the user chose path (a link: the file it leads to); the current
// path is a plain Save. Refused, with one message and nothing written: a
// directory that cannot be written (text 1015 with path), one of the program's
// own files (text 1088, see IsProgramFile), a data file as the target (text
// 1081: by its extension, its contents, or because a common file beside it
// names it), for a common file a name that Windows-1252 cannot hold (text 1082:
// the data file's name, which the common file records, comes from it) or that
// is too long for the file system with the data files' endings (text 1089).
// Otherwise the analysis's files are copied to the new name and then saved
// there. A Save As that fails puts back every file under the new name as it was
// and removes those it made; the analysis keeps its old files.
SaveOutcome FileSaveAnalysisAs(AnalysisSession &session, const QString &path);

// Copies the current common file to newCommonFile and each tool's existing
// data file beside it: this tool's under the name a save of the new file
// writes, a sibling's as "<stem>.<its extension>" (see DataFileStem) or the
// first free numbered name, never onto a data file that another common file
// there names nor onto a program file. A tool whose data file is missing (or
// whose File key is not a plain file name) loses its section in the copy. The
// old files stay as they are. On failure, the file that could not be written.
SaveOutcome RenameROIFiles(const AnalysisFileState &state, const QString &newCommonFile);
