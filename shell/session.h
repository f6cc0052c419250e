#pragma once

// The program-wide state of one run, in one place: what the start-up fills in,
// the preferences, the current analysis file, the shared dialog flag and the
// analysis itself. The shell owns the one instance and passes it to the windows.

#include "browser/browserstate.h"
#include "common/intl.h"
#include "features/featuredata.h"
#include "model/analysisfiles.h"
#include "model/roidata.h"
#include "shell/changedflag.h"
#include "shell/commandnumbers.h"
#include "shell/preferences.h"

#include <QString>

#include <cstdint>

// Filled by the start-up; read by everyone.
struct ProgramValues {
    QString crLf = QStringLiteral("\r\n");
    QString tab = QStringLiteral("\t");
    QString makerName; // first "prepared by" line of a new analysis
    QString msgTitle;  // message boxes and the frame's caption
    QString reportTitle;
    QString iniFile;     // the settings file
    QString featureFile; // the shipped feature list
    QString exeStem;     // PLUXO
    QString version;
    QString helpFile;
    QString disclaimer;
    QString legalNotice;
    QString defaultsFile;
    QString localizedDefaultsFile;
    int16_t language = 0;
    bool programDirReadOnly = false;
};

struct Session {
    ProgramValues program;
    Preferences prefs;
    AnalysisFileState file;                  // the analysis file the user works on
    QString untitledName;                    // "New analysis"
    QString openExt = QStringLiteral("QJL"); // offered by the file dialogs
    QString dataExt = QStringLiteral("QVR"); // the ROI data file beside a common file
    ChangedFlag changed;

    int16_t currentAction = cmd::action::None;
    bool roiViewOpen = false; // set only by the result window
    bool fbaViewOpen = false; // set only by the feature-benefit window

    // The outcome of the last modal dialog or file command.
    bool dialogOK = false;
    // The new-or-open dialog's choice: open an existing analysis.
    bool openExisting = false;
    bool splashUp = false;
    // The parameter page the Edit command opens (1 to 11), read by the row editors.
    int16_t parmPage = 0;

    IntlSettings intl;    // filled by the start-up, once texts can be looked up
    BrowserState browser; // the subject the browser shows, read by printing too
    RoiData roi;
    FeatureData features;

    // What the model's file steps work on.
    AnalysisSession analysisSession()
    {
        return {AnalysisRecords{roi, features, intl, file.kinds,
                                DefaultsFiles{program.defaultsFile, program.localizedDefaultsFile}},
                file, changed, program.iniFile, fbaViewOpen};
    }
};
