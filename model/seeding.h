#pragma once

// Seeding of a new analysis from the introduction profile, and of an opened
// common file that carries no data of this tool.

#include "model/roidata.h"

#include <QString>

// Six year columns from start: each column grows from the one before, rounded
// to decimals; growth 0 repeats column 1.
YearArray<double> SeedYearSeries(double start, Percent growth, int16_t decimals);

// Spreads the introduction profile, as the accepted introduction page left it
// (its ratio fields then hold the total calls and the three head counts), over
// the year columns and the parameter records, and chooses the first licence
// part. Every other parameter keeps its default. False after an error report;
// what was seeded before the error stays.
bool SeedInitialParms(RoiData &data);

// Replaces parts by one part in "Today": one licence per server of the first
// licence category that covers the clients, or of the last licence category
// when none does. No part when servers or clients are 0 or nothing in the
// catalogue is a licence.
bool SeedLicenses(double servers, double clients, const LicenseCatalogue &categories, LicensePartList &parts);

// Completes what commonFile's [Common Parameters] lacks from the defaults'
// introduction profile (its ratios, as loaded): server and client counts, the
// LAN manager salary and head count where missing; the support groups, task
// frequencies, support calls, downtime and the licence part always.
bool SeedInitialParmsFromOpen(RoiData &data, const QString &commonFile);

// The description of task row n for the task editor: the text that
// [Files] ParmTaskDescr<n> of the settings file names; empty when there is none.
QString sGetParmTaskDescr(int n, const QString &settingsFile);
