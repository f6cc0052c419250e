#pragma once

#include <QString>

// Where a browser subject's files lie. Its section of the settings file names a
// directory relative to the program directory ("FilePath") and the tree file in it
// ("TreeFile"); the tree file is looked for there, then under the program
// directory's "support", without regard to case. The topic files lie beside it.
struct BrowserSubject {
    QString directory; // the topic files' directory
    QString treeFile;  // the tree file's path; as joined from the settings when it is found nowhere
    bool found = false;
};

BrowserSubject BrowserSubjectFiles(const QString &settingsFile, const QString &section);

// The values of the subject's section, as stored ("" when missing).
QString BrowserSubjectFilePath(const QString &settingsFile, const QString &section);
QString BrowserSubjectTreeFile(const QString &settingsFile, const QString &section);
