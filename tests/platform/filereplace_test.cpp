/*
 * Checks that replacing or creating a file either succeeds completely or leaves the directory as
 * it was. The shared fixture gives each test its own temporary directory, with helpers that write
 * a file, read it back, list the names and read the permission bits. A test typically puts files
 * in place, calls filereplace once or more, then compares both the bytes and the directory
 * listing, so a leftover temporary shows up as an extra name. Refusals and disk troubles are run
 * from tables that add a parameter to the same fixture.
 */
#include "platform/core/filereplace.h"

#include "tests/testlib/failingdisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class FileReplace : public ::testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // An ASSERT in here returns from this helper alone, and the calling test goes on. It also
    // needs the void return type.
    static void put(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The marker tells a file that cannot be opened from an empty one. The test of an empty new
    // file relies on that difference.
    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The directory's files, ballast of a full disk left out.
    QStringList entries() const
    {
        // Hidden lets a leftover whose name starts with a dot show up, and System is what makes
        // QDir list a link whose target is missing. Directories are not listed.
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral(".ballast"));
        return names;
    }
    static unsigned mode(const QString &file)
    {
        // The struct keyword is needed because stat is also the name of a function.
        struct stat st {
        };
        // The mask drops the file type and keeps the nine permission bits; 0 stands for a file
        // that cannot be examined.
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
    }

    QTemporaryDir m_dir;
};

TEST_F(FileReplace, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    const QString file = path("a.ini");
    // Much longer than the new text, so a rewrite that did not shorten the file would leave a tail
    // of "o" behind.
    put(file, QByteArray(5000, 'o'));
    // 0640 differs from the 0644 a new file gets under a umask of 022, so kept permissions can be
    // told from fresh ones.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    EXPECT_TRUE(filereplace::replace(file, "[S]\r\nk=1\r\n"));
    EXPECT_EQ(bytes(file), QByteArray("[S]\r\nk=1\r\n"));
    EXPECT_EQ(mode(file), 0640u);
    EXPECT_EQ(entries(), QStringList({QStringLiteral("a.ini")}));

    // A new file gets what the umask leaves; an empty one is a file too.
    const QString fresh = path("new.ini");
    // The umask belongs to the whole process, so it is fixed only around this call and then put
    // back. With 022, the usual 0666 for a new file becomes 0644.
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(filereplace::replace(fresh, QByteArray()));
    ::umask(mask);
    EXPECT_EQ(bytes(fresh), QByteArray());
    EXPECT_EQ(mode(fresh), 0644u);
}

TEST_F(FileReplace, ALinkIsFollowedToItsFile)
{
    const QString real = path("real.ini");
    put(real, "old");
    ASSERT_TRUE(QFile::link(real, path("link.ini")));
    EXPECT_TRUE(filereplace::replace(path("link.ini"), "new"));
    EXPECT_EQ(bytes(real), QByteArray("new"));
    // A rename onto the link's own name would have turned the link into a plain file and left
    // real.ini old.
    EXPECT_TRUE(QFileInfo(path("link.ini")).isSymLink());
}

TEST_F(FileReplace, CreateTakesOnlyANameNothingHolds)
{
    EXPECT_TRUE(filereplace::create(path("new.txt"), "text\r\n"));
    EXPECT_EQ(bytes(path("new.txt")), QByteArray("text\r\n"));

    put(path("old.txt"), "old");
    // The link's target does not exist, so a check that follows links would call the name free.
    // The name is taken all the same, and nothing may be created through it.
    ASSERT_TRUE(QFile::link(path("nowhere/at/all"), path("dangling.txt")));
    for (const char *taken : {"new.txt", "old.txt", "dangling.txt"})
        EXPECT_EQ(filereplace::create(path(taken), "other").errorNumber, EEXIST) << taken;
    EXPECT_EQ(bytes(path("old.txt")), QByteArray("old"));
    EXPECT_EQ(bytes(path("new.txt")), QByteArray("text\r\n"));
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    EXPECT_EQ(entries(), QStringList({QStringLiteral("dangling.txt"), QStringLiteral("new.txt"),
                                      QStringLiteral("old.txt")}));
}

TEST_F(FileReplace, AGivenTemporaryOverwritesAStaleOneAndIsGoneAfterwards)
{
    const QString file = path("LOG.TRC");
    put(file, "old");
    // If the stale temporary were opened without being emptied, "new" would be followed by the
    // rest of this longer text.
    put(path("LOG.TRX"), "left by an interrupted run, longer than the new text");
    EXPECT_TRUE(filereplace::replaceVia(file, "new", path("LOG.TRX")));
    EXPECT_EQ(bytes(file), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList({QStringLiteral("LOG.TRC")}));
}

// ---- the temporaries' names: a leftover is told from a user's file exactly ----

TEST(FileReplaceTemporaryName, EveryNameMadeIsKnownAgainForItsTargetOnly)
{
    // Repeated so that names which differ from call to call are checked many times over.
    for (int i = 0; i < 200; ++i) {
        const QString name = filereplace::temporaryNameFor(QStringLiteral("Acme 1.0.QJL"));
        EXPECT_TRUE(filereplace::isTemporaryName(QStringLiteral("Acme 1.0.QJL"), name)) << name.toStdString();
        EXPECT_FALSE(filereplace::isTemporaryName(QStringLiteral("Acme 1.0.QVR"), name))
            << name.toStdString();
        // "Acme 1.0" is a prefix of the real target, so a check that only compared beginnings
        // would wrongly claim the name.
        EXPECT_FALSE(filereplace::isTemporaryName(QStringLiteral("Acme 1.0"), name)) << name.toStdString();
    }
}

struct NameCase {
    const char *name;
    bool temporary;
};

class FileReplaceTemporaryNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FileReplaceTemporaryNames, MatchOnlyTheExactFormMade)
{
    EXPECT_EQ(
        filereplace::isTemporaryName(QStringLiteral("Acme 1.0.QJL"), QString::fromUtf8(GetParam().name)),
        GetParam().temporary);
}

// The accepted form is the target's name, ".~", the lower-case marker with a hyphen, eight
// characters from 0-9 and a-z, then ".tmp", all compared with case. "k3j9x0a" has seven characters
// and "k3j9x0abc" nine, so both are refused; "k3j9-0ab" has eight, but one is a hyphen.
INSTANTIATE_TEST_SUITE_P(Names, FileReplaceTemporaryNames,
                         ::testing::Values(NameCase{"Acme 1.0.QJL.~tollmere-k3j9x0ab.tmp", true},
                                           NameCase{"Acme 1.0.QJL.~tollmere-00000000.tmp", true},
                                           NameCase{"Acme 1.0.QJL.~tollmere-zzzzzzzz.tmp", true},
                                           // Names a user gives a file of their own.
                                           NameCase{"Acme 1.0.QJL.backup.tmp", false},
                                           NameCase{"Acme 1.0.QJL.k3j9x.tmp", false},
                                           NameCase{"Acme 1.0.QJL.zz1.tmp", false},
                                           NameCase{"Acme 1.0.QJL.tmp", false},
                                           // Close to the form, but not of it.
                                           NameCase{"Acme 1.0.QJL.~tollmere-k3j9x0a.tmp", false},
                                           NameCase{"Acme 1.0.QJL.~tollmere-k3j9x0abc.tmp", false},
                                           NameCase{"Acme 1.0.QJL.~tollmere-K3J9X0AB.tmp", false},
                                           NameCase{"Acme 1.0.QJL.~tollmere-k3j9-0ab.tmp", false},
                                           NameCase{"Acme 1.0.QJL.~tollmere-k3j9x0ab.TMP", false},
                                           NameCase{"Acme 1.0.QJL.~Tollmere-k3j9x0ab.tmp", false},
                                           NameCase{"Acme 1.0.QJL.tollmere-k3j9x0ab.tmp", false},
                                           NameCase{"Acme 1.0.QJL.~tollmere-k3j9x0ab.tmp.bak", false},
                                           NameCase{"acme 1.0.QJL.~tollmere-k3j9x0ab.tmp", false},
                                           NameCase{"Acme 1.0.QJL~tollmere-k3j9x0ab.tmp", false}),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

// ---- refusals and failures: the old file stays whole, nothing is left behind ----

struct RefusalCase {
    const char *name;
    // Puts the obstacle at the target path, which does not exist yet. A plain function pointer is
    // enough because the lambdas in the table capture nothing.
    void (*arrange)(const QString &target);
    int errorNumber;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

// FileReplace is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FileReplaceRefusal : public FileReplace, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(FileReplaceRefusal, ReportsWhyAndWritesNothing)
{
    const QString file = path("target");
    GetParam().arrange(file);
    // Taken after arrange, so the obstacle itself is not counted as a change. For the directory
    // case both lists are empty, since entries() lists files only.
    const QStringList before = entries();
    const filereplace::Result result = filereplace::replace(file, "new");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.errorNumber, GetParam().errorNumber);
    EXPECT_EQ(entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FileReplaceRefusal,
    ::testing::Values(
        // Root may write anything, yet a file without a write bit is read-only.
        RefusalCase{"FileWithoutWriteBits",
                    [](const QString &f) {
                        QFile out(f);
                        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                        out.close();
                        QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
                    },
                    EACCES},
        RefusalCase{"DirectoryInTheWay", [](const QString &f) { ASSERT_TRUE(QDir().mkdir(f)); }, EISDIR}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FileReplace, ATargetInAMissingDirectoryIsRefused)
{
    const filereplace::Result result = filereplace::replace(path("no/such/dir/a.ini"), "new");
    EXPECT_EQ(result.errorNumber, ENOENT);
    EXPECT_TRUE(entries().isEmpty());
}

class FileReplaceTrouble : public FileReplace, public ::testing::WithParamInterface<DiskTrouble>
{
};

TEST_P(FileReplaceTrouble, KeepsTheOldFileByteForByte)
{
    // Written while the disk still works: 12 bytes of header and key, 3000 of filler and 2 of line
    // end, 3014 in all, so a cut or partly overwritten file is noticed.
    const QByteArray original = "[S]\r\nk=old\r\n" + QByteArray(3000, ';') + "\r\n";
    put(path("old.ini"), original);
    // Larger than the little a full tmpfs may have left, so the write cannot fit.
    const QByteArray replacement(128 * 1024, 'n');
    const FailingDisk disk(GetParam(), m_dir.path());
    SKIP_UNLESS_READY(disk);

    // Covers an existing target, a new one and create() under the same trouble; none of the three
    // may leave a partial file or a temporary.
    const filereplace::Result existing = filereplace::replace(path("old.ini"), replacement);
    const filereplace::Result created = filereplace::replace(path("new.ini"), replacement);
    EXPECT_FALSE(filereplace::create(path("fresh.ini"), replacement));
    EXPECT_FALSE(existing);
    EXPECT_FALSE(created);
    // Trouble while writing, whether the disk is full or the write fails, is reported as ENOSPC;
    // trouble in the later sync or rename steps is reported as EIO.
    EXPECT_EQ(existing.errorNumber,
              GetParam() == DiskTrouble::Full || GetParam() == DiskTrouble::WriteFails ? ENOSPC : EIO);
    EXPECT_EQ(bytes(path("old.ini")), original);
    EXPECT_EQ(entries(), QStringList({QStringLiteral("old.ini")}));
}

INSTANTIATE_TEST_SUITE_P(Troubles, FileReplaceTrouble,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails, DiskTrouble::SyncFails,
                                           DiskTrouble::RenameFails),
                         diskTroubleName);

} // namespace
