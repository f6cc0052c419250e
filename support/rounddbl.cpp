/*
 * Exports roundHalfAway unchanged, so library and program round alike.
 */
#include "support/pluxol.h"
#include "support/roundhalfaway.h"

double RoundDbl(double value, int16_t decimals)
{
    return rounding::roundHalfAway(value, decimals);
}
