#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class FileReplaceSeam;

// The one way the program replaces a file's contents. The bytes go to a new
// temporary file beside the target; every write, the sync to disk and the close
// are checked, and only then is the temporary renamed over the target. On any
// failure the temporary is removed, the old file stays as it was and the result
// says why. (A buffered write that failed on a full disk must never end as an
// empty file reported as saved.) A target that is a symbolic link is replaced
// where the link points, as an editor would save it.
//
// Not QSaveFile: in Qt 6.4 its commit() can report success after a write that
// failed on a full disk (the buffered bytes that did not fit are not reported),
// and the file would be replaced by a cut-off copy.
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
// replace() makes for a target called targetName: "<targetName>.~tollmere-<random>.tmp"
// with exactly eight of 0-9 and a-z as the random part, and nothing else. A run
// killed while it wrote leaves one behind; a user's own file never matches.
bool isTemporaryName(const QString &targetName, const QString &name);

// A new name of that form for target (a path or a file name), random each time.
QString temporaryNameFor(const QString &target);

// An existing file that is not to be written: no write permission for this user,
// or no write bit at all (root may write anything, yet a file without any write
// bit counts as read-only).
bool isReadOnlyFile(const QString &path);

// Where replace() may be made to fail at one of its steps as a full disk would.
// Only the tests' FileReplaceSeam (tests/testlib/filereplaceseam.h) sets a fault;
// the program only asks whether a step is to fail.
class InjectedFault
{
public:
    enum class Step { Write, Sync, Rename };
    // The errno the step is to report, or 0 when it is to run as usual.
    static int at(Step step) { return s_step == step ? s_errorNumber : 0; }

private:
    friend class ::FileReplaceSeam;
    static inline std::optional<Step> s_step;
    static inline int s_errorNumber = 0;
};

} // namespace filereplace
