/*
 * Appends lines to a log that is opened only when the first one arrives, and can cut that log down
 * to its tail. Each operation answers with true or false; on failure the reason is turned into a
 * run-time error number kept in m_error, which a later success does not clear. Changing the path
 * and cutting the log both close the file first, and the next append opens it again by path.
 */
#include "common/tracefile.h"

#include "common/runtimeerror.h"
#include "platform/core/cp1252.h"
#include "platform/core/filereplace.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kLineEnd[] = "\r\n";

int errorNumberFor(const QFileDevice &device)
{
    switch (device.error()) {
    case QFileDevice::PermissionsError:
        return RuntimeError::PermissionDenied;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
        return 57; // Device I/O error
    case QFileDevice::OpenError:
        // A failed open counts as a missing path only when the folder itself is absent; with the
        // folder there it is an access error.
        return QFileInfo(device.fileName()).absoluteDir().exists() ? RuntimeError::PathFileAccessError
                                                                   : RuntimeError::PathNotFound;
    default:
        return RuntimeError::PathFileAccessError;
    }
}

int errorNumberFor(regularfile::Refusal refusal, const QString &path)
{
    switch (refusal) {
    case regularfile::Refusal::Missing:
        return QFileInfo(path).absoluteDir().exists() ? RuntimeError::PathFileAccessError
                                                      : RuntimeError::PathNotFound;
    case regularfile::Refusal::Unreadable:
        return RuntimeError::PermissionDenied;
    case regularfile::Refusal::ReadError:
        return 57; // Device I/O error
    default:
        return RuntimeError::PathFileAccessError;
    }
}

QByteArray encodedLine(const QString &line)
{
    return cp1252::encode(line) + kLineEnd;
}

} // namespace

void TraceFile::setPath(const QString &path)
{
    close();
    m_path = path;
}

bool TraceFile::fail(const QFileDevice &device)
{
    m_error = errorNumberFor(device);
    return false;
}

bool TraceFile::append(const QString &line)
{
    if (!m_file.isOpen()) {
        m_file.setFileName(m_path);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
            return fail(m_file);
    }
    const QByteArray bytes = encodedLine(line);
    if (m_file.write(bytes) != bytes.size()) {
        // The number is taken before close(), which can change the device's error.
        fail(m_file);
        m_file.close();
        return false;
    }
    return true;
}

bool TraceFile::close()
{
    if (!m_file.isOpen())
        return true;
    // QFile::close() ignores a failed flush, so the flush is done separately to learn whether the
    // buffered lines got out.
    const bool flushed = m_file.flush();
    if (!flushed)
        fail(m_file);
    m_file.close();
    return flushed;
}

bool TraceFile::keepTail(qint64 keep, const QString &firstLine, const QString &copyPath)
{
    // Closing writes out buffered lines, so the tail read next includes them.
    close();
    const regularfile::Contents tail = regularfile::readRegularFileTail(m_path, keep);
    if (!tail.ok()) {
        m_error = errorNumberFor(tail.refusal, m_path);
        return false;
    }
    // Only firstLine is encoded; the tail is already in the file's bytes.
    const QByteArray kept = encodedLine(firstLine) + tail.bytes;

    if (const filereplace::Result replaced = filereplace::replaceVia(m_path, kept, copyPath); !replaced) {
        m_error = RuntimeError::numberForSystemError(replaced.errorNumber);
        return false;
    }
    return true;
}
