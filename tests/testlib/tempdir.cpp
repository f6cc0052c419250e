/*
 * Redirects the program directory to a temporary one for the object's lifetime and handles the
 * files in it. The constructor saves the old directory before it sets the new one, and the
 * destructor puts it back, so nested objects must end in reverse order.
 */
#include "tests/testlib/tempdir.h"

#include "common/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ScratchProgramDir::ScratchProgramDir() : m_previous(program::directory())
{
    program::setDirectory(m_dir.path());
}

ScratchProgramDir::~ScratchProgramDir()
{
    program::setDirectory(m_previous);
}

void ScratchProgramDir::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray ScratchProgramDir::read(const QString &name) const
{
    QFile f(file(name));
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ScratchProgramDir::copyFromBin(const QString &name) const
{
    QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/") + name, file(name));
    // QFile::copy takes over the source's permissions, so owner writing is granted explicitly.
    QFile(file(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray out;
    for (const char *line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}
