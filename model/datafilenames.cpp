#include "model/datafilenames.h"

#include "model/commonfile.h"

#include "common/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

QString stemOf(const QString &commonFile)
{
    return QFileInfo(commonFile).completeBaseName();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The regular files of the common file's directory; anything else (a pipe, a
// device) is never opened here.
QFileInfoList regularFilesBeside(const QString &commonFile)
{
    QFileInfoList files;
    for (const QFileInfo &info : QDir(QFileInfo(commonFile).absolutePath()).entryInfoList(QDir::Files)) {
        if (info.isFile())
            files.append(info);
    }
    return files;
}

bool isInterimName(const QString &commonFile, const QString &name)
{
    const QRegularExpression pattern(u'^' + QRegularExpression::escape(stemOf(commonFile)) +
                                         QStringLiteral("\\.~\\d+\\.") + latin(DATA_FILE_EXT) + u'$',
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

QString interimName(const QString &commonFile, int n)
{
    return stemOf(commonFile) + QStringLiteral(".~") + QString::number(n) + u'.' + latin(DATA_FILE_EXT);
}

} // namespace

bool NamedByAnotherCommonFile(const QString &commonFile, const QString &name)
{
    const QString self = QFileInfo(commonFile).absoluteFilePath();
    for (const QFileInfo &info : regularFilesBeside(commonFile)) {
        if (!sameName(info.suffix(), latin(COMMON_FILE_EXT)) || info.absoluteFilePath() == self)
            continue;
        if (sameName(ToolDataFileName(info.absoluteFilePath(), latin(TOOL_SECTION)), name))
            return true;
    }
    return false;
}

QString SavedDataFileName(const QString &commonFile)
{
    const QString stem = stemOf(commonFile);
    const QString ext = u'.' + latin(DATA_FILE_EXT);
    QString name = stem + ext;
    for (int n = 2; NamedByAnotherCommonFile(commonFile, name); ++n)
        name = stem + u'_' + QString::number(n) + ext;
    return name;
}

QString InterimDataFileName(const QString &commonFile, const QString &currentDataFile)
{
    const QString current = QFileInfo(currentDataFile).fileName();
    int n = 1;
    while (sameName(interimName(commonFile, n), current) ||
           NamedByAnotherCommonFile(commonFile, interimName(commonFile, n)))
        ++n;
    return interimName(commonFile, n);
}

void RemoveStaleInterimFiles(const QString &commonFile)
{
    const QString named = ToolDataFileName(commonFile, latin(TOOL_SECTION));
    for (const QFileInfo &info : regularFilesBeside(commonFile)) {
        const QString name = info.fileName();
        if (isInterimName(commonFile, name) && !sameName(name, named) &&
            !NamedByAnotherCommonFile(commonFile, name))
            QFile::remove(info.absoluteFilePath());
    }
}
