#pragma once

// The staffing ratios that the staff savings page shows beside its two
// percentages: servers per LAN manager and desktops per support person, in the
// "Today" column, before and after the change. Shown only; nothing is stored.

#include "common/intl.h"
#include "model/parameters.h"

#include <QString>

struct StaffRatios {
    double serversPerLanManager = 0;
    double desktopsPerSupportPerson = 0;

    // From the "Today" column; a ratio whose head count is not above 0 is 0.
    static StaffRatios today(const ISStaffParms &staff);
    // old x (1 + percent / 100); at least 0.1 while the old ratio is above 0, never below 0.
    static double changed(double oldRatio, double percent);
    // "12.5 : 1", one decimal, with the separators of the settings.
    static QString text(double ratio, const IntlSettings &intl);
};
