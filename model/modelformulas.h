#pragma once

// The small formulas every model shares. Each rounding goes through the support
// library's rule with exactly the decimals the model names; a value that is no
// longer finite is an Overflow, as the old run time raised it, so the model fails
// and the rollback starts.

#include "model/roidata.h"

#include "common/runtimeerror.h"
#include "common/supportlibrary.h"

#include <cmath>

namespace formula {

// A stored figure: finite or Overflow.
inline double fin(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

// Round(x, d), checked.
inline double rounded(double value, int16_t decimals)
{
    return fin(Round(fin(value), decimals));
}

// The change a whole percent brings: x * (1 + p / 100).
inline double changed(double value, Percent pcnt)
{
    return value * (1 + pcnt / 100.0);
}

// grown(x, p, d) = Round(x * (1 + p / 100), d).
inline double grown(double value, Percent pcnt, int16_t decimals)
{
    return rounded(changed(value, pcnt), decimals);
}

// A yearly salary per working hour: 52 weeks of 40 hours, two decimals.
inline double hourly(double salary)
{
    return rounded(salary / 2080, 2);
}

inline double clampAtZero(double value)
{
    return value < 0 ? 0.0 : value;
}
inline double clampPercent(double value)
{
    return value < 0 ? 0.0 : value > 100 ? 100.0 : value;
}

// The year columns a run fills: 1 to the analysis period. A period the tables
// cannot hold is a run-time error, not corrected here: above six the first
// model fails on column seven (the bounds-checked tables never reach past
// six), below 1 the summary cannot size its work arrays; the rollback then
// restores a calculable analysis. The readers of files and settings hold the
// period to 4..6, so only a fault elsewhere gets this far.
inline int period(const RoiData &data)
{
    return data.analysisPeriod;
}

} // namespace formula
