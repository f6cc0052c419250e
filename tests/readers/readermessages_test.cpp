// What the user is told when a file the program reads is missing, cannot be
// read, is a FIFO, is too large, nests too deep or was cut short: one message
// that names the file and the real cause, never a blank window, an empty error
// report or a message that blames another file.

#include "browser/browserfiles.h"
#include "browser/topiclist.h"
#include "common/files.h"
#include "common/intl.h"
#include "common/windows/helpbutton.h"
#include "features/featurefile.h"
#include "platform/widgets/helpviewer.h"
#include "tests/model/analysisfixture.h"
#include "tests/testlib/specialfiles.h"

#include <QFile>

#include <functional>
#include <string>

#include <unistd.h>

namespace {

enum class Trouble {
    Missing,
    Unreadable, // a file whose reading fails
    Fifo,
    TooLarge,
    TooDeep,  // a tree nested beyond the deepest level
    CutShort, // a feature list that ends in the middle of a feature
    Utf16,    // the file as another editor may save it: UTF-16 with its byte-order mark
};

const char *troubleName(Trouble t)
{
    switch (t) {
    case Trouble::Missing:
        return "Missing";
    case Trouble::Unreadable:
        return "Unreadable";
    case Trouble::Fifo:
        return "Fifo";
    case Trouble::TooLarge:
        return "TooLarge";
    case Trouble::TooDeep:
        return "TooDeep";
    case Trouble::CutShort:
        return "CutShort";
    case Trouble::Utf16:
        return "Utf16";
    }
    return "?";
}

class ReaderMessages : public AnalysisFixture
{
public:
    using AnalysisFixture::contents;
    using AnalysisFixture::dir;
    using AnalysisFixture::file;
    using AnalysisFixture::session;
    QString settings() const { return file(QStringLiteral("PLUXO.INI")); }

    // Puts the trouble in the place of the file.
    bool make(const QString &path, Trouble trouble) const
    {
        QFile::remove(path);
        switch (trouble) {
        case Trouble::Missing:
            return !QFileInfo::exists(path);
        case Trouble::Unreadable:
            if (::geteuid() != 0) {
                dir.write(QDir(dir.path()).relativeFilePath(path), "x\r\n");
                return QFile::setPermissions(path, QFileDevice::Permissions());
            }
            // Root reads any file whatever its mode: a regular file whose every
            // read fails stands in for one the program may not read.
            return QFile::link(QStringLiteral("/proc/self/mem"), path);
        case Trouble::Fifo:
            return makeSpecialFile(path, SpecialFile::Fifo);
        case Trouble::TooLarge:
            return makeSpecialFile(path, SpecialFile::Oversize);
        case Trouble::TooDeep: {
            QByteArray lines;
            for (int level = 1; level <= kDeepestTreeLevel + 1; ++level)
                lines += "\"Level\"," + QByteArray::number(level) + ",11,\"OWN10\"\r\n";
            dir.write(QDir(dir.path()).relativeFilePath(path), lines);
            return true;
        }
        case Trouble::CutShort: {
            // The shipped list, cut in the middle of its last feature.
            QFile shipped(QStringLiteral(TOLLMERE_BIN_DIR "/FEATURE.DAT"));
            if (!shipped.open(QIODevice::ReadOnly))
                return false;
            const QByteArray whole = shipped.readAll();
            dir.write(QDir(dir.path()).relativeFilePath(path), whole.left(whole.lastIndexOf("Help=") + 2));
            return true;
        }
        case Trouble::Utf16: {
            QFile file(path);
            const QByteArray text =
                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("[Intl]\r\n");
            QByteArray wide("\xFF\xFE");
            for (const char c : text)
                wide += QByteArray(1, c) + '\0';
            dir.write(QDir(dir.path()).relativeFilePath(path), wide);
            return true;
        }
        }
        return false;
    }
};

struct Reader {
    const char *name;
    const char *file; // relative to the program directory
    std::function<void(ReaderMessages &, const QString &path)> read;
};

const Reader kTreeFile{"TreeFile", "OWNER/OWNER.TRE", [](ReaderMessages &s, const QString &) {
                           BrowserFile tree;
                           if (!BrowserOpen(s.settings(), QStringLiteral("Ownership"), tree))
                               return;
                           TopicList topics;
                           std::vector<BrowserTopic> read;
                           EXPECT_FALSE(BrowserLoad(topics, read, tree));
                       }};

const Reader kTopicFile{"TopicFile", "OWNER/OWN10.d00", [](ReaderMessages &s, const QString &) {
                            BrowserLoadText(s.file(QStringLiteral("OWNER")), QStringLiteral("OWN10"), 0);
                        }};

const Reader kHelpFile{"HelpFile", "PLUXO.HLP", [](ReaderMessages &, const QString &path) {
                           HelpViewer viewer;
                           viewer.setHelpFile(path);
                           setHelpWindow(&viewer);
                           HelpButton(0);
                           setHelpWindow(nullptr);
                           EXPECT_FALSE(viewer.isVisible()) << "an empty help window was opened";
                       }};

const Reader kIntroText{
    "IntroText", "INTRO.TXT", [](ReaderMessages &s, const QString &) {
        EXPECT_EQ(GetTextFromFile(QStringLiteral("Files"), QStringLiteral("IntroText"), s.settings()),
                  QString());
    }};

const Reader kDefaultsOnOpen{
    "DefaultsOnOpen", "PLUXODEF.INI", [](ReaderMessages &s, const QString &) {
        const QString common = s.file(QStringLiteral("BRINDLE.QJL"));
        const QByteArray before = ReaderMessages::contents(common);
        EXPECT_EQ(FileOpenAnalysis(s.session, AnalysisKind::ReturnOnInvestment, common),
                  OpenOutcome::NotLoaded);
        EXPECT_TRUE(s.session.state.untitled);
        EXPECT_EQ(ReaderMessages::contents(common), before) << "the refused open changed the common file";
    }};

const Reader kFeatureList{
    "FeatureList", "FEATURE.DAT", [](ReaderMessages &s, const QString &) {
        EXPECT_EQ(FileNewAnalysis(s.session, AnalysisKind::FeatureBenefit, {}), NewOutcome::Cancelled)
            << "a feature analysis was started from a list that is not whole";
    }};

const Reader kIntlFile{"IntlFile", "INTL.INI", [](ReaderMessages &, const QString &) {
                           IntlSettings intl;
                           IntlInit(intl);
                           EXPECT_EQ(intl.iCountry, 1);
                       }};

struct MessageCase {
    const Reader *reader;
    Trouble trouble;
    // Words of the one message; nullptr: no message at all.
    const char *says;
    bool namesFile = true;
};

void PrintTo(const MessageCase &c, std::ostream *os)
{
    *os << c.reader->name << '_' << troubleName(c.trouble);
}

constexpr auto kNotPlain = "is not a plain file";
constexpr auto kLarger = "is larger than";
constexpr auto kNotRead = "could not be";

const MessageCase kCases[] = {
    {&kTreeFile, Trouble::Missing, "doesn't exist"},
    {&kTreeFile, Trouble::Unreadable, kNotRead},
    {&kTreeFile, Trouble::Fifo, kNotPlain},
    {&kTreeFile, Trouble::TooLarge, kLarger},
    {&kTreeFile, Trouble::TooDeep, "nested deeper than 256 levels"},
    {&kTreeFile, Trouble::Utf16, "is in UTF-16"},
    {&kTopicFile, Trouble::Missing, "doesn't exist, creating one"},
    {&kTopicFile, Trouble::Unreadable, kNotRead},
    {&kTopicFile, Trouble::Fifo, kNotPlain},
    {&kTopicFile, Trouble::TooLarge, "is larger than 256 KB"},
    {&kTopicFile, Trouble::Utf16, "is in UTF-16"},
    {&kHelpFile, Trouble::Missing, "Could not find file"},
    {&kHelpFile, Trouble::Unreadable, kNotRead},
    {&kHelpFile, Trouble::Fifo, kNotPlain},
    {&kHelpFile, Trouble::TooLarge, kLarger},
    {&kHelpFile, Trouble::Utf16, "is in UTF-16"},
    // A text file the settings do not name in either place stays empty, as always.
    {&kIntroText, Trouble::Missing, nullptr},
    {&kIntroText, Trouble::Unreadable, kNotRead},
    {&kIntroText, Trouble::Fifo, kNotPlain},
    {&kIntroText, Trouble::TooLarge, kLarger},
    // The missing defaults file keeps its own words.
    {&kDefaultsOnOpen, Trouble::Missing, "Could not find default parameter file.", false},
    {&kDefaultsOnOpen, Trouble::Unreadable, kNotRead},
    {&kDefaultsOnOpen, Trouble::Fifo, kNotPlain},
    {&kDefaultsOnOpen, Trouble::TooLarge, kLarger},
    {&kFeatureList, Trouble::Missing, "Could not find file"},
    {&kFeatureList, Trouble::Unreadable, kNotRead},
    {&kFeatureList, Trouble::Fifo, kNotPlain},
    {&kFeatureList, Trouble::TooLarge, kLarger},
    {&kFeatureList, Trouble::CutShort, "is incomplete"},
    // No international settings file is an installation without them.
    {&kIntlFile, Trouble::Missing, nullptr},
    {&kIntlFile, Trouble::Unreadable, kNotRead},
    {&kIntlFile, Trouble::Fifo, kNotPlain},
    {&kIntlFile, Trouble::TooLarge, kLarger},
    {&kIntlFile, Trouble::Utf16, "is in UTF-16"},
    {&kIntroText, Trouble::Utf16, "is in UTF-16"},
};

class ReaderMessageTest : public ReaderMessages, public ::testing::WithParamInterface<MessageCase>
{
protected:
    void SetUp() override
    {
        ReaderMessages::SetUp();
        for (const char *name : {"INTL.INI", "INTRO.TXT", "PLUXO.HLP"})
            dir.copyFromBin(QString::fromLatin1(name));
        for (const char *name : {"BRINDLE.QJL", "BRINDLE.QVR"})
            copyExample(QString::fromLatin1(name));
        dir.write(QStringLiteral("OWNER/OWNER.TRE"), crlf({R"("Costs",1,11,"OWN10")"}));
        dir.write(QStringLiteral("OWNER/OWN10.d00"), crlf({"Topic text"}));
    }
};

TEST_P(ReaderMessageTest, OneMessageNamesTheFileAndWhatIsWrong)
{
    const MessageCase &c = GetParam();
    const QString path = file(QString::fromLatin1(c.reader->file));
    ASSERT_TRUE(make(path, c.trouble));
    c.reader->read(*this, path);
    const QStringList shown = messages();
    if (!c.says) {
        EXPECT_EQ(shown, QStringList());
        return;
    }
    ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.first().contains(QString::fromLatin1(c.says))) << shown.first().toStdString();
    if (c.namesFile) {
        EXPECT_TRUE(shown.first().contains(path)) << shown.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderMessageTest, ::testing::ValuesIn(kCases), [](const auto &info) {
    return std::string(info.param.reader->name) + '_' + troubleName(info.param.trouble);
});

// A list cut exactly between two features cannot be told from a shorter one;
// a whole list, and one whose last line lacks only its line end, can.
TEST_F(ReaderMessages, AFeatureListIsCutWhenAFeatureLacksAKeyOrTheLastLineItsEnd)
{
    const QString path = file(QStringLiteral("FEATURE.DAT"));
    const QByteArray whole = contents(path);
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_EQ(FeatureListProblem(path), QString());
    dir.write(QStringLiteral("FEATURE.DAT"), whole.left(whole.size() - 2));
    EXPECT_TRUE(FeatureListProblem(path).contains(QStringLiteral("is incomplete")));
    dir.write(QStringLiteral("FEATURE.DAT"), crlf({"[Views]", "TabCaption=A|B"}));
    EXPECT_EQ(FeatureListProblem(path), QStringLiteral("The feature list %1 holds no features.").arg(path));
    const QByteArray withoutTab = QByteArray(whole).replace("Feature3Tab=", "Feature3Tub=");
    dir.write(QStringLiteral("FEATURE.DAT"), withoutTab);
    EXPECT_TRUE(FeatureListProblem(path).contains(QStringLiteral("is incomplete")));
}

} // namespace
