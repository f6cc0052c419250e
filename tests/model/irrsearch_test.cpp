#include "model/financial.h"
#include "model/irrsearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The shortcut must give the very double the plain search gives.
void expectSameAsPlain(const std::vector<double> &flows)
{
    double sum = 0;
    for (double f : flows)
        sum += f;
    ASSERT_GE(sum, 0);
    const double plain = irr::upwardSearch(flows, false);
    const double fast = irr::upwardSearch(flows, true);
    EXPECT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(plain))
        << "flows " << ::testing::PrintToString(flows) << " plain " << plain << " fast " << fast;
}

TEST(IrrSearch, ShortcutMatchesThePlainSearchOnTypicalAnalyses)
{
    // An outlay in "Today" (and maybe Year 1), then returns of every size.
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> magnitude(0, 7);
    std::uniform_int_distribution<int> length(2, 6);
    std::uniform_int_distribution<int> whole(0, 1);
    for (int n = 0; n < 1500; ++n) {
        std::vector<double> flows(static_cast<std::size_t>(length(random)));
        double outlay = std::pow(10, magnitude(random));
        flows[0] = -(whole(random) ? std::round(outlay) : outlay);
        for (std::size_t k = 1; k < flows.size(); ++k)
            flows[k] = std::round(std::pow(10, magnitude(random)) * (k == 1 && whole(random) ? 0 : 1));
        double sum = 0;
        for (double f : flows)
            sum += f;
        if (sum < 0 || flows.back() == 0)
            continue;
        expectSameAsPlain(flows);
    }
}

TEST(IrrSearch, ShortcutMatchesThePlainSearchAtTheEdges)
{
    const std::vector<std::vector<double>> cases{
        {-1000, 500, 500, 500, 500, 500},
        {-1000, 210, 210, 210, 210, 210},
        {-30080, 2463190, 3749679, 5747073, 8814169, 13939215}, // IRR beyond the limit
        {-1, 51},                                               // zero NPV at exactly 5000
        {-1, 50.95},                                            // just below
        {-1, 51.05},                                            // just above
        {-1, 50, 0, 0},                                         // zeros after the outlay
        {-100, 0, 0, 0, 0, 100},
        {-1, 1.05}, // |NPV(5)| is 0: the fine search starts at 0
        {-1, 1.0500001},
        {-5, 5},
        {1e9, -1e9, 2e9}, // mixed signs after the first: no shortcut
        {-1e12, 1e13, 1e12},
        {-0.001, 0.002, 0.003},
    };
    for (const auto &flows : cases)
        expectSameAsPlain(flows);
}

TEST(IrrSearch, PositiveFirstFlowWithLaterCosts)
{
    // Later flows all negative: the mirrored case.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> share(0.01, 0.99);
    for (int n = 0; n < 300; ++n) {
        const double first = 1e5;
        std::vector<double> flows{first, -std::round(first * share(random)),
                                  -std::round(first * share(random) / 4)};
        double sum = 0;
        for (double f : flows)
            sum += f;
        if (sum < 0)
            continue;
        expectSameAsPlain(flows);
    }
}

} // namespace
