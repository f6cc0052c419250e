#pragma once

// One row of a parameter grid: ten values v[1] to v[10]. The task grids use
// v[1] and v[2], the implementation-cost grid v[1] to v[6] (one per year
// column). A page hands a copy of one row to its row editor in such a buffer
// and takes it back only when the editor was accepted.

#include "model/yeararray.h"

inline constexpr int GRID_ROW_VALUES = 10;

struct GridRow {
    IndexedArray<double, 1, GRID_ROW_VALUES> v;

    bool operator==(const GridRow &) const = default;
};
