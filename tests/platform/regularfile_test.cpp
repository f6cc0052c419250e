// The guarded read every reader goes through: only regular files, never more
// than the limit, and nothing that can make a reader wait.

#include "platform/core/regularfile.h"

#include "platform/core/profilestore.h"

#include "tests/testlib/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using regularfile::Refusal;

class RegularFileTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

struct RefusedCase {
    SpecialFile kind;
    Refusal refusal;
};

const RefusedCase kRefused[] = {
    {SpecialFile::Fifo, Refusal::NotRegular},      {SpecialFile::LinkToDevZero, Refusal::NotRegular},
    {SpecialFile::DanglingLink, Refusal::Missing}, {SpecialFile::Directory, Refusal::NotRegular},
    {SpecialFile::Oversize, Refusal::TooLarge},
};

class RegularFileRefusalTest : public RegularFileTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RegularFileRefusalTest, EveryReadRefusesAtOnceWithTheReason)
{
    const RefusedCase &c = GetParam();
    ASSERT_TRUE(makeSpecialFile(path("FILE.INI"), c.kind));
    const regularfile::Contents whole = regularfile::readRegularFile(path("FILE.INI"));
    EXPECT_EQ(whole.refusal, c.refusal);
    EXPECT_TRUE(whole.bytes.isEmpty());
    EXPECT_EQ(regularfile::checkRegularFile(path("FILE.INI")), c.refusal);
    // The tail has no size limit of its own: a huge regular file is read from its end.
    const regularfile::Contents tail = regularfile::readRegularFileTail(path("FILE.INI"), 8);
    if (c.kind == SpecialFile::Oversize) {
        EXPECT_EQ(tail.refusal, Refusal::None);
        EXPECT_EQ(tail.bytes, QByteArray(8, '\0'));
    } else {
        EXPECT_EQ(tail.refusal, c.refusal);
    }
    EXPECT_TRUE(isSpecialFile(path("FILE.INI"), c.kind));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileRefusalTest, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(specialFileName(info.param.kind)); });

TEST_F(RegularFileTest, ReadsARegularFileOrALinkToOneUpToTheLimit)
{
    write("A.INI", "[General]\r\nAppName=PLUXO\r\n");
    ASSERT_EQ(::symlink(QFile::encodeName(path("A.INI")).constData(),
                        QFile::encodeName(path("LINK.INI")).constData()),
              0);
    write("EMPTY.INI", QByteArray());
    EXPECT_EQ(regularfile::readRegularFile(path("A.INI")).bytes, "[General]\r\nAppName=PLUXO\r\n");
    EXPECT_EQ(regularfile::readRegularFile(path("LINK.INI")).bytes, "[General]\r\nAppName=PLUXO\r\n");
    const regularfile::Contents empty = regularfile::readRegularFile(path("EMPTY.INI"));
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.bytes.isEmpty());

    // At the limit it is read whole; one byte more and it is refused, not cut short.
    EXPECT_EQ(regularfile::readRegularFile(path("A.INI"), 26).bytes.size(), 26);
    EXPECT_EQ(regularfile::readRegularFile(path("A.INI"), 25).refusal, Refusal::TooLarge);
    EXPECT_EQ(regularfile::checkRegularFile(path("A.INI"), 25), Refusal::TooLarge);
    EXPECT_EQ(regularfile::readRegularFile(path("NONE.INI")).refusal, Refusal::Missing);
    EXPECT_EQ(regularfile::readRegularFile(QString()).refusal, Refusal::Missing);
}

TEST_F(RegularFileTest, TheTailIsTheLastBytesOrTheWholeShorterFile)
{
    write("TRACE.TRC", "line one\r\nline two\r\n");
    EXPECT_EQ(regularfile::readRegularFileTail(path("TRACE.TRC"), 10).bytes, "line two\r\n");
    EXPECT_EQ(regularfile::readRegularFileTail(path("TRACE.TRC"), 100).bytes, "line one\r\nline two\r\n");
    EXPECT_EQ(regularfile::readRegularFileTail(path("TRACE.TRC"), 0).bytes, QByteArray());
}

// The profile files rest on the same read: what is refused reads as empty and is
// never replaced by a write, in a batch or outside one.
TEST_P(RegularFileRefusalTest, AProfileFileThatIsRefusedIsNeitherReadNorReplaced)
{
    const RefusedCase &c = GetParam();
    if (c.refusal == Refusal::Missing)
        GTEST_SKIP() << "a missing file is created by a write";
    const QString file = path("FILE.INI");
    ASSERT_TRUE(makeSpecialFile(file, c.kind));
    EXPECT_EQ(profilestore::read(file, u"General", u"AppName"), std::nullopt);
    EXPECT_EQ(profilestore::contents(file), std::nullopt);
    EXPECT_FALSE(profilestore::write(file, u"General", u"AppName", u"PLUXO"));
    {
        ProfileBatch batch;
        EXPECT_FALSE(profilestore::write(file, u"General", u"AppName", u"PLUXO"));
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_TRUE(isSpecialFile(file, c.kind));
}

// A system file that reports no size is still held to the limit.
TEST_F(RegularFileTest, AFileThatReportsNoSizeIsHeldToTheLimit)
{
    const QString status = QStringLiteral("/proc/self/status");
    if (!QFile::exists(status))
        GTEST_SKIP() << "no /proc";
    EXPECT_EQ(regularfile::readRegularFile(status, 16).refusal, Refusal::TooLarge);
    EXPECT_FALSE(regularfile::readRegularFile(status).bytes.isEmpty());
}

} // namespace
