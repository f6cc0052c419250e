#pragma once

#include <QString>

// Paths and files. Paths use "/"; names in files and settings are DOS names,
// found case-insensitively.
QString CreateFileName(const QString &directory, const QString &name);
QString ExtractPath(const QString &path); // up to and including the last "/"
QString GetFileExt(const QString &path);  // without the "."
QString GetFilenameWOExt(const QString &path);
// True for a file the readers take: regular (or a link to one), not hidden, within
// the read limit; a FIFO, a device, a directory or a huge file does not count.
bool FileExists(const QString &path);
bool IsReadOnlyDirectory(const QString &directory);
// The file of the same name in the subdirectory "support" of the file's directory.
QString CheckForSupportDir(const QString &path);

// The existing file in directory whose name matches name without regard to case
// (the exact name first); an empty text when there is none.
QString findFileNoCase(const QString &directory, const QString &name);
// name in the program directory, then in its subdirectory "support"; empty when in neither.
QString findProgramFile(const QString &name);

// When the program directory or its subdirectory support holds an entry called
// name that cannot be read (a FIFO, a folder, a file beyond the read limit, no
// permission), one message names it and why, once a run; true then.
bool ReportUnreadableProgramFile(const QString &name);

// The one line after "$label" of the text file that [Files] key names ("FILE,label").
// Empty when the entry, the file or the label is missing; a file that is there but
// cannot be read is named in one message, once a run.
QString GetTextFromFile(const QString &section, const QString &key, const QString &settingsFile);
