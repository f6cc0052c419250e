#include "platform/core/filereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace filereplace {
namespace {

using Step = InjectedFault::Step;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Where the bytes belong: a link is followed to the file it names.
QString finalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Writes all bytes, going on after a short write; the errno of a failure.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    if (const int fault = InjectedFault::at(Step::Write)) {
        // What a full disk does: part of the data lands, then the write fails.
        const qsizetype part = left / 2;
        if (part > 0 && ::write(fd, data, size_t(part)) < 0)
            return errno;
        return fault;
    }
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        left -= n;
    }
    return 0;
}

int syncAndClose(int fd)
{
    int error = InjectedFault::at(Step::Sync);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

// The temporary's name is "<target>" + kMarker + kRandomLength of kAlphabet + kEnding:
// a form no one gives a file of their own, so a leftover is told apart exactly.
constexpr QLatin1StringView kMarker(".~tollmere-");
constexpr QLatin1StringView kEnding(".tmp");
constexpr QLatin1StringView kAlphabet("0123456789abcdefghijklmnopqrstuvwxyz");
constexpr qsizetype kRandomLength = 8;

// A fresh temporary beside the target, made with the permissions a new file gets.
int createTemporary(const QString &target, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = native(temporaryNameFor(target));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Puts the temporary in place under a name nothing holds yet.
int renameToNewName(const QByteArray &temporary, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the no-replace rename: a hard link fails just the same on an existing name.
    if (::link(temporary.constData(), target.constData()) != 0)
        return errno;
    ::unlink(temporary.constData());
    return 0;
}

enum class Mode { Replace, CreateNew };

Result replaceWith(const QString &path, const QByteArray &bytes, const QString *temporaryPath, Mode mode)
{
    const QString target = mode == Mode::Replace ? finalPath(path) : path;
    const QFileInfo info(target);
    if (mode == Mode::CreateNew && (info.exists() || info.isSymLink()))
        return {EEXIST};
    if (info.exists() && !info.isFile())
        return {info.isDir() ? EISDIR : EINVAL};
    if (isReadOnlyFile(target))
        return {EACCES};

    QByteArray temporary;
    int fd = -1;
    if (temporaryPath) {
        temporary = native(*temporaryPath);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    } else {
        fd = createTemporary(target, temporary);
    }
    if (fd < 0)
        return {errno};

    struct stat old {
    };
    int error = 0;
    // A replaced file keeps its permissions; a new one has those the umask leaves.
    if (::stat(native(target).constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (!error)
        error = writeAll(fd, bytes);
    const int closed = syncAndClose(fd);
    if (!error)
        error = closed;
    if (!error)
        error = InjectedFault::at(Step::Rename);
    if (!error && mode == Mode::CreateNew)
        error = renameToNewName(temporary, native(target));
    else if (!error && std::rename(temporary.constData(), native(target).constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return {error};
    }
    return {};
}

} // namespace

QString temporaryNameFor(const QString &target)
{
    QString random(kRandomLength, u'0');
    for (QChar &c : random)
        c = kAlphabet[QRandomGenerator::global()->bounded(int(kAlphabet.size()))];
    return target + kMarker + random + kEnding;
}

Result replace(const QString &path, const QByteArray &bytes)
{
    return replaceWith(path, bytes, nullptr, Mode::Replace);
}

Result replaceVia(const QString &path, const QByteArray &bytes, const QString &temporaryPath)
{
    return replaceWith(path, bytes, &temporaryPath, Mode::Replace);
}

Result create(const QString &path, const QByteArray &bytes)
{
    return replaceWith(path, bytes, nullptr, Mode::CreateNew);
}

bool isTemporaryName(const QString &targetName, const QString &name)
{
    const qsizetype head = targetName.size() + kMarker.size();
    if (targetName.isEmpty() || name.size() != head + kRandomLength + kEnding.size() ||
        !name.startsWith(targetName) || !QStringView(name).sliced(targetName.size()).startsWith(kMarker) ||
        !name.endsWith(kEnding))
        return false;
    const QStringView random = QStringView(name).sliced(head, kRandomLength);
    return std::all_of(random.begin(), random.end(), [](QChar c) { return kAlphabet.contains(c); });
}

bool isReadOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite));
}

} // namespace filereplace
