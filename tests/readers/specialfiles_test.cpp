// Every reader of the program faced with a file it must not take: a FIFO, a link
// to /dev/zero, a link to nothing, a directory, a file beyond the read limit.
// Each returns at once (a FIFO is never opened for a blocking read, so a fault
// shows as a hang of this test, not as a slow pass), tells the user what is
// wrong with the file where it tells anything, and leaves the file as it was.

#include "browser/browserfiles.h"
#include "browser/topiclist.h"
#include "common/files.h"
#include "common/intl.h"
#include "features/featurefile.h"
#include "platform/widgets/helpfile.h"
#include "tests/model/analysisfixture.h"
#include "tests/testlib/specialfiles.h"
#include "views/textfileindex.h"

#include <functional>
#include <string_view>

namespace {

class ReaderScene : public AnalysisFixture
{
public:
    using AnalysisFixture::features;
    using AnalysisFixture::file;
    using AnalysisFixture::ini;
    using AnalysisFixture::session;
    using AnalysisFixture::state;
    QString settings() const { return file(QStringLiteral("PLUXO.INI")); }
    QString shown() { return messages().join(u'|'); }
};

struct ReaderCase {
    const char *reader;
    const char *file; // replaced by the special file, relative to the program directory
    // What the reader did, as the user would see it.
    std::function<QString(ReaderScene &, const QString &path)> read;
    // %1: the special file's full path; %2: what the user is told about that
    // kind of file (for a link to nothing: whenMissing, or that it was not found).
    const char *expected;
    const char *whenMissing = nullptr;
};

// The one sentence that names the file and why it was not read.
QString cause(SpecialFile kind, const ReaderCase &reader)
{
    switch (kind) {
    case SpecialFile::DanglingLink:
        return QString::fromLatin1(reader.whenMissing ? reader.whenMissing : "Could not find file %1.");
    case SpecialFile::Oversize:
        // Topic files have a limit of their own, well below the readers' one.
        return QString::fromLatin1(std::string_view(reader.reader) == "TopicFile"
                                       ? "The file %1 was not read: it is larger than 256 KB."
                                       : "The file %1 was not read: it is larger than 16384 KB.");
    case SpecialFile::Fifo:
    case SpecialFile::LinkToDevZero:
    case SpecialFile::Directory:
        break;
    }
    return QStringLiteral(
        "The file %1 was not read: it is not a plain file but a folder, a pipe or a device.");
}

void PrintTo(const ReaderCase &c, std::ostream *os)
{
    *os << c.reader;
}

QString yesNo(bool value, const char *yes, const char *no)
{
    return QString::fromLatin1(value ? yes : no);
}

const ReaderCase kReaders[] = {
    {"SettingsFile", "PLUXO.INI",
     [](ReaderScene &s, const QString &) {
         // The start-up's check: "Fatal Error ... Missing default parameters entry".
         return yesNo(FindDefaultsFiles(s.settings()).problem == DefaultsFilesLookup::Problem::MissingEntry,
                      "missing entry", "read");
     },
     "missing entry"},
    {"DefaultsFile", "PLUXODEF.INI",
     [](ReaderScene &s, const QString &) {
         FileNewAnalysis(s.session, AnalysisKind::FeatureBenefit, {});
         return s.shown();
     },
     "%2", "Could not find default parameter file."},
    {"LocalizedDefaultsFile", "PLUXOLOC.INI",
     [](ReaderScene &s, const QString &) {
         const DefaultsFilesLookup lookup = FindDefaultsFiles(s.settings());
         return lookup.problem == DefaultsFilesLookup::Problem::MissingLocalizedFile ? lookup.missingPath
                                                                                     : QStringLiteral("read");
     },
     "%1"},
    {"InternationalSettings", "INTL.INI",
     [](ReaderScene &, const QString &) { return yesNo(IntlFileExists(), "offered", "not offered"); },
     "not offered"},
    {"TextFileLookup", "INTRO.TXT",
     [](ReaderScene &s, const QString &) {
         return GetTextFromFile(QStringLiteral("Files"), QStringLiteral("IntroText"), s.settings()) +
                s.shown();
     },
     ""},
    {"TextFileIndex", "VIEWTEXT.TXT",
     [](ReaderScene &s, const QString &) {
         TextFileIndex index({"ViewText", "ViewTextInit", "ViewTextSetCurrentEntry", 12009});
         const bool built = index.build(s.settings());
         const QString box = s.shown();
         const QString wanted = QStringLiteral("Could not load the presentation text file: ");
         return yesNo(built, "built", "not built") + (box.contains(wanted) ? u' ' + wanted : QString());
     },
     "not built Could not load the presentation text file: "},
    {"FeatureFile", "FEATURE.DAT",
     [](ReaderScene &s, const QString &path) {
         LoadFeatures(s.features, path);
         return QStringLiteral("views %1 %2").arg(s.features.viewCount).arg(s.shown());
     },
     "views 1 "},
    {"CommonFile", "BRINDLE.QJL",
     [](ReaderScene &s, const QString &path) {
         const OpenOutcome outcome = FileOpenAnalysis(s.session, AnalysisKind::ReturnOnInvestment, path);
         return yesNo(outcome == OpenOutcome::NotLoaded, "not loaded: ", "other: ") + s.shown() +
                yesNo(s.state.untitled, "", " (kept as the current file)");
     },
     "not loaded: Could not load file: %1"},
    {"DataFile", "BRINDLE.QVR",
     [](ReaderScene &s, const QString &) {
         const QString common = s.file(QStringLiteral("BRINDLE.QJL"));
         const OpenOutcome outcome = FileOpenAnalysis(s.session, AnalysisKind::ReturnOnInvestment, common);
         // The common file keeps its link to the data file.
         return yesNo(outcome == OpenOutcome::NotLoaded, "not loaded: ", "other: ") + s.shown() + u' ' +
                s.ini("PLUXO", "File", common);
     },
     "not loaded: Could not load file: %1 BRINDLE.QVR"},
    {"FeatureBenefitFile", "BRINDLE.QVB",
     [](ReaderScene &s, const QString &path) {
         const OpenOutcome outcome = FileOpenAnalysis(s.session, AnalysisKind::FeatureBenefit, path);
         return yesNo(outcome == OpenOutcome::NotLoaded, "not loaded: ", "other: ") + s.shown();
     },
     "not loaded: Could not load file: %1"},
    {"HelpFile", "PLUXO.HLP",
     [](ReaderScene &, const QString &path) {
         return yesNo(HelpFile::load(path).isEmpty(), "empty", "read");
     },
     "empty"},
    {"TreeFile", "OWNER/OWNER.TRE",
     [](ReaderScene &s, const QString &) {
         BrowserFile tree;
         const bool open = BrowserOpen(s.settings(), QStringLiteral("Ownership"), tree);
         return yesNo(open, "open ", "not open ") + s.shown();
     },
     "not open %2", "Tree file: %1 doesn't exist"},
    {"TopicFile", "OWNER/OWN10.d00",
     [](ReaderScene &s, const QString &) {
         // There but unreadable: not announced as missing, nothing created.
         const QString text = BrowserLoadText(s.file(QStringLiteral("OWNER")), QStringLiteral("OWN10"), 0);
         return text + s.shown();
     },
     "%2"},
};

class SpecialFileTest : public ReaderScene,
                        public ::testing::WithParamInterface<std::tuple<ReaderCase, SpecialFile>>
{
protected:
    void SetUp() override
    {
        ReaderScene::SetUp();
        for (const char *name : {"INTL.INI", "INTRO.TXT", "VIEWTEXT.TXT", "PLUXO.HLP"})
            dir.copyFromBin(QString::fromLatin1(name));
        for (const char *name : {"BRINDLE.QJL", "BRINDLE.QVR", "BRINDLE.QVB"})
            copyExample(QString::fromLatin1(name));
        dir.write(QStringLiteral("OWNER/OWNER.TRE"), crlf({R"("Costs",1,11,"OWN10")"}));
    }
};

TEST_P(SpecialFileTest, IsRefusedAtOnceWithTheMessageOfAMissingOrUnloadedFile)
{
    const auto &[reader, kind] = GetParam();
    const QString path = file(QString::fromLatin1(reader.file));
    ASSERT_TRUE(makeSpecialFile(path, kind));
    const QString expected =
        QString::fromLatin1(reader.expected).replace(QStringLiteral("%2"), cause(kind, reader));
    EXPECT_EQ(reader.read(*this, path), expected.arg(path));
    EXPECT_TRUE(isSpecialFile(path, kind)) << "the reader changed or wrote through " << reader.file;
}

INSTANTIATE_TEST_SUITE_P(Readers, SpecialFileTest,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::ValuesIn(kSpecialFiles)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).reader) + '_' +
                                    specialFileName(std::get<1>(info.param));
                         });

// The same readers take the file when it is a link to a regular file.
TEST_F(ReaderScene, ALinkToARegularFileIsRead)
{
    const QString real = file(QStringLiteral("real/TREE.TRE"));
    dir.write(QStringLiteral("real/TREE.TRE"), crlf({R"("Costs",1,11,"OWN10")"}));
    QDir().mkpath(file(QStringLiteral("OWNER")));
    ASSERT_TRUE(QFile::link(real, file(QStringLiteral("OWNER/OWNER.TRE"))));
    BrowserFile tree;
    ASSERT_TRUE(BrowserOpen(settings(), QStringLiteral("Ownership"), tree));
    TopicList topics;
    std::vector<BrowserTopic> read;
    EXPECT_TRUE(BrowserLoad(topics, read, tree));
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(shown(), QString());
}

} // namespace
