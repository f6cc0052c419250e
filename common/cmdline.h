#pragma once

#include "common/runflags.h"

#include <QString>
#include <QStringList>

// The command-line text: the arguments after the program name joined with blanks,
// leaving out each one that names an existing file or directory (a file name on
// the command line is ignored, and its slashes are no options).
QString commandLineText(const QStringList &arguments);

// Sets the flags from the command-line text; shows text 1018 once per unknown option.
// Options are "/" and one letter (t, d, e, *), in either case, anywhere in the text.
void ParseCmdLine(const QString &commandLine, RunFlags &flags);
