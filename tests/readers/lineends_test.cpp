// Every reader of the program's text files reads the same lines whether the
// file ends them with CR LF, LF, CR alone or a mixture: a file edited on another
// machine must not lose its sections or run two lines into one.

#include "browser/browserfiles.h"
#include "common/files.h"
#include "platform/widgets/helpfile.h"
#include "tests/model/analysisfixture.h"
#include "views/textfileindex.h"

#include <functional>

namespace {

// Lines joined by the line ends of one case; a mixture takes them in turn.
QByteArray joined(const QList<QByteArray> &lines, const char *style)
{
    // The order is CR, LF, CR LF, then again from the start. An empty line after one that ends in
    // CR would put CR and LF side by side and make them a single line end, so the lines of the
    // cases must not be empty.
    static const QList<QByteArray> mixture = {"\r", "\n", "\r\n"};
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i];
        // The style is compared by its characters, as comparing the pointers would compare
        // addresses. The last line gets a line end too.
        out += QByteArrayView(style) == "mixed" ? mixture[i % mixture.size()] : QByteArray(style);
    }
    return out;
}

// Declared ahead because the two types name each other: the fixture takes the case as its
// parameter, and the case holds a function that takes the fixture.
struct ReaderCase;

// The readers below are lambdas outside the class, so the fixture members they use are made public
// here.
class ReaderLineEnds : public AnalysisFixture,
                       public ::testing::WithParamInterface<std::tuple<ReaderCase, const char *>>
{
public:
    using AnalysisFixture::contents;
    using AnalysisFixture::file;
};

struct ReaderCase {
    const char *reader;
    const char *file;
    // The raw bytes of each line without its end; joined() adds the ends.
    QList<QByteArray> lines;
    std::function<QString(ReaderLineEnds &, const QString &path)> read;
    const char *expected;
};

const ReaderCase kReaders[] = {
    {"TextFileIndex",
     "VIEWTEXT.TXT",
     {"A heading line", "$Intro", "The first template.", "$Second", "The second \xe9 template."},
     [](ReaderLineEnds &s, const QString &) {
         // The index is built from the settings file, not from the path of the text file. Both
         // sections are read, so a lost line end shows as a missing section or as two run
         // together.
         TextFileIndex index({"ViewText", "ViewTextInit", "ViewTextSetCurrentEntry", 12009});
         if (!index.build(s.file(QStringLiteral("PLUXO.INI"))))
             return QStringLiteral("not built");
         return index.templateFor(QStringLiteral("Intro")) + u'|' +
                index.templateFor(QStringLiteral("Second"));
     },
     "The first template.|The second \u00e9 template."},
    {"TextFileLookup",
     "INTRO.TXT",
     {"$Other", "Not this one.", "$Intro", "Welcome to the analysis.", "$Disclaimer", "Not this either."},
     [](ReaderLineEnds &s, const QString &) {
         // The wanted section stands between two others, so text taken from either neighbour would
         // show in the result.
         return GetTextFromFile(QStringLiteral("Files"), QStringLiteral("IntroText"),
                                s.file(QStringLiteral("PLUXO.INI")));
     },
     "Welcome to the analysis."},
    {"TopicFile",
     "TOPICS/COSTS.D00",
     {"Staff cost the most.", "Second line."},
     [](ReaderLineEnds &s, const QString &) {
         // Only the first of the two lines is expected. If a line end were missed, the second
         // would be joined to it.
         return BrowserLoadText(s.file(QStringLiteral("TOPICS")), QStringLiteral("COSTS"), 0);
     },
     "Staff cost the most."},
    {"HelpFile",
     "PLUXO.HLP",
     {"@contents Sample Help", "@topic 17 About", "First part", "of a paragraph.", "@topic 18 Other",
      "More."},
     [](ReaderLineEnds &, const QString &path) {
         const HelpFile help = HelpFile::parse(ReaderLineEnds::contents(path));
         // The topic may not be found. The summary then shows an empty title and 0 lines, so the
         // test fails with a readable text and does not crash.
         const auto about = help.topic(17);
         return QStringLiteral("%1 topics, 17 \"%2\" of %3 lines")
             .arg(help.topics().size())
             .arg(about ? about->title : QString())
             .arg(about ? about->lines.size() : 0);
     },
     "2 topics, 17 \"About\" of 2 lines"},
};

TEST_P(ReaderLineEnds, ReadsTheSameLines)
{
    const auto &[reader, style] = GetParam();
    // The file is written anew for each case, before the reader runs.
    dir.write(QString::fromLatin1(reader.file), joined(reader.lines, style));
    EXPECT_EQ(reader.read(*this, file(QString::fromLatin1(reader.file))), QString::fromUtf8(reader.expected));
    // A reader that gets the right text but also complains to the user fails here.
    EXPECT_TRUE(messages().isEmpty());
}

// Every reader runs with every style: 4 readers and 4 styles make 16 tests.
INSTANTIATE_TEST_SUITE_P(Files, ReaderLineEnds,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::Values("\r\n", "\n", "\r", "mixed")),
                         [](const auto &info) {
                             const char *style = std::get<1>(info.param);
                             // Test names may hold only letters, digits and underscores, so the
                             // line ends need words, as in TextFileIndexCrLf.
                             const std::string name = QByteArrayView(style) == "\r\n" ? "CrLf"
                                                      : QByteArrayView(style) == "\n" ? "Lf"
                                                      : QByteArrayView(style) == "\r" ? "CrAlone"
                                                                                      : "Mixed";
                             return std::get<0>(info.param).reader + name;
                         });

} // namespace
