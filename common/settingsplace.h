#pragma once

#include <QString>

// Where the program's settings files (PLUXO.INI and INTL.INI, beside the program
// or in its subdirectory support) keep what the program writes to them. Normally
// the files themselves. When their folder cannot be written (an installation
// the user may not change), every write goes to a file of the same name in
// program::userDirectory(), where the trace log goes then too, and every read
// takes that file's values over the program's own; so the settings come back
// on the next start. The first such write of a run says so, once.
namespace settingsplace {

// True when a file cannot be created in the folder. Asked once per folder and
// run; the trace log's choice of folder uses it too. recheck() starts a run:
// the folders are asked again and the message may be shown again.
bool isReadOnlyFolder(const QString &directory);
void recheck();

// The user's copy that stands over file this run, or an empty text when file
// is written where it lies (not a settings file, or its folder can be written).
QString userCopyFor(const QString &file);

// The file a write to file goes to: its user copy, or file itself.
QString writtenFile(const QString &file);

// The one message of a run that the settings are kept in the user's folder;
// later calls show nothing.
void tellSettingsMoved(const QString &file);

} // namespace settingsplace
