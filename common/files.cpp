#include "common/files.h"

#include "common/fileproblem.h"
#include "common/ini.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/textmark.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <optional>

namespace {

constexpr auto kModule = "UTIL";
constexpr auto kSupportDirName = "support";

enum class EntryKind { File, Directory };

// A file the readers would take: a regular file (or a link to one) within the
// read limit. One without read permission is still there.
bool isProgramReadableFile(const QString &path)
{
    const regularfile::Refusal refusal = regularfile::checkRegularFile(path);
    return refusal == regularfile::Refusal::None || refusal == regularfile::Refusal::Unreadable;
}

// The entry of directory named name without regard to case, the exact name first.
QString findEntryNoCase(const QString &directory, const QString &name, EntryKind kind)
{
    if (name.isEmpty())
        return {};
    const bool wantDir = kind == EntryKind::Directory;
    const QDir dir(directory.isEmpty() ? QStringLiteral(".") : directory);
    const QFileInfo exact(dir.filePath(name));
    if (wantDir ? exact.isDir() : isProgramReadableFile(exact.filePath()))
        return exact.filePath();
    const QDir::Filters filter = (wantDir ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot | QDir::Hidden;
    const QStringList entries = dir.entryList(filter, QDir::Name);
    for (const QString &entry : entries) {
        const bool usable = wantDir || isProgramReadableFile(dir.filePath(entry));
        if (usable && entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

// A file that is there but cannot be read is named once a run: its texts are
// looked up many times, and each would stay empty without a word.
void reportUnreadableOnce(const QString &path, const QString &problem)
{
    static QStringList told;
    if (problem.isEmpty() || told.contains(path))
        return;
    told.append(path);
    MsgBoxExclaim(problem);
}

// Lines of a text file: Windows-1252, CR LF, LF or CR alone; nullopt, after the
// message, when the file is there but cannot be read or is in UTF-16.
std::optional<QStringList> readTextLines(const QString &path)
{
    const regularfile::Contents read = regularfile::readRegularFile(path);
    if (const QString problem = UnusableFileText(path, read); !problem.isEmpty() || !read.ok()) {
        reportUnreadableOnce(path, problem);
        return std::nullopt;
    }
    QStringList lines = cp1252::withLfLineEnds(cp1252::decode(read.bytes)).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    return lines;
}

} // namespace

QString CreateFileName(const QString &directory, const QString &name)
{
    Routine r(TraceLevel::Utilities, kModule, "CreateFileName");
    return r.run(
        [&] {
            const bool dirHasSlash = directory.endsWith(u'/');
            const bool nameHasSlash = name.startsWith(u'/');
            if (dirHasSlash && nameHasSlash)
                return directory + name.mid(1);
            if (dirHasSlash || nameHasSlash)
                return directory + name;
            return directory + u'/' + name;
        },
        QString());
}

QString ExtractPath(const QString &path)
{
    Routine r(TraceLevel::Utilities, kModule, "ExtractPath");
    return r.run(
        [&] {
            const qsizetype slash = path.lastIndexOf(u'/');
            return slash < 0 ? QString() : path.left(slash + 1);
        },
        QString());
}

namespace {

// Index of the "." that starts the extension of the last path component, or -1.
qsizetype extensionDot(const QString &path)
{
    const qsizetype componentStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > componentStart ? dot : -1;
}

} // namespace

QString GetFileExt(const QString &path)
{
    Routine r(TraceLevel::Events, kModule, "GetFileExt");
    return r.run(
        [&] {
            const qsizetype dot = extensionDot(path);
            return dot < 0 ? QString() : path.mid(dot + 1);
        },
        QString());
}

QString GetFilenameWOExt(const QString &path)
{
    Routine r(TraceLevel::None, kModule, "GetFilenameWOExt");
    return r.run(
        [&] {
            const qsizetype dot = extensionDot(path);
            return dot < 0 ? path : path.left(dot);
        },
        QString());
}

bool FileExists(const QString &path)
{
    Routine r(TraceLevel::Utilities, kModule, "FileExists");
    r.setExitText(path);
    if (path.isEmpty())
        return false;
    // Hidden files do not count, as with the old directory search.
    return isProgramReadableFile(path) && !QFileInfo(path).isHidden();
}

bool IsReadOnlyDirectory(const QString &directory)
{
    Routine r(TraceLevel::Utilities, kModule, "IsReadOnlyDirectory");
    // A uniquely named probe: never touches a file that is already there.
    QTemporaryFile probe(
        QDir(directory).filePath(QStringLiteral("%1-XXXXXX.tmp").arg(QLatin1String(program::kFileBaseName))));
    return !QFileInfo(directory).isDir() || !probe.open();
}

QString CheckForSupportDir(const QString &path)
{
    Routine r(TraceLevel::FileIO, kModule, "CheckForSupportDir");
    return r.run(
        [&] {
            const qsizetype slash = path.lastIndexOf(u'/');
            const QString directory = slash < 0 ? QString() : path.left(slash + 1);
            const QString name = path.mid(slash + 1);
            const QString support =
                findEntryNoCase(directory, QString::fromLatin1(kSupportDirName), EntryKind::Directory);
            if (support.isEmpty())
                return QString();
            const QString found = findEntryNoCase(support, name, EntryKind::File);
            return FileExists(found) ? found : QString();
        },
        QString());
}

QString findFileNoCase(const QString &directory, const QString &name)
{
    // Names from settings files may carry DOS separators ("SUPPORT\INTRO.TXT").
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString dir = directory;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        dir = findEntryNoCase(dir, parts.at(i), EntryKind::Directory);
        if (dir.isEmpty())
            return {};
    }
    return findEntryNoCase(dir, parts.last(), EntryKind::File);
}

QString findProgramFile(const QString &name)
{
    const QString inProgramDir = findFileNoCase(program::directory(), name);
    if (!inProgramDir.isEmpty())
        return inProgramDir;
    return CheckForSupportDir(CreateFileName(program::directory(), name));
}

bool ReportUnreadableProgramFile(const QString &name)
{
    const QString dosFree = QString(name).replace(u'\\', u'/');
    for (const QString &dir : {program::directory(), program::directory() + QStringLiteral("/support")}) {
        const QString path = dir + u'/' + dosFree;
        const QFileInfo entry(path);
        if (!entry.exists() && !entry.isSymLink())
            continue;
        const QString problem = UnusableFileText(path);
        if (problem.isEmpty())
            continue;
        reportUnreadableOnce(path, problem);
        return true;
    }
    return false;
}

QString GetTextFromFile(const QString &section, const QString &key, const QString &settingsFile)
{
    Routine r(TraceLevel::FileIO, kModule, "GetTextFromFile");
    return r.run(
        [&] {
            const QString entry = IniGetString(section, key, QString(), settingsFile);
            const qsizetype comma = entry.indexOf(u',');
            if (comma < 0)
                return QString();
            const QString fileName = entry.left(comma).trimmed();
            const QString label = entry.mid(comma + 1); // exactly as written, blanks included

            const QString path = findProgramFile(fileName);
            if (path.isEmpty()) {
                ReportUnreadableProgramFile(fileName);
                return QString();
            }
            const std::optional<QStringList> read = readTextLines(path);
            if (!read)
                return QString();
            const QStringList &lines = *read;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString &line = lines.at(i);
                if (!line.startsWith(u'$') || QStringView(line).mid(1) != label)
                    continue;
                if (i + 1 >= lines.size())
                    return QString();
                const QString &text = lines.at(i + 1);
                return markLookedUpText(text);
            }
            return QString();
        },
        QString());
}
