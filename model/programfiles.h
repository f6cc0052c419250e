#pragma once

// The program's own files, which no analysis may be saved over.

#include <QString>

// True when path (a file that need not exist) is one of the program's own files:
// in the program directory, its "support" subdirectory or the per-user folder
// (program::userDirectory), a name the program reads there (its settings file,
// every file its [Files] section names, the international settings, the feature
// list, the help, trace and library files, the topic trees) or an existing file
// that holds no analysis (no common file, data file or feature benefit file); or
// any file in a folder of topics that the settings file names. Links are
// followed, so a link to one is one too.
bool IsProgramFile(const QString &path);
