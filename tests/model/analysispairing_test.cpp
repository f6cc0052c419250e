// A common file and its data files are one analysis whatever the names, the
// line ends, the links and the neighbours: Save As never writes a data file that
// another common file names or one of the program's own files, a refused Open
// changes nothing on disk and says what is wrong, and what a save cut short or a
// failed Save As leaves is tidied away.

#include "model/analysisfiles.h"

#include "model/commonfile.h"
#include "model/datafilenames.h"

#include "tests/model/analysisfixture.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The expected texts, word for word. Each is followed by the path of the file at fault, so a
// change of wording in the program has to be made here too.
const QString kDataFileName =
    QStringLiteral("This name belongs to a data file and cannot hold the analysis: ");
const QString kProgramFile = QStringLiteral("This file belongs to the program and cannot hold an analysis: ");
const QString kTooLong = QStringLiteral("This name is too long for the files of the analysis: ");
const QString kCouldNotSave = QStringLiteral("Could not save file: ");
const QString kMissing = QStringLiteral("The data file of this analysis is not beside it: ");
const QString kUtf16 = QStringLiteral(
    "This file is in UTF-16, which the program cannot read; save it as Windows-1252 (ANSI) text: ");
const QString kNotOurDataFile =
    QStringLiteral("The data file of this analysis is not a data file for this application: ");

using Files = std::map<QString, QByteArray>;

// Keeps the analyses in a work folder of their own below the program directory, so that a test can
// compare that whole folder before and after an action without the program's files among them.
class AnalysisPairing : public AnalysisFixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only this override, so the base set-up, which fills in the session's
        // settings path and defaults files, has to be called from here.
        AnalysisFixture::SetUp();
        QDir(dir.path()).mkdir(QStringLiteral("work"));
    }
    // An analysis folder apart from the program directory.
    QString work(const QString &name) const { return file(QStringLiteral("work/") + name); }
    QByteArray example(const char *name) const
    {
        return contents(QStringLiteral(TOLLMERE_BIN_DIR "/examples/") + QLatin1String(name));
    }
    // The example pair as name and dataName in the work folder, with a cost of funds of its own.
    void writePair(const QString &name, const QString &dataName, double costOfFunds) const
    {
        // Both files start as copies of the BRINDLE example. The File key then ties the common
        // file to dataName, so the two names need not resemble each other, and the cost of funds
        // serves as a mark by which a test can tell which pair was loaded.
        dir.write(QStringLiteral("work/") + name, example("BRINDLE.QJL"));
        dir.write(QStringLiteral("work/") + dataName, example("BRINDLE.QVR"));
        // The keys are set after the copies are written, as writing a copy replaces the whole file
        // and would undo them.
        IniWriteString(QStringLiteral("PLUXO"), QStringLiteral("File"), dataName, work(name));
        IniWriteDouble(QStringLiteral("Common Parameters"), QStringLiteral("CostOfFunds"), costOfFunds, 1,
                       work(name));
        IniWriteDouble(QStringLiteral("Summary"), QStringLiteral("CostOfFunds"), costOfFunds, 1,
                       work(dataName));
    }
    OpenOutcome openPath(const QString &path)
    {
        return FileOpenAnalysis(session, AnalysisKind::ReturnOnInvestment, path);
    }
    // Leaves BRINDLE.QJL open with a cost of funds of 9.5. The ASSERT macros need a function that
    // returns void, and on failure they leave only this helper: the calling test goes on.
    void openBrindle()
    {
        writePair(QStringLiteral("BRINDLE.QJL"), QStringLiteral("BRINDLE.QVR"), 9.5);
        ASSERT_EQ(openPath(work(QStringLiteral("BRINDLE.QJL"))), OpenOutcome::Loaded);
        ASSERT_TRUE(messages().isEmpty());
    }
    // The cost of funds that Open of path gives, the analysis in memory kept.
    double costOfFundsOf(const QString &path)
    {
        // Open loads into roi and state, so both are copied first and put back afterwards. The
        // changed flag is not among them. The check is an EXPECT because ASSERT cannot be used in
        // a function that returns a value, and so the copies are put back after a failed Open as
        // well.
        const RoiData earlier = roi;
        const AnalysisFileState earlierState = state;
        EXPECT_EQ(openPath(path), OpenOutcome::Loaded) << path.toStdString();
        const double value = roi.parms.summaryParms.CostOfFunds;
        roi = earlier;
        state = earlierState;
        return value;
    }
    // Maps each file name to its bytes, so that comparing two results shows a file added, removed
    // or altered. Hidden and system entries are listed too, which brings in dot files and dangling
    // links. Subfolders are not entered: a test that cares about one has to ask for it separately.
    static Files filesIn(const QString &folder)
    {
        Files out;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            out[name] = contents(folder + u'/' + name);
        return out;
    }
};

// ---- names: Save As one after another into one folder --------------------------

struct NamingCase {
    // Becomes part of the test's name, so it has to be unique within the suite and made of letters
    // and digits.
    const char *name;
    std::vector<std::pair<const char *, const char *>> pairs; // common file, data file already there
    std::vector<const char *> savedAs;                        // in the work folder, in this order
    // A case lists only the files whose naming matters to it: TheNumberedNameIsTaken checks PLAN
    // and leaves out the two pairs that were there before.
    std::vector<std::pair<const char *, const char *>> keys;  // common file, the data file it names after
};

// GoogleTest finds this overload through the namespace of the type, and prints the case by its
// name in place of a dump of its bytes.
void PrintTo(const NamingCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveAsNaming : public AnalysisPairing, public ::testing::WithParamInterface<NamingCase>
{
};

// Each analysis gets a number of its own as cost of funds, counted up from 1. Two common files
// sharing a data file would then give themselves away: in VersionNumbers, Acme 1.0 is saved with 1
// and Acme 1.1 with 2, so if the second save wrote into the first one's data file, Acme 1.0 would
// open with 2.
TEST_P(SaveAsNaming, EveryCommonFileKeepsADataFileOfItsOwn)
{
    const NamingCase &c = GetParam();
    std::map<QString, double> costOfFunds; // every analysis in the folder, with what it must open with
    double next = 1;
    for (const auto &[common, data] : c.pairs) {
        writePair(QString::fromUtf8(common), QString::fromUtf8(data), next);
        costOfFunds[QString::fromUtf8(common)] = next++;
    }
    // BRINDLE is only the analysis that the first Save As starts from. It is not entered in
    // costOfFunds, so its 9.5 is not checked at the end.
    openBrindle();
    for (const char *name : c.savedAs) {
        roi.parms.summaryParms.CostOfFunds = next;
        changed.SetDirty();
        ASSERT_TRUE(FileSaveAnalysisAs(session, work(QString::fromUtf8(name)))) << name;
        EXPECT_TRUE(messages().isEmpty()) << name;
        costOfFunds[QString::fromUtf8(name)] = next++;
    }
    for (const auto &[common, data] : c.keys)
        EXPECT_EQ(ini("PLUXO", "File", work(QString::fromUtf8(common))), QString::fromUtf8(data)) << common;
    // The files are opened only after the last save, since a later save is what could spoil an
    // earlier pair.
    for (const auto &[common, value] : costOfFunds)
        EXPECT_EQ(costOfFundsOf(work(common)), value) << common.toStdString();
    EXPECT_TRUE(messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveAsNaming,
    ::testing::Values(
        NamingCase{"VersionNumbers",
                   {},
                   {"Acme 1.0", "Acme 1.1"},
                   {{"Acme 1.0", "Acme 1.0.QVR"}, {"Acme 1.1", "Acme 1.1.QVR"}}},
        NamingCase{"Months",
                   {},
                   {"Acme.Jan", "Acme.Feb"},
                   {{"Acme.Jan", "Acme.Jan.QVR"}, {"Acme.Feb", "Acme.Feb.QVR"}}},
        NamingCase{"DotsAndTheOwnExtension",
                   {},
                   {"Acme 1.0.QJL", "Acme 1.1.qjl"},
                   {{"Acme 1.0.QJL", "Acme 1.0.QVR"}, {"Acme 1.1.qjl", "Acme 1.1.QVR"}}},
        // An older pair named the data file after the name without its extension.
        NamingCase{"BesideAnOlderPairOfAnotherExtension",
                   {{"OTHER.JOB", "OTHER.QVR"}},
                   {"OTHER.QJL"},
                   {{"OTHER.JOB", "OTHER.QVR"}, {"OTHER.QJL", "OTHER_2.QVR"}}},
        NamingCase{"BesideAnOlderPairWithDots",
                   {{"Acme 1.0", "Acme 1.QVR"}},
                   {"Acme 1.1", "Acme 1"},
                   {{"Acme 1.0", "Acme 1.QVR"}, {"Acme 1.1", "Acme 1.1.QVR"}, {"Acme 1", "Acme 1_2.QVR"}}},
        NamingCase{"TheSameStemWithAndWithoutTheExtension",
                   {},
                   {"PLAN", "PLAN.QJL"},
                   {{"PLAN", "PLAN.QVR"}, {"PLAN.QJL", "PLAN_2.QVR"}}},
        NamingCase{"NamesThatDifferInCaseOnly",
                   {},
                   {"acme.qjl", "ACME.QJL"},
                   {{"acme.qjl", "acme.QVR"}, {"ACME.QJL", "ACME_2.QVR"}}},
        // A numbered name another analysis took is passed over too.
        NamingCase{"TheNumberedNameIsTaken",
                   {{"PLAN.QJL", "PLAN.QVR"}, {"PLAN.OLD", "PLAN_2.QVR"}},
                   {"PLAN"},
                   {{"PLAN", "PLAN_3.QVR"}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Another common file is known by what it holds, not by its name: a file
// without a tool section is none, whatever it is called.
TEST_F(AnalysisPairing, ACommonFileIsKnownByItsContents)
{
    // The extension and the AppName line do not make this a common file, as it has no tool
    // section. ANY.NAME has one, with a File key, and counts in spite of its name.
    dir.write(QStringLiteral("work/NOTES.QJL"), crlf({"[General]", "AppName=Quorle Common File"}));
    dir.write(QStringLiteral("work/ANY.NAME"), crlf({"[DUNQ]", "File=PLAN.QVR"}));
    // The length is given because the text holds null bytes, at which a QByteArray made from a
    // bare pointer would end. The first two bytes are the UTF-16 byte order mark.
    dir.write(QStringLiteral("work/utf16.QJL"), QByteArray("\xFF\xFE[\0P\0", 6));
    EXPECT_FALSE(HoldsCommonFile(work(QStringLiteral("NOTES.QJL"))));
    EXPECT_TRUE(HoldsCommonFile(work(QStringLiteral("ANY.NAME"))));
    EXPECT_FALSE(HoldsCommonFile(work(QStringLiteral("utf16.QJL"))));
    // PLAN.QVR is not on disk. The File key in ANY.NAME is enough to hold the name, even under
    // another tool's section, so PLAN.QJL moves on to PLAN_2.QVR. No common file names NOTES.QVR,
    // so that one is free.
    EXPECT_EQ(SavedDataFileName(work(QStringLiteral("PLAN.QJL"))), u"PLAN_2.QVR");
    EXPECT_EQ(SavedDataFileName(work(QStringLiteral("NOTES.QJL"))), u"NOTES.QVR");
}

// ---- the siblings' data files that Save As copies -------------------------------

struct SiblingCase {
    const char *name;
    std::vector<std::pair<const char *, QByteArray>> neighbours; // files in the target folder
    std::vector<std::pair<const char *, const char *>> keys;     // [section] File of LATER.QJL
};

void PrintTo(const SiblingCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveAsSiblings : public AnalysisPairing, public ::testing::WithParamInterface<SiblingCase>
{
};

// The common file of BRINDLE is made to name data files of three other tools besides its own. Save
// As into the target folder has to bring them along, give each a name that is free there, write
// those names into LATER.QJL and leave the files of the neighbours as they were.
TEST_P(SaveAsSiblings, AreCopiedUnderNamesNoOtherAnalysisHolds)
{
    const SiblingCase &c = GetParam();
    writePair(QStringLiteral("BRINDLE.QJL"), QStringLiteral("BRINDLE.QVR"), 9.5);
    const QString common = work(QStringLiteral("BRINDLE.QJL"));
    // Each sibling file holds its own section name as AppName, so a copy can be recognised by
    // content whatever it is called: BRINDLE.PEL says PELSK. Only the first element spells out
    // std::pair; the others take their type from it.
    for (const auto &[section, ext] : {std::pair{"PELSK", "PEL"}, {"DUNQ", "DNQ"}, {"VOMB", "VMB"}}) {
        const QString name = QStringLiteral("BRINDLE.") + QLatin1String(ext);
        dir.write(QStringLiteral("work/") + name,
                  crlf({"[General]", (QByteArray("AppName=") + section).constData()}));
        IniWriteString(QLatin1String(section), QStringLiteral("File"), name, common);
    }
    ASSERT_EQ(openPath(common), OpenOutcome::Loaded);
    QDir(dir.path()).mkdir(QStringLiteral("target"));
    for (const auto &[name, bytes] : c.neighbours)
        dir.write(QStringLiteral("target/") + QLatin1String(name), bytes);
    // Taken before the save, so that it holds the neighbours alone.
    const Files neighbours = filesIn(file(QStringLiteral("target")));

    const QString later = file(QStringLiteral("target/LATER.QJL"));
    ASSERT_TRUE(FileSaveAnalysisAs(session, later));
    EXPECT_TRUE(messages().isEmpty());
    const Files after = filesIn(file(QStringLiteral("target")));
    // The maps are not compared whole, because the save is expected to add files. at() throws if a
    // neighbour has vanished, which fails the test as well.
    for (const auto &[name, bytes] : neighbours)
        EXPECT_EQ(after.at(name), bytes) << name.toStdString();
    for (const auto &[section, name] : c.keys) {
        const QString copy = QString::fromUtf8(name);
        EXPECT_EQ(ini(section, "File", later), copy) << section;
        // The key alone would not show that the right file was copied; the AppName inside the copy
        // does.
        EXPECT_EQ(ini("General", "AppName", file(QStringLiteral("target/") + copy)), QLatin1String(section));
    }
}

// A neighbour that lays claim to LATER.PEL, the name the PELSK copy would otherwise take.
const QByteArray kNamesLaterPel =
    crlf({"[General]", "AppName=Quorle Common File", "[PELSK]", "File=LATER.PEL"});

// A name counts as held when some common file in the folder names it, in any section and any case.
// NOTES.JOB names later.dnq under VOMB and LATER.VMB under DUNQ, so both copies move to _2,
// although LATER.VMB is not on disk. Nobody names LATER.PEL there, and the PELSK copy keeps it.
INSTANTIATE_TEST_SUITE_P(
    Folders, SaveAsSiblings,
    ::testing::Values(
        SiblingCase{
            "AnEmptyFolder",
            {},
            {{"PLUXO", "LATER.QVR"}, {"PELSK", "LATER.PEL"}, {"DUNQ", "LATER.DNQ"}, {"VOMB", "LATER.VMB"}}},
        SiblingCase{
            "ASiblingsFileThatAnotherCommonFileNames",
            {{"OTHER.QJL", kNamesLaterPel}, {"LATER.PEL", crlf({"[General]", "AppName=PELSK", "Other=1"})}},
            {{"PELSK", "LATER_2.PEL"}, {"DUNQ", "LATER.DNQ"}}},
        // Named by a common file of another extension, in another tool's section, in other case.
        SiblingCase{"NamedByACommonFileOfAnyNameAndSection",
                    {{"NOTES.JOB", crlf({"[VOMB]", "File=later.dnq", "[DUNQ]", "File=LATER.VMB"})},
                     {"later.dnq", crlf({"[General]", "AppName=VOMB"})}},
                    {{"DUNQ", "LATER_2.DNQ"}, {"VOMB", "LATER_2.VMB"}, {"PELSK", "LATER.PEL"}}},
        // This tool's data file name is taken the same way.
        SiblingCase{
            "ThisToolsDataFileNameIsTaken",
            {{"OTHER.QJL", crlf({"[General]", "AppName=Quorle Common File", "[PLUXO]", "File=LATER.QVR"})},
             {"LATER.QVR", crlf({"[General]", "AppName=PLUXO", "ROIFile=true"})}},
            {{"PLUXO", "LATER_2.QVR"}, {"PELSK", "LATER.PEL"}}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Open: refused files change nothing on disk ------------------------------

struct OpenCase {
    const char *name;
    QByteArray common;              // BAD.QJL
    std::optional<QByteArray> data; // BAD.QVR; nullopt: none
    OpenOutcome outcome;
    // Points to one of the constants at the top, which live as long as the tests do.
    const QString *message; // followed by the named file
    // Either the common file or the data file, whichever is at fault; for a missing data file it
    // is the name in the File key, which need not be BAD.QVR.
    const char *named;      // the file the message names
};

void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class OpenRefusal : public AnalysisPairing, public ::testing::WithParamInterface<OpenCase>
{
};

// The bad files are written before BRINDLE is opened and the folder is recorded after that, so the
// comparison covers both pairs. A refused Open leaves the session untitled but the figures in
// memory untouched, and the save that follows has no file to write to.
TEST_P(OpenRefusal, SaysWhatIsWrongOnceAndLeavesTheFiles)
{
    const OpenCase &c = GetParam();
    dir.write(QStringLiteral("work/BAD.QJL"), c.common);
    if (c.data)
        dir.write(QStringLiteral("work/BAD.QVR"), *c.data);
    openBrindle();
    // The value differs from the 9.5 in the BRINDLE files and from the 3 in kRoiData, so finding
    // it again after the refusal shows that neither file was loaded over it.
    roi.parms.summaryParms.CostOfFunds = 4.5; // changes since
    changed.SetDirty();
    const Files before = filesIn(file(QStringLiteral("work")));

    EXPECT_EQ(openPath(work(QStringLiteral("BAD.QJL"))), c.outcome);
    // The whole list is compared, so a second message for the same trouble fails the test too.
    EXPECT_EQ(messages(), QStringList({*c.message + work(QString::fromLatin1(c.named))}));
    EXPECT_EQ(filesIn(file(QStringLiteral("work"))), before);
    // Nothing of the refused file is shown, and nothing can be saved over it.
    EXPECT_TRUE(state.untitled);
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 4.5);
    EXPECT_FALSE(FileSaveAnalysis(session).ok);
    // Compared once more, because a save can report failure and still have written something.
    EXPECT_EQ(filesIn(file(QStringLiteral("work"))), before);
}

// Puts the byte order mark FF FE in front and a zero byte after each character, low byte first: A
// becomes 41 00. This is right only for characters whose code fits in one byte, as in the plain
// ASCII texts given here.
QByteArray utf16(const QByteArray &text)
{
    QByteArray out("\xFF\xFE");
    for (const char c : text)
        out.append(c).append('\0');
    return out;
}

const QByteArray kBadCommon = crlf({"[General]", "AppName=Quorle Common File", "[PLUXO]", "File=BAD.QVR"});
// The least that these tests use as a data file of this tool. The cost of funds of 3 differs from
// that of the analyses opened in the tests that use it, so a load by mistake would show.
const QByteArray kRoiData =
    crlf({"[General]", "AppName=PLUXO", "ROIFile=true", "[Summary]", "CostOfFunds=3"});

// In ADataFileOfAnotherName a good BAD.QVR lies beside the common file, but the File key says
// GONE.QVR. Open has to go by the key and report GONE.QVR missing, not fall back on the file with
// the matching stem.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenRefusal,
    ::testing::Values(OpenCase{"AMissingDataFile", kBadCommon, std::nullopt, OpenOutcome::DataFileMissing,
                               &kMissing, "BAD.QVR"},
                      OpenCase{"ADataFileOfAnotherName",
                               crlf({"[General]", "AppName=Quorle Common File", "[PLUXO]", "File=GONE.QVR"}),
                               kRoiData, OpenOutcome::DataFileMissing, &kMissing, "GONE.QVR"},
                      OpenCase{"ADataFileInUtf16", kBadCommon, utf16(kRoiData), OpenOutcome::NotLoaded,
                               &kUtf16, "BAD.QVR"},
                      OpenCase{"ACommonFileInUtf16", utf16(kBadCommon), kRoiData, OpenOutcome::NotLoaded,
                               &kUtf16, "BAD.QJL"},
                      OpenCase{"NotADataFile", kBadCommon, QByteArray("just some notes\r\n"),
                               OpenOutcome::ForeignDataFile, &kNotOurDataFile, "BAD.QVR"}),
    [](const auto &info) { return std::string(info.param.name); });

// The defaults file saved as "Unicode" is named as such, and stays as it is.
TEST_F(AnalysisPairing, ADefaultsFileInUtf16IsNamedAsSuch)
{
    // SetUp has already found the defaults files, so the session keeps its list of them while the
    // content changes underneath.
    const QString defaults = file(QStringLiteral("PLUXODEF.INI"));
    const QByteArray bytes = utf16(contents(defaults));
    dir.write(QStringLiteral("PLUXODEF.INI"), bytes);
    NewAnalysisSteps steps;
    // Answers for the introduction page, so that the new analysis goes on without anyone at the
    // screen.
    steps.introductionPage = [](IntroProfile &) { return true; };
    FileNewAnalysis(session, AnalysisKind::ReturnOnInvestment, steps);
    // The return value of FileNewAnalysis is not looked at: the test is about the one message and
    // the unchanged bytes.
    EXPECT_EQ(messages(), QStringList({kUtf16 + defaults}));
    EXPECT_EQ(contents(defaults), bytes);
}

// ---- Open: any line ends ------------------------------------------------------

struct LineEndCase {
    const char *name;
    // Expects text whose line ends are all CR LF, which is what the files hold when the test has
    // just written and opened them.
    QByteArray (*convert)(const QByteArray &crlfText);
    // The two flags say which file is converted; the other keeps its CR LF, so a case can have
    // line ends that differ between the two files of one pair.
    bool common;
    bool data;
};

void PrintTo(const LineEndCase &c, std::ostream *os)
{
    *os << c.name;
}

class OpenLineEnds : public AnalysisPairing, public ::testing::WithParamInterface<LineEndCase>
{
};

QByteArray crAlone(const QByteArray &text)
{
    // replace() works in place, so it is given a copy and the caller's text stays as it was.
    return QByteArray(text).replace("\r\n", "\r");
}
QByteArray lfAlone(const QByteArray &text)
{
    return QByteArray(text).replace("\r\n", "\n");
}
// The line ends CR alone, LF alone and CR LF in turn.
QByteArray mixed(const QByteArray &text)
{
    const char *const ends[] = {"\r", "\n", "\r\n"};
    // Splitting at LF leaves the CR at the end of each piece and an empty piece after the last
    // line end. The text therefore has to end in CR LF, or removeLast() would drop a real line.
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // after the last line end
    QByteArray out;
    int n = 0;
    // chopped(1) takes off the CR that the split left, then the next of the three line ends is
    // added. Three lines a, b and c come out as a CR, b LF, c CR LF, and a fourth would start
    // again with CR.
    for (const QByteArray &line : lines)
        out += line.chopped(1) + ends[n++ % 3];
    return out;
}

// The CR LF files are opened first and the result is kept as the yardstick. Then the files are
// rewritten with other line ends, opened again and compared with it, and last of all saved to see
// that CR LF comes back.
TEST_P(OpenLineEnds, OpenAsTheCrLfFilesAndSaveCrLf)
{
    const LineEndCase &c = GetParam();
    openBrindle();
    const RoiData asCrLf = roi;
    const QString common = work(QStringLiteral("BRINDLE.QJL"));
    const QString data = work(QStringLiteral("BRINDLE.QVR"));
    if (c.common)
        dir.write(QStringLiteral("work/BRINDLE.QJL"), c.convert(contents(common)));
    if (c.data)
        dir.write(QStringLiteral("work/BRINDLE.QVR"), c.convert(contents(data)));
    // Emptied before the second Open, as otherwise a value that Open failed to read would still be
    // there from the first and pass the comparison.
    roi = RoiData();
    ASSERT_EQ(openPath(common), OpenOutcome::Loaded);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(roi.parms, asCrLf.parms);
    EXPECT_EQ(roi.licenseParts, asCrLf.licenseParts);
    EXPECT_EQ(roi.customer, asCrLf.customer);

    // Each file written anew (a file that a save leaves as it was keeps its bytes).
    roi.parms.summaryParms.CostOfFunds = 8.5;
    changed.SetDirty();
    ASSERT_TRUE(FileSaveAnalysis(session));
    for (const QString &path : {common, data}) {
        const QByteArray bytes = contents(path);
        // Both counts are needed. A text with one lone CR and one lone LF has as many of the one
        // as of the other and passes the first check, but it has no CR LF pair and fails the
        // second.
        EXPECT_EQ(bytes.count('\r'), bytes.count('\n')) << path.toStdString();
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << path.toStdString();
    }
    EXPECT_EQ(ini("PLUXO", "File", common), u"BRINDLE.QVR");
}

INSTANTIATE_TEST_SUITE_P(Files, OpenLineEnds,
                         ::testing::Values(LineEndCase{"CrAloneInBoth", crAlone, true, true},
                                           LineEndCase{"CrAloneInTheDataFile", crAlone, false, true},
                                           LineEndCase{"LfAloneInTheCommonFile", lfAlone, true, false},
                                           LineEndCase{"MixedInBoth", mixed, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- links --------------------------------------------------------------------

TEST_F(AnalysisPairing, AnAnalysisOpenedThroughALinkIsReadAndSavedBesideTheRealFile)
{
    // The real pair has 6.5 and the stray data file beside the link has 3, so the value that Open
    // gives tells which folder the data file was looked for in.
    writePair(QStringLiteral("BRINDLE.QJL"), QStringLiteral("BRINDLE.QVR"), 6.5);
    QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
    const QString link = file(QStringLiteral("elsewhere/Shortcut.QJL"));
    ASSERT_TRUE(QFile::link(work(QStringLiteral("BRINDLE.QJL")), link));
    // A stray data file of the same name beside the link is not the analysis's.
    dir.write(QStringLiteral("elsewhere/BRINDLE.QVR"), kRoiData);
    // Only the names are kept here; the bytes of the stray file are checked separately at the end.
    const QStringList elsewhere =
        QDir(file(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::System);

    ASSERT_EQ(openPath(link), OpenOutcome::Loaded);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(roi.parms.summaryParms.CostOfFunds, 6.5);
    // The session holds the path of the real file, not that of the link. Save builds on this path,
    // so the data file is found and written in the work folder.
    EXPECT_EQ(state.commonFile, work(QStringLiteral("BRINDLE.QJL")));
    EXPECT_FALSE(changed.IsDirty());

    roi.parms.summaryParms.CostOfFunds = 7.5;
    changed.SetDirty();
    ASSERT_TRUE(FileSaveAnalysis(session));
    EXPECT_EQ(ini("PLUXO", "File", work(QStringLiteral("BRINDLE.QJL"))), u"BRINDLE.QVR");
    EXPECT_EQ(ini("Summary", "CostOfFunds", work(QStringLiteral("BRINDLE.QVR"))), u"7.5");
    // No data file or temporary may turn up beside the link.
    EXPECT_EQ(QDir(file(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::System), elsewhere);
    EXPECT_EQ(contents(file(QStringLiteral("elsewhere/BRINDLE.QVR"))), kRoiData);
    // Writing a new file and renaming it over the link's path would turn the link into a plain
    // file and leave the real one out of date.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(costOfFundsOf(link), 7.5);
}

TEST_F(AnalysisPairing, SaveAsOntoALinkWritesThePairBesideTheFileItLeadsTo)
{
    openBrindle();
    // The pair behind the link exists already with a cost of 2, so reading 8 at the end shows that
    // it was written over.
    writePair(QStringLiteral("LATER.QJL"), QStringLiteral("LATER.QVR"), 2);
    QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
    const QString link = file(QStringLiteral("elsewhere/Later.QJL"));
    ASSERT_TRUE(QFile::link(work(QStringLiteral("LATER.QJL")), link));
    roi.parms.summaryParms.CostOfFunds = 8;
    ASSERT_TRUE(FileSaveAnalysisAs(session, link));
    EXPECT_EQ(state.commonFile, work(QStringLiteral("LATER.QJL")));
    // The link is the one entry, so the data file did not go beside it.
    EXPECT_EQ(filesIn(file(QStringLiteral("elsewhere"))).size(), 1u);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(costOfFundsOf(work(QStringLiteral("LATER.QJL"))), 8);
}

// ---- Save As targets refused with one message, nothing written ---------------

struct TargetCase {
    const char *name;
    const char *target;  // from the program directory
    QByteArray existing; // written there first unless empty (the fixture has some)
    const QString *message;
    // Given from the program directory like target. When it is set, the message has to name this
    // file and not the link.
    const char *linkTo = nullptr; // the target is a link to this file
};

void PrintTo(const TargetCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveAsTarget : public AnalysisPairing, public ::testing::WithParamInterface<TargetCase>
{
};

// Sets out a file of each kind the program calls its own, together with a common file that names
// two data files, and then tries to save over one of them. The refusal has to leave the disk, the
// open analysis and its changed flag as they were.
TEST_P(SaveAsTarget, IsRefusedAndNothingIsWritten)
{
    const TargetCase &c = GetParam();
    dir.copyFromBin(QStringLiteral("INTRO.TXT"));
    dir.copyFromBin(QStringLiteral("NOTES.TXT"));
    dir.copyFromBin(QStringLiteral("PLUXO.HLP"));
    // The raw string spares escaping the quotes. Its last field, OWN10, is the stem of the topic
    // file written next.
    dir.write(QStringLiteral("OWNER/OWNER.TRE"), crlf({R"("Costs",1,11,"OWN10")"}));
    dir.write(QStringLiteral("OWNER/OWN10.D00"), "Costs\r\n");
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    dir.write(QStringLiteral("pluxo"), "\x7f"
                                       "ELF");
    // FIGURES.DAT is written below and SIB.V is not: a name in a File key is refused as a target
    // whether or not the file is there.
    dir.write(QStringLiteral("work/OTHER.JOB"), crlf({"[General]", "AppName=Quorle Common File", "[PLUXO]",
                                                      "File=FIGURES.DAT", "[VOMB]", "File=SIB.V"}));
    dir.write(QStringLiteral("work/FIGURES.DAT"), kRoiData);
    // An empty text writes nothing. That is the only difference between the two cases for
    // INTL.INI, one with the file in place and one without.
    if (!c.existing.isEmpty())
        dir.write(QString::fromLatin1(c.target), c.existing);
    QString target = file(QString::fromLatin1(c.target));
    if (c.linkTo) {
        target = work(QStringLiteral("link"));
        ASSERT_TRUE(QFile::link(file(QString::fromLatin1(c.linkTo)), target));
    }
    openBrindle();
    // Set so that the last check can show that a refused save does not clear the flag.
    changed.SetDirty();
    // The three folders are recorded one by one, as filesIn does not go into subfolders. This
    // comes after the link and the BRINDLE pair are made, so that neither counts as a change.
    const Files program = filesIn(dir.path());
    const Files owner = filesIn(file(QStringLiteral("OWNER")));
    const Files analyses = filesIn(file(QStringLiteral("work")));

    EXPECT_FALSE(FileSaveAnalysisAs(session, target).ok);
    const QString named = c.linkTo ? file(QString::fromLatin1(c.linkTo)) : target;
    EXPECT_EQ(messages(), QStringList({*c.message + named}));
    EXPECT_EQ(filesIn(dir.path()), program);
    EXPECT_EQ(filesIn(file(QStringLiteral("OWNER"))), owner);
    EXPECT_EQ(filesIn(file(QStringLiteral("work"))), analyses);
    EXPECT_EQ(state.commonFile, work(QStringLiteral("BRINDLE.QJL")));
    EXPECT_TRUE(changed.IsDirty());
}

// Names are compared without regard to case, so pluxo.ini is refused like PLUXO.INI. The OWNER
// folder is closed as a whole: MINE.QJL is refused there although no such file exists.
INSTANTIATE_TEST_SUITE_P(
    Targets, SaveAsTarget,
    ::testing::Values(
        TargetCase{"TheSettingsFile", "PLUXO.INI", {}, &kProgramFile},
        TargetCase{"TheSettingsFileInOtherCase", "pluxo.ini", {}, &kProgramFile},
        TargetCase{"TheDefaultsFile", "PLUXODEF.INI", {}, &kProgramFile},
        TargetCase{"TheLocalizedDefaultsFile", "PLUXOLOC.INI", {}, &kProgramFile},
        TargetCase{"TheFeatureList", "FEATURE.DAT", {}, &kProgramFile},
        TargetCase{"TheInternationalSettings", "INTL.INI", "[Intl]\r\niCountry=1\r\n", &kProgramFile},
        // Not there yet: saved there, the program would take it for its own.
        TargetCase{"TheInternationalSettingsNotThereYet", "INTL.INI", {}, &kProgramFile},
        TargetCase{"AnIntroductionText", "INTRO.TXT", {}, &kProgramFile},
        TargetCase{"ATextFileOfTheSettings", "TASKDESC.TXT", {}, &kProgramFile},
        TargetCase{"TheHelpFile", "PLUXO.HLP", {}, &kProgramFile},
        TargetCase{"ATopicTree", "OWNER/OWNER.TRE", {}, &kProgramFile},
        TargetCase{"ATopic", "OWNER/OWN10.D00", {}, &kProgramFile},
        TargetCase{"ANewNameAmongTheTopics", "OWNER/MINE.QJL", {}, &kProgramFile},
        TargetCase{"TheProgram", "pluxo", {}, &kProgramFile},
        TargetCase{"ALinkToTheSettingsFile", "work/link", {}, &kProgramFile, "PLUXO.INI"},
        // Any analysis's data file, whatever its name.
        TargetCase{"ADataFileThatACommonFileOfAnotherExtensionNames", "work/FIGURES.DAT", {}, &kDataFileName},
        TargetCase{"ASiblingsDataFileNotThereYet", "work/SIB.V", {}, &kDataFileName},
        TargetCase{
            "ANameTooLongForTheDataFile",
            "work/A very long name of an analysis that goes on and on, past every customer the firm ever "
            "had and every quarter it ever reported, until the file system cannot hold a name this long "
            "with the ending of its data file, which is four more characters, you see.QJL",
            {},
            &kTooLong}),
    [](const auto &info) { return std::string(info.param.name); });

// The per-user folder keeps the settings when the program folder cannot be written.
TEST_F(AnalysisPairing, SaveAsIntoThePerUserFolderSparesTheProgramsFiles)
{
    // Gives the session an analysis to save, so that the refusal comes from the target and not
    // from having nothing loaded.
    openBrindle();
    const QString folder = program::userDirectory();
    const QStringList before = QDir(folder).entryList(QDir::Files);
    const QString target = folder + QStringLiteral("/PLUXO.INI");
    EXPECT_FALSE(FileSaveAnalysisAs(session, target).ok);
    EXPECT_EQ(messages(), QStringList({kProgramFile + target}));
    // Compares names only, which is enough to show that no file was added or removed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
}

// ---- leftovers -----------------------------------------------------------------

struct LeftoverCase {
    const char *name;
    const char *commonFile; // beside OTHER.QJL and its data file
    const char *dataFile;
    QStringList ours;   // left by this analysis's killed saves: they go
    QStringList theirs; // another analysis's leftovers and the user's own files: they stay
};

// A temporary counts as ours only in one exact form: the full name of the file, then .~tollmere-,
// eight lower-case letters or digits, and .tmp. So 0a1b2c3d goes, while backup (six characters),
// 0a1b2c3d4 (nine), 0A1B2C3D (capitals) and a name with a blank stay.
// OTHER.QVR.~tollmere-abcdefgh.tmp has the right form but belongs to another analysis. Some names
// differ in case only, so the folder has to tell them apart.
const LeftoverCase kLeftoverCases[] = {
    // What saves killed at each step leave: the temporaries of the checked write
    // path and an interim data file nothing names.
    {"KilledSaves",
     "BRINDLE.QJL",
     "BRINDLE.QVR",
     {"BRINDLE.QJL.~tollmere-k3x9q1ab.tmp", "BRINDLE.QVR.~tollmere-00000001.tmp", "BRINDLE.~1.QVR",
      "BRINDLE.~2.QVR.~tollmere-zzzzzzzz.tmp"},
     {"OTHER.QJL.~tollmere-k3x9q1ab.tmp", "OTHER.QVR.~tollmere-abcdefgh.tmp", "BRINDLE.QJL.tmp",
      "BRINDLE.QJL.Notes.tmp", "BRINDLE.QVR.bak", "BRINDLE.QJL.12345678.tmp"}},
    // Files a user named like a temporary, close to its form but not of it: none is ours.
    {"UserFilesLikeTemporaries",
     "Acme 1.0.QJL",
     "Acme 1.0.QVR",
     {"Acme 1.0.QJL.~tollmere-0a1b2c3d.tmp", "Acme 1.0.QVR.~tollmere-zz1zz1zz.tmp"},
     {"Acme 1.0.QJL.backup.tmp", "Acme 1.0.QJL.k3j9x.tmp", "Acme 1.0.QVR.zz1.tmp",
      "Acme 1.0.QJL.~tollmere-backup.tmp", "Acme 1.0.QJL.~tollmere-0a1b2c3d4.tmp",
      "Acme 1.0.QJL.~tollmere-0A1B2C3D.tmp", "Acme 1.0.QJL.~tollmere-0a1b 2c3.tmp",
      "Acme 1.0.QJL.tollmere-0a1b2c3d.tmp", "Acme 1.0.QJL.~tollmere-0a1b2c3d.TMP",
      "Acme 1.0.QVR.~tollmere-0a1b2c3d.tmp.bak"}},
};

// The tuple pairs each leftover case with both actions, so a case added to the array is tested for
// Open and for Save without further work.
class Leftovers : public AnalysisPairing,
                  public ::testing::WithParamInterface<std::tuple<LeftoverCase, bool /* save, else Open */>>
{
};

// Only this analysis's own leftovers go, and only names the program itself makes.
TEST_P(Leftovers, OfTheAnalysisAreRemovedWhenItIsNextOpenedOrSaved)
{
    const auto &[c, save] = GetParam();
    const QString common = QString::fromUtf8(c.commonFile);
    const QString data = QString::fromUtf8(c.dataFile);
    writePair(common, data, 9.5);
    writePair(QStringLiteral("OTHER.QJL"), QStringLiteral("OTHER.QVR"), 3);
    // Every leftover gets the same content, so the name alone decides which files go.
    for (const QString &name : c.ours + c.theirs)
        dir.write(QStringLiteral("work/") + name, "half");
    ASSERT_EQ(openPath(work(common)), OpenOutcome::Loaded);
    // The save variant opens the analysis first as well, so it looks at the folder after both
    // actions.
    if (save) {
        changed.SetDirty();
        ASSERT_TRUE(FileSaveAnalysis(session));
    }
    // Both pairs have to survive along with the files that are not ours. The two lists are sorted
    // in the same way before they are compared, since only the set of names matters.
    QStringList expected = c.theirs + QStringList{common, data, "OTHER.QJL", "OTHER.QVR"};
    expected.sort();
    QStringList left = QDir(file(QStringLiteral("work"))).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, expected);
}

// Two cases and two actions make four tests, with names such as KilledSavesOnSave and
// KilledSavesOnOpen.
INSTANTIATE_TEST_SUITE_P(Actions, Leftovers,
                         ::testing::Combine(::testing::ValuesIn(kLeftoverCases), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "OnSave" : "OnOpen");
                         });

// A Save As that fails after it began writing puts the new name back as it was.
TEST_F(AnalysisPairing, AFailedSaveAsLeavesTheNewNameAsItWas)
{
    openBrindle();
    // The analysis saved over: its data file cannot be replaced.
    writePair(QStringLiteral("LATER.QJL"), QStringLiteral("LATER.QVR"), 2);
    // The read-only data file is what makes the save fail, while the folder itself can still be
    // written, so files made on the way could be left behind.
    QFile::setPermissions(work(QStringLiteral("LATER.QVR")), QFileDevice::ReadOwner);
    // Recorded with the pair of LATER in place, so the comparison shows a changed common file as
    // well as any interim data file or temporary that stayed.
    const Files before = filesIn(file(QStringLiteral("work")));
    roi.parms.summaryParms.CostOfFunds = 8;
    changed.SetDirty();
    const SaveOutcome outcome = FileSaveAnalysisAs(session, work(QStringLiteral("LATER.QJL")));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(messages(), QStringList({kCouldNotSave + work(QStringLiteral("LATER.QVR"))}));
    EXPECT_EQ(filesIn(file(QStringLiteral("work"))), before);
    // The session must not have moved to the new name: the next Save still goes to BRINDLE, and
    // the changes still count as unsaved.
    EXPECT_EQ(state.commonFile, work(QStringLiteral("BRINDLE.QJL")));
    EXPECT_TRUE(changed.IsDirty());
    QFile::setPermissions(work(QStringLiteral("LATER.QVR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Opens with the old 2 and not the 8 of the failed save, so the common file and its data file
    // still belong together.
    EXPECT_EQ(costOfFundsOf(work(QStringLiteral("LATER.QJL"))), 2);
}

} // namespace
