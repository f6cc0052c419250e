#pragma once

// The importance and rating codes with the texts the pickers and legends show,
// in picker order (row 1 first).

#include <array>
#include <cstddef>
#include <cstdint>

struct ImportanceCode {
    int16_t code;
    double weight;
    const char *weightText; // picker column 2
    int32_t descriptionId;  // picker column 3
    int32_t legendId;       // legend of the feature window
};

inline constexpr std::array<ImportanceCode, 5> IMPORTANCE_CODES{{
    {4, 1.0, "100%", 2502, 2065},
    {3, 0.75, "75%", 2503, 2066},
    {2, 0.5, "50%", 2504, 2067},
    {1, 0.25, "25%", 2505, 2068},
    {0, 0.0, "0%", 2506, 2069},
}};

struct RatingCode {
    int16_t code;
    const char *valueText; // picker column 2
    int32_t descriptionId; // picker column 3
    int32_t legendId;      // legend of the feature window
};

inline constexpr std::array<RatingCode, 5> RATING_CODES{{
    {3, "3", 2513, 2061},
    {2, "2", 2514, 2062},
    {1, "1", 2515, 2063},
    {0, "0", 2516, 2070},
    {-1, "-1", 2517, 2064},
}};

// The picker row (1..5) of a code; 0 when the code is none of the five.
int importancePickerRow(int16_t importance);
int ratingPickerRow(double rating);
