#pragma once

// A report written to a PDF file through Qt's PDF writer, on the paper and in
// the orientation Print Setup kept (letter portrait when nothing was kept),
// with the drawing area of an office printer. The pages are held in memory
// until the job is over; deliver() then writes them through the program's one
// checked file replacement, so that a failed or cancelled job never touches
// the file it was to replace.

#include "print/printersettings.h"
#include "print/qtprintdevice.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

namespace pdfdevice {
// Holds the writer so that it exists before the device that draws on it.
struct WriterHolder {
    WriterHolder(const QString &title, const PrinterSettings &settings);
    QByteArray bytes;
    QBuffer buffer;
    QPdfWriter writer;
};
} // namespace pdfdevice

class PdfPrintDevice : private pdfdevice::WriterHolder, public PagedPrintDevice
{
public:
    static constexpr int kResolution = 600;

    PdfPrintDevice(const QString &path, const QString &title, const PrinterSettings &settings = {});

    const QString &path() const { return m_path; }
    // Writes the finished document over the file; the errno of a failure.
    // Nothing is written for a job that never ended.
    int deliver() override;

    // Whether the file may be written, looked at without opening it; else the
    // reason in *problem.
    static bool canWrite(const QString &path, QString *problem);

private:
    QString m_path;
};

// The cause of a failed file operation in words ("Disk full").
QString fileProblemText(int errorNumber);
