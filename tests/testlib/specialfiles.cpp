/*
 * Puts an awkward kind of file at a path and later tells whether it is still there.
 * makeSpecialFile clears the place and builds the kind with POSIX calls; isSpecialFile judges the
 * same path by its lstat data and what the kind implies, without opening it. The two share no
 * state, so they must agree on the link target and on the oversize length.
 */
#include "tests/testlib/specialfiles.h"

#include "platform/core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// For /tmp/a/x.ini this gives /tmp/a/gone-x.ini; maker and checker both derive it here.
QString danglingTarget(const QString &path)
{
    // In a directory that exists, so a write through the link would show.
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/gone-") + info.fileName();
}

} // namespace

const char *specialFileName(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Fifo:
        return "Fifo";
    case SpecialFile::LinkToDevZero:
        return "LinkToDevZero";
    case SpecialFile::DanglingLink:
        return "DanglingLink";
    case SpecialFile::Directory:
        return "Directory";
    case SpecialFile::Oversize:
        return "Oversize";
    }
    return "?";
}

bool makeSpecialFile(const QString &path, SpecialFile kind)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // unlink fails on a directory and rmdir on a file, so both are tried and their results
    // ignored. A directory with content survives, and the call that makes the kind then fails.
    const QByteArray name = native(path);
    ::unlink(name.constData());
    ::rmdir(name.constData());
    switch (kind) {
    case SpecialFile::Fifo:
        return ::mkfifo(name.constData(), 0644) == 0;
    case SpecialFile::LinkToDevZero:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case SpecialFile::DanglingLink:
        return ::symlink(native(danglingTarget(path)).constData(), name.constData()) == 0;
    case SpecialFile::Directory:
        return ::mkdir(name.constData(), 0755) == 0;
    case SpecialFile::Oversize: {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        // Growing the file by ftruncate sets its length without writing that many bytes.
        const bool sized = ::ftruncate(fd, off_t(regularfile::kReadLimit + 1)) == 0;
        ::close(fd);
        return sized;
    }
    }
    return false;
}

bool isSpecialFile(const QString &path, SpecialFile kind)
{
    struct stat st;
    // lstat looks at the link itself; stat would follow it and fail on a dangling one.
    if (::lstat(native(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case SpecialFile::Fifo:
        return S_ISFIFO(st.st_mode);
    case SpecialFile::LinkToDevZero:
        return S_ISLNK(st.st_mode) && QFileInfo(path).symLinkTarget() == QStringLiteral("/dev/zero");
    case SpecialFile::DanglingLink:
        // Nothing was created where the link points.
        return S_ISLNK(st.st_mode) && !QFileInfo::exists(danglingTarget(path));
    case SpecialFile::Directory:
        // A file written into the directory makes the check fail.
        return S_ISDIR(st.st_mode) && QDir(path).isEmpty();
    case SpecialFile::Oversize:
        return S_ISREG(st.st_mode) && qint64(st.st_size) == regularfile::kReadLimit + 1;
    }
    return false;
}
