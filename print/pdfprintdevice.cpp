/*
 * Collects a print job as a PDF in memory and replaces the target file once the job has ended.
 * canWrite() can be asked beforehand; deliver() still reports its own error, since the folder may
 * have changed meanwhile.
 */
#include "print/pdfprintdevice.h"

#include "common/runtimeerror.h"
#include "platform/core/filereplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>

namespace pdfdevice {

// The buffer points at the bytes and the writer at the buffer, so the struct's member order must
// stay as it is.
WriterHolder::WriterHolder(const QString &title, const PrinterSettings &settings)
    : buffer(&bytes), writer(&buffer)
{
    buffer.open(QIODevice::WriteOnly);
    writer.setResolution(PdfPrintDevice::kResolution);
    // The standard page's header stands close to the top of the drawing area.
    writer.setPageLayout(settings.officePageLayout());
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tollmere"));
}

} // namespace pdfdevice

PdfPrintDevice::PdfPrintDevice(const QString &path, const QString &title, const PrinterSettings &settings)
    : pdfdevice::WriterHolder(title, settings), PagedPrintDevice(writer), m_path(path)
{
}

int PdfPrintDevice::deliver()
{
    // An unfinished or empty document is refused before the target is touched.
    if (!ended() || bytes.isEmpty())
        return EIO;
    return filereplace::replace(m_path, bytes).errorNumber;
}

bool PdfPrintDevice::canWrite(const QString &path, QString *problem)
{
    const QFileInfo info(path);
    int error = 0;
    // The first cause found wins, going from the path itself to its folder.
    if (info.fileName().isEmpty())
        error = EISDIR;
    else if (info.exists() && !info.isFile())
        error = info.isDir() ? EISDIR : EINVAL;
    else if (filereplace::isReadOnlyFile(path))
        error = EACCES;
    else if (!info.absoluteDir().exists())
        error = ENOENT;
    // The new file is made beside the old one: the folder must take it.
    else if (::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) != 0)
        error = errno;
    if (error && problem)
        *problem = fileProblemText(error);
    return error == 0;
}

QString fileProblemText(int errorNumber)
{
    return RuntimeError::messageFor(RuntimeError::numberForSystemError(errorNumber));
}
