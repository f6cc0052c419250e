#pragma once

// What the grid pages take beyond the page context: the preference that keeps
// a grid's first column fixed, and how they show their row editors (tests
// answer the editors in place).

#include "views/modalrunner.h"

struct GridPageOptions {
    bool fixedFirstColumn = true; // [Preferences] UseFixedColInTGrid
    ModalRunner runEditor = execModal();
};
