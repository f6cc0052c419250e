/*
 * Checks the file helpers: joining and splitting paths, probing for files and writable
 * directories, lookups that ignore case, and GetTextFromFile. The path functions are tested from
 * tables alone, the others mostly against real files in a ScratchProgramDir. That directory is new
 * for each test and acts as the program directory, so findProgramFile and program::settingsFile()
 * resolve inside it. Lookups are expected to return the spelling found on disk, which presumes a
 * case-sensitive file system.
 */
#include "common/files.h"

#include "common/program.h"
#include "common/runflags.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct JoinCase {
    const char *directory;
    const char *name;
    const char *expected;
};

class CreateFileNameTest : public ::testing::TestWithParam<JoinCase>
{
};

TEST_P(CreateFileNameTest, JoinsWithOneSlash)
{
    const JoinCase &c = GetParam();
    EXPECT_EQ(CreateFileName(QString::fromLatin1(c.directory), QString::fromLatin1(c.name)),
              QString::fromLatin1(c.expected));
}

// A slash on both sides is reduced to one and a missing one is added. An empty directory still
// gets its slash, so the result is a path from the root, not a relative one.
const JoinCase kCreateFileNamePaths[] = {
    JoinCase{"/app", "INTL.INI", "/app/INTL.INI"},
    JoinCase{"/app/", "/INTL.INI", "/app/INTL.INI"},
    JoinCase{"/", "X.INI", "/X.INI"},
    JoinCase{"/app/", "X.INI", "/app/X.INI"},
    JoinCase{"/app", "/X.INI", "/app/X.INI"},
    JoinCase{"", "X.INI", "/X.INI"},
};
INSTANTIATE_TEST_SUITE_P(Paths, CreateFileNameTest, ::testing::ValuesIn(kCreateFileNamePaths));

struct PathPartsCase {
    const char *path;
    const char *directory;  // ExtractPath
    const char *extension;  // GetFileExt
    const char *withoutExt; // GetFilenameWOExt
};

class PathPartsTest : public ::testing::TestWithParam<PathPartsCase>
{
};

TEST_P(PathPartsTest, SplitsPath)
{
    const PathPartsCase &c = GetParam();
    const QString path = QString::fromLatin1(c.path);
    EXPECT_EQ(ExtractPath(path), QString::fromLatin1(c.directory));
    EXPECT_EQ(GetFileExt(path), QString::fromLatin1(c.extension));
    EXPECT_EQ(GetFilenameWOExt(path), QString::fromLatin1(c.withoutExt));
}

// Only a dot in the last path component starts an extension, so "/work.v1/CUST" has none, and the
// last dot decides, so "A.B.QJL" gives "QJL". A dot at the very start of the name belongs to the
// name. "NAME." loses its dot although its extension is empty, so the parts cannot always rebuild
// the path.
const PathPartsCase kPathPartsPaths[] = {
    PathPartsCase{"/app/FILE.DAT", "/app/", "DAT", "/app/FILE"},
    PathPartsCase{"FILE.DAT", "", "DAT", "FILE"},
    PathPartsCase{"/work.v1/CUST.DAT", "/work.v1/", "DAT", "/work.v1/CUST"},
    PathPartsCase{"/work.v1/CUST", "/work.v1/", "", "/work.v1/CUST"},
    PathPartsCase{".INI", "", "", ".INI"},
    PathPartsCase{"/app/.INI", "/app/", "", "/app/.INI"},
    PathPartsCase{"A.B.QJL", "", "QJL", "A.B"},
    PathPartsCase{"NAME.", "", "", "NAME"},
    PathPartsCase{"/", "/", "", "/"},
    PathPartsCase{"", "", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Paths, PathPartsTest, ::testing::ValuesIn(kPathPartsPaths));

class FilesInDir : public ::testing::Test
{
protected:
    ScratchProgramDir dir;
    QString path(const QString &name) const { return dir.file(name); }
};

TEST_F(FilesInDir, FileExistsOnlyForVisibleFiles)
{
    dir.write(u"A.DAT"_s, "x");
    dir.write(u".HIDDEN"_s, "x");
    QDir(dir.path()).mkdir(u"SUB"_s);
    EXPECT_TRUE(FileExists(path(u"A.DAT"_s)));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(FileExists(path(u"B.DAT"_s)));
    EXPECT_FALSE(FileExists(path(u"SUB"_s)));
    EXPECT_FALSE(FileExists(path(u".HIDDEN"_s)));
    EXPECT_FALSE(FileExists(u"/no/such/dir/A.DAT"_s));
}

TEST_F(FilesInDir, WritableDirectoryProbeLeavesEveryFileAlone)
{
    // A file of the name the old probe used must survive the test untouched.
    dir.write(u"PLUXO.#@#"_s, "keep me");
    // Hidden entries are listed too, so that a probe file left behind under a dot name would also
    // show up as a difference.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_FALSE(IsReadOnlyDirectory(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(dir.read(u"PLUXO.#@#"_s), "keep me");
}

TEST_F(FilesInDir, MissingDirectoryIsReadOnly)
{
    EXPECT_TRUE(IsReadOnlyDirectory(path(u"missing"_s)));
}

TEST_F(FilesInDir, DirectoryWithoutWritePermissionIsReadOnly)
{
    if (geteuid() == 0) {
        // Root writes through permissions; a kernel file system takes no new file.
        if (!QFileInfo(u"/proc"_s).isDir())
            GTEST_SKIP() << "no directory that root cannot write";
        EXPECT_TRUE(IsReadOnlyDirectory(u"/proc"_s));
        return;
    }
    const QString locked = path(u"locked"_s);
    QDir().mkpath(locked);
    // Reading and entering stay allowed, which leaves the missing write permission as the only
    // reason for the directory to count as read-only.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(IsReadOnlyDirectory(locked));
    // The check above is an EXPECT, not an ASSERT, so this line runs and gives the permission back
    // even when the check fails.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(FilesInDir, CheckForSupportDirFindsFileBesideInSupport)
{
    dir.write(u"support/DEFAULTS.DAT"_s, "x");
    EXPECT_EQ(CheckForSupportDir(path(u"DEFAULTS.DAT"_s)), path(u"support/DEFAULTS.DAT"_s));
    // The answer carries the spelling on disk, not the one asked for; on a case-sensitive file
    // system only that spelling opens the file.
    EXPECT_EQ(CheckForSupportDir(path(u"defaults.dat"_s)), path(u"support/DEFAULTS.DAT"_s));
    EXPECT_EQ(CheckForSupportDir(path(u"OTHER.DAT"_s)), QString());
}

TEST_F(FilesInDir, CheckForSupportDirMatchesDirectoryWhateverItsCase)
{
    dir.write(u"SUPPORT/FEATURE.DAT"_s, "x");
    EXPECT_EQ(CheckForSupportDir(path(u"FEATURE.DAT"_s)), path(u"SUPPORT/FEATURE.DAT"_s));
}

TEST_F(FilesInDir, CheckForSupportDirWithoutSupportDirIsEmpty)
{
    // The file does exist at the path asked for, yet the result is empty: only the support
    // directory is searched, and the caller has to look at the path itself.
    dir.write(u"FEATURE.DAT"_s, "x");
    EXPECT_EQ(CheckForSupportDir(path(u"FEATURE.DAT"_s)), QString());
}

TEST_F(FilesInDir, FindFileNoCasePrefersExactName)
{
    // The order of the writes matters. While only "Intro.txt" exists, a request in capitals falls
    // back to it; once "INTRO.TXT" exists as well, the same request must return the exact match.
    dir.write(u"Intro.txt"_s, "a");
    EXPECT_EQ(findFileNoCase(dir.path(), u"INTRO.TXT"_s), path(u"Intro.txt"_s));
    EXPECT_EQ(findFileNoCase(dir.path(), u"Intro.txt"_s), path(u"Intro.txt"_s));
    dir.write(u"INTRO.TXT"_s, "b");
    EXPECT_EQ(findFileNoCase(dir.path(), u"INTRO.TXT"_s), path(u"INTRO.TXT"_s));
    EXPECT_EQ(findFileNoCase(dir.path(), u"MISSING.TXT"_s), QString());
    // An empty name must give an empty result, not the directory itself.
    EXPECT_EQ(findFileNoCase(dir.path(), QString()), QString());
}

TEST_F(FilesInDir, FindFileNoCaseFollowsDosSubdirectories)
{
    // The backslash is taken as a path separator, and the case of the directory is ignored as well
    // as that of the file.
    dir.write(u"support/notes.txt"_s, "a");
    EXPECT_EQ(findFileNoCase(dir.path(), u"SUPPORT\\NOTES.TXT"_s), path(u"support/notes.txt"_s));
}

TEST_F(FilesInDir, FindProgramFileLooksInProgramDirThenSupport)
{
    // The support directory holds the exact spelling and the program directory only a differing
    // one, so this shows that the place counts before the spelling.
    dir.write(u"support/BOTH.DAT"_s, "support");
    dir.write(u"both.dat"_s, "program");
    dir.write(u"support/only.dat"_s, "support");
    EXPECT_EQ(findProgramFile(u"BOTH.DAT"_s), path(u"both.dat"_s));
    EXPECT_EQ(findProgramFile(u"ONLY.DAT"_s), path(u"support/only.dat"_s));
    EXPECT_EQ(findProgramFile(u"NONE.DAT"_s), QString());
}

// GetTextFromFile: entries of [Files] naming "FILE,label".
struct TextCase {
    const char *name;
    const char *entry; // the IntroText entry; nullptr: none
    // UTF-8, whereas the entry and the text files hold Windows-1252 bytes; the test converts this
    // field accordingly.
    const char *expected;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class GetTextFromFileTest : public ::testing::TestWithParam<TextCase>
{
protected:
    void SetUp() override
    {
        // "$Last" ends the file, so that label is found but has no line after it. The labels
        // "$Intro" and "$ Spaced" differ in the blank, which shows that blanks are part of a
        // label.
        dir.write(u"TEXTS.TXT"_s, "$Other\r\nnot this\r\n$Intro\r\nHello, Kellwander.\r\n"
                                  "$ Spaced\r\nspaced text\r\n$Caf\xe9\r\nCaf\xe9 au lait\r\n$Last\r\n");
        dir.write(u"support/ONLYSUP.TXT"_s, "$Intro\r\nfrom support\r\n");
        dir.write(u"UNIX.TXT"_s, "$Intro\nline feed only\n");
        dir.write(u"NOEND.TXT"_s, "$Intro\r\nno line end");
    }
    ScratchProgramDir dir;
};

TEST_P(GetTextFromFileTest, ReadsLineAfterLabel)
{
    const TextCase &c = GetParam();
    // The settings file is written anew for each row. A null entry leaves the IntroText line out,
    // while an empty one writes "IntroText=" with nothing behind it; both must give empty text.
    QByteArray ini = "[Files]\r\n";
    if (c.entry)
        ini += QByteArray("IntroText=") + c.entry + "\r\n";
    dir.write(u"PLUXO.INI"_s, ini);
    EXPECT_EQ(GetTextFromFile(u"Files"_s, u"IntroText"_s, program::settingsFile()),
              QString::fromUtf8(c.expected));
}

// The file name is matched whatever its case, the label exactly: "TEXTS.TXT, Intro" looks for "$
// Intro" and finds nothing. Each kind of failure gives the same empty text, so a caller cannot
// tell a missing file from a missing label.
const TextCase kGetTextFromFileLookup[] = {
    TextCase{"found", "TEXTS.TXT,Intro", "Hello, Kellwander."},
    TextCase{"firstLabel", "TEXTS.TXT,Other", "not this"},
    TextCase{"labelCaseDiffers", "TEXTS.TXT,intro", ""},
    TextCase{"labelBlanksCount", "TEXTS.TXT, Intro", ""},
    TextCase{"labelWithBlank", "TEXTS.TXT, Spaced", "spaced text"},
    TextCase{"windows1252", "TEXTS.TXT,Caf\xe9", "Caf\xc3\xa9 au lait"},
    TextCase{"labelIsLastLine", "TEXTS.TXT,Last", ""},
    TextCase{"labelMissing", "TEXTS.TXT,Nothing", ""},
    TextCase{"fileNameCaseDiffers", "texts.txt,Intro", "Hello, Kellwander."},
    TextCase{"onlyInSupport", "ONLYSUP.TXT,Intro", "from support"},
    TextCase{"lineFeedOnly", "UNIX.TXT,Intro", "line feed only"},
    TextCase{"lastLineWithoutEnd", "NOEND.TXT,Intro", "no line end"},
    TextCase{"fileMissing", "GONE.TXT,Intro", ""},
    TextCase{"noComma", "TEXTS.TXT", ""},
    TextCase{"emptyEntry", "", ""},
    TextCase{"noEntry", nullptr, ""},
};
INSTANTIATE_TEST_SUITE_P(Lookup, GetTextFromFileTest, ::testing::ValuesIn(kGetTextFromFileLookup));

TEST(GetTextFromFileMarking, MarkedStringsComeBetweenAsterisks)
{
    ScratchProgramDir dir;
    dir.write(u"PLUXO.INI"_s, "[Files]\r\nDisclaimerText=D.TXT,Disclaimer\r\n");
    dir.write(u"D.TXT"_s, "$Disclaimer\r\nNo warranty.\r\n");
    // The flag is global to the program. It is reset before the expectations, so that a failure
    // here cannot leave marking on for later tests.
    runFlags().markStrings = true;
    const QString marked = GetTextFromFile(u"Files"_s, u"DisclaimerText"_s, program::settingsFile());
    // A text that is not found stays empty even with marking on; it must not turn into "**".
    const QString missing = GetTextFromFile(u"Files"_s, u"IntroText"_s, program::settingsFile());
    runFlags().markStrings = false;
    EXPECT_EQ(marked, u"*No warranty.*");
    EXPECT_EQ(missing, QString());
}

} // namespace
