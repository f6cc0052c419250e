/*
 * Compares Round with and without the support library loaded, and checks how the library loads and
 * fails to load. SupportLibrary is one instance for the whole process, so each test that unloads
 * it or makes a load fail ends by loading the real file again for the tests that follow.
 */
#include "common/supportlibrary.h"
#include "tests/testlib/roundcases.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace {

class RoundTest : public ::testing::TestWithParam<RoundCase>
{
};

// The program's Round and the library's own steps (used without the library) agree.
TEST_P(RoundTest, WithAndWithoutTheLibrary)
{
    const RoundCase &c = GetParam();
    // Has to run before unload(): the first result comes with the library loaded, the second from
    // the program's own steps.
    const double with = Round(c.value, c.decimals);
    SupportLibrary &library = SupportLibrary::instance();
    const QString path = QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so");
    library.unload();
    const double without = Round(c.value, c.decimals);
    // Loaded again before the comparisons, so a wrong result does not leave later tests without
    // the library.
    ASSERT_TRUE(library.load(path));
    // Bit for bit: the sign of zero too, so that no "-0" reaches a text.
    for (const double result : {with, without}) {
        EXPECT_EQ(result, c.expected);
        // -0.0 and 0.0 compare equal, so the check above would miss a wrong sign.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << "sign of " << result;
    }
}

INSTANTIATE_TEST_SUITE_P(HalvesAwayFromZero, RoundTest, ::testing::ValuesIn(roundcases::kHalvesAwayFromZero));
INSTANTIATE_TEST_SUITE_P(BinaryForm, RoundTest, ::testing::ValuesIn(roundcases::kBinaryForm));
INSTANTIATE_TEST_SUITE_P(Unchanged, RoundTest, ::testing::ValuesIn(roundcases::kUnchanged));
INSTANTIATE_TEST_SUITE_P(NoNegativeZero, RoundTest, ::testing::ValuesIn(roundcases::kNoNegativeZero));
INSTANTIATE_TEST_SUITE_P(Large, RoundTest, ::testing::ValuesIn(roundcases::kLarge));

TEST(SupportLibraryTest, LoadFailsForAMissingFileAndKeepsNothing)
{
    SupportLibrary &library = SupportLibrary::instance();
    EXPECT_FALSE(library.load(QStringLiteral(TOLLMERE_BIN_DIR "/no-such-library.so")));
    // A failed load also drops the library that was loaded before, so text 160 is gone until the
    // real file is loaded again.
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
    // The new folder is empty, so the load can succeed only if the name is searched for elsewhere.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // A bare name given to the loader would have it search the library path.
    const bool loaded = library.load(QStringLiteral("libpluxol.so"));
    // The old directory comes back before the checks, and before the temporary folder is removed
    // at the end of the test.
    QDir::setCurrent(previous);
    EXPECT_FALSE(loaded);
    // The folder's path in the error text shows that the bare name was completed with the current
    // directory.
    EXPECT_TRUE(library.errorText().contains(elsewhere.path())) << library.errorText().toStdString();
    ASSERT_TRUE(library.load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so")));
}

} // namespace
