#pragma once

// The two small grids that float over the feature grid to change a feature's
// importance or a product's rating: five rows, one per code, with its icon, its
// value and its description.

#include "featurewindows/featuregridlayout.h"

#include <cstdint>

enum class PickerKind { Importance, Rating };

// Five rows and three columns with their headings and widths.
FeatureGridLayout pickerLayout(PickerKind kind);
// The cell of a picker row 1..5: the icon, the value ("100%" ... or "3" ...), the description.
FeatureCell pickerCell(PickerKind kind, int row, int column);

// The code a picker row stands for (rows 1 to 5: importance 4 to 0, rating 3 to -1).
int16_t importanceOfPickerRow(int row);
double ratingOfPickerRow(int row);
