// The typed routines against a golden before/after pair: every kind of write
// and delete on one settings file, one at a time and inside one batch.
#include "common/ini.h"
#include "platform/core/profilestore.h"

#include "tests/common/inifixture.h"

#include <optional>

namespace {

// Opened without the Text flag, so line ends stay as stored and the comparison is byte for byte. A
// file that can't be opened records a failure and the function still returns, with an empty array:
// ADD_FAILURE is used because a fatal assertion can't stand in a function that returns a value.
QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/common/golden/") + QLatin1StringView(name));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing golden file " << name;
    return f.readAll();
}

// The parameter is true for the run inside one batch, false for the run that saves edit by edit.
class IniGolden : public IniTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(IniGolden, TypedEditsGiveTheAfterFile)
{
    const bool inBatch = GetParam();
    put(golden("typed.before.ini"));
    // The counter keeps running across tests, so the batch is judged by the difference from this
    // value.
    const uint64_t savesBefore = profilestore::savedFileCount();
    // Constructing a ProfileBatch opens it. The optional lets both runs share the edits below
    // while one of them has no batch at all.
    std::optional<ProfileBatch> batch;
    if (inBatch)
        batch.emplace();

    const QString f = file();
    // Names match whatever their case; the file keeps its own spelling.
    EXPECT_TRUE(IniWriteBoolean(QStringLiteral("preferences"), QStringLiteral("ALWAYSSHOWINTRO"), kFalse, f));
    EXPECT_TRUE(IniWriteInteger(QStringLiteral("Preferences"), QStringLiteral("AnalysisPeriod"), 4, f));
    EXPECT_TRUE(IniWriteDouble(QStringLiteral("Preferences"), QStringLiteral("Rate"), 1234.567, 2, f));
    EXPECT_TRUE(IniWriteDouble(QStringLiteral("Preferences"), QStringLiteral("Half"), 0.5, 2, f));
    EXPECT_TRUE(
        IniWriteBoolean(QStringLiteral("Preferences"), QStringLiteral("Ignored"), 1, f)); // writes nothing
    EXPECT_TRUE(IniDeleteKey(QStringLiteral("Files"), QStringLiteral("Obsolete"), f));
    // Deleting a key or section that doesn't exist counts as success and leaves the file as it is.
    EXPECT_TRUE(IniDeleteKey(QStringLiteral("Files"), QStringLiteral("NoSuchKey"), f));
    EXPECT_TRUE(IniDeleteSection(QStringLiteral("Old"), f));
    EXPECT_TRUE(IniDeleteSection(QStringLiteral("NoSuchSection"), f));
    EXPECT_TRUE(IniWriteInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), -32768, f));
    // A line break would split the entry in two, so the writer turns CR LF into one blank: "12
    // Mill Lane Suite 4".
    EXPECT_TRUE(IniWriteString(QStringLiteral("Customer"), QStringLiteral("Address"),
                               QStringLiteral("12 Mill Lane\r\nSuite 4"), f));
    EXPECT_TRUE(IniWriteString(QStringLiteral("Customer"), QStringLiteral("Company"),
                               QStringLiteral("Brindle Foods"), f));

    if (inBatch) {
        EXPECT_EQ(contents(), golden("typed.before.ini")) << "nothing on disk before the commit";
        EXPECT_EQ(IniGetInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), 0, f), -32768)
            << "the batch reads its own writes";
        EXPECT_TRUE(batch->commit());
        // All the edits above end in a single save.
        EXPECT_EQ(profilestore::savedFileCount() - savesBefore, 1u);
    }
    EXPECT_EQ(contents(), golden("typed.after.ini"));
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, IniGolden, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "InABatch" : "OneByOne"; });

} // namespace
