#pragma once

// roi-dump's report verb: an analysis printed to a PDF file through the
// reports of the print dialog.

#include "common/intl.h"
#include "model/roidata.h"

#include <QString>
#include <QStringList>

// args: OUT.pdf KIND [N], KIND one of summary, view N, full, parameters.
// Returns the exit status; the message of a failure goes to *error.
int printReportCommand(const RoiData &roi, const IntlSettings &intl, const QStringList &args, QString *error);
