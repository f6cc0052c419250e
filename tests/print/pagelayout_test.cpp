// The page layout engine on the recording device: margins, word wrap,
// separators, titles, headers and footers, page breaks.

#include "print/pagelayout.h"
#include "print/reportprinter.h"
#include "tests/testlib/recordingprintdevice.h"

#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

using Op = RecordingPrintDevice::Op;

// Synthetic metrics: 10 twips a point per character, 23 twips a point per line.
constexpr int kLine10 = 230;
// Both constants hold for 10-point type only: 23 * 10 = 230 twips a line and 10 * 10 = 100 twips a
// character. Other sizes scale alike, so a 14-point title takes 322 twips a line and 140 a
// character.
constexpr int kChar10 = 100;

// Each test gets an initialised letter page on a fresh device. The message list is reached through
// a shared accessor, so it is cleared before and after each test to keep one test's reports out of
// the next one's count.
class PageLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        ASSERT_TRUE(layout.InitializePrinter());
    }
    void TearDown() override { ScriptedMessages::current().clear(); }

    // Body text starts at the top margin of the initialised page.
    void startBody(int y = 1440)
    {
        // InitializePrinter leaves the position at 0,0, above the top margin. X may stay 0 because
        // PrintText itself moves to the left margin, which is why the tests expect x 1440.
        device.setCurrentX(0);
        device.setCurrentY(y);
    }
    // Rules are recorded as operations too. Leaving them out lets a test index the printed texts
    // directly.
    QList<Op> textOps() const
    {
        QList<Op> ops;
        for (const Op &op : device.ops()) {
            if (op.kind == Op::Kind::Text)
                ops << op;
        }
        return ops;
    }

    // The device must stay declared before the layout, which is built on it and draws to it. The 6
    // is the analysis period, which gives an 8-point printer font.
    RecordingPrintDevice device;
    PageLayout layout{device, 6};
};

// The expected edges are positions on the page in twips, 1440 to the inch, and not widths of the
// margins. The name becomes the suffix of the test's name.
struct MarginCase {
    const char *name;
    int paperWidth;
    int paperHeight;
    float inches;
    int left, top, right, bottom;
};

class MarginTest : public ::testing::TestWithParam<MarginCase>
{
};

TEST_P(MarginTest, InchesBecomePageUnitsOfLetterPaper)
{
    const MarginCase &c = GetParam();
    RecordingPrintDevice device(c.paperWidth, c.paperHeight);
    PageLayout layout(device, 6);
    ASSERT_TRUE(layout.InitializePrinter());
    layout.SetMarginInInches(c.inches, c.inches, c.inches, c.inches);
    EXPECT_EQ(layout.page().Left, c.left);
    EXPECT_EQ(layout.page().Top, c.top);
    EXPECT_EQ(layout.page().Right, c.right);
    EXPECT_EQ(layout.page().Bottom, c.bottom);
    // The bottom margin is given as the position of the lower limit, the same value as
    // page().Bottom. For one inch on portrait letter it is 14400, not 1440.
    EXPECT_EQ(layout.GetBottomMargin(), c.bottom);
}

// An inch is the paper's width over 8.5 and its height over 11, with the divisors swapped for
// landscape: 15840 / 11 = 1440. On A4 portrait 11906 / 8.5 gives 1401 and 16838 / 11 gives 1531,
// so the right edge is 11906 - 1401 = 10505 and the bottom 16838 - 1531 = 15307.
INSTANTIATE_TEST_SUITE_P(
    Paper, MarginTest,
    ::testing::Values(MarginCase{"PortraitOneInch", 12240, 15840, 1, 1440, 1440, 10800, 14400},
                      MarginCase{"LandscapeOneInch", 15840, 12240, 1, 1440, 1440, 14400, 10800},
                      MarginCase{"PortraitHalfInch", 12240, 15840, 0.5f, 720, 720, 11520, 15120},
                      // A4 is still taken for letter: the divisors stay 8.5 and 11.
                      MarginCase{"A4PortraitOneInch", 11906, 16838, 1, 1401, 1531, 10505, 15307}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PageLayoutTest, InitializePrinterSetsTheDefaults)
{
    // SetUp has already initialised the layout once. These calls move it away from its defaults,
    // so the second InitializePrinter has something to put back.
    layout.Header(true);
    layout.SetHeaderText(QStringLiteral("x"));
    layout.SetTextFontSize(14);
    ASSERT_TRUE(layout.InitializePrinter());
    EXPECT_FALSE(layout.headerOn());
    EXPECT_FALSE(layout.footerOn());
    EXPECT_EQ(layout.headerLine(0).Text, QString());
    EXPECT_TRUE(layout.headerLine(0).Rule);
    // The body text style and the device's current font are separate settings: after
    // initialisation the style says 10 points while the device stands at 8.
    EXPECT_EQ(layout.textStyle().FontSize, 10);
    EXPECT_EQ(layout.page().TabChars, 5);
    EXPECT_EQ(device.font().size, 8); // the printer font of a six-column analysis
    EXPECT_EQ(device.currentX(), 0);
    EXPECT_EQ(device.currentY(), 0);
}

TEST(PrinterFont, FollowsTheAnalysisPeriod)
{
    EXPECT_EQ(fontSizeForPeriod(4), 10);
    EXPECT_EQ(fontSizeForPeriod(5), 9);
    EXPECT_EQ(fontSizeForPeriod(6), 8);
}

TEST_F(PageLayoutTest, EmptyTextPrintsOneEmptyLine)
{
    startBody();
    ASSERT_TRUE(layout.PrintText(QString()));
    // An empty text draws nothing, yet it still moves the position down one line, from 1440 to
    // 1670.
    EXPECT_TRUE(device.ops().isEmpty());
    EXPECT_EQ(device.currentY(), 1440 + kLine10);
}

TEST_F(PageLayoutTest, ASingleBlankIsALineOfItsOwn)
{
    startBody();
    ASSERT_TRUE(layout.PrintText(QStringLiteral(" ")));
    ASSERT_EQ(textOps().size(), 1);
    EXPECT_EQ(textOps()[0].text, u" ");
    EXPECT_EQ(textOps()[0].x, 1440);
    EXPECT_EQ(device.currentY(), 1440 + kLine10);
}

TEST_F(PageLayoutTest, ATrailingLineFeedLeavesAnEmptyLine)
{
    startBody();
    ASSERT_TRUE(layout.PrintText(QStringLiteral("a\n")));
    EXPECT_EQ(device.texts(), QStringList{QStringLiteral("a")});
    // The line feed ends the first line and the empty rest counts as a second one: 1440 + 460 =
    // 1900.
    EXPECT_EQ(device.currentY(), 1440 + 2 * kLine10);
}

TEST_F(PageLayoutTest, ATabAfterALineBreakIndentsTheNextLine)
{
    startBody();
    ASSERT_TRUE(layout.PrintText(QStringLiteral("Label:\r\n\tValue")));
    const QList<Op> ops = textOps();
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[0].text, u"Label:");
    EXPECT_EQ(ops[1].text, u"Value");
    // A tab is five characters of the current font, here 500 twips, so the value starts at 1940.
    // Had CR and LF each broken the line, y would be 1900 and not 1670.
    EXPECT_EQ(ops[1].x, 1440 + 5 * kChar10);
    EXPECT_EQ(ops[1].y, 1440 + kLine10); // CR LF breaks the line once
}

TEST_F(PageLayoutTest, WordsWrapAtTheRightMarginAndBlanksNever)
{
    startBody();
    // Nine chars and a blank: 1000 twips a word; nine words end before 10800.
    QStringList words;
    for (int i = 0; i < 10; ++i)
        words << QStringLiteral("abcdefgh%1").arg(i);
    ASSERT_TRUE(layout.PrintText(words.join(u' ')));
    const QList<Op> ops = textOps();
    ASSERT_EQ(ops.size(), 2);
    // The nine words with their blanks end at 1440 + 9000 = 10440. The tenth would reach 11340,
    // past the right margin at 10800, so it wraps, and the blank before it stays at the end of the
    // upper line.
    EXPECT_EQ(ops[0].text, words.mid(0, 9).join(u' ') + u' ');
    EXPECT_EQ(ops[1].text, words[9]);
    EXPECT_EQ(ops[1].x, 1440);
    EXPECT_EQ(ops[1].y, 1440 + kLine10);
}

// The long word does not start behind "short " but on a line of its own. There 93 characters end
// at 1440 + 9300 = 10740, a 94th would pass 10800, and the seven left over share the third line
// with the next word.
TEST_F(PageLayoutTest, AWordWiderThanTheLineIsSplitWhereTheLineEnds)
{
    startBody();
    const QString longWord(100, u'w');
    ASSERT_TRUE(layout.PrintText(QStringLiteral("short ") + longWord + QStringLiteral(" next")));
    const QList<Op> ops = textOps();
    ASSERT_EQ(ops.size(), 3);
    // 93 characters of 100 twips fill the 9360 between the margins.
    EXPECT_EQ(ops[1].text, longWord.left(93));
    EXPECT_EQ(ops[1].x, 1440);
    EXPECT_LE(ops[1].x + 93 * kChar10, layout.page().Right);
    EXPECT_EQ(ops[2].text, longWord.mid(93) + QStringLiteral(" next"));
    EXPECT_EQ(ops[2].x, 1440);
    EXPECT_EQ(ops[2].y, 1440 + 2 * kLine10);
}

TEST_F(PageLayoutTest, TitlesAreCentredOnThePaperNotTheMargins)
{
    // Unequal side margins of 2 and 0.5 inch put the middle between the margins 1080 twips away
    // from the middle of the paper, so the two ways of centring cannot give the same x. Centred on
    // the paper, five characters of 140 twips start at (12240 - 700) / 2 = 5770.
    layout.SetMarginInInches(2, 1, 0.5f, 1);
    layout.SetTitleFontSize(14);
    layout.CenterJustifyTitle();
    startBody();
    ASSERT_TRUE(layout.PrintTitle(QStringLiteral("Title")));
    const QList<Op> ops = textOps();
    ASSERT_GE(ops.size(), 1);
    EXPECT_EQ(ops[0].x, (12240 - 5 * 140) / 2);
    EXPECT_EQ(ops[0].font.size, 14);
    // The title line, then one blank body line.
    EXPECT_EQ(device.currentY(), 1440 + 14 * 23 + kLine10);
}

TEST_F(PageLayoutTest, ATitleLongerThanALineGoesOnOverTheNextLines)
{
    layout.CenterJustifyTitle();
    startBody();
    // 10 points: 100 twips a character, 93 of them between the margins.
    const QString words = QStringLiteral("Savings of the distribution centres ").repeated(4).trimmed();
    // The title has 143 characters and would need 14300 twips, but only 9360 lie between the
    // margins, so it has to break at least once.
    ASSERT_TRUE(layout.PrintTitle(words));
    const QList<Op> ops = textOps();
    ASSERT_GE(ops.size(), 2);
    // The blank at which the title breaks is not part of the first line's text, so it is put back
    // before the comparison. A lost or doubled word would show here.
    EXPECT_EQ(ops[0].text + u' ' + ops[1].text.trimmed(), words);
    for (const Op &op : ops.mid(0, 2)) {
        EXPECT_GE(op.x, layout.page().Left);
        EXPECT_LE(op.x + int(op.text.size()) * kChar10, layout.page().Right);
    }
    EXPECT_EQ(ops[1].y, ops[0].y + kLine10);
}

TEST_F(PageLayoutTest, ALeftTitleStandsAtTheLeftMargin)
{
    startBody();
    // No justification is set here: after InitializePrinter a title stands at the left until
    // CenterJustifyTitle is called.
    ASSERT_TRUE(layout.PrintTitle(QStringLiteral("Left")));
    EXPECT_EQ(textOps()[0].x, 1440);
}

// The standard page is set up on a layout that is already initialised, so the base SetUp has to
// run first; InitializePrinter would switch header and footer off again. The tests below then find
// the top margin at 720 and the bottom at 15120.
class StandardPageTest : public PageLayoutTest
{
protected:
    void SetUp() override
    {
        PageLayoutTest::SetUp();
        printer.SetupStandardPage();
    }
    ReportPrinter printer{layout, ReportPrinter::Options{}};
};

TEST_F(StandardPageTest, HeaderTwoLinesAboveTheTopAndFooterPageLineBelowTheBottom)
{
    layout.SetHeaderText(QStringLiteral("Tollmere"));
    ASSERT_TRUE(layout.StartNewPage());
    // The header text stands two 16-point lines above the top margin, 720 - 2 * 368 = -16, and the
    // footer text one 8-point line below the bottom, 15120 + 184 = 15304. Both are centred on the
    // paper: (12240 - 8 * 160) / 2 = 5480 and (12240 - 7 * 80) / 2 = 5840. The double blank before
    // "Page 1" is the separator plus the text's own leading blank.
    EXPECT_EQ(device.toText(), QStringLiteral("== page 1\n"
                                              "L 1440,726-10800,726 w3\n"
                                              "T 5480,-16 [Arial 16] Tollmere\n"
                                              "L 1440,15112-10800,15112 w3\n"
                                              "T 5840,15304 [Arial 8]  Page 1\n"));
    // The body begins one line below the top margin, in the body style.
    EXPECT_EQ(device.currentY(), 720 + kLine10);
    EXPECT_EQ(device.font().size, 10);
}

TEST_F(StandardPageTest, AHeaderWithoutTextStillGetsItsRule)
{
    ASSERT_TRUE(layout.StartNewPage());
    ASSERT_FALSE(device.ops().isEmpty());
    const Op &first = device.ops().first();
    EXPECT_EQ(first.kind, Op::Kind::Line);
    EXPECT_EQ(first.y, 726);
    EXPECT_EQ(device.texts(), QStringList{QStringLiteral(" Page 1")});
}

TEST_F(StandardPageTest, AWordTooLowOnThePageGoesToANewPageWithHeaderAndFooter)
{
    layout.SetHeaderText(QStringLiteral("Head"));
    ASSERT_TRUE(layout.StartNewPage());
    // Just above the limit Bottom - 1.75 lines: the first word still fits.
    const int limit = 15120 - int(1.75 * kLine10);
    // The limit is 15120 - 402 = 14718, so "one" starts at 14488 and the line after it lands
    // exactly on the limit, which already counts as too low.
    device.setCurrentY(limit - kLine10);
    ASSERT_TRUE(layout.PrintText(QStringLiteral("one\ntwo")));
    const QList<Op> ops = textOps();
    ASSERT_GE(ops.size(), 5);
    // The header and footer texts of page 1 are drawn when the page starts, so they take indexes 0
    // and 1 and the body begins at 2.
    EXPECT_EQ(ops[2].text, u"one");
    EXPECT_EQ(ops[2].page, 1);
    // "two" would start at the limit: page 2, header and footer first.
    const Op &two = ops.last();
    EXPECT_EQ(two.text, u"two");
    EXPECT_EQ(two.page, 2);
    EXPECT_EQ(two.y, 720 + kLine10);
    EXPECT_TRUE(device.texts().contains(QStringLiteral(" Page 2")));
    EXPECT_EQ(device.texts().count(QStringLiteral("Head")), 2);
}

TEST_F(StandardPageTest, TitleAndTextMoveToANewPageWhenFewerThanFiveLinesAreLeft)
{
    ASSERT_TRUE(layout.StartNewPage());
    // Four lines are left, one fewer than needed. The room is checked before the title is printed,
    // so a title does not stay behind at the foot of a page while its text goes to the next.
    device.setCurrentY(15120 - 4 * kLine10);
    ASSERT_TRUE(layout.PrintTitleAndText(QStringLiteral("Topic"), QStringLiteral("Text")));
    for (const Op &op : textOps()) {
        if (op.text == u"Topic" || op.text == u"Text") {
            EXPECT_EQ(op.page, 2) << op.text.toStdString();
        }
    }
}

TEST_F(PageLayoutTest, RulesGoThroughTheMiddleOfTheirLine)
{
    // Initialisation leaves the device at 8 points, where a line is 184 twips. The size is set to
    // 10 so that the line number 3 can be checked against kLine10.
    device.fontRef().size = 10;
    layout.PrintLineAtLineYFromX1toX2(3, 100, 500);
    ASSERT_EQ(device.ops().size(), 1);
    const Op &line = device.ops().first();
    EXPECT_EQ(line.y, 3 * kLine10 + kLine10 / 2);
    // The last argument acts as a length and not as an end position: 100 + 500 = 600.
    EXPECT_EQ(line.x2, 600);
    EXPECT_EQ(line.penWidth, 5);
}

TEST_F(PageLayoutTest, LinesWillFitCountsToTheBottomLimit)
{
    device.fontRef().size = 10;
    // Exactly three lines remain above the bottom at 14400. Text that ends right on the limit
    // fits, and this check keeps no 1.75-line reserve as the word printing does.
    device.setCurrentY(14400 - 3 * kLine10);
    EXPECT_TRUE(layout.PrintTextLinesWillFitOnPage(3));
    EXPECT_FALSE(layout.PrintTextLinesWillFitOnPage(4));
}

TEST_F(PageLayoutTest, StyleFlagsSetTheFontAndTextIsOpaque)
{
    layout.SetFontStyle(FONT_BOLD | FONT_UNDERLINE);
    EXPECT_TRUE(device.font().bold);
    EXPECT_FALSE(device.font().italic);
    EXPECT_TRUE(device.font().underline);
    EXPECT_FALSE(device.font().transparent);
}

TEST_F(PageLayoutTest, AFailingDeviceMakesTheTextFailWithOneReport)
{
    startBody();
    // With 0 the very first drawing call fails. PrintText must turn that into a false result and a
    // single message box, however many calls lie between it and the device.
    device.failDrawingAfter(0);
    EXPECT_FALSE(layout.PrintText(QStringLiteral("word")));
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains(u"Procedure: PrintText")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(u"Module: PRINTER"));
}

TEST(PageLayoutInit, APrinterThatCannotBeginFailsTheInitialisation)
{
    // The fixture cannot serve here, because its SetUp asserts that InitializePrinter succeeds.
    RecordingPrintDevice device;
    device.failBegin(true);
    PageLayout layout(device, 6);
    EXPECT_FALSE(layout.InitializePrinter());
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains(u"Printer error"));
}

} // namespace
