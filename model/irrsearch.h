#pragma once

// The search behind CalcIRR, apart so that its shortcut can be checked against
// the plain search.

#include <span>

namespace irr {

// The rate at which the coarse (5) and fine (0.1) search over |CalcNPV| stops.
// Flows must hold both signs and a sum of 0 or more (the upward search).
//
// With skipAhead the search jumps over the stretch where |NPV| is provably
// still falling: for flows whose later values all share one sign, NPV is
// monotone in the rate, and wherever the step-to-step change exceeds a bound
// on the rounding error of CalcNPV, every comparison there has the outcome
// the plain search would see. The result is the same double; only the calls
// to CalcNPV (and so their trace lines) are fewer.
double upwardSearch(std::span<const double> flows, bool skipAhead);

// The same for a negative sum (the downward search); it never runs long.
double downwardSearch(std::span<const double> flows);

} // namespace irr
