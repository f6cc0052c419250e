// The help file of our own: its format, its pages, and that the shipped file has
// a topic for every help context the windows name.

#include "platform/widgets/helpfile.h"
#include "platform/widgets/helpviewer.h"

#include <gtest/gtest.h>

#include <QTextBrowser>

namespace {

// Each part has its use: a comment, a contents page with its title, a paragraph over two lines, a
// list with markup characters and a link, a heading whose number is no number, a title with bytes
// above ASCII, and a last line that ends in LF alone.
QByteArray sample()
{
    return QByteArray("; comment\r\n"
                      "@contents Sample Help\r\n"
                      "Intro line.\r\n"
                      "@topic 17 About\r\n"
                      "First part\r\n"
                      "of a paragraph.\r\n"
                      "\r\n"
                      "- item <one>\r\n"
                      "- item {18 Prefs}\r\n"
                      "@topic x broken\r\n"
                      "dropped\r\n"
                      "@topic 18 Preferences \xe9t\xe9\r\n"
                      "See {17 About}.\n");
}

TEST(HelpFile, ReadsTopicsByContextNumber)
{
    const HelpFile help = HelpFile::parse(sample());
    EXPECT_EQ(help.contentsTitle(), QStringLiteral("Sample Help"));
    // The heading with "x" for its number makes no topic, so only 17 and 18 are left.
    ASSERT_EQ(help.topics().size(), 2);
    const auto about = help.topic(17);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->title, QStringLiteral("About"));
    EXPECT_EQ(help.topic(18)->title, QStringLiteral("Preferences \u00e9t\u00e9")); // Windows-1252
    EXPECT_FALSE(help.topic(99));
}

TEST(HelpFile, PagesAreEscapedHtmlWithLinks)
{
    const HelpFile help = HelpFile::parse(sample());
    const QString about = help.topicHtml(17);
    // Neighbouring lines are joined by a blank into one paragraph, which the empty line ends.
    EXPECT_TRUE(about.contains(QStringLiteral("<p>First part of a paragraph.</p>")));
    EXPECT_TRUE(about.contains(QStringLiteral("<li>item &lt;one&gt;</li>")));
    EXPECT_TRUE(about.contains(QStringLiteral("<a href=\"topic:18\">Prefs</a>")));
    // The text under the broken heading must not run on into topic 17, which stands before it.
    EXPECT_FALSE(about.contains(QStringLiteral("dropped")));
    const QString contents = help.contentsHtml();
    EXPECT_TRUE(contents.contains(QStringLiteral("<a href=\"topic:17\">About</a>")));
    // An unknown number still gives a page, one that names the number.
    EXPECT_TRUE(help.topicHtml(99).contains(QStringLiteral("no help topic numbered 99")));
    EXPECT_EQ(HelpFile::linkContext(QStringLiteral("topic:18")), 18);
    EXPECT_FALSE(HelpFile::linkContext(QStringLiteral("http://x")));
}

TEST(HelpViewer, ShowsATopicTheContentsAndCloses)
{
    HelpViewer viewer;
    viewer.setHelpFile(QStringLiteral(TOLLMERE_BIN_DIR "/PLUXO.HLP"));
    // The context is -1 while nothing has been shown and 0 for the contents page.
    EXPECT_EQ(viewer.currentContext(), -1);
    viewer.quit(); // harmless before anything was shown
    viewer.showTopic(18);
    EXPECT_TRUE(viewer.isVisible());
    // The title comes from topic 18 of the shipped file, so renaming that topic there fails this
    // test.
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Preferences"));
    viewer.showContents();
    EXPECT_EQ(viewer.currentContext(), 0);
    viewer.quit();
    EXPECT_FALSE(viewer.isVisible());
}

TEST(ShippedHelpFile, HasATopicForEveryContextTheWindowsName)
{
    const HelpFile help = HelpFile::load(QStringLiteral(TOLLMERE_BIN_DIR "/PLUXO.HLP"));
    // Menus, dialogs, parameter pages, result and feature windows, browser, print.
    const int contexts[] = {1,  2,  4,  5,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                            23, 24, 25, 26, 30, 31, 32, 34, 35, 48, 53, 54, 55, 56, 57, 58, 59, 64,
                            65, 66, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 87, 88, 91};
    for (int context : contexts) {
        const auto topic = help.topic(context);
        // Stops at the first missing topic, because the lines below read through the result.
        ASSERT_TRUE(topic) << "no topic for help context " << context;
        EXPECT_FALSE(topic->title.isEmpty()) << context;
        // Lines holding only blanks count as no text.
        EXPECT_FALSE(topic->lines.join(QString()).trimmed().isEmpty()) << context;
    }
}

} // namespace
