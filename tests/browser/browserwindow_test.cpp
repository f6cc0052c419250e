// The browser window: loading a subject, moving through its topics with the
// tree, the keys and Back and Next, and closing.

#include "browser/browserwindow.h"

#include "browser/browserfiles.h"
#include "browser/browserpictures.h"
#include "browser/browserstate.h"
#include "platform/widgets/outlinetree.h"
#include "tests/browser/browserfixture.h"
#include "tests/testlib/screenfit.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

namespace {

// Drives a real browser window over a small subject of four topics and checks what the user would
// see. The constructor writes the settings, the tree and the texts; nothing appears in the window
// until onLoadClicked reads the section named in the state. From then on the tree, the keys and
// the buttons move one current topic, and title, text and the Back and Next buttons must follow
// it. Tests that need another tree change the file before they load.
class BrowserWindowTest : public BrowserFixture
{
protected:
    BrowserWindowTest()
    {
        // The levels 1, 2, 3, 1 make Overtime a child of Staff, Staff a child of Costs, and
        // Savings a second top item. One caption has a comma inside its quotes.
        writeSubject("Test", "TOPICS", "TEST.TRE",
                     {R"("Costs",1,11,"T1")", R"("Staff, and Salaries",2,13,"T2")", R"("Overtime",3,13,"T3")",
                      R"("Savings",1,11,"T4")"});
        for (int i = 1; i <= 4; ++i)
            dir.write(QStringLiteral("TOPICS/T%1.D00").arg(i),
                      QByteArray("Text of topic ") + QByteArray::number(i) + "\r\n");
        // The window already exists when this is set, so it has to look at the state when it loads
        // and not when it is built.
        state.Section = QStringLiteral("Test");
    }

    // May be called again after the tree file has changed; the window then loads the new content
    // over the old.
    BrowserWindow &loaded()
    {
        window.onLoadClicked();
        return window;
    }
    QString title() const { return window.titleLabel()->text(); }
    QString text() const { return window.textBox()->toPlainText(); }
    bool backEnabled() const { return window.button(BrowserWindow::Back)->isEnabled(); }
    bool nextEnabled() const { return window.button(BrowserWindow::Next)->isEnabled(); }
    // The item's rectangle is in the coordinates of the viewport, so the click goes to the
    // viewport and not to the tree around it.
    void click(int item)
    {
        OutlineTree *tree = window.tree();
        const QRect rect = tree->visualItemRect(tree->itemAt(item));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Declared before window on purpose: members are built in this order, and the window is given
    // the state and a function that uses prints.
    BrowserState state;
    int prints = 0;
    BrowserWindow window{state, settingsFile(), [this] { ++prints; }};
};

TEST_F(BrowserWindowTest, LoadingShowsEveryTopicExpandedAndTheFirstOne)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("frmBrowser"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Browser"));
    // Shows that building the window alone reads nothing; the subject comes with the load.
    EXPECT_TRUE(title().isEmpty());
    loaded();
    OutlineTree *tree = window.tree();
    ASSERT_EQ(tree->itemCount(), 4);
    EXPECT_EQ(tree->itemTextAt(1), QStringLiteral("Staff, and Salaries"));
    EXPECT_EQ(tree->itemAt(2)->parent(), tree->itemAt(1));
    // A top item has no parent item, so Savings has left the branch of Costs.
    EXPECT_EQ(tree->itemAt(3)->parent(), nullptr);
    EXPECT_TRUE(tree->itemAt(0)->isExpanded());
    EXPECT_TRUE(tree->itemAt(1)->isExpanded());
    EXPECT_EQ(title(), QStringLiteral("Costs"));
    EXPECT_EQ(text(), QStringLiteral("Text of topic 1"));
    EXPECT_FALSE(backEnabled());
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(window.topicDirectory(), dir.file(QStringLiteral("TOPICS")));
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(BrowserWindowTest, TheTextPaneTakesThreeFifthsAndTheButtonsHaveTheirCaptions)
{
    const QList<int> sizes = window.panel()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // Two hundredths are allowed either way because the sizes are whole pixels and need not divide
    // exactly.
    EXPECT_NEAR(double(sizes[0]) / (sizes[0] + sizes[1]), 0.6, 0.02);
    QStringList captions;
    // Relies on the button numbers running without a gap from Back to Help.
    for (int i = BrowserWindow::Back; i <= BrowserWindow::Help; ++i)
        captions << window.button(i)->text();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("&Back"), QStringLiteral("&Next"), QStringLiteral("&Print"),
                           QStringLiteral("Close"), QStringLiteral("&Help")}));
    EXPECT_TRUE(window.button(BrowserWindow::Close)->isDefault());
    EXPECT_TRUE(window.textBox()->isReadOnly());
}

// On an 800 x 600 screen the window, over the frame as it starts or
// maximised, fits with its frame, and every button shows whole.
TEST_F(BrowserWindowTest, FitsASmallScreenWithEveryButton)
{
    // The first place is a frame with space around it, the second fills the 800 x 600 screen. The
    // window is opened as a child of the frame and has to fit in both.
    for (const QRect &place : {QRect(40, 30, 722, 565), QRect(0, 0, 800, 600)}) {
        QWidget frame;
        frame.setGeometry(place);
        frame.show();
        BrowserWindow shown{state, settingsFile(), {}, &frame};
        shown.onLoadClicked();
        shown.show();
        screenfit::expectInsideScreen(shown);
        for (int i = BrowserWindow::Back; i <= BrowserWindow::Help; ++i) {
            const QPushButton *button = shown.button(i);
            // The button's corner is mapped to the window first, since a button may sit inside
            // another widget and its own position would then be relative to that.
            EXPECT_TRUE(shown.rect().contains(QRect(button->mapTo(&shown, QPoint(0, 0)), button->size())))
                << button->text().toStdString();
        }
        EXPECT_GE(shown.textBox()->width(), 300);
        EXPECT_GE(shown.tree()->width(), 200);
    }
}

TEST_F(BrowserWindowTest, NextAndBackWalkTheTopicsBetweenFirstAndLast)
{
    loaded();
    const QStringList titles = {QStringLiteral("Costs"), QStringLiteral("Staff, and Salaries"),
                                QStringLiteral("Overtime"), QStringLiteral("Savings")};
    // Starts at 1 because the load already shows topic 0. The texts count from 1, so topic i reads
    // "Text of topic i + 1"; at i = 3 Next goes grey.
    for (int i = 1; i < 4; ++i) {
        window.button(BrowserWindow::Next)->click();
        EXPECT_EQ(title(), titles[i]);
        EXPECT_EQ(text(), QStringLiteral("Text of topic %1").arg(i + 1));
        EXPECT_TRUE(backEnabled());
        EXPECT_EQ(nextEnabled(), i < 3);
    }
    // Called directly, because click() on a disabled button does nothing and would not reach the
    // limit check.
    window.NextEntry(); // on the last topic: only a beep
    EXPECT_EQ(window.currentTopic(), 3);
    for (int i = 2; i >= 0; --i) {
        window.button(BrowserWindow::Back)->click();
        EXPECT_EQ(title(), titles[i]);
        EXPECT_EQ(backEnabled(), i > 0);
        EXPECT_TRUE(nextEnabled());
    }
    // The same check at the other end: on the first topic the index must stay 0 and not become -1.
    window.PrevEntry();
    EXPECT_EQ(window.currentTopic(), 0);
}

TEST_F(BrowserWindowTest, AClickOrAnArrowKeyInTheTreeShowsThatTopic)
{
    loaded();
    window.show();
    // Needs the window to be shown, so that the item has a place to click on.
    click(2);
    EXPECT_EQ(window.currentTopic(), 2);
    EXPECT_EQ(title(), QStringLiteral("Overtime"));
    EXPECT_EQ(text(), QStringLiteral("Text of topic 3"));

    QTest::keyClick(window.tree(), Qt::Key_Down);
    EXPECT_EQ(title(), QStringLiteral("Savings"));
    EXPECT_FALSE(nextEnabled());
    QTest::keyClick(window.tree(), Qt::Key_Home);
    EXPECT_EQ(title(), QStringLiteral("Costs"));
    EXPECT_FALSE(backEnabled());
}

TEST_F(BrowserWindowTest, TheWindowOpensWithTheFocusInTheTree)
{
    loaded();
    window.show();
    // A window becomes active some time after show(), and before that there is no focus widget to
    // compare.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), window.tree());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(title(), QStringLiteral("Staff, and Salaries"));
}

TEST_F(BrowserWindowTest, ATopicThatCannotBeShownIsReportedOncePerVisit)
{
    // Replaces the tree before the load. The stem "../T2" is refused for its directory part, so
    // this topic keeps its caption but has no text.
    dir.write(QStringLiteral("TOPICS/TEST.TRE"),
              crlf({R"("Costs",1,11,"T1")", R"("Broken",1,11,"../T2")", R"("Savings",1,11,"T4")"}));
    loaded();
    window.show();
    OutlineTree *tree = window.tree();
    QTest::keyClick(tree, Qt::Key_Down);
    // Taking the reports empties the store, so the checks further down count only what came later.
    const QStringList reports = shownTexts();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(isErrorReport(reports[0])) << qPrintable(reports[0]);
    EXPECT_EQ(title(), QStringLiteral("Broken"));

    // The Return that closed the box is released in the tree; so are later
    // keys and clicks that stay on the topic.
    QTest::keyRelease(tree, Qt::Key_Return);
    QTest::keyClick(tree, Qt::Key_Shift);
    click(1);
    EXPECT_EQ(shownTexts(), QStringList());
    EXPECT_EQ(window.currentTopic(), 1);

    // Leaving the topic and coming back reads it again.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(title(), QStringLiteral("Savings"));
    EXPECT_EQ(shownTexts(), QStringList());
    // Goes from index 2 back to index 1, a new visit, and so brings one new report.
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(shownTexts().size(), 1);
}

TEST_F(BrowserWindowTest, ABranchCannotBeCollapsedOnceLoaded)
{
    loaded();
    window.show();
    OutlineTree *tree = window.tree();
    // The first attempt goes through the tree's own function, the second below through the Left
    // key, which normally closes an open branch.
    tree->collapseItem(tree->itemAt(1));
    EXPECT_TRUE(tree->itemAt(1)->isExpanded());
    tree->setCurrentItemIndex(0);
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_TRUE(tree->itemAt(0)->isExpanded());
    // Open branches alone would not show that an item was hidden on its own, so all of them are
    // checked.
    for (int i = 0; i < tree->itemCount(); ++i)
        EXPECT_FALSE(tree->itemAt(i)->isHidden());
}

TEST_F(BrowserWindowTest, EnterAndEscapeCloseTheWindow)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // A new window for each key, since the one before it has been closed.
        BrowserWindow browser{state, settingsFile(), {}};
        browser.onLoadClicked();
        browser.show();
        browser.tree()->setFocus();
        QTest::keyClick(browser.tree(), key);
        EXPECT_FALSE(browser.isVisible());
    }
    window.show();
    window.button(BrowserWindow::Back)->setFocus();
    QTest::keyClick(window.button(BrowserWindow::Back), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible()); // Enter belongs to Close, not to the focused button
}

TEST_F(BrowserWindowTest, PrintRunsThePrintCommand)
{
    loaded();
    // The window only calls the function it was given, here the one that counts, so nothing is
    // printed.
    window.button(BrowserWindow::Print)->click();
    EXPECT_EQ(prints, 1);
}

TEST_F(BrowserWindowTest, WithoutATreeFileTheWindowStaysEmpty)
{
    // The constructor has written the file already; the settings still name it, so the load finds
    // a section but no tree.
    QFile::remove(dir.file(QStringLiteral("TOPICS/TEST.TRE")));
    loaded();
    EXPECT_EQ(
        shownTexts(),
        QStringList{
            QStringLiteral("Tree file: %1 doesn't exist").arg(dir.file(QStringLiteral("TOPICS/TEST.TRE")))});
    EXPECT_EQ(window.tree()->itemCount(), 0);
    EXPECT_TRUE(title().isEmpty());
    EXPECT_TRUE(text().isEmpty());
    EXPECT_FALSE(backEnabled());
    EXPECT_FALSE(nextEnabled());
    // With no topics at all, both steps must leave the index at -1 and must not reach for a first
    // or last topic.
    window.NextEntry();
    window.PrevEntry();
    EXPECT_EQ(window.currentTopic(), -1);
}

// The tree widget nests one level per item; a chain as deep as the limit loads,
// a deeper one (a crash by stack overflow once) is not loaded at all.
TEST_F(BrowserWindowTest, ATreeNestedBeyondTheLimitIsNotLoaded)
{
    // The limit itself must load and one level more must not; 30000 shows that the refusal holds
    // far beyond the limit as well.
    const struct {
        int depth;
        bool loads;
    } cases[] = {{kDeepestTreeLevel, true}, {kDeepestTreeLevel + 1, false}, {30000, false}};
    const QString treeFile = dir.file(QStringLiteral("TOPICS/TEST.TRE"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.depth);
        QByteArray lines;
        // Line n has level n, so each topic is the child of the one before. All use the stem T1,
        // which saves writing a text file for each.
        for (int level = 1; level <= c.depth; ++level)
            lines +=
                "\"Level " + QByteArray::number(level) + "\"," + QByteArray::number(level) + ",11,\"T1\"\r\n";
        dir.write(QStringLiteral("TOPICS/TEST.TRE"), lines);
        // The same window loads all three trees. The second case therefore also shows that a
        // refused load removes the items of the first one.
        loaded();
        OutlineTree *tree = window.tree();
        if (c.loads) {
            EXPECT_TRUE(shownTexts().isEmpty());
            ASSERT_EQ(tree->itemCount(), c.depth);
            // The last item hanging below the one before it shows that the chain was built to its
            // full depth and not cut or flattened.
            EXPECT_EQ(tree->itemAt(c.depth - 1)->parent(), tree->itemAt(c.depth - 2));
            EXPECT_EQ(title(), QStringLiteral("Level 1"));
        } else {
            EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Tree file: %1 was not loaded: its topics are "
                                                               "nested deeper than 256 levels.")
                                                    .arg(treeFile)});
            EXPECT_EQ(tree->itemCount(), 0);
            EXPECT_EQ(window.currentTopic(), -1);
        }
    }
}

TEST_F(BrowserWindowTest, TheItemsShowTheirTwoPictures)
{
    loaded();
    OutlineTree *tree = window.tree();
    const QList<QPixmap> cells = browserpictures::cells();
    // Pictures are numbered from 11, so picture 11 is cell 0 and picture 14 is cell 3. They are
    // compared as images because a QPixmap has no comparison of its own.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tree->picture(11 + i).toImage(), cells[i].toImage());
    // The first topic has picture 11, so its icon shows cell 0 normally and cell 1 when selected.
    // The second has picture 13 and shows cells 2 and 3.
    const QIcon tape = tree->itemAt(0)->icon(0);
    EXPECT_EQ(tape.pixmap(16, 16, QIcon::Normal).toImage(), cells[0].toImage());
    EXPECT_EQ(tape.pixmap(16, 16, QIcon::Selected).toImage(), cells[1].toImage());
    const QIcon pill = tree->itemAt(1)->icon(0);
    EXPECT_EQ(pill.pixmap(16, 16, QIcon::Normal).toImage(), cells[2].toImage());
    EXPECT_EQ(pill.pixmap(16, 16, QIcon::Selected).toImage(), cells[3].toImage());
}

} // namespace
