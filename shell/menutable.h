#pragma once

// The launcher's menus and the frame's own (whose items run nothing), as tables
// for the one menu builder.

#include "common/windows/menutable.h"

#include <vector>

const std::vector<MenuDefinition> &launcherMenus();
const std::vector<MenuDefinition> &frameMenus();
