/*
 * Searches the code tables in order; the row is the index plus 1, so importance 4 gives row 1.
 */
#include "features/featurecodes.h"

int importancePickerRow(int16_t importance)
{
    for (std::size_t i = 0; i < IMPORTANCE_CODES.size(); ++i) {
        if (IMPORTANCE_CODES[i].code == importance)
            return int(i) + 1;
    }
    return 0;
}

int ratingPickerRow(double rating)
{
    // Only exact matches count: 2.5 gives 0.
    for (std::size_t i = 0; i < RATING_CODES.size(); ++i) {
        if (RATING_CODES[i].code == rating)
            return int(i) + 1;
    }
    return 0;
}
