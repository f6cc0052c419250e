#pragma once

// Prints every numeric field of the eleven result tables, one line each:
// <global name>[<column>].<field path>=<value>, nested records joined by ".",
// array members as Name(index), values in their shortest round-trip form.

#include "model/results.h"

#include <string>

std::string printResultTables(const RoiResults &results);
