/*
 * Computes net present value, internal rate of return and break-even month from yearly spans. Each
 * function hands its body to Routine::run along with its fallback, and the helpers throw
 * RuntimeError inside that body for a bad index or an overflow. CalcIRR settles the one-sign cases
 * and picks a direction; the search it starts calls back into CalcNPV, so a change to CalcNPV's
 * arithmetic can also move the IRR.
 */
#include "model/financial.h"

#include "model/irrsearch.h"

#include "common/runflags.h"
#include "common/runtimeerror.h"
#include "common/trace.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr const char *Module = "MODEL";

double checkedFinite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

// One element of a span that stands for an array indexed from 1.
double element(std::span<const double> values, int index)
{
    if (index < 1 || static_cast<std::size_t>(index) > values.size())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return values[static_cast<std::size_t>(index - 1)];
}

// A double assigned to a single-precision variable: Overflow when it does not fit.
float toSingle(double value)
{
    // Must come first: a NaN compares false with the float maximum and would pass the range test
    // below.
    checkedFinite(value);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<float>(value);
}

} // namespace

double CalcNPV(std::span<const double> flows, double rate)
{
    Routine r(TraceLevel::Model, Module, "CalcNPV");
    return r.run(
        [&] {
            // At exactly -100 the base would be 0 and later flows would be divided by 0; the nudge
            // leaves a base of about -1E-13.
            const double usedRate = rate == -100 ? -100.00000000001 : rate;
            const double base = 1 + usedRate / 100;
            const int n = static_cast<int>(flows.size());
            double npv = element(flows, 1);
            for (int i = 2; i <= n; ++i) {
                const double discount = checkedFinite(std::pow(base, static_cast<double>(i - 1)));
                npv = checkedFinite(npv + checkedDivide(element(flows, i), discount));
            }
            return npv;
        },
        0.0);
}

double CalcIRR(std::span<const double> flows)
{
    Routine r(TraceLevel::Model, Module, "CalcIRR");
    return r.run(
        [&] {
            bool anyPositive = false;
            bool anyNegative = false;
            double sum = 0;
            for (double flow : flows) {
                anyPositive = anyPositive || flow > 0;
                anyNegative = anyNegative || flow < 0;
                sum = checkedFinite(sum + flow);
            }
            // The searches need both signs. Empty or all-zero flows end here with 0.
            if (!anyNegative)
                return anyPositive ? IRR_LIMIT : 0.0;
            if (!anyPositive)
                return -IRR_LIMIT;

            // With the trace on every CalcNPV of the search is logged, so it takes every step.
            return sum >= 0 ? irr::upwardSearch(flows, !runFlags().traceOn) : irr::downwardSearch(flows);
        },
        0.0);
}

int16_t CalcBreakEvenMonth(std::span<const double> costs, std::span<const double> benefits)
{
    Routine r(TraceLevel::Model, Module, "CalcBreakEvenMonth");
    return r.run(
        [&]() -> int16_t {
            const int period = static_cast<int>(costs.size());
            if (period < 1)
                throw RuntimeError(RuntimeError::SubscriptOutOfRange);

            // One element more than the period, so that the index equals the year column; element
            // 0 stays unused.
            std::vector<double> cumBenefit(static_cast<std::size_t>(period) + 1);
            cumBenefit[1] = element(benefits, 1);
            for (int i = 2; i <= period; ++i)
                cumBenefit[i] = checkedFinite(cumBenefit[i - 1] + element(benefits, i));

            double cost = element(costs, 1);
            for (int i = 2; i <= period; ++i) {
                const double yearCost = element(costs, i);
                // Here cost still holds the total up to column i - 1. Whole years are compared
                // first, and only the year that reaches break-even is walked by month.
                if (cumBenefit[i] >= cost + yearCost) {
                    const float monthlyCost = toSingle(yearCost / 12);
                    const float monthlyBenefit = toSingle(element(benefits, i) / 12);
                    double benefit = cumBenefit[i - 1];
                    int month = 1;
                    for (; month <= 12; ++month) {
                        cost += monthlyCost;
                        benefit += monthlyBenefit;
                        if (benefit >= cost)
                            break;
                    }
                    // Rounded single-precision steps can end just short of the yearly totals,
                    // leaving month at 13.
                    if (month > 12)
                        month = 12;
                    // Column 2 is Year 1. Costs 1200, 0 and benefits 0, 2400 meet after six steps
                    // of 200, giving month 6; the same in column 3 would give 18.
                    return static_cast<int16_t>((i - 2) * 12 + month);
                }
                cost = checkedFinite(cost + yearCost);
            }
            return -1;
        },
        int16_t(-1));
}
