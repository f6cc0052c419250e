#pragma once

#include <cstdint>
#include <limits>
#include <ostream>

// The rounding of the support library, halves away from zero, as one table that the
// library's own tests and the program's rounding (with and without the library) share.
struct RoundCase {
    double value;
    int16_t decimals;
    double expected; // compared bit for bit, the sign of zero included
};

inline std::ostream &operator<<(std::ostream &os, const RoundCase &c)
{
    return os << "round(" << c.value << ", " << c.decimals << ")";
}

namespace roundcases {

inline constexpr double kMax = std::numeric_limits<double>::max();

inline constexpr RoundCase kHalvesAwayFromZero[] = {
    {1234.5678, 2, 1234.57}, {-1234.4, 0, -1234.0}, {-1234.6, 0, -1235.0},
    {2.5, 0, 3.0},           {-2.5, 0, -3.0},       {0.5, 0, 1.0},
    {-0.5, 0, -1.0},         {0.125, 2, 0.13},      {1234.5678, 3, 1234.568},
};

// No decimal correction: the binary value decides, and the half is added before scaling.
inline constexpr RoundCase kBinaryForm[] = {{1.005, 2, 1.0}, {2.675, 2, 2.68}};

inline constexpr RoundCase kUnchanged[] = {
    {5.0, -1, 5.0}, {1234.5678, -3, 1234.5678}, {-3.0, 10, -3.0}, {0.0, 2, 0.0}};

// A negative value that rounds to zero, and -0 itself, come back as +0.
inline constexpr RoundCase kNoNegativeZero[] = {
    {-0.004, 2, 0.0}, {-0.4, 0, 0.0}, {-0.0, 2, 0.0}, {-0.0, -1, 0.0}, {-1e-320, 2, 0.0}};

// Beyond the range of a 64-bit integer the truncation still works, and a value too
// large to scale keeps its value instead of turning infinite.
inline constexpr RoundCase kLarge[] = {
    {1e19, 2, 1e19},    {-1e19, 0, -1e19}, {9.3e18, 0, 9.3e18}, {1e300, 2, 1e300}, {-1e300, 0, -1e300},
    {1e300, 10, 1e300}, {kMax, 0, kMax},   {kMax, 2, kMax},     {1.5, 300, 1.5},   {0.0, 400, 0.0}};

} // namespace roundcases
