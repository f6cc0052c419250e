#pragma once

#include <QByteArray>
#include <QString>

// The one guarded way every reader takes a file's bytes. Only a regular file is
// read (a symbolic link to one is fine): a FIFO, a device, a socket or a
// directory is refused without blocking, and so is a file larger than the
// stated limit (refused whole, never cut short), so no file on disk can make a
// reader wait for ever or fill the memory.
namespace regularfile {

// Enough for every file the program reads; a larger one is not one of ours.
inline constexpr qint64 kReadLimit = 16 * 1024 * 1024;

enum class Refusal {
    None,       // read
    Missing,    // no such file (a link to nothing counts as missing)
    NotRegular, // a directory, FIFO, device or socket
    TooLarge,   // larger than the limit
    Unreadable, // cannot be opened (no permission)
    ReadError,  // opened, but reading it failed
};

struct Contents {
    QByteArray bytes;
    Refusal refusal = Refusal::None;

    bool ok() const { return refusal == Refusal::None; }
};

// The whole file, when it is a regular file of at most limit bytes.
Contents readRegularFile(const QString &path, qint64 limit = kReadLimit);

// The last keep bytes of a regular file of any size (all of it when shorter).
Contents readRegularFileTail(const QString &path, qint64 keep);

// What readRegularFile would refuse, without reading the bytes.
Refusal checkRegularFile(const QString &path, qint64 limit = kReadLimit);

} // namespace regularfile
