#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Typed access to profile files. The file is a full path; an empty name means the
// per-user profile file and a bare name a file in the per-user directory.
// Booleans are written as True (-1) and False (0).
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

QString IniGetString(const QString &section, const QString &key, const QString &def, const QString &file);
int16_t IniGetInteger(const QString &section, const QString &key, int16_t def, const QString &file);
double IniGetDouble(const QString &section, const QString &key, double def, const QString &file);
int16_t IniGetBoolean(const QString &section, const QString &key, int16_t def, const QString &file);

// Writes return false when the file could not be written.
bool IniWriteString(const QString &section, const QString &key, const QString &value, const QString &file);
bool IniWriteInteger(const QString &section, const QString &key, int16_t value, const QString &file);
bool IniWriteDouble(const QString &section, const QString &key, double value, int16_t decimals,
                    const QString &file);
bool IniWriteBoolean(const QString &section, const QString &key, int16_t value, const QString &file);
bool IniDeleteSection(const QString &section, const QString &file);
bool IniDeleteKey(const QString &section, const QString &key, const QString &file);

// The section names in file order, duplicates included.
QStringList IniGetSectionNames(const QString &file);

// The text IniWriteDouble writes for a value.
QString IniDoubleText(double value, int16_t decimals);
