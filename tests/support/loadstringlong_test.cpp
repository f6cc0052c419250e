#include "tests/support/pluxolapi.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr char kFill = 'x';

class LoadStringLongTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(api.isBound());
        buffer.fill(kFill);
    }

    int16_t load(int32_t id, int16_t size) { return api.loadStringLong(api.handle, id, buffer.data(), size); }

    const PluxolApi &api = PluxolApi::get();
    std::array<char, 512> buffer{};
};

TEST_F(LoadStringLongTest, SizeZeroOrBelowWritesNothing)
{
    for (const int16_t size : {int16_t(0), int16_t(-1), std::numeric_limits<int16_t>::min()}) {
        EXPECT_EQ(load(3, size), 0) << "size " << size;
        EXPECT_EQ(load(70000, size), 0) << "size " << size;
        EXPECT_EQ(buffer[0], kFill) << "size " << size;
    }
}

// The cases the program relies on, each through a buffer of the given size.
struct LookupCase {
    int32_t id;
    int16_t size;
    int16_t copied;   // the result: characters copied
    const char *text; // what the buffer holds; nullptr: the table's text cut to `copied`
};

void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << "id " << c.id << " into " << c.size;
}

class LoadStringLongTable : public LoadStringLongTest, public ::testing::WithParamInterface<LookupCase>
{
};

TEST_P(LoadStringLongTable, CopiesWhatFitsAndCountsIt)
{
    const LookupCase &c = GetParam();
    const std::string expected = c.text ? std::string(c.text) : api.rawText(c.id).substr(0, c.copied);
    EXPECT_EQ(load(c.id, c.size), c.copied);
    EXPECT_EQ(std::string(buffer.data()), expected); // ended by its zero
    if (c.size < int16_t(buffer.size())) {
        EXPECT_EQ(buffer[std::size_t(c.size)], kFill) << "wrote past the buffer";
    }
}

constexpr int32_t kMinId = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxId = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Ids, LoadStringLongTable,
    ::testing::Values(
        // Ids outside 0 to 65535 and ids without a text: 0 and an empty text.
        LookupCase{-1, 512, 0, ""}, LookupCase{65536, 512, 0, ""}, LookupCase{-1, 100, 0, ""},
        LookupCase{65536, 100, 0, ""}, LookupCase{0, 512, 0, ""}, LookupCase{4, 512, 0, ""},
        LookupCase{65534, 512, 0, ""}, LookupCase{kMinId, 512, 0, ""}, LookupCase{kMaxId, 512, 0, ""},
        // Ids above 32767 are reachable.
        LookupCase{32768, 512, 15, "End of the road"}, LookupCase{65535, 512, 20, "Last String Possible"},
        LookupCase{32768, 100, 15, "End of the road"},
        // A long text is cut to the buffer; the size counts the terminating zero.
        LookupCase{1062, 100, 99, nullptr}, LookupCase{1062, 512, 232, nullptr},
        LookupCase{160, 100, 2, "OK"}, LookupCase{3, 9, 8, "Tollmere"}, LookupCase{3, 8, 7, "Tollmer"},
        LookupCase{3, 1, 0, ""}));

TEST_F(LoadStringLongTest, NullBufferIsRefused)
{
    EXPECT_EQ(api.loadStringLong(api.handle, 3, nullptr, 512), 0);
}

} // namespace
