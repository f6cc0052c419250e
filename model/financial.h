#pragma once

// The financial functions of the summary, over yearly values whose first element
// is the column "Today". Each reports its own run-time error and then returns
// its fallback (0, or -1 for the break-even month).

#include <cstdint>
#include <span>

// The rate CalcIRR reports when the flows have one sign only, or the search
// runs off the end.
inline constexpr double IRR_LIMIT = 10000;

// Net present value at rate percent: the first flow is not discounted, year k
// is discounted k times. A rate of exactly -100 is taken as -100.00000000001.
double CalcNPV(std::span<const double> flows, double rate);

// Internal rate of return in percent, by a coarse search in steps of 5 and a
// fine one in steps of 0.1 on |NPV|. The result lies one fine step past the
// smallest |NPV| met, and an upward search never looks below 5: both intended.
double CalcIRR(std::span<const double> flows);

// The month, counted from the start of Year 1, in which the cumulative benefits
// first reach the cumulative costs; -1 when they never do within the columns
// given. Months within a year use single-precision monthly steps. Both spans
// hold one value per year column (costs' length decides how many).
int16_t CalcBreakEvenMonth(std::span<const double> costs, std::span<const double> benefits);
