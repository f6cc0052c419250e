#pragma once

// The common analysis file (*.QJL) that the user opens and saves: it names the
// data file of each analysis tool beside it and carries the international
// settings, the customer and the parameters the sibling tools share.

#include "model/roidatafile.h"

#include <QString>

#include <array>

struct IntlSettings;

inline constexpr auto COMMON_FILE_APP_NAME = "Quorle Common File";
inline constexpr auto COMMON_FILE_EXT = "QJL";
inline constexpr auto COMMON_PARAMETERS_SECTION = "Common Parameters";
// This tool's section; its key File names the ROI data file.
inline constexpr auto TOOL_SECTION = "PLUXO";
// The sections of every tool that keeps a data file beside a common file, in
// the order Save As copies them.
inline constexpr std::array<const char *, 4> TOOL_SECTIONS = {"PELSK", "PLUXO", "DUNQ", "VOMB"};

// Writes the common file: the international sections (when the international
// settings file exists), [General], [PLUXO] naming dataFileName (the plain name
// of the data file that was written beside it), the customer and [Common
// Parameters]; one atomic replacement. Does not touch the changed-data flag.
SaveOutcome SaveCommonUserParameters(const RoiData &roi, const IntlSettings &intl,
                                     const QString &dataFileName, const QString &file);

// Reads the customer and [Common Parameters] of file; a missing key leaves its
// field as it is. The analysis period is held to 4..6.
bool LoadCommonUserParameters(RoiData &roi, const QString &file);

// True for a bare file name: no directory part, no drive, not "." or "..".
bool IsPlainFileName(const QString &name);

// The data file that the key File of a tool's section names, as a bare file
// name; empty when the key is empty or names anything but a plain file beside
// the common file. The common file came from the user: its File keys must not
// lead anywhere else.
QString ToolDataFileName(const QString &commonFile, const QString &toolSection);

// The existing file named name (a plain file name) in the common file's
// directory, found without regard to case; empty when there is none.
QString FindFileBeside(const QString &commonFile, const QString &name);
