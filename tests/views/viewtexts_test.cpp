/*
 * Checks how a view's text comes about: a settings file names two text files, the Init calls index
 * their "$" headings, a lookup fetches the template line under a heading, and the Display calls
 * put the view's figures in place of its "%s" marks. The first tests hold the shipped files
 * against the value counts and the real model's results. The middle ones call the value functions
 * directly on hand-set figures. The rest write small files to a scratch directory to pin down
 * lookup, cutting and error reports.
 */
#include "views/viewtexts.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"
#include "tests/views/viewfixture.h"

#include "common/program.h"
#include "common/runflags.h"
#include "common/strings.h"
#include "platform/core/cp1252.h"
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

namespace {

// What the text shows for a figure that could not be formatted. It differs from a figure that was
// not supplied, which leaves its "%s" standing.
const QString kUnavailable = QStringLiteral("{unavailable}");

// The "%s" placeholders sPrint fills in a template ("%%" is none).
int placeholders(const QString &text)
{
    int count = 0;
    // Stops one short of the end because each step looks at a pair, so a lone "%" at the end
    // counts for nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        if (text[i + 1] == u's')
            ++count;
        // Steps over the character after the "%" as well. Without this the second "%" of "%%s"
        // would pair with the "s" and be counted; with it "%%s" gives 0 and "%%%s" gives 1.
        ++i;
    }
    return count;
}

// A scratch program directory with a settings file naming the two text files.
class TextFiles : public ::testing::Test
{
protected:
    void SetUp() override { ScriptedMessages::current().clear(); }
    // The flag outlives the test that sets it, MarkedStringsWrapEveryTemplate, and if left on
    // would put asterisks round the templates of later tests.
    void TearDown() override { runFlags().markStrings = false; }

    // Each argument is a whole line of the [Files] section, key included, not just a file name.
    void settings(const char *viewText, const char *resultsText)
    {
        dir.write("PLUXO.INI", crlf({"[Files]", viewText, resultsText}));
    }
    QString settingsFile() const { return dir.file("PLUXO.INI"); }

    ScratchProgramDir dir;
    ViewTexts texts;
};

// ---- The shipped files -------------------------------------------------------

class ShippedTexts : public TextFiles
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the messages are cleared only through this
        // call.
        TextFiles::SetUp();
        dir.copyFromBin("VIEWTEXT.TXT");
        dir.copyFromBin("RESULTS.TXT");
        settings("ViewText=VIEWTEXT.TXT", "ResultsText=RESULTS.TXT");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests of this
        // fixture can rely on both indexes.
        ASSERT_TRUE(texts.ViewTextInit(settingsFile()));
        ASSERT_TRUE(texts.ViewResultsInit(settingsFile()));
    }
};

TEST_F(ShippedTexts, EverySectionTakesExactlyItsViewsValues)
{
    for (int16_t view = 1; view <= 12; ++view) {
        const QString section = sGetViewSectionNameForPresText(view);
        const QString presentation = texts.ViewTextSetCurrentEntry(section);
        const QString results = texts.ViewResultsSetCurrentEntry(section);
        EXPECT_FALSE(presentation.isEmpty()) << section.toStdString();
        EXPECT_FALSE(results.isEmpty()) << section.toStdString();
        // The counts must be equal because filling a template does not complain about a mismatch:
        // with too few values a "%s" stays in the text, and with too many the extra ones are
        // dropped.
        EXPECT_EQ(placeholders(presentation), presentationValueCount(view)) << section.toStdString();
        EXPECT_EQ(placeholders(results), resultsValueCount(view)) << section.toStdString();
    }
    // A repeated heading gets an entry of its own, so together with the twelve lookups above this
    // rules out duplicate and stray sections.
    EXPECT_EQ(texts.viewTextIndex().entries().size(), 12);
    EXPECT_EQ(texts.resultsTextIndex().entries().size(), 12);
}

TEST_F(ShippedTexts, FilesAreWindows1252WithCrLf)
{
    for (const char *name : {"VIEWTEXT.TXT", "RESULTS.TXT"}) {
        const QByteArray bytes = dir.read(name);
        ASSERT_FALSE(bytes.isEmpty()) << name;
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name;
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << name << ": every line ends in CR LF";
        EXPECT_EQ(cp1252::encode(cp1252::decode(bytes)), bytes) << name;
    }
}

TEST_F(ShippedTexts, FilledWithTheModelsFiguresForEveryPeriod)
{
    for (int16_t period : {4, 5, 6}) {
        // The figures come from a real model run for this period, so a result that cannot be
        // formatted, such as an infinity, would show up here too.
        viewtest::Analysis a(period);
        for (int16_t view = 1; view <= 12; ++view) {
            const QString section = sGetViewSectionNameForPresText(view);
            for (const QString &text : {texts.DisplayViewText(section, view, a.context, a.error),
                                        texts.DisplayResultsText(section, view, a.context, a.error)}) {
                EXPECT_FALSE(text.isEmpty());
                EXPECT_FALSE(text.contains("%s")) << text.toStdString();
                EXPECT_FALSE(text.contains(kUnavailable)) << text.toStdString();
            }
        }
        EXPECT_FALSE(a.error.isSet()) << a.error.text.toStdString();
    }
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST(ShippedSettings, NameBothTextFiles)
{
    // There is no fixture here to clear the messages.
    ScriptedMessages::current().clear();
    ViewTexts texts;
    EXPECT_TRUE(texts.ViewTextInit(program::settingsFile()));
    EXPECT_TRUE(texts.ViewResultsInit(program::settingsFile()));
    EXPECT_EQ(texts.viewTextIndex().entries().size(), 12);
    EXPECT_EQ(texts.resultsTextIndex().entries().size(), 12);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

// ---- The values of each view ---------------------------------------------------

TEST(TextValues, CountsAndOrderOfTheSummaryFigures)
{
    RoiData data;
    data.analysisPeriod = 6;
    SummaryResults &today = data.results.summaryResults[1];
    today.NPV = 1234567;
    // Exactly at the limit, which is already shown as "> 12,000".
    today.IRR = 12000;
    // With this period of 6, a month of -1 is shown as "> 60".
    today.PaybackMonth = -1;
    data.results.summaryResults[2].TotalSavings = 45678;
    data.results.summaryResults[6].CumTotalSavings = 2.5e9;
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    // In template order, not in the order of the assignments above. 45,678 rounds to "$46K", while
    // billions and millions keep two decimals: 2.5e9 gives "$2.50B" and 1,234,567 gives "$1.23M".
    const QStringList expected = {"$46K", "$2.50B", "$1.23M", "> 12,000", "> 60"};
    EXPECT_EQ(presentationValues(12, context, error), expected);
    EXPECT_EQ(resultsValues(1, context, error), expected) << "the executive summary's results are view 12's";
    EXPECT_EQ(presentationValues(1, context, error).size(), 19);
    // View 1's presentation closes with the same figures: its entries 16 to 18 are NPV, IRR and
    // payback, which are entries 2 to 4 of the expected list.
    EXPECT_EQ(presentationValues(1, context, error).mid(16), expected.mid(2));
    EXPECT_FALSE(error.isSet());
}

TEST(TextValues, ResultsOfTheManagementCostsNameTheLastYear)
{
    RoiData data;
    data.analysisPeriod = 4;
    // Below 1,000, so it is not scaled to thousands; rounding to whole dollars then makes it
    // "$1,000" and not "$1K".
    data.results.mgmtCostsResults[2].Total.Cost = 999.6;
    data.results.mgmtCostsResults[4].Total.Cost = 1500;
    data.results.mgmtCostsResults[4].CumTotal.Cost = 3500;
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    // 1,500 and 3,500 round up to "$2K" and "$4K". The "3" is the period of 4 less one. The
    // presentation text takes only the first and the last of these four values.
    EXPECT_EQ(resultsValues(5, context, error), QStringList({"$1,000", "$2K", "3", "$4K"}));
    EXPECT_EQ(presentationValues(5, context, error), QStringList({"$1,000", "$4K"}));
}

TEST(TextValues, PaybackWithinThePeriodAndIrrBelowTheLimit)
{
    RoiData data;
    data.results.summaryResults[1].PaybackMonth = 20;
    // Shown as a whole number without a percent sign, so 41.1 becomes "41".
    data.results.summaryResults[1].IRR = 41.1;
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    const QStringList values = presentationValues(12, context, error);
    EXPECT_EQ(values[3], "41");
    EXPECT_EQ(values[4], "20");
}

TEST(TextValues, AValueThatFailsLeavesItAndTheRestUnavailable)
{
    RoiData data;
    data.results.supportResults[1].CallsPerYear = 8112;
    data.results.supportResults[1].AvgCallLength = 10;
    // The third of the view's six figures, and the one that cannot be formatted.
    data.results.supportResults[2].StaffCost = std::numeric_limits<double>::infinity();
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    ScriptedMessages::current().clear();
    const QStringList values = presentationValues(3, context, error);
    // The first failure takes all later figures with it, but the list keeps its six entries, so
    // each placeholder still gets something to show.
    EXPECT_EQ(values, QStringList({"8,112", "10.0", kUnavailable, kUnavailable, kUnavailable, kUnavailable}));
    EXPECT_EQ(error.number, 6);
    // The failure comes back through the error record alone; no message is shown at this level.
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST(TextValues, OutsideTheViewsNoValues)
{
    RoiData data;
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    EXPECT_TRUE(presentationValues(13, context, error).isEmpty());
    EXPECT_EQ(resultsValueCount(0), 0);
}

// ---- Index and lookup ----------------------------------------------------------

TEST_F(TextFiles, PlaceholdersBeyondTheValuesStayAndExtraValuesAreDropped)
{
    dir.write("V.TXT",
              crlf({"$Kellwander Implementation Cost", "Costs %s, %s and %s.", "$Summary", "Saves %s."}));
    settings("ViewText=V.TXT", "");
    ASSERT_TRUE(texts.ViewTextInit(settingsFile()));
    RoiData data;
    data.results.productCostsResults[1].Total = 5000;
    // The period is left at its default, for which column 6 is the last one, as the "$7K" below
    // shows.
    data.results.productCostsResults[6].CumTotal = 7000;
    data.results.summaryResults[2].TotalSavings = 100;
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    EXPECT_EQ(texts.DisplayViewText("Kellwander Implementation Cost", 7, context, error),
              "Costs $5K, $7K and %s.");
    // View 12 supplies five values and the single placeholder takes the first; 100 is too small to
    // be scaled to thousands.
    EXPECT_EQ(texts.DisplayViewText("Summary", 12, context, error), "Saves $100.");
}

TEST_F(TextFiles, FirstOfTwoSectionsOfOneNameWinsAndLaterLinesAreIgnored)
{
    // A line before the first "$" belongs to no section, and only the line right after a heading
    // is its template.
    dir.write("V.TXT", crlf({"heading line", "$Summary", "first %%", "ignored", "$Summary", "second"}));
    settings("ViewText=V.TXT", "");
    ASSERT_TRUE(texts.ViewTextInit(settingsFile()));
    EXPECT_EQ(texts.viewTextIndex().entries().size(), 2);
    // The lookup returns the raw template, so "%%" is still doubled here.
    EXPECT_EQ(texts.ViewTextSetCurrentEntry("Summary"), "first %%");
    EXPECT_EQ(texts.ViewTextSetCurrentEntry("Missing"), "");
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(TextFiles, LfLinesAndWindows1252Characters)
{
    // In Windows-1252, 0x80 is the euro sign and 0xE9 an e with an acute accent. A hex escape in a
    // literal runs on through every hex digit after it, so the next character must not be one;
    // here they are a blank, a "t" and a line end.
    dir.write("v.txt", QByteArray("$Summary\n\x80 100 \xe9t\xe9\n"));
    settings("ViewText=V.TXT", "");
    ASSERT_TRUE(texts.ViewTextInit(settingsFile())) << "found whatever the case of its name";
    EXPECT_EQ(texts.ViewTextSetCurrentEntry("Summary"), QString::fromUtf8("\u20ac 100 \u00e9t\u00e9"));
}

// A template line of 2 MB without a blank is cut at the stated length, the
// rest dropped; the next section still reads whole.
TEST_F(TextFiles, OverlongTemplateIsCutAtTheStatedLength)
{
    const QByteArray run(2 * 1024 * 1024, 'x');
    struct Case {
        const char *why;
        QByteArray line;
        QString expected;
    };
    // The limit counts the whole line, placeholder included: "Saves %s " is 9 characters long,
    // which leaves TEXT_TEMPLATE_MAX_CHARS - 9 for the run of x. The other two rows show that a
    // line of exactly the limit is kept whole and that one more character is cut.
    const Case cases[] = {
        {"2 MB without a blank", "Saves %s " + run,
         QStringLiteral("Saves %s ") + QString(TEXT_TEMPLATE_MAX_CHARS - 9, u'x')},
        {"exactly the length", QByteArray(TEXT_TEMPLATE_MAX_CHARS, 'y'),
         QString(TEXT_TEMPLATE_MAX_CHARS, u'y')},
        {"one past it", QByteArray(TEXT_TEMPLATE_MAX_CHARS + 1, 'z'), QString(TEXT_TEMPLATE_MAX_CHARS, u'z')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        dir.write("V.TXT", "$Summary\r\n" + c.line + "\r\n$Kellwander\r\nshort %s\r\n");
        settings("ViewText=V.TXT", "");
        // The same object is initialised again in each round, so the new index has to replace the
        // last one.
        ASSERT_TRUE(texts.ViewTextInit(settingsFile()));
        EXPECT_EQ(texts.ViewTextSetCurrentEntry("Summary"), c.expected);
        EXPECT_EQ(texts.ViewTextSetCurrentEntry("Kellwander"), "short %s");
    }
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(TextFiles, TextInSupportDirectoryIsReadFromThere)
{
    // The index and every later lookup must read the one file that was found.
    dir.write("support/RESULTS.TXT", crlf({"$Downtime Savings", "Saves %s and %s."}));
    // The settings give the bare file name and the file exists only under support, so the search
    // has to go on to that directory.
    settings("", "ResultsText=RESULTS.TXT");
    ASSERT_TRUE(texts.ViewResultsInit(settingsFile()));
    EXPECT_TRUE(texts.resultsTextIndex().path().endsWith("/support/RESULTS.TXT"));
    EXPECT_EQ(texts.ViewResultsSetCurrentEntry("Downtime Savings"), "Saves %s and %s.");
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(TextFiles, SectionOnTheLastLineReportsAndGivesEmptyTemplate)
{
    dir.write("V.TXT", crlf({"$Summary", "fine", "$Downtime Savings"}));
    settings("ViewText=V.TXT", "");
    // A heading with no line after it is still indexed; the gap is reported only when that section
    // is looked up.
    ASSERT_TRUE(texts.ViewTextInit(settingsFile()));
    EXPECT_EQ(texts.ViewTextSetCurrentEntry("Downtime Savings"), "");
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, msg::Icon::Stop);
    // The failed lookup must leave the index usable for the other sections.
    EXPECT_EQ(texts.ViewTextSetCurrentEntry("Summary"), "fine");
}

TEST_F(TextFiles, MarkedStringsWrapEveryTemplate)
{
    dir.write("V.TXT", crlf({"$Summary", "Saves %s."}));
    settings("ViewText=V.TXT", "");
    ASSERT_TRUE(texts.ViewTextInit(settingsFile()));
    // Set after the index was built, so the asterisks have to be added at lookup.
    runFlags().markStrings = true;
    EXPECT_EQ(texts.ViewTextSetCurrentEntry("Summary"), "*Saves %s.*");
}

TEST_F(TextFiles, MissingFileReportsOnceThenTextsAreEmpty)
{
    settings("ViewText=V.TXT", "ResultsText=NOWHERE.TXT");
    dir.write("V.TXT", crlf({"$Summary", "x"}));
    EXPECT_FALSE(texts.ViewResultsInit(settingsFile()));
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    // The message gives the full path in the program directory, not just the name from the
    // settings.
    EXPECT_TRUE(shown[0].text.contains("Could not load the results text file: " + dir.file("NOWHERE.TXT")))
        << shown[0].text.toStdString();

    RoiData data;
    const IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
    const ViewContext context{data, intl};
    // The failed call to ViewResultsInit has already been reported, so a later display must not
    // raise a second message.
    EXPECT_EQ(texts.DisplayResultsText("Summary", 12, context, error), "");
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty()) << "no further message";
}

TEST_F(TextFiles, EmptyKeyBuildsNoIndexQuietly)
{
    settings("ViewText=", "");
    // A key without a file name gives false just as a missing file does, but it is not reported to
    // the user.
    EXPECT_FALSE(texts.ViewTextInit(settingsFile()));
    EXPECT_FALSE(texts.ViewResultsInit(settingsFile()));
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    EXPECT_EQ(texts.ViewTextSetCurrentEntry("Summary"), "");
}

} // namespace
