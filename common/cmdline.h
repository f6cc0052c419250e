#pragma once

#include "common/runflags.h"

#include <QString>

// Sets the flags from the command-line text; shows text 1018 once per unknown option.
void ParseCmdLine(const QString &commandLine, RunFlags &flags);
