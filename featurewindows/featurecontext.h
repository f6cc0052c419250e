#pragma once

// The program-wide data the feature window and its dialogs work on.

#include "common/intl.h"
#include "features/featuredata.h"

#include <QString>

struct FeatureContext {
    FeatureData &data;
    const IntlSettings &intl;
    bool &dialogOK; // the shared dialog-accepted flag
    // The settings file, whose [Files] FBAIntroText names the introduction of the
    // product-name dialog; read when the dialog opens (the start-up sets it late).
    const QString &settingsFile;
};
