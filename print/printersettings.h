#pragma once

// The user's printer choices, kept apart from any QPrinter. Each print job and
// each set-up dialog builds a fresh printer from them, so a job that could not
// start leaves nothing broken behind for the next one.

#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;

struct PrinterSettings {
    QString printerName; // empty: the system's default printer
    QString outputFile;  // not empty: the job goes into this file
    std::optional<QPageLayout> pageLayout; // none: the printer's own paper
    int copies = 1;
    bool color = true;

    bool operator==(const PrinterSettings &) const = default;
};

// The choices a printer holds, as a set-up or print dialog left them.
PrinterSettings printerSettingsOf(const QPrinter &printer);
// A new printer set to the choices.
std::unique_ptr<QPrinter> makePrinter(const PrinterSettings &settings);
