// The browser's files: subjects in the settings file, tree files read field by
// field, topic texts, and the placeholder file that stands in for a missing one.

#include "browser/browserfiles.h"

#include "browser/browsersubject.h"
#include "browser/topiclist.h"
#include "tests/browser/browserfixture.h"
#include "tests/testlib/failingdisk.h"

#include <QFile>

namespace {

// Checks the reading side of the browser on real files in a scratch program directory: a settings
// section leads to a tree file, its lines become topics in a list, and a topic's stem leads to one
// line of text. Tests write files through dir, call the free functions, then compare both the
// results and the messages left behind. Taking the shown messages empties their store, so a test
// takes them once per step and keeps the list if it needs it twice. BrowserOpen comes before
// BrowserLoad, which is handed the opened file and leaves it closed.
struct TreeCase {
    const char *name;
    QByteArray bytes;
    std::vector<BrowserTopic> topics;
    bool errorReport;
};

// The caption is taken as UTF-8 because the expected text holds characters beyond ASCII, as in
// "Café – Menu". The stem becomes part of a file name and is plain ASCII here, so Latin-1 is
// enough.
BrowserTopic topic(const char *caption, int16_t level, int16_t picture, const char *stem)
{
    return BrowserTopic{QString::fromUtf8(caption), level, picture, QString::fromLatin1(stem)};
}

const TreeCase kTreeCases[] = {
    {"two lines",
     crlf({R"("Costs",1,11,"C1")", R"("Staff",2,13,"C2")"}),
     {topic("Costs", 1, 11, "C1"), topic("Staff", 2, 13, "C2")},
     false},
    {"LF line ends",
     "\"Costs\",1,11,\"C1\"\n\"Staff\",2,13,\"C2\"\n",
     {topic("Costs", 1, 11, "C1"), topic("Staff", 2, 13, "C2")},
     false},
    {"a comma inside the quotes",
     crlf({R"("One Console, One View",2,13,"V1")"}),
     {topic("One Console, One View", 2, 13, "V1")},
     false},
    {"blanks around the fields",
     crlf({R"(  "Costs" , 1 ,  11 , "C1"  )"}),
     {topic("Costs", 1, 11, "C1")},
     false},
    {"unquoted strings", crlf({"Costs,1,11,C1"}), {topic("Costs", 1, 11, "C1")}, false},
    {"no line end after the last topic", R"("Costs",1,11,"C1")", {topic("Costs", 1, 11, "C1")}, false},
    {"empty lines after the last topic",
     crlf({R"("Costs",1,11,"C1")", "", "  "}),
     {topic("Costs", 1, 11, "C1")},
     false},
    {"a Windows-1252 caption",
     crlf({"\"Caf\xe9 \x96 Menu\",1,11,\"C1\""}),
     {topic("Café – Menu", 1, 11, "C1")},
     false},
    {"an empty file", "", {}, false},
    {"a level that is not a number",
     crlf({R"("Costs",1,11,"C1")", R"("Staff",two,13,"C2")", R"("Late",1,11,"C3")"}),
     {topic("Costs", 1, 11, "C1")},
     true},
    {"a picture beyond 16 bits",
     crlf({R"("Costs",1,11,"C1")", R"("Staff",2,70000,"C2")"}),
     {topic("Costs", 1, 11, "C1")},
     true},
    {"too few fields at the end",
     crlf({R"("Costs",1,11,"C1")", R"("Staff",2)"}),
     {topic("Costs", 1, 11, "C1")},
     true},
};

// Both bases are needed: BrowserFixture is already a ::testing::Test, so only the parameter
// interface is added to it.
class TreeFileTest : public BrowserFixture, public ::testing::WithParamInterface<TreeCase>
{
};

TEST_P(TreeFileTest, ReadsTopicsInFileOrderUntilTheEndOrAMalformedTopic)
{
    const TreeCase &c = GetParam();
    // No tree lines are passed, so this writes the settings section alone. The tree file follows
    // as raw bytes, which lets a case choose its own line ends.
    writeSubject("Test", "TOPICS", "TEST.TRE");
    dir.write(QStringLiteral("TOPICS/TEST.TRE"), c.bytes);

    BrowserFile file;
    ASSERT_TRUE(BrowserOpen(settingsFile(), QStringLiteral("Test"), file));
    EXPECT_EQ(file.Path, dir.file(QStringLiteral("TOPICS/TEST.TRE")));
    TopicList tree;
    std::vector<BrowserTopic> topics;
    // A malformed topic does not make the load fail: it returns true with the topics read so far,
    // and the trouble shows only as a message.
    EXPECT_TRUE(BrowserLoad(tree, topics, file));
    EXPECT_EQ(topics, c.topics);
    EXPECT_EQ(tree.count(), int(c.topics.size()));
    // The first topic becomes current as soon as there is one; an empty file leaves the list
    // without a current item, which is -1.
    EXPECT_EQ(tree.currentIndex(), c.topics.empty() ? -1 : 0);
    EXPECT_FALSE(file.isOpen());

    const QStringList texts = shownTexts();
    EXPECT_EQ(texts.size(), c.errorReport ? 1 : 0) << texts.join(u'\n').toStdString();
    // The size check above does not end the test when it fails, so the list is checked again
    // before first() is called on it.
    if (c.errorReport && !texts.isEmpty()) {
        EXPECT_TRUE(isErrorReport(texts.first()));
        EXPECT_TRUE(texts.first().contains(QStringLiteral("TEST.TRE (line 2)")))
            << texts.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeFileTest, ::testing::ValuesIn(kTreeCases), [](const auto &info) {
    // Test names may hold only letters, digits and underscores, so "LF line ends" becomes
    // "LF_line_ends". Two case names must not become equal this way, since names within a suite
    // have to be unique.
    std::string name = info.param.name;
    for (char &ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    // The name is complete only after the loop. The cast to unsigned char there matters because
    // isalnum is undefined for negative values, which a plain char can hold.
    return name;
});

class BrowserSubjectTest : public BrowserFixture
{
};

TEST_F(BrowserSubjectTest, TheTreeFileIsFoundWhereTheSectionSays)
{
    // filePath and treeFile are what the settings say, stored is where the file really lies. The
    // two differ where the lookup has work to do: "tree.tre" must find TREE.TRE, and ELSEWHERE is
    // found below the support folder.
    struct Case {
        const char *filePath;
        const char *treeFile;
        const char *stored; // where the file lies, relative to the program directory
    } const cases[] = {
        {"TOPICS", "TREE.TRE", "TOPICS/TREE.TRE"},
        {"\\TOPICS", "TREE.TRE", "TOPICS/TREE.TRE"}, // a leading backslash is not doubled
        {"TOPICS\\", "TREE.TRE", "TOPICS/TREE.TRE"},
        {"SUB\\TOPICS", "tree.tre", "sub/Topics/TREE.TRE"}, // found without regard to case
        {"", "TREE.TRE", "TREE.TRE"},                       // the program directory itself
        {"ELSEWHERE", "TREE.TRE", "support/ELSEWHERE/TREE.TRE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // A directory per case, not the fixture's own: three cases store the same TOPICS/TREE.TRE,
        // and a file left from one could satisfy the next.
        ScratchProgramDir scratch;
        // The joined byte arrays are temporaries that live until the end of the whole statement,
        // so the pointers from constData() stay valid while the lines are put together.
        scratch.write(QStringLiteral("PLUXO.INI"),
                      crlf({"[S]", (QByteArray("FilePath=") + c.filePath).constData(),
                            (QByteArray("TreeFile=") + c.treeFile).constData()}));
        scratch.write(QString::fromLatin1(c.stored), crlf({R"("Only",1,11,"ONLY")"}));
        const BrowserSubject subject =
            BrowserSubjectFiles(scratch.file(QStringLiteral("PLUXO.INI")), QStringLiteral("S"));
        EXPECT_TRUE(subject.found);
        // The path must come back in the spelling found on disk, so "SUB\TOPICS" with "tree.tre"
        // is expected as sub/Topics/TREE.TRE.
        EXPECT_EQ(subject.treeFile, scratch.file(QString::fromLatin1(c.stored)));
        EXPECT_EQ(subject.directory, QFileInfo(scratch.file(QString::fromLatin1(c.stored))).path());
    }
}

TEST_F(BrowserSubjectTest, AMissingTreeFileIsNamedInTheMessage)
{
    // The leading backslash checks that the message shows the resolved path, with TOPICS directly
    // below the program directory, and not the text of the setting.
    writeSubject("Test", "\\TOPICS", "GONE.TRE");
    BrowserFile file;
    EXPECT_FALSE(BrowserOpen(settingsFile(), QStringLiteral("Test"), file));
    EXPECT_FALSE(file.isOpen());
    const QList<ScriptedMessages::Shown> boxes = shown();
    // Stops the test if the count is wrong, because first() below needs a box to look at.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text,
              QStringLiteral("Tree file: %1 doesn't exist").arg(dir.file(QStringLiteral("TOPICS/GONE.TRE"))));
    EXPECT_EQ(boxes.first().icon, msg::Icon::Question);
}

TEST(BrowserTreeLoad, IndentsByLevelWithBothPicturesAndKeepsTheCurrentItem)
{
    // The level of D is 0, one below the usual lowest, to check that the indent does not turn
    // negative.
    const std::vector<BrowserTopic> topics = {topic("A", 1, 11, "A"), topic("B", 2, 13, "B"),
                                              topic("C", 3, 13, "C"), topic("D", 0, 11, "D")};
    TopicList tree;
    BrowserTreeLoad(tree, topics);
    EXPECT_TRUE(tree.expanded());
    // The indent is the level less one and never below 0: levels 1, 2, 3 and 0 give 0, 1, 2 and 0.
    // The second picture is the number after the first, so 11 goes with 12 and 13 with 14.
    EXPECT_EQ(tree.items(), (QList<TopicList::Item>{{QStringLiteral("A"), 0, 11, 12},
                                                    {QStringLiteral("B"), 1, 13, 14},
                                                    {QStringLiteral("C"), 2, 13, 14},
                                                    {QStringLiteral("D"), 0, 11, 12}}));
    EXPECT_EQ(tree.currentIndex(), 0);

    // Loading the same four topics again must not throw the reader back to the first one. With
    // only two topics left, index 3 no longer exists and becomes 1.
    tree.setCurrentIndex(3);
    BrowserTreeLoad(tree, topics);
    EXPECT_EQ(tree.currentIndex(), 3);
    BrowserTreeLoad(tree, std::vector<BrowserTopic>(topics.begin(), topics.begin() + 2));
    EXPECT_EQ(tree.currentIndex(), 1); // limited to the last topic
}

class TopicTextTest : public BrowserFixture
{
protected:
    // Puts the TOPICS folder in place before a text is asked for. Tests that list the folder
    // afterwards expect to find just this file, so anything else there was created by the code
    // under test.
    TopicTextTest() { dir.write(QStringLiteral("TOPICS/KEEP.TXT"), QByteArray()); }
    QString topicDir() const { return dir.file(QStringLiteral("TOPICS")); }
};

TEST_F(TopicTextTest, OnlyTheFirstLineIsTheText)
{
    dir.write(QStringLiteral("TOPICS/COSTS.D00"), crlf({"Staff cost the most.", "Second line.", "Third."}));
    EXPECT_EQ(BrowserLoadText(topicDir(), QStringLiteral("COSTS"), 0),
              QStringLiteral("Staff cost the most."));
    // The line ends in a bare LF, and the byte 0xe9 must come out as é. The stem is asked for as
    // "lf" while the file is LF.D00, so the lookup also has to ignore case.
    dir.write(QStringLiteral("TOPICS/LF.D00"), "First \xe9\nSecond\n");
    EXPECT_EQ(BrowserLoadText(topicDir(), QStringLiteral("lf"), 0), QStringLiteral("First é"));
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TopicTextTest, AMissingTopicFileIsAnnouncedCreatedAndShownOnce)
{
    // The new file gets the name built from the stem and the view number, with a small d: NEW and
    // view 0 give NEW.d00.
    const QString created = dir.file(QStringLiteral("TOPICS/NEW.d00"));
    EXPECT_EQ(BrowserLoadText(topicDir(), QStringLiteral("NEW"), 0), QStringLiteral("Add your text here."));
    const QList<ScriptedMessages::Shown> boxes = shown();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text,
              QStringLiteral("Perspective File: '%1' doesn't exist, creating one").arg(created));
    EXPECT_EQ(boxes.first().icon, msg::Icon::Exclamation);
    // The file holds the placeholder with a CR LF, while the text returned above comes without the
    // line end.
    EXPECT_EQ(dir.read(QStringLiteral("TOPICS/NEW.d00")), QByteArray("Add your text here.\r\n"));

    // The file exists now, so the second call reads it like any other topic and has nothing to
    // announce.
    EXPECT_EQ(BrowserLoadText(topicDir(), QStringLiteral("NEW"), 0), QStringLiteral("Add your text here."));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(TopicTextTest, AnEmptyTopicFileShowsNothingAndIsLeftAlone)
{
    // A file that exists but holds nothing must be told apart from a missing one: it gives no
    // placeholder text and no message.
    dir.write(QStringLiteral("TOPICS/EMPTY.D00"), QByteArray());
    EXPECT_EQ(BrowserLoadText(topicDir(), QStringLiteral("EMPTY"), 0), QString());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(dir.read(QStringLiteral("TOPICS/EMPTY.D00")).isEmpty());
}

TEST_F(TopicTextTest, ANameWithADirectoryPartIsRefusedAndNothingIsWritten)
{
    // Lies one folder above the topics, exactly where "../SECRET" would lead. The refusal
    // therefore has to come from the name itself, not from the file being absent.
    dir.write(QStringLiteral("SECRET.D00"), "outside the topics");
    // The stems try both kinds of slash, a drive letter, no name at all, a leading dot, two dots
    // inside a name and a control character. Each must give an empty text and a single error
    // report.
    for (const char *stem :
         {"../SECRET", "..", "sub/NEW", "sub\\NEW", "C:NEW", "", ".hidden", "a..b", "tab\tname"}) {
        SCOPED_TRACE(stem);
        EXPECT_EQ(BrowserLoadText(topicDir(), QString::fromLatin1(stem), 0), QString());
        // Taking the texts inside the loop empties the store, so every stem is counted on its own.
        const QStringList texts = shownTexts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(isErrorReport(texts.first())) << texts.first().toStdString(); // no "creating one"
    }
    // A refused name must not fall through to creating the placeholder, so the folder still holds
    // only the file from the constructor.
    EXPECT_EQ(QDir(topicDir()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("KEEP.TXT")});
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("sub"))));
}

TEST_F(TopicTextTest, NoTopicFileIsCreatedOutsideTheProgramDirectory)
{
    // A second temporary directory that is not below the program directory. It stays empty through
    // the whole test, which is checked again after each group of attempts.
    QTemporaryDir outside;
    EXPECT_EQ(BrowserLoadText(outside.path(), QStringLiteral("NEW"), 0), QString());
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(isErrorReport(texts.first()));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());

    EXPECT_FALSE(BrowserCreatePerspectiveFile(outside.filePath(QStringLiteral("NEW.D00"))));
    // As text this path begins with the program directory, but the two ".." steps lead to its
    // parent. Comparing the beginning of the path without resolving it first would let it through.
    EXPECT_FALSE(BrowserCreatePerspectiveFile(dir.file(QStringLiteral("TOPICS/../../NEW.D00"))));
    // One report for each of the two refused calls above.
    EXPECT_EQ(shownTexts().size(), 2);
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    // Inside it, only a new file is created: an existing one is not replaced,
    // and a link (to nothing or elsewhere) is not written through.
    EXPECT_TRUE(BrowserCreatePerspectiveFile(dir.file(QStringLiteral("TOPICS/FRESH.D00"))));
    EXPECT_EQ(dir.read(QStringLiteral("TOPICS/FRESH.D00")), QByteArray("Add your text here.\r\n"));
    dir.write(QStringLiteral("TOPICS/OLD.D00"), "old text\r\n");
    // The target does not exist, so the link dangles. Writing through it would create TARGET.D00
    // in the outside directory, which the last check would notice.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("TARGET.D00")),
                            dir.file(QStringLiteral("TOPICS/LINK.D00"))));
    // Both names are taken already, one by a file with text and one by the link; each attempt
    // fails with one message.
    for (const char *taken : {"TOPICS/OLD.D00", "TOPICS/LINK.D00"}) {
        SCOPED_TRACE(taken);
        EXPECT_FALSE(BrowserCreatePerspectiveFile(dir.file(QString::fromLatin1(taken))));
        EXPECT_EQ(shownTexts().size(), 1);
    }
    EXPECT_EQ(dir.read(QStringLiteral("TOPICS/OLD.D00")), QByteArray("old text\r\n"));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

// A topic file that is too large for a topic is there: not announced as
// missing, not replaced, no text (a huge one-line topic once froze the window),
// and one message says why the page stays blank.
TEST_F(TopicTextTest, ATopicFileTooLargeForATopicShowsNoText)
{
    // 1024 * 1024 bytes is four times the 256 KB limit. There is no line end in it, so taking only
    // the first line would still mean the whole megabyte.
    const QByteArray huge(1024 * 1024, 'x');
    dir.write(QStringLiteral("TOPICS/HUGE.D00"), huge);
    EXPECT_EQ(BrowserLoadText(topicDir(), QStringLiteral("HUGE"), 0), QString());
    const QList<ScriptedMessages::Shown> boxes = shown();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, QStringLiteral("The file %1 was not read: it is larger than 256 KB.")
                                      .arg(dir.file(QStringLiteral("TOPICS/HUGE.D00"))));
    // The size must be unchanged: putting the placeholder in its place would shrink the file to a
    // few bytes.
    EXPECT_EQ(dir.read(QStringLiteral("TOPICS/HUGE.D00")).size(), huge.size());
}

TEST(BrowserTopicFileName, EndsInDotDAndTheViewNumberInTwoDigits)
{
    // The stem ends in digits itself, which must stay apart from the view number after the dot.
    EXPECT_EQ(BrowserTopicFileName(QStringLiteral("OWN10"), 0), QStringLiteral("OWN10.d00"));
    EXPECT_EQ(BrowserTopicFileName(QStringLiteral("OWN10"), 7), QStringLiteral("OWN10.d07"));
}

// The two shipped subjects: every topic reads without a message, in a tree two
// or three levels deep.
class ShippedSubjectTest : public BrowserFixture, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ShippedSubjectTest, EveryTopicHasItsOwnText)
{
    dir.copyFromBin(QStringLiteral("PLUXO.INI"));
    const QString section = QString::fromLatin1(GetParam());
    // Asked before the folder has been copied, since the section's directory tells which folder to
    // copy.
    const BrowserSubject subject = BrowserSubjectFiles(settingsFile(), section);
    copyFolderFromBin(QFileInfo(subject.directory).fileName());
    BrowserFile file;
    ASSERT_TRUE(BrowserOpen(settingsFile(), section, file));
    TopicList tree;
    std::vector<BrowserTopic> topics;
    ASSERT_TRUE(BrowserLoad(tree, topics, file));
    EXPECT_GE(topics.size(), 8u);
    EXPECT_LE(topics.size(), 15u);

    // Asked again now that the folder is in place; the first answer served only for the folder's
    // name.
    const QString topicDir = BrowserSubjectFiles(settingsFile(), section).directory;
    int deepest = 0;
    int previousLevel = 0;
    QStringList texts;
    for (const BrowserTopic &t : topics) {
        SCOPED_TRACE(t.Caption.toStdString());
        // Levels may fall by any amount but rise only by one: 1, 2, 3, 1 passes, while 1, 3 fails
        // because 3 is more than 1 + 1. Starting from 0 makes the first topic a top one.
        EXPECT_LE(t.Level, previousLevel + 1); // no level skipped
        previousLevel = t.Level;
        deepest = std::max<int>(deepest, t.Level);
        const QString text = BrowserLoadText(topicDir, t.FileStem, 0);
        // A missing topic file would give the placeholder, which is far shorter than 200
        // characters.
        EXPECT_GT(text.size(), 200);
        // Two topics with the same text would point to a stem or a file copied by mistake.
        EXPECT_FALSE(texts.contains(text));
        texts.append(text);
    }
    EXPECT_GE(deepest, 2);
    EXPECT_LE(deepest, 3);
    EXPECT_TRUE(shownTexts().isEmpty());
}

// What ships is Windows-1252 text with CR LF line ends, one line per topic file,
// and every topic file belongs to a topic of the tree.
TEST_P(ShippedSubjectTest, FilesAreWindowsTextAndEachTopicFileIsInTheTree)
{
    dir.copyFromBin(QStringLiteral("PLUXO.INI"));
    const QString section = QString::fromLatin1(GetParam());
    const QString folder = QFileInfo(BrowserSubjectFiles(settingsFile(), section).directory).fileName();
    copyFolderFromBin(folder);
    BrowserFile file;
    ASSERT_TRUE(BrowserOpen(settingsFile(), section, file));
    TopicList tree;
    std::vector<BrowserTopic> topics;
    ASSERT_TRUE(BrowserLoad(tree, topics, file));
    QStringList topicFiles;
    for (const BrowserTopic &t : topics)
        topicFiles.append(BrowserTopicFileName(t.FileStem, 0).toUpper());

    // Walks the files as they lie on disk, the opposite direction to the test above, so that a
    // file without a topic is found too.
    QDirIterator it(dir.file(folder), QDir::Files);
    int checked = 0;
    while (it.hasNext()) {
        const QFileInfo info(it.nextFileInfo());
        SCOPED_TRACE(info.fileName().toStdString());
        QFile in(info.filePath());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // A plain char may be signed, and bytes from 0x80 up would then compare as negative
            // numbers.
            const auto c = static_cast<unsigned char>(bytes.at(i));
            if (c == '\n') {
                // The test for i > 0 comes first, so a line feed at the very start is reported and
                // does not make at() read before the data.
                EXPECT_TRUE(i > 0 && bytes.at(i - 1) == '\r') << "a bare line feed at byte " << i;
            } else if (c != '\r') {
                // The five values named one by one have no character in Windows-1252. Control
                // characters below 0x20, the tab among them, are refused as well.
                EXPECT_TRUE(c >= 0x20 && c != 0x7f && c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 &&
                            c != 0x9d)
                    << "byte " << int(c) << " at " << i << " is no Windows-1252 text";
            }
        }
        // The tree file has one line per topic, so the one-line rule below does not fit it.
        if (info.suffix().compare(QStringLiteral("TRE"), Qt::CaseInsensitive) == 0)
            continue;
        EXPECT_EQ(bytes.count("\r\n"), 1) << "a topic's text is its first line only";
        // Both sides are in capitals because the built names end in a small "d00", whatever the
        // spelling on disk.
        EXPECT_TRUE(topicFiles.contains(info.fileName().toUpper())) << "no topic reads this file";
        ++checked;
    }
    // Each file counted belongs to a topic, so equal counts also rule out two topics sharing one
    // file.
    EXPECT_EQ(checked, int(topics.size()));
}

INSTANTIATE_TEST_SUITE_P(Subjects, ShippedSubjectTest, ::testing::Values("Ownership", "Explore"));

// Derives from TopicTextTest so that KEEP.TXT is written by the constructor while the disk still
// works.
class PlaceholderOnAFailingDisk : public TopicTextTest, public ::testing::WithParamInterface<DiskTrouble>
{
};

TEST_P(PlaceholderOnAFailingDisk, IsReportedAndNoFileIsLeftHalfWritten)
{
    // Lives until the end of the test, so the trouble covers both the write and the checks after
    // it.
    const FailingDisk disk(GetParam(), dir.path());
    SKIP_UNLESS_READY(disk);
    EXPECT_FALSE(BrowserCreatePerspectiveFile(dir.file(QStringLiteral("TOPICS/NEW.D00"))));
    // On a full disk the error report's own trace line cannot be written either
    // and is reported too; the placeholder's report is what counts here.
    const QStringList texts =
        shownTexts().filter(QStringLiteral("Procedure: BrowserCreatePerspectiveFile\n"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(isErrorReport(texts.first()));
    EXPECT_TRUE(texts.first().contains(QStringLiteral("\"Disk full\""))) << texts.first().toStdString();
    // Hidden files are listed too, so a leftover under a name with a leading dot would not go
    // unnoticed.
    EXPECT_EQ(QDir(topicDir()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("KEEP.TXT")}));
}

// Both kinds of trouble must end in the same "Disk full" report and leave the same folder behind.
INSTANTIATE_TEST_SUITE_P(Troubles, PlaceholderOnAFailingDisk,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails), diskTroubleName);

} // namespace
