#pragma once

#include <array>
#include <cmath>
#include <cstdint>

// The rounding of RoundDbl, in one place: the library exports it, and the
// program uses the same steps when it runs without the library (tools that never
// load it), so both give the same results bit for bit.
namespace rounding {

// Powers of ten up to 10^22 are exact doubles; the table spares the common
// decimals a call to pow and gives the same values.
inline constexpr std::array<double, 23> kPowersOfTen = [] {
    std::array<double, 23> p{};
    double v = 1.0;
    for (double &x : p) {
        x = v;
        v *= 10.0;
    }
    return p;
}();

inline double powerOfTen(int16_t decimals)
{
    return decimals < static_cast<int16_t>(kPowersOfTen.size()) ? kPowersOfTen[decimals]
                                                                : std::pow(10.0, decimals);
}

// Truncates toward zero in floating point: a cast through an integer would break
// for magnitudes beyond 2^63.
inline double fix(double x)
{
    return x < 0 ? -std::floor(std::fabs(x)) : std::floor(std::fabs(x));
}

// value rounded to decimals places, halves away from zero; negative decimals
// leave the value as it is. Never -0; a value too large to scale comes back as it is.
inline double roundHalfAway(double value, int16_t decimals)
{
    // Adding +0.0 turns -0 into +0 and leaves every other value alone.
    if (decimals < 0)
        return value + 0.0;
    const double scale = powerOfTen(decimals);
    const double half = 0.5 / scale;
    // The half goes on before scaling; the rounding rule rests on this order.
    const double shifted = value >= 0 ? value + half : value - half;
    const double t = shifted * scale;
    // A finite value too large to scale has no digits left at that place.
    if (!std::isfinite(t) && std::isfinite(value))
        return value + 0.0;
    return fix(t) / scale + 0.0;
}

} // namespace rounding
