#pragma once

// Registers the management-task pages (2, 3 and 8) and the implementation
// page (6) with the page registry.

#include "params/gridpageoptions.h"

#include <functional>

class ParameterPages;

// options is asked at every opening, so a changed preference counts.
void registerGridPages(ParameterPages &pages, std::function<GridPageOptions()> options);
