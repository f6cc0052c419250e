#include "platform/core/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

namespace {

constexpr qint64 kChunk = 64 * 1024;

Refusal refusalFor(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG
               ? Refusal::Missing
               : Refusal::Unreadable;
}

// Closes the descriptor however the read ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

struct Opened {
    int fd = -1;
    qint64 size = 0;
    Refusal refusal = Refusal::None;
};

// stat before the open keeps a FIFO from ever being opened; O_NONBLOCK and the
// fstat after it close the gap when the name is swapped in between.
Opened openRegular(const QString &path)
{
    Opened out;
    if (path.isEmpty()) {
        out.refusal = Refusal::Missing;
        return out;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat before;
    if (::stat(name.constData(), &before) != 0) {
        out.refusal = refusalFor(errno);
        return out;
    }
    if (!S_ISREG(before.st_mode)) {
        out.refusal = Refusal::NotRegular;
        return out;
    }
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        out.refusal = refusalFor(errno);
        return out;
    }
    struct stat after;
    if (::fstat(fd, &after) != 0 || !S_ISREG(after.st_mode)) {
        ::close(fd);
        out.refusal = Refusal::NotRegular;
        return out;
    }
    out.fd = fd;
    out.size = qint64(after.st_size);
    return out;
}

// Up to count bytes, fewer at the end of the file; nullopt on a read error.
// expected, the size the file had when opened, is taken in one allocation.
std::optional<QByteArray> readAtMost(int fd, qint64 count, qint64 expected)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(std::clamp<qint64>(expected + 1, 0, count)));
    while (bytes.size() < count) {
        const qsizetype start = bytes.size();
        const qint64 want = std::min(kChunk, count - start);
        bytes.resize(start + qsizetype(want));
        const ssize_t got = ::read(fd, bytes.data() + start, size_t(want));
        bytes.resize(start + qsizetype(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        if (got == 0)
            break;
    }
    return bytes;
}

} // namespace

Refusal checkRegularFile(const QString &path, qint64 limit)
{
    const Opened opened = openRegular(path);
    if (opened.refusal != Refusal::None)
        return opened.refusal;
    const Descriptor fd(opened.fd);
    return opened.size > limit ? Refusal::TooLarge : Refusal::None;
}

Contents readRegularFile(const QString &path, qint64 limit)
{
    const Opened opened = openRegular(path);
    if (opened.refusal != Refusal::None)
        return Contents{{}, opened.refusal};
    const Descriptor fd(opened.fd);
    if (opened.size > limit)
        return Contents{{}, Refusal::TooLarge};
    // One byte past the limit tells a file that grew while it was read, or one
    // that reports no size as some system files do.
    std::optional<QByteArray> bytes = readAtMost(fd.get(), limit + 1, opened.size);
    if (!bytes)
        return Contents{{}, Refusal::ReadError};
    if (bytes->size() > limit)
        return Contents{{}, Refusal::TooLarge};
    return Contents{std::move(*bytes), Refusal::None};
}

Contents readRegularFileTail(const QString &path, qint64 keep)
{
    const Opened opened = openRegular(path);
    if (opened.refusal != Refusal::None)
        return Contents{{}, opened.refusal};
    const Descriptor fd(opened.fd);
    const qint64 start = std::max<qint64>(0, opened.size - keep);
    if (::lseek(fd.get(), off_t(start), SEEK_SET) < 0)
        return Contents{{}, Refusal::ReadError};
    // Lines appended while the tail is read are not wanted.
    std::optional<QByteArray> bytes = readAtMost(fd.get(), opened.size - start, opened.size - start);
    if (!bytes)
        return Contents{{}, Refusal::ReadError};
    return Contents{std::move(*bytes), Refusal::None};
}

} // namespace regularfile
