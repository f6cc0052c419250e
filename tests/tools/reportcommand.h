#pragma once

// roi-dump's report verb: an analysis printed to a PDF file through the
// reports of the print dialog.

#include "common/intl.h"
#include "model/roidata.h"

#include <QString>
#include <QStringList>

// args: OUT.pdf KIND [N] [--paper=KEY] [--landscape], KIND one of summary,
// view N, full, parameters; the paper (Letter, A4, Legal, ...) and orientation
// as Print Setup keeps them. Returns the exit status; the message of a failure
// (a file that could not be written among them) goes to *error.
int printReportCommand(const RoiData &roi, const IntlSettings &intl, QStringList args, QString *error);
