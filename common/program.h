#pragma once

#include <QString>

// What the program keeps about itself rather than in the string table.
namespace program {

inline constexpr auto kTitle = "Tollmere";
inline constexpr auto kVersion = "1.4";
inline constexpr auto kFileBaseName = "PLUXO"; // PLUXO.INI, PLUXO.TRC, PLUXO.HLP
inline constexpr auto kDefaultPreparedBy = "Quorle, Inc";

QString title();

// The directory of the program file, without a trailing "/". Tests and tools
// may point it elsewhere.
QString directory();
void setDirectory(const QString &dir);

// The stand-in for the old Windows directory: a per-user folder for files that
// cannot be kept beside the program.
QString userDirectory();

// <program directory>/PLUXO.INI
QString settingsFile();

} // namespace program
