#pragma once

// The user's printer choices, kept apart from any QPrinter. Each print job and
// each set-up dialog builds a fresh printer from them, so a job that could not
// start leaves nothing broken behind for the next one. The paper and its
// orientation hold for every report, on a printer and in a PDF file.

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

struct PrinterSettings {
    QString printerName;                   // empty: the system's default printer
    QString outputFile;                    // not empty: the job goes into this file
    std::optional<QPageLayout> pageLayout; // none: the printer's own paper
    int copies = 1;
    bool color = true;

    bool operator==(const PrinterSettings &) const = default;

    // The paper and orientation a report is laid out on: letter portrait when
    // nothing was chosen.
    QPageSize paper() const;
    QPageLayout::Orientation orientation() const;
    // That paper with the drawing area of a usual office printer, a quarter
    // inch in from each edge (what a PDF file is given).
    QPageLayout officePageLayout() const;
    // The choices of the printer set-up dialog: the printer, its paper and orientation.
    PrinterSettings withSetup(const QString &printer, const QPageSize &paperSize,
                              QPageLayout::Orientation pageOrientation) const;
};

// The choices a printer holds, as a set-up or print dialog left them.
PrinterSettings printerSettingsOf(const QPrinter &printer);
// A new printer set to the choices.
std::unique_ptr<QPrinter> makePrinter(const PrinterSettings &settings);

// The printers installed on this system; the default one first.
QStringList installedPrinters();
// The paper sizes a printer takes (the system's default printer for an empty
// name); a list of the usual office sizes when the printer names none.
QList<QPageSize> paperSizesOf(const QString &printer);
