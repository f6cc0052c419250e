#include "print/pdfprintdevice.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace pdfdevice {

namespace {
constexpr double kEdge = 18; // points
} // namespace

WriterHolder::WriterHolder(const QString &path, const QString &title) : writer(path)
{
    writer.setResolution(PdfPrintDevice::kResolution);
    // The drawing area of a usual office printer, a quarter inch in from each edge:
    // the standard page's header stands close to the top of the drawing area.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(kEdge, kEdge, kEdge, kEdge), QPageLayout::Point));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tollmere"));
}

} // namespace pdfdevice

PdfPrintDevice::PdfPrintDevice(const QString &path, const QString &title)
    : pdfdevice::WriterHolder(path, title), PagedPrintDevice(writer)
{
}

bool PdfPrintDevice::canWrite(const QString &path, QString *problem)
{
    // Opened as the writer will open it: an existing file is replaced.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        return true;
    if (problem)
        *problem = file.errorString();
    return false;
}
