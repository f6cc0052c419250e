#pragma once

// A report written to a PDF file through Qt's PDF writer, on letter paper with
// the drawing area of an office printer. A file that cannot be written makes
// the first print routine fail with a printer error.

#include "print/qtprintdevice.h"

#include <QPdfWriter>

namespace pdfdevice {
// Holds the writer so that it exists before the device that draws on it.
struct WriterHolder {
    explicit WriterHolder(const QString &path, const QString &title);
    QPdfWriter writer;
};
} // namespace pdfdevice

class PdfPrintDevice : private pdfdevice::WriterHolder, public PagedPrintDevice
{
public:
    static constexpr int kResolution = 600;

    PdfPrintDevice(const QString &path, const QString &title);

    // Whether the file can be written; else the reason in *problem.
    static bool canWrite(const QString &path, QString *problem);
};
