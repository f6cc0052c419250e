/*
 * Turns a subject's two settings into paths: the folder of its topic files and its tree file. The
 * joined paths are set first, as the answer for a file that is not found; a hit in the program
 * directory, or else in its "support" folder, replaces both.
 */
#include "browser/browsersubject.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/program.h"

#include <QFileInfo>

namespace {

// Settings hold DOS paths ("\OWNER", "TOPICS\OWNER").
QString slashed(QString path)
{
    return path.replace(u'\\', u'/');
}

} // namespace

QString BrowserSubjectFilePath(const QString &settingsFile, const QString &section)
{
    return IniGetString(section, QStringLiteral("FilePath"), QString(), settingsFile);
}

QString BrowserSubjectTreeFile(const QString &settingsFile, const QString &section)
{
    return IniGetString(section, QStringLiteral("TreeFile"), QString(), settingsFile);
}

BrowserSubject BrowserSubjectFiles(const QString &settingsFile, const QString &section)
{
    const QString filePath = slashed(BrowserSubjectFilePath(settingsFile, section));
    const QString treeName = slashed(BrowserSubjectTreeFile(settingsFile, section));

    BrowserSubject subject;
    subject.directory = CreateFileName(program::directory(), filePath);
    subject.treeFile = CreateFileName(subject.directory, treeName);
    if (treeName.trimmed().isEmpty())
        return subject;

    // Kept relative so that one string serves both searches, first under the program directory and
    // then under "support".
    const QString relative = CreateFileName(filePath, treeName);
    QString found = findFileNoCase(program::directory(), relative);
    if (found.isEmpty())
        found = findFileNoCase(CreateFileName(program::directory(), QStringLiteral("support")), relative);
    if (found.isEmpty())
        return subject;
    subject.found = true;
    subject.treeFile = found;
    // Taken from the hit, not from FilePath: the file may lie under "support" or in a folder spelt
    // in another case, and the topic files are looked for beside it.
    subject.directory = QFileInfo(found).path();
    return subject;
}
