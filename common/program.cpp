/*
 * Works out where the program and its user files live. The program directory is one shared string,
 * found on first use and replaced by setDirectory; settingsFile builds on it at each call, so a
 * change takes effect at once.
 */
#include "common/program.h"

#include "common/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace program {
namespace {

QString executableDirectory()
{
    // Linux keeps a link to the running executable here, so no application object is needed.
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return exe.isEmpty() ? QDir::currentPath() : QFileInfo(exe).absolutePath();
}

QString &programDirectory()
{
    static QString dir = executableDirectory();
    return dir;
}

QString withoutTrailingSlash(QString dir)
{
    // The size test keeps the root "/" from becoming an empty text.
    while (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    return dir;
}

} // namespace

QString title()
{
    return QString::fromLatin1(kTitle);
}

QString directory()
{
    return programDirectory();
}

void setDirectory(const QString &dir)
{
    programDirectory() = withoutTrailingSlash(dir);
}

QString userDirectory()
{
    // A relative XDG_CONFIG_HOME is to be ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    const QString dir = withoutTrailingSlash(base) + QStringLiteral("/tollmere");
    // Made on every call, so callers need not create it before writing.
    QDir().mkpath(dir);
    return dir;
}

QString settingsFile()
{
    const QString name = QString::fromLatin1(kFileBaseName) + QStringLiteral(".INI");
    const QString found = findFileNoCase(directory(), name);
    return found.isEmpty() ? directory() + u'/' + name : found;
}

} // namespace program
