#include "common/supportlibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace {

struct RoundCase {
    double value;
    int16_t decimals;
    double expected;
};

class RoundTest : public ::testing::TestWithParam<RoundCase>
{
};

// The program's Round and the library's own steps (used without the library) agree.
TEST_P(RoundTest, WithAndWithoutTheLibrary)
{
    const RoundCase &c = GetParam();
    const double with = Round(c.value, c.decimals);
    SupportLibrary &library = SupportLibrary::instance();
    const QString path = QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so");
    library.unload();
    const double without = Round(c.value, c.decimals);
    ASSERT_TRUE(library.load(path));
    // Bit for bit: the sign of zero too, so that no "-0" reaches a text.
    for (const double result : {with, without}) {
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << "sign of " << result;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTest,
                         ::testing::Values(RoundCase{1234.5678, 2, 1234.57}, RoundCase{-1234.4, 0, -1234},
                                           RoundCase{-1234.6, 0, -1235}, RoundCase{2.5, 0, 3},
                                           RoundCase{-2.5, 0, -3}, RoundCase{0.125, 2, 0.13},
                                           RoundCase{5, -1, 5}, RoundCase{1.005, 2, 1.0},
                                           RoundCase{2.675, 2, 2.68}, RoundCase{-0.004, 2, 0},
                                           RoundCase{-0.4, 0, 0}, RoundCase{-0.0, -1, 0},
                                           RoundCase{-1e19, 0, -1e19}, RoundCase{1e300, 10, 1e300}));

TEST(SupportLibraryTest, LoadFailsForAMissingFileAndKeepsNothing)
{
    SupportLibrary &library = SupportLibrary::instance();
    EXPECT_FALSE(library.load(QStringLiteral(TOLLMERE_BIN_DIR "/no-such-library.so")));
    EXPECT_FALSE(library.isLoaded());
    EXPECT_FALSE(library.errorText().isEmpty());
    EXPECT_TRUE(library.text(160).isEmpty());
    ASSERT_TRUE(library.load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so")));
    EXPECT_EQ(library.text(160), QStringLiteral("OK"));
}

TEST(SupportLibraryTest, RelativeNameIsTakenFromTheCurrentDirectoryNotSearched)
{
    SupportLibrary &library = SupportLibrary::instance();
    const QString previous = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // A bare name given to the loader would have it search the library path.
    const bool loaded = library.load(QStringLiteral("libpluxol.so"));
    QDir::setCurrent(previous);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(library.errorText().contains(elsewhere.path())) << library.errorText().toStdString();
    ASSERT_TRUE(library.load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so")));
}

} // namespace
