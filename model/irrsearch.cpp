#include "model/irrsearch.h"

#include "model/financial.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr double CoarseStep = 5;
constexpr double FineStep = 0.1;
// Past this the upward search reports the limit, whatever it meets beyond.
constexpr double CoarseGiveUp = 5000;
constexpr int CoarseGiveUpStep = 1000; // 5000 / 5

double distance(std::span<const double> flows, double rate)
{
    return std::fabs(CalcNPV(flows, rate));
}

// Where a search loop stands: the rate, |NPV| at the step before and at the rate.
struct LoopState {
    double rate;
    double previous;
    double a;
};

// Bounds for flows whose values after the first are all >= 0 once multiplied by
// sign: then sign * NPV falls strictly as the rate rises (the discount factors
// 1 / b^k, b = 1 + rate / 100, all fall).
class MonotoneFlows
{
public:
    static std::optional<MonotoneFlows> of(std::span<const double> flows)
    {
        bool allNonNegative = true;
        bool allNonPositive = true;
        for (std::size_t k = 1; k < flows.size(); ++k) {
            allNonNegative = allNonNegative && flows[k] >= 0;
            allNonPositive = allNonPositive && flows[k] <= 0;
        }
        if (flows.size() < 2 || !(allNonNegative || allNonPositive))
            return std::nullopt;
        return MonotoneFlows(flows, allNonNegative ? 1.0 : -1.0);
    }

    // A cheap estimate of sign * NPV, only to choose where to look.
    double estimate(double rate) const
    {
        const double y = 1 / base(rate);
        double value = 0;
        for (std::size_t k = m_flows.size(); k-- > 1;)
            value = (value + m_sign * m_flows[k]) * y;
        return m_sign * m_flows[0] + value;
    }

    // sign * NPV as CalcNPV computes it (negation is exact).
    double exact(double rate) const { return m_sign * CalcNPV(m_flows, rate); }

    // Bound on |CalcNPV - true NPV| for every rate at or above rate: each term
    // is off by at most a few units in the last place (power within one unit,
    // division and sum half a unit each); 64 units per flow is ample.
    double errorBoundFrom(double rate) const
    {
        const double y = 1 / base(rate);
        double sum = 0;
        for (std::size_t k = m_flows.size(); k-- > 1;)
            sum = (sum + std::fabs(m_flows[k])) * y;
        sum += std::fabs(m_flows[0]);
        return 1.01 * 64.0 * double(m_flows.size()) * std::numeric_limits<double>::epsilon() * sum;
    }

    // Lower bound on sign * (NPV(previousRate) - NPV(rate)) for every step of
    // at least minIncrement in b that ends at or before rate:
    // b1^-(k-1) - b2^-(k-1) >= (k-1) y2^(k-2) (y1 - y2), y = 1 / b.
    double stepFallBound(double previousRate, double rate, double minIncrement) const
    {
        const double b1 = base(previousRate);
        const double b2 = base(rate);
        const double y = 1 / b2;
        const double dy = minIncrement / (b1 * b2);
        double slope = 0;
        double power = 1; // y^(k-2)
        for (std::size_t k = 1; k < m_flows.size(); ++k) {
            slope += m_sign * m_flows[k] * double(k) * power;
            power *= y;
        }
        return 0.999 * slope * dy;
    }

    static double base(double rate) { return 1 + rate / 100; }

private:
    MonotoneFlows(std::span<const double> flows, double sign) : m_flows(flows), m_sign(sign) {}

    std::span<const double> m_flows;
    double m_sign;
};

// The largest index in [1, last] whose rate still shows sign * NPV clearly
// above zero by the estimate (the estimate falls with the index), or 0.
template <class RateAt>
int lastClearlyPositive(const MonotoneFlows &m, int last, double margin, RateAt rateAt)
{
    if (!(m.estimate(rateAt(1)) > margin))
        return 0;
    if (m.estimate(rateAt(last)) > margin)
        return last;
    int lo = 1;    // estimate above the margin
    int hi = last; // not above
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (m.estimate(rateAt(mid)) > margin ? lo : hi) = mid;
    }
    return lo;
}

// True when every comparison of the loop up to step j falls for certain:
// sign * NPV stays positive beyond the error bound and each step's fall
// exceeds the error of both ends.
bool provablyFallingUpTo(const MonotoneFlows &m, double errorBound, double previousRate, double rate,
                         double minIncrement)
{
    if (!std::isfinite(errorBound) || errorBound > 1e290)
        return false;
    return m.exact(rate) > 2 * errorBound &&
           m.stepFallBound(previousRate, rate, minIncrement) > 2 * errorBound;
}

} // namespace

namespace irr {

double upwardSearch(std::span<const double> flows, bool skipAhead)
{
    const std::optional<MonotoneFlows> monotone = skipAhead ? MonotoneFlows::of(flows) : std::nullopt;

    // Coarse steps: 5, 10, 15, ... while |NPV| falls.
    LoopState s{CoarseStep, 0, 0};
    bool resumed = false;
    if (monotone) {
        const double bound = monotone->errorBoundFrom(CoarseStep);
        auto rateAt = [](int j) { return CoarseStep * j; };
        const int j = lastClearlyPositive(*monotone, CoarseGiveUpStep, 4 * bound, rateAt);
        // b = 1 + 5j / 100 grows by 0.05 per step, less a few units in the last place.
        if (j >= 2 && provablyFallingUpTo(*monotone, bound, rateAt(j - 1), rateAt(j), 0.05 * (1 - 1e-9))) {
            if (j == CoarseGiveUpStep)
                return IRR_LIMIT; // the loop gets this far and gives up
            s = {rateAt(j), distance(flows, rateAt(j - 1)), distance(flows, rateAt(j))};
            resumed = true;
        }
    }
    if (!resumed) {
        s.a = distance(flows, s.rate);
        s.previous = 2 * s.a;
    }
    while (s.a < s.previous && s.rate < IRR_LIMIT) {
        s.rate += CoarseStep;
        s.previous = s.a;
        s.a = distance(flows, s.rate);
    }
    if (s.rate >= CoarseGiveUp)
        return IRR_LIMIT;

    // Fine steps from the last point at which |NPV| was still falling.
    double rate = s.rate - CoarseStep;
    resumed = false;
    if (monotone) {
        // The rates the loop will take, accumulated exactly as it does.
        constexpr int Horizon = 120; // the fine search ends within two coarse steps
        std::vector<double> rates(Horizon + 1);
        rates[0] = rate;
        for (int m = 1; m <= Horizon; ++m)
            rates[m] = rates[m - 1] + FineStep;
        const double bound = monotone->errorBoundFrom(rate);
        auto rateAt = [&](int m) { return rates[m]; };
        const int m = lastClearlyPositive(*monotone, Horizon, 4 * bound, rateAt);
        // Each step adds 0.1 to the rate, less rounding far below a millionth.
        if (m >= 2 && provablyFallingUpTo(*monotone, bound, rates[m - 1], rates[m], 0.001 * (1 - 1e-6))) {
            s = {rates[m], distance(flows, rates[m - 1]), distance(flows, rates[m])};
            resumed = true;
        }
    }
    if (!resumed) {
        s.rate = rate;
        s.a = distance(flows, rate);
        s.previous = 2 * s.a;
    }
    while (s.a < s.previous) {
        s.rate += FineStep;
        s.previous = s.a;
        s.a = distance(flows, s.rate);
    }
    return s.rate;
}

double downwardSearch(std::span<const double> flows)
{
    double rate = CoarseStep; // plus five, not minus five
    double a = distance(flows, rate);
    double previous = 2 * a;
    while (a < previous && rate > -IRR_LIMIT) {
        rate -= CoarseStep;
        previous = a;
        a = distance(flows, rate);
    }
    if (rate <= -IRR_LIMIT)
        return -IRR_LIMIT;
    rate += CoarseStep;
    a = distance(flows, rate);
    previous = 2 * a;
    while (a < previous) {
        rate -= FineStep;
        previous = a;
        a = distance(flows, rate);
    }
    return rate;
}

} // namespace irr
