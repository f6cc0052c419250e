#pragma once

#include "platform/core/profilefile.h"

#include <QString>
#include <QStringList>

// The file-level access to profile files that the typed routines build on.
// Outside a batch each call reads the file (and a write saves it) at once, so a
// value written is read back by the next read. Inside a ProfileBatch each file
// is parsed once and kept in memory; the batch's commit writes each changed file
// once. A file is saved to a temporary file in its directory and renamed over the
// old one; a save that fails leaves the old file intact and is reported.
namespace profilestore {

std::optional<QString> read(const QString &path, QStringView section, QStringView key);
QStringList keys(const QString &path, QStringView section);

// Each returns false when the file could not be saved (outside a batch), or when
// it could not be read for changing; inside a batch the save happens at commit.
bool write(const QString &path, QStringView section, QStringView key, QStringView value);
bool removeKey(const QString &path, QStringView section, QStringView key);
bool removeSection(const QString &path, QStringView section);

// Replaces `path` atomically with `bytes` (temporary file in the same directory,
// then rename). False on any failure; the old file is then unchanged.
bool saveFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace profilestore

// While a batch is alive, every profile access goes through its cache.
// Batches nest: only the outermost one writes.
class ProfileBatch
{
public:
    ProfileBatch();
    ~ProfileBatch();  // commits when commit() was not called
    ProfileBatch(const ProfileBatch &) = delete;
    ProfileBatch &operator=(const ProfileBatch &) = delete;

    // Writes each changed file once. Returns false when any write (earlier in
    // the batch or now) failed; failedFiles() names them.
    bool commit();
    QStringList failedFiles() const;
};
