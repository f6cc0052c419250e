// Text that Windows-1252 cannot hold is never written as "?" behind the
// caller's back: the check tells such text apart, and a profile write of it
// fails, leaving the file (inside a batch: the whole file) as it was.

#include "platform/core/cp1252.h"
#include "platform/core/profilestore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <tuple>

namespace {

// The name ends up in the generated test name, so it must be unique and made of letters and
// digits. The bytes in utf8 become a QString before anything is checked.
struct TextCase {
    const char *name;
    const char *utf8;
    bool encodable;
};

// gtest finds this through argument-dependent lookup; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class Cp1252Text : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(Cp1252Text, CanBeEncodedOnlyWhenEveryCharacterHasAPlace)
{
    const QString text = QString::fromUtf8(GetParam().utf8);
    EXPECT_EQ(cp1252::canEncode(text), GetParam().encodable);
    if (GetParam().encodable) {
        EXPECT_EQ(cp1252::decode(cp1252::encode(text)), text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp1252Text,
    ::testing::Values(TextCase{"Empty", "", true}, TextCase{"Ascii", "Harbour Row 14", true},
                      TextCase{"Latin1", "Zo\xc3\xab \xc3\x86r\xc3\xb8 \xc3\xbf", true},
                      TextCase{"TheHighPlaces", "\xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d \xc5\x92 \xc5\xb8",
                               true},
                      TextCase{"Cjk", "\xe6\x97\xa5\xe6\x9c\xac", false},
                      TextCase{"OneCharacterAmongOthers", "Zo\xc3\xab \xe2\x88\x9e", false},
                      TextCase{"Emoji", "box \xf0\x9f\x93\xa6", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Every character of the Basic Multilingual Plane: encodable exactly when it
// comes back from the file unchanged.
TEST(Cp1252Check, AgreesWithARoundTripThroughTheFileForEveryCharacter)
{
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u < 0xE000)
            continue; // surrogates are halves, not characters
        const QString one{QChar(char16_t(u))};
        // The expected answer comes from the codec itself, not from a second table: a character
        // that was replaced on the way out decodes to a different one, so the comparison is false.
        const bool roundTrips = cp1252::decode(cp1252::encode(one)) == one;
        // ASSERT stops at the first disagreement instead of reporting thousands of them.
        ASSERT_EQ(cp1252::canEncode(one), roundTrips) << "U+" << std::hex << uint32_t(u);
    }
}

class UnencodableWrite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The QFile destructor flushes and closes the file, so the bytes are on disk before the
        // test body starts.
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kBefore);
    }
    QByteArray onDisk() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static inline const QByteArray kBefore = "[Company]\r\nName=Marta Quillen\r\n";
    QTemporaryDir m_dir;
    // Built from m_dir, so it must stay declared after it.
    QString m_path = m_dir.filePath(QStringLiteral("ACME.QJL"));
    const QString m_unencodable = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac Freight");
};

TEST_F(UnencodableWrite, FailsAndLeavesTheFile)
{
    // The text stands in turn as value, key and section name. All three attempts share one file,
    // so each must leave it unchanged for the next check to mean anything.
    for (const auto &[section, key, value] :
         {std::tuple{QStringLiteral("Company"), QStringLiteral("Name"), m_unencodable},
          std::tuple{QStringLiteral("Company"), m_unencodable, QStringLiteral("x")},
          std::tuple{m_unencodable, QStringLiteral("Name"), QStringLiteral("x")}}) {
        EXPECT_FALSE(profilestore::write(m_path, section, key, value));
        EXPECT_EQ(onDisk(), kBefore);
    }
}

TEST_F(UnencodableWrite, InABatchKeepsTheWholeFileAndNamesIt)
{
    // Alive before the first write. The Phone write is encodable and returns true, yet it must not
    // reach the disk, because the Name write to the same file fails.
    ProfileBatch batch;
    EXPECT_TRUE(profilestore::write(m_path, QStringLiteral("Company"), QStringLiteral("Phone"),
                                    QStringLiteral("555-0142")));
    EXPECT_FALSE(
        profilestore::write(m_path, QStringLiteral("Company"), QStringLiteral("Name"), m_unencodable));
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(batch.failedFiles(), QStringList({m_path}));
    EXPECT_EQ(onDisk(), kBefore);
}

} // namespace
