#pragma once

// A scratch program directory with a settings file naming one browser subject,
// and the message boxes and error reports the readers leave.

#include "common/runflags.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

class BrowserFixture : public ::testing::Test
{
protected:
    BrowserFixture() : m_flags(runFlags()) { ScriptedMessages::current().clear(); }
    ~BrowserFixture() override { runFlags() = m_flags; }

    QString settingsFile() const { return dir.file(QStringLiteral("PLUXO.INI")); }

    // [section] FilePath=filePath, TreeFile=treeFile, and the tree file's lines there.
    void writeSubject(const char *section, const char *filePath, const char *treeFile,
                      std::initializer_list<const char *> treeLines = {})
    {
        QByteArray ini = dir.read(QStringLiteral("PLUXO.INI"));
        ini += crlf({(QByteArray("[") + section + "]").constData(),
                     (QByteArray("FilePath=") + filePath).constData(),
                     (QByteArray("TreeFile=") + treeFile).constData()});
        dir.write(QStringLiteral("PLUXO.INI"), ini);
        if (treeLines.size() > 0)
            dir.write(subjectPath(filePath, treeFile), crlf(treeLines));
    }
    static QString subjectPath(const char *filePath, const char *name)
    {
        QString path = QString::fromLatin1(filePath).replace(u'\\', u'/');
        while (path.startsWith(u'/'))
            path.remove(0, 1);
        return path.isEmpty() ? QString::fromLatin1(name) : path + u'/' + QString::fromLatin1(name);
    }

    // A shipped folder of the built program directory, copied in.
    void copyFolderFromBin(const QString &folder) const
    {
        const QString from = QStringLiteral(TOLLMERE_BIN_DIR "/") + folder;
        QDirIterator it(from, QDir::Files);
        while (it.hasNext()) {
            const QFileInfo file(it.nextFileInfo());
            QFile in(file.filePath());
            if (in.open(QIODevice::ReadOnly))
                dir.write(folder + u'/' + file.fileName(), in.readAll());
        }
    }

    QList<ScriptedMessages::Shown> shown() { return ScriptedMessages::current().takeShown(); }
    // The texts of the boxes shown, each cut to its first line (an error report's
    // box starts with "A Trace runtime error has occurred.").
    QStringList shownTexts()
    {
        QStringList texts;
        for (const ScriptedMessages::Shown &s : shown())
            texts.append(s.text);
        return texts;
    }
    static bool isErrorReport(const QString &text)
    {
        return text.startsWith(QStringLiteral("A Trace runtime error has occurred."));
    }

    ScratchProgramDir dir;

private:
    RunFlags m_flags;
};
