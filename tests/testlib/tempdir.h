#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A scratch program directory for one test; the program directory points at it
// while the object lives.
class ScratchProgramDir
{
public:
    ScratchProgramDir();
    ~ScratchProgramDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Writes bytes as they are (give CR LF yourself where it matters).
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    // Copies a file of the built program directory in.
    void copyFromBin(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Lines joined with CR LF, each line ended.
QByteArray crlf(std::initializer_list<const char *> lines);
