#include "common/axis.h"

#include "common/runtimeerror.h"
#include "common/trace.h"

#include <cmath>

namespace {
constexpr auto kModule = "UTIL";
}

ScaleFactor ComputeScaleFactor(double largest, const IntlSettings &intl)
{
    Routine r(TraceLevel::Utilities, kModule, "ComputeScaleFactor");
    return r.run(
        [&] {
            if (largest >= 1e9)
                return ScaleFactor{1e9, intl.Bil};
            if (largest >= 1e6)
                return ScaleFactor{1e6, intl.Mil};
            if (largest >= 1e3)
                return ScaleFactor{1e3, intl.Thou};
            return ScaleFactor{};
        },
        ScaleFactor{});
}

// Up to 10 the maximum is the next whole number, raised to the next even one, so
// the axis halves evenly: 1.5 and 2 give 2, 2.5 and 3 give 4, 9.5 and 10 give 10.
// Above 10 it is the next half step of the leading digit: 1234 gives 1500, 1750 gives 2000.
double ComputeYAxisMax(double largest)
{
    Routine r(TraceLevel::Utilities, kModule, "ComputeYAxisMax");
    return r.run(
        [&] {
            const double value = checkedValue(largest);
            double result = 1;
            if (value <= 1) {
                result = 1;
            } else if (value <= 10) {
                result = std::ceil(value);
                if (std::fmod(result, 2) != 0)
                    result += 1;
            } else {
                double m = value;
                double p = 1;
                while (m / 10 > 1) {
                    m /= 10;
                    p *= 10;
                }
                const double whole = std::floor(m);
                if (whole < 10) {
                    result = whole * p + p / 2;
                    if (m - whole >= 0.5)
                        result += p / 2;
                } else {
                    result = 10 * p;
                }
            }
            return result < 1 ? 1.0 : result;
        },
        largest);
}
