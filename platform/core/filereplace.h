#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>

// The one way the program replaces a file's contents. The bytes go to a new
// temporary file beside the target; every write, the sync to disk and the close
// are checked, and only then is the temporary renamed over the target. On any
// failure the temporary is removed, the old file stays as it was and the result
// says why. (A buffered write that failed on a full disk must never end as an
// empty file reported as saved.) A target that is a symbolic link is replaced
// where the link points, as an editor would save it.
namespace filereplace {

struct Result {
    int errorNumber = 0; // the errno of the step that failed; 0 when the file was replaced
    explicit operator bool() const { return errorNumber == 0; }
};

Result replace(const QString &path, const QByteArray &bytes);

// The same with a temporary file of a given name in the target's directory; a
// stale one left by an interrupted run is overwritten.
Result replaceVia(const QString &path, const QByteArray &bytes, const QString &temporaryPath);

// The same for a file that must be new: nothing of the name may exist, not even
// a link to nothing (EEXIST otherwise); the name is taken only once all the bytes
// are safely written.
Result create(const QString &path, const QByteArray &bytes);

// True when name (a file name without directory) is a temporary file that
// replace() makes for a target called targetName: "<targetName>.<random>.tmp".
// A run killed while it wrote leaves one behind.
bool isTemporaryName(const QString &targetName, const QString &name);

// An existing file that is not to be written: no write permission for this user,
// or no write bit at all (root may write anything, yet a file without any write
// bit is read-only as the old platform's read-only attribute was).
bool isReadOnlyFile(const QString &path);

// Test seam: while one is alive, replace() fails at its step as a full disk would
// (or with the given errno). A failed write has written part of the bytes first.
class ScopedFault
{
public:
    enum class Step { Write, Sync, Rename };
    explicit ScopedFault(Step step, int errorNumber = ENOSPC);
    ~ScopedFault();
    ScopedFault(const ScopedFault &) = delete;
    ScopedFault &operator=(const ScopedFault &) = delete;
};

} // namespace filereplace
