#pragma once

#include "platform/core/profilefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The file-level access to profile files that the typed routines build on.
// Outside a batch each call reads the file (and a write saves it) at once, so a
// value written is read back by the next read. Inside a ProfileBatch each file
// is parsed once and kept in memory; the batch's commit writes each changed file
// once. A file is saved to a temporary file in its directory and renamed over the
// old one; a save that fails leaves the old file intact and is reported.
// Paths are full paths; a file that exists but cannot be read reads as missing.
namespace profilestore {

std::optional<QString> read(const QString &path, QStringView section, QStringView key);
QStringList keys(const QString &path, QStringView section);

// The file's text as it stands now (inside a batch: with the batch's changes);
// nullopt when there is no such file or it cannot be read.
std::optional<QByteArray> contents(const QString &path);

// Each returns false when the file could not be saved (outside a batch), or when
// it could not be read for changing (an existing file that cannot be read is
// never replaced). Inside a batch the save happens at commit; a write returns
// false at once when the file or its directory cannot be written.
// A change that leaves the file as it was writes nothing and succeeds.
bool write(const QString &path, QStringView section, QStringView key, QStringView value);
bool removeKey(const QString &path, QStringView section, QStringView key);
bool removeSection(const QString &path, QStringView section);

// Replaces `path` with `bytes` through filereplace::replace and counts the save.
// False on any failure, also for an existing file without write permission (the
// rename alone would replace it); the old file is then unchanged.
bool saveFileAtomically(const QString &path, const QByteArray &bytes);

// True when path is a file in UTF-16 (it starts with a UTF-16 byte-order mark):
// such a file is neither read nor replaced here, and its reader says why.
bool isUtf16File(const QString &path);

// True when path could be saved now: a missing file or a writable one, in a
// directory that can be written. Lets a caller refuse before it writes anything.
bool canReplace(const QString &path);

// How many files were saved so far; tests and benchmarks count writes with it.
uint64_t savedFileCount();

// How many writes were refused so far for a character Windows-1252 cannot hold:
// a caller that compares the count before and after a failed save tells the
// user that the text was the cause.
uint64_t unencodableWriteCount();

} // namespace profilestore

// While a batch is alive, every profile access goes through its cache.
// Batches nest: only the outermost one writes.
class ProfileBatch
{
public:
    ProfileBatch();
    ~ProfileBatch(); // commits when commit() was not called
    ProfileBatch(const ProfileBatch &) = delete;
    ProfileBatch &operator=(const ProfileBatch &) = delete;

    // Ends the batch; the outermost writes each changed file once. Returns false
    // when any write (earlier in the batch or now) failed; failedFiles() names them.
    // Profile access after commit() goes to the files directly again.
    bool commit();
    QStringList failedFiles() const;

private:
    bool m_committed = false;
    QStringList m_failed;
};
