#include "model/datafilenames.h"

#include "model/commonfile.h"

#include "common/files.h"
#include "platform/core/filereplace.h"
#include "platform/core/profilefile.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The regular files of the common file's directory. A link is passed over: the
// file it leads to lies in another directory or is listed itself. Anything else
// (a pipe, a device) is never opened here.
QFileInfoList regularFilesBeside(const QString &commonFile)
{
    QFileInfoList files;
    for (const QFileInfo &info :
         QDir(QFileInfo(commonFile).absolutePath()).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (info.isFile() && !info.isSymLink())
            files.append(info);
    }
    return files;
}

// A common file holds a few kilobytes. A larger file is none, so that a folder
// of large files is not read whole at every save into it.
constexpr qint64 kCommonFileLimit = 1024 * 1024;

// The plain file names that the tool sections of a profile file name.
QStringList toolDataFileNames(const ProfileFile &profile)
{
    QStringList names;
    for (const char *tool : TOOL_SECTIONS) {
        const QString name = profile.value(latin(tool), u"File").value_or(QString());
        if (IsPlainFileName(name))
            names.append(name);
    }
    return names;
}

// The tool sections' data file names of file when it holds a common file. The
// file is read as it is on disk, once.
std::optional<QStringList> commonFileDataNames(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.isSymLink())
        return std::nullopt;
    const regularfile::Contents read = regularfile::readRegularFile(file, kCommonFileLimit);
    // A common file is text: a file with a NUL byte (a picture, a program) holds
    // none, nor does one without a "[" and the word "File"; they are not parsed.
    if (!read.ok() || read.bytes.contains('\0') || !read.bytes.contains('[') ||
        !read.bytes.toLower().contains("file"))
        return std::nullopt;
    const QStringList names = toolDataFileNames(ProfileFile::parse(read.bytes));
    if (names.isEmpty())
        return std::nullopt;
    return names;
}

// The name before ".~tollmere-<random>.tmp" when name is a temporary file of the checked
// write path, else an empty text.
QString temporaryTarget(const QString &name)
{
    const qsizetype randomDot = name.endsWith(QStringLiteral(".tmp")) ? name.lastIndexOf(u'.', -5) : -1;
    const QString target = randomDot > 0 ? name.left(randomDot) : QString();
    return !target.isEmpty() && filereplace::isTemporaryName(target, name) ? target : QString();
}

QString interimName(const QString &commonFile, int n)
{
    return DataFileStem(commonFile) + QStringLiteral(".~") + QString::number(n) + u'.' + latin(DATA_FILE_EXT);
}

bool isInterimName(const QString &commonFile, const QString &name)
{
    const QRegularExpression pattern(u'^' + QRegularExpression::escape(DataFileStem(commonFile)) +
                                         QStringLiteral("\\.~\\d+\\.") + latin(DATA_FILE_EXT) + u'$',
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

} // namespace

QString DataFileStem(const QString &commonFile)
{
    const QString name = QFileInfo(commonFile).fileName();
    const QString ext = u'.' + latin(COMMON_FILE_EXT);
    if (name.size() > ext.size() && name.endsWith(ext, Qt::CaseInsensitive))
        return name.chopped(ext.size());
    return name;
}

bool HoldsCommonFile(const QString &file)
{
    return commonFileDataNames(file).has_value();
}

OtherAnalyses::OtherAnalyses(const QString &commonFile) : m_commonFile(commonFile)
{
    // The files listed are no links, so the common file is the one of its name.
    const QString self = QFileInfo(commonFile).fileName();
    for (const QFileInfo &info : regularFilesBeside(commonFile)) {
        // A copy of a common file that a save was writing when it was cut short is no analysis.
        if (info.fileName() == self || !temporaryTarget(info.fileName()).isEmpty())
            continue;
        if (const auto names = commonFileDataNames(info.absoluteFilePath())) {
            for (const QString &name : *names)
                m_named.insert(name.toLower());
        }
    }
}

bool OtherAnalyses::names(const QString &name) const
{
    return m_named.contains(name.toLower());
}

QString OtherAnalyses::freeDataFileName(const QString &ext, const QSet<QString> &taken) const
{
    const QString stem = DataFileStem(m_commonFile);
    const QString dotExt = u'.' + ext;
    auto isTaken = [&](const QString &name) {
        if (names(name))
            return true;
        return std::any_of(taken.begin(), taken.end(), [&](const QString &t) { return sameName(t, name); });
    };
    QString name = stem + dotExt;
    for (int n = 2; isTaken(name); ++n)
        name = stem + u'_' + QString::number(n) + dotExt;
    return name;
}

QString OtherAnalyses::savedDataFileName() const
{
    return freeDataFileName(latin(DATA_FILE_EXT));
}

QString OtherAnalyses::interimDataFileName(const QString &currentDataFile) const
{
    const QString current = QFileInfo(currentDataFile).fileName();
    int n = 1;
    while (sameName(interimName(m_commonFile, n), current) || names(interimName(m_commonFile, n)))
        ++n;
    return interimName(m_commonFile, n);
}

void OtherAnalyses::removeLeftoverFiles() const
{
    const QString &commonFile = m_commonFile;
    const QStringList named = commonFileDataNames(commonFile).value_or(QStringList());
    auto isNamedHere = [&](const QString &name) {
        return std::any_of(named.begin(), named.end(), [&](const QString &n) { return sameName(n, name); });
    };
    auto isStaleInterim = [&](const QString &name) {
        return isInterimName(commonFile, name) && !isNamedHere(name) && !names(name);
    };
    // The files whose temporaries are this analysis's own.
    const QString saved = savedDataFileName();
    auto isOwnTarget = [&](const QString &name) {
        return isNamedHere(name) || isInterimName(commonFile, name) ||
               name == QFileInfo(commonFile).fileName() || sameName(name, saved);
    };
    for (const QFileInfo &info : regularFilesBeside(commonFile)) {
        const QString name = info.fileName();
        const QString target = temporaryTarget(name);
        const bool temporary = !target.isEmpty() && isOwnTarget(target) && !names(target);
        if (temporary || isStaleInterim(name))
            QFile::remove(info.absoluteFilePath());
    }
}

QString SavedDataFileName(const QString &commonFile)
{
    return OtherAnalyses(commonFile).savedDataFileName();
}

bool NamedByAnotherCommonFile(const QString &commonFile, const QString &name)
{
    return OtherAnalyses(commonFile).names(name);
}

QString InterimDataFileName(const QString &commonFile, const QString &currentDataFile)
{
    return OtherAnalyses(commonFile).interimDataFileName(currentDataFile);
}

void RemoveLeftoverFiles(const QString &commonFile)
{
    OtherAnalyses(commonFile).removeLeftoverFiles();
}
