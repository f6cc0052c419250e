/*
 * Checks how the profile store changes INI files, using real files in temporary directories.
 * Outside a ProfileBatch a write reaches the disk before the call returns; inside one, changes
 * wait until the outermost batch commits or its scope ends. The tests read the disk directly, past
 * the store, to tell waiting changes from saved ones, and use the growth of savedFileCount() to
 * see how many files were saved. The later tests put an obstacle in the way of a write and expect
 * a reported failure that leaves the old file untouched.
 */
#include "platform/core/profilestore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// GoogleTest builds a new fixture object for each test, so each starts with an empty directory and
// file names may repeat between tests.
class ProfileStore : public ::testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // A failed ASSERT in here leaves only this helper: the test is marked as failed but its body
    // goes on.
    void put(const QString &file, const QByteArray &bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // A file that can't be opened gives the same empty array as an empty file, so tests that need
    // a file to be absent ask QFileInfo::exists() instead.
    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Hidden is included so that a leftover temporary file with a leading dot would show up too.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(ProfileStore, OutsideABatchEveryWriteIsOnDiskAtOnce)
{
    const QString file = path("a.ini");
    // The count carries over from earlier tests in the same process, so only the difference from
    // this starting value means anything.
    const auto before = profilestore::savedFileCount();
    EXPECT_TRUE(profilestore::write(file, u"S", u"k", u"1"));
    EXPECT_EQ(bytes(file), QByteArray("[S]\r\nk=1\r\n"));
    // Section and key are looked up without regard to case: "s" and "K" find what was written as
    // "S" and "k".
    EXPECT_EQ(profilestore::read(file, u"s", u"K"), QStringLiteral("1"));
    EXPECT_TRUE(profilestore::write(file, u"S", u"k", u"2"));
    EXPECT_EQ(profilestore::read(file, u"S", u"k"), QStringLiteral("2"));
    EXPECT_EQ(profilestore::savedFileCount() - before, 2u);
}

// A file in UTF-16 would read as nothing and a write would bury it under
// Windows-1252 lines: it is not read, and never replaced.
TEST_F(ProfileStore, AFileInUtf16IsNeitherReadNorReplaced)
{
    for (const QByteArray &mark : {QByteArray("\xFF\xFE"), QByteArray("\xFE\xFF")}) {
        const QString file = path("utf16.ini");
        // The explicit length is needed because the text holds NUL bytes, at which a plain literal
        // would be cut off: 10 characters of two bytes each make 20. In \0001 the octal escape
        // ends after three digits, so it is a NUL followed by the character 1.
        const QByteArray text = mark + QByteArray("[\0S\0]\0\r\0\n\0k\0=\0001\0\r\0\n\0", 20);
        put(file, text);
        EXPECT_FALSE(profilestore::read(file, u"S", u"k").has_value());
        EXPECT_FALSE(profilestore::contents(file).has_value());
        EXPECT_FALSE(profilestore::write(file, u"S", u"k", u"2"));
        {
            ProfileBatch batch;
            EXPECT_FALSE(profilestore::contents(file).has_value());
            profilestore::write(file, u"S", u"k", u"2");
            EXPECT_FALSE(batch.commit());
        }
        // Compared after the batch has gone out of scope, so a write made by its destructor would
        // be noticed as well.
        EXPECT_EQ(bytes(file), text);
    }
}

TEST_F(ProfileStore, ChangesThatChangeNothingWriteNothing)
{
    const QString missing = path("missing.ini");
    const auto before = profilestore::savedFileCount();
    // Removing what isn't there counts as success, and must not create the file as a side effect.
    EXPECT_TRUE(profilestore::removeKey(missing, u"S", u"k"));
    EXPECT_TRUE(profilestore::removeSection(missing, u"S"));
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString file = path("same.ini");
    put(file, "[S]\nk=1\n"); // LF only: an unchanged file keeps its line ends
    EXPECT_TRUE(profilestore::write(file, u"S", u"k", u"1"));
    EXPECT_EQ(bytes(file), QByteArray("[S]\nk=1\n"));
    EXPECT_EQ(profilestore::savedFileCount(), before);
}

TEST_F(ProfileStore, BatchWritesEachFileOnceAtCommit)
{
    const QString first = path("first.ini");
    const QString second = path("second.ini");
    put(first, "[Old]\r\nkeep=1\r\n");
    const auto before = profilestore::savedFileCount();
    {
        ProfileBatch batch;
        // 50 keys in two files make 100 writes, yet the count may rise by only 2.
        for (int i = 0; i < 50; ++i) {
            const QString key = QStringLiteral("k%1").arg(i);
            EXPECT_TRUE(profilestore::write(first, u"Data", key, QString::number(i)));
            EXPECT_TRUE(profilestore::write(second, u"Data", key, QString::number(i)));
        }
        // Reads inside the batch see its writes; the disk does not yet.
        EXPECT_EQ(profilestore::read(first, u"data", u"K49"), QStringLiteral("49"));
        EXPECT_EQ(bytes(first), QByteArray("[Old]\r\nkeep=1\r\n"));
        EXPECT_FALSE(QFileInfo::exists(second));
        EXPECT_EQ(profilestore::savedFileCount(), before);
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(profilestore::savedFileCount() - before, 2u);
    EXPECT_EQ(profilestore::read(first, u"Old", u"keep"), QStringLiteral("1"));
    EXPECT_EQ(profilestore::read(second, u"Data", u"k7"), QStringLiteral("7"));
}

TEST_F(ProfileStore, OneFileSpeltTwoWaysIsOneFileInABatch)
{
    const QString file = path("one.ini");
    // The directory "sub" is never created, so the system could not open this spelling. The two
    // names can only meet if the path is cleaned as text before it is used.
    const QString other = m_dir.path() + QStringLiteral("/./sub/../one.ini");
    const auto before = profilestore::savedFileCount();
    {
        // No commit() here: the end of the scope has to write the file.
        ProfileBatch batch;
        profilestore::write(file, u"S", u"a", u"1");
        profilestore::write(other, u"S", u"b", u"2");
    }
    EXPECT_EQ(profilestore::savedFileCount() - before, 1u);
    EXPECT_EQ(bytes(file), QByteArray("[S]\r\na=1\r\nb=2\r\n"));
}

TEST_F(ProfileStore, OnlyTheOutermostBatchWrites)
{
    const QString file = path("nested.ini");
    const auto before = profilestore::savedFileCount();
    {
        ProfileBatch outer;
        {
            ProfileBatch inner;
            profilestore::write(file, u"S", u"k", u"1");
            // An inner commit reports success although nothing has reached the disk yet; the
            // changes pass to the outer batch, which still accepts more.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_FALSE(QFileInfo::exists(file));
        profilestore::write(file, u"S", u"j", u"2");
    }
    EXPECT_EQ(profilestore::savedFileCount() - before, 1u);
    EXPECT_EQ(bytes(file), QByteArray("[S]\r\nk=1\r\nj=2\r\n"));
}

TEST_F(ProfileStore, AfterCommitAccessGoesToTheFileAgain)
{
    const QString file = path("after.ini");
    // The batch object stays alive to the end of the test, so it is commit(), not the destructor,
    // that sends the second write straight to the file.
    ProfileBatch batch;
    profilestore::write(file, u"S", u"k", u"1");
    ASSERT_TRUE(batch.commit());
    EXPECT_TRUE(profilestore::write(file, u"S", u"k", u"2"));
    EXPECT_EQ(bytes(file), QByteArray("[S]\r\nk=2\r\n"));
}

TEST_F(ProfileStore, SaveKeepsPermissionsAndLeavesNoTemporaryFile)
{
    const QString file = path("perm.ini");
    put(file, "[S]\r\nk=1\r\n");
    // 0640 differs both from the 0600 usual for temporary files and from the 0644 that a common
    // umask of 022 gives, so a replacement with a default mode would be caught.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    EXPECT_TRUE(profilestore::write(file, u"S", u"k", u"2"));
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), QStringList({QStringLiteral("perm.ini")}));
}

// ---- failed writes: reported, the old file intact ------------------------------

enum class Obstacle { ReadOnlyFile, ReadOnlyDirectory, MissingDirectory, DirectoryInTheWay };

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct FailureCase {
    const char *name;
    Obstacle obstacle;
    bool inBatch;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase; without it, failures would print the struct as raw bytes.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileStoreFailure : public ::testing::TestWithParam<FailureCase>
{
protected:
    // Runs before m_dir is destroyed, and after a skipped test too. Without write permission on
    // the directory, QTemporaryDir could not delete the files in it.
    void TearDown() override
    {
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QTemporaryDir m_dir;
};

TEST_P(ProfileStoreFailure, WriteFailsAndTheOldFileStays)
{
    const FailureCase &c = GetParam();
    const QByteArray original("[S]\r\nk=old\r\n");
    // Two of the cases point this at another path; target.ini then stays as a bystander that must
    // survive unchanged.
    QString file = m_dir.filePath(QStringLiteral("target.ini"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    switch (c.obstacle) {
    case Obstacle::ReadOnlyFile:
        // The directory remains writable, so renaming a new file over this one would be allowed by
        // the system; the write is expected to fail all the same.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        break;
    case Obstacle::ReadOnlyDirectory: {
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Root ignores permission bits, so the obstacle is tried out first, and the case is
        // skipped if a file can still be created.
        QFile probe(m_dir.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "the directory stays writable for this user (root)";
        }
        break;
    }
    case Obstacle::MissingDirectory:
        file = m_dir.filePath(QStringLiteral("no/such/dir/target.ini"));
        break;
    case Obstacle::DirectoryInTheWay:
        file = m_dir.filePath(QStringLiteral("adir"));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("adir")));
        break;
    }

    const auto before = profilestore::savedFileCount();
    if (c.inBatch) {
        ProfileBatch batch;
        // The failure shows at the write itself, not just at the commit, and failedFiles() then
        // lists the path as the caller gave it.
        EXPECT_FALSE(profilestore::write(file, u"S", u"k", u"new"));
        EXPECT_FALSE(batch.commit());
        EXPECT_EQ(batch.failedFiles(), QStringList({file}));
    } else {
        EXPECT_FALSE(profilestore::write(file, u"S", u"k", u"new"));
        // Removing from a file that does not exist changes nothing, and so succeeds.
        EXPECT_EQ(profilestore::removeSection(file, u"S"), c.obstacle == Obstacle::MissingDirectory);
    }
    EXPECT_EQ(profilestore::savedFileCount(), before);

    QFile f(m_dir.filePath(QStringLiteral("target.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    // QDir::Files leaves out the directory "adir", so the same single entry is expected for every
    // obstacle.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({QStringLiteral("target.ini")}));
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ProfileStoreFailure,
    ::testing::Values(FailureCase{"ReadOnlyFile", Obstacle::ReadOnlyFile, false},
                      FailureCase{"ReadOnlyFileInBatch", Obstacle::ReadOnlyFile, true},
                      FailureCase{"ReadOnlyDirectory", Obstacle::ReadOnlyDirectory, false},
                      FailureCase{"ReadOnlyDirectoryInBatch", Obstacle::ReadOnlyDirectory, true},
                      FailureCase{"MissingDirectory", Obstacle::MissingDirectory, false},
                      FailureCase{"MissingDirectoryInBatch", Obstacle::MissingDirectory, true},
                      FailureCase{"DirectoryInTheWay", Obstacle::DirectoryInTheWay, false},
                      FailureCase{"DirectoryInTheWayInBatch", Obstacle::DirectoryInTheWay, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileStoreSave, FailedBatchStillWritesTheOtherFiles)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.ini"));
    const QString bad = dir.filePath(QStringLiteral("missing/bad.ini"));
    ProfileBatch batch;
    EXPECT_TRUE(profilestore::write(good, u"S", u"k", u"1"));
    EXPECT_FALSE(profilestore::write(bad, u"S", u"k", u"1"));
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(batch.failedFiles(), QStringList({bad}));
    EXPECT_EQ(profilestore::read(good, u"S", u"k"), QStringLiteral("1"));
}

} // namespace
