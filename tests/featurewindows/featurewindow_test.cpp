// The feature-benefit window over a recording host: its views and galleries,
// the toolbar it sets, the pickers, adding and deleting features, the summary's
// headers, the compared product's name and closing.

#include "tests/featurewindows/featurewindowfixture.h"

#include "common/windows/helpbutton.h"
#include "features/featurefile.h"
#include "featurewindows/addfeaturedialog.h"
#include "featurewindows/deletefeaturesdialog.h"
#include "featurewindows/featurepicker.h"
#include "featurewindows/productnamedialog.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/graphwidget.h"
#include "platform/widgets/helpfile.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/unboundgrid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

using Menu = FeatureMenus::Menu;

// GoogleTest builds a new fixture object for each test, so changes to data, host or beeps do not
// carry over into the next one. Within a test they add up: beeps and dialogsShown count from its
// start unless the test clears them. The helpers below read through window(), so they need open()
// first; row() reads the list itself.
class FeatureWindowTest : public ::testing::Test, public FeatureWindowFixture
{
protected:
    // The index is the menu's own number, not a position. In the View menu 11 is the table and 12
    // the graph, while the views themselves are reached through viewItem().
    QAction *item(Menu menu, int16_t index) { return window().menus().item(menu, index); }
    bool buttonEnabled(int b) { return host.toolbarControl.isButtonEnabled(b); }
    // Product 0 is the own product, whose ratings stand in grid column 3, and product 1 the
    // compared one in column 4.
    QString score(int product) { return window().scoreLabel(product)->text(); }
    UnboundGrid &grid() { return *window().grid(); }
    // View and row count from 1, and a feature stands one row lower in the grid than in the list:
    // row(1, 1), Hardware scan, is grid row 2.
    const FeatureEntry &row(int view, int r) { return data.features.at(size_t(view)).at(size_t(r)); }
    // Chooses a row of an open picker as the user does: the row, then Enter.
    void choose(FeaturePicker &picker, int pickerRow)
    {
        // The position of the picker's row decides the code that is stored. Importance n stands in
        // row 5 - n, so row 2 (75%) stores 3; rating n stands in row 4 - n, so row 1 stores 3 and
        // row 5 stores -1.
        picker.setCurrentCell(pickerRow, 1);
        QTest::keyClick(&picker, Qt::Key_Return);
    }
    // Answers are queued before the action that asks, because the questions come up while that
    // action is still running. The delete dialog asks once for each removed feature and once more
    // on OK, so removing n features takes n + 1 answers.
    void answerYes(int times)
    {
        for (int i = 0; i < times; ++i)
            ScriptedMessages::current().answer(msg::Yes);
    }
};

// As the frame's child area has it on an 800 x 600 screen (and a little
// narrower), with a compared product of 20 characters: the legend, the scores
// and every column of the grid show whole, the product's name in full.
TEST_F(FeatureWindowTest, FitsTheFramesChildAreaOnASmallScreen)
{
    data.otherName = QStringLiteral("Brackwater Netsentry");
    open();
    for (const QSize size : {QSize(714, 440), QSize(600, 440)}) {
        SCOPED_TRACE(size.width());
        window().resize(size);
        // Qt settles layouts through posted events, so positions and widths read before these are
        // processed could still be those of the former size.
        QApplication::processEvents();
        // One feature view and the summary, because the two kinds of view have different legends
        // and different columns.
        for (int view : {1, 3}) {
            SCOPED_TRACE(view);
            window().setCurrentView(int16_t(view));
            window().display();
            QApplication::processEvents();
            // A widget's own position is relative to its parent, so it is mapped to the window
            // before the comparison. The whole rectangle has to lie within the window, not just a
            // part of it.
            const auto inside = [&](const QWidget *widget) {
                return window().rect().contains(
                    QRect(widget->mapTo(&window(), QPoint(0, 0)), widget->size()));
            };
            for (int product : {0, 1}) {
                const QLabel *score = window().scoreLabel(product);
                EXPECT_TRUE(inside(score)) << score->text().toStdString();
                // Lying inside the window is not enough: a label squeezed by its layout passes
                // that check with its text cut off. Its width must also reach the size hint.
                EXPECT_GE(score->width(), score->sizeHint().width()) << score->text().toStdString();
            }
            const QWidget *legend = view == 3 ? window().summaryLegend() : window().featureLegend();
            for (const QLabel *label : legend->findChildren<QLabel *>()) {
                EXPECT_TRUE(inside(label)) << label->text().toStdString();
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
            int columns = 0;
            for (int c = 0; c < grid().columns(); ++c)
                columns += grid().columnWidth(c);
            // The columns may take the room from the inner edge of the left frame to the right
            // edge of the viewport, which includes what lies left of the viewport. QRect::right()
            // is the last pixel inside, hence the + 1: with right() at 697 and a frame of 1, that
            // is 697 pixels.
            EXPECT_LE(columns, grid().viewport()->geometry().right() + 1 - grid().frameWidth());
            // The last column has the compared product's name as its heading. Measuring the name
            // in bold demands a column that holds it in that face too.
            QFont bold = grid().font();
            bold.setBold(true);
            EXPECT_GE(grid().columnWidth(grid().columns() - 1),
                      QFontMetrics(bold).horizontalAdvance(data.otherName));
        }
    }
}

TEST_F(FeatureWindowTest, OpensOnTheFirstViewWithTabsMenusAndScores)
{
    // The name is given in capitals to see that the panel shows it in small letters.
    host.name = QStringLiteral("BRINDLE.QVB");
    open();
    EXPECT_TRUE(host.windowOpen);
    EXPECT_EQ(host.panel, "brindle.qvb");
    EXPECT_EQ(window().windowTitle(), "Feature Benefit Analysis");
    QStringList tabs;
    for (int t = 0; t < window().indexTab()->count(); ++t)
        tabs << window().indexTab()->tabText(t);
    // The tabs show the plain names, while the menu item below keeps the & that marks its access
    // key.
    EXPECT_EQ(tabs, (QStringList{"Inventory", "Monitoring", "Summary"}));
    EXPECT_EQ(window().indexTab()->currentIndex(), 0);
    EXPECT_EQ(window().menus().viewItem(2)->text(), "&Monitoring");
    EXPECT_EQ(controlTag(window().menus().viewItem(3)), "Change to the Summary view");
    EXPECT_TRUE(window().menus().viewItem(1)->isChecked());
    EXPECT_FALSE(window().menus().viewItem(2)->isChecked());
    // No item exists for a number that no list has needed so far. An item that was made for a
    // longer list is hidden instead, so callers have to allow for both null and invisible.
    EXPECT_EQ(window().menus().viewItem(4), nullptr);
    EXPECT_TRUE(item(Menu::View, 11)->isChecked());
    EXPECT_TRUE(item(Menu::Options, 11)->isVisible());
    EXPECT_EQ(controlTag(item(Menu::Edit, 12)), "Remove one or more Feature/Benefit items from the list");
    EXPECT_EQ(item(Menu::File, 13)->property("helpContext").toInt(), 66);
    // Each rating is weighted by its feature's importance, 4 counting 1 and 3 counting .75. For
    // the own product that is 3 x 1 + 2 x .75 + 0 = 4.50, for the compared one -1 x 1 + 1 x .75 +
    // .5 = 0.25.
    EXPECT_EQ(score(0), "Kellwander score: 4.50");
    EXPECT_EQ(score(1), "Vantry NetControl score: 0.25");
    EXPECT_TRUE(window().featureLegend()->isVisible());
    EXPECT_FALSE(window().summaryLegend()->isVisible());
    // One row before the first feature, the three features and the closing row.
    EXPECT_EQ(grid().rows(), 5);
    EXPECT_EQ(grid().frozenColumnCount(), 2) << "the preference for fixed columns";
    EXPECT_EQ(host.action, 3);
    EXPECT_TRUE(host.toolbarControl.isButtonDown(featurebutton::Table));
    EXPECT_EQ(host.toolbarControl.buttonStyle(featurebutton::Graph), ToolbarControl::ButtonStyle::Group);
    EXPECT_FALSE(buttonEnabled(featurebutton::Previous)) << "activation disables it whatever the view";
}

TEST_F(FeatureWindowTest, PreviousAndNextFollowTheView)
{
    open();
    struct Case {
        int16_t view;
        bool previous;
        bool next;
    };
    // The last case returns to view 1, so a button state left over from the summary would be
    // noticed, and the presses below start from the first view.
    for (const Case c :
         {Case{1, false, true}, Case{2, true, true}, Case{3, true, false}, Case{1, false, true}}) {
        host.viewCommand(c.view);
        EXPECT_EQ(window().currentView(), c.view);
        // Tabs count from 0 and views from 1.
        EXPECT_EQ(window().indexTab()->currentIndex(), c.view - 1);
        EXPECT_EQ(buttonEnabled(featurebutton::Previous), c.previous) << c.view;
        EXPECT_EQ(buttonEnabled(featurebutton::Next), c.next) << c.view;
    }
    window().pressPrevious();
    EXPECT_EQ(beeps, 1) << "no view before the first";
    window().pressNext();
    EXPECT_EQ(window().currentView(), 2);
    // The first of these two presses reaches the summary, view 3; the second has nowhere to go and
    // adds the second beep.
    window().pressNext();
    window().pressNext();
    EXPECT_EQ(window().currentView(), 3);
    EXPECT_EQ(beeps, 2) << "no view after the summary";
    // Setting the index from code emits the same currentChanged signal as a click on the tab.
    window().indexTab()->setCurrentIndex(0);
    EXPECT_EQ(window().currentView(), 1) << "a tab click shows its view";
}

TEST_F(FeatureWindowTest, WithMoreThanNineViewsNextStopsWhereTheViewMenuDoes)
{
    // Eleven feature views and the summary, which is the last name of a list and so view 12 here.
    useList(QStringLiteral("V1|V2|V3|V4|V5|V6|V7|V8|V9|V10|V11|Sum"), {{1, "Only", 4, 3, 1}});
    FeatureWindow &w = open();
    w.PrepFeatureView();
    w.display();
    int menuViews = 0;
    for (int16_t v = 1; v <= 12; ++v) {
        // Views past the menu's last may have no item at all, so the pointer is tested before its
        // visibility.
        if (QAction *view = w.menus().viewItem(v); view && view->isVisible())
            ++menuViews;
    }
    EXPECT_EQ(menuViews, 9);
    // From view 1, eight presses reach view 9. The two left over change nothing and beep, which
    // gives the count of 2 below.
    for (int i = 0; i < 10; ++i)
        w.pressNext();
    EXPECT_EQ(w.currentView(), 9);
    EXPECT_EQ(beeps, 2) << "no view after the menu's last";
    EXPECT_FALSE(buttonEnabled(featurebutton::Next));
    EXPECT_TRUE(buttonEnabled(featurebutton::Previous));

    // A tab reaches the views past the menu; previous leads back into it.
    w.indexTab()->setCurrentIndex(11);
    // Tab 11 is view 12, the summary. View commands share one range of numbers with the table (11)
    // and the graph (12), so going back by one from here would not name a view.
    ASSERT_EQ(w.currentView(), 12);
    EXPECT_FALSE(buttonEnabled(featurebutton::Next));
    w.pressPrevious();
    EXPECT_EQ(w.currentView(), 9) << "not 11, which the View handler takes for the table";
}

TEST_F(FeatureWindowTest, ASummaryGraphGivesWayToTheTableOnAFeatureView)
{
    open();
    host.viewCommand(3);
    EXPECT_TRUE(window().summaryLegend()->isVisible());
    // Edit item 11 adds a feature, which needs a feature view to put it in.
    EXPECT_FALSE(item(Menu::Edit, 11)->isEnabled());
    EXPECT_TRUE(buttonEnabled(featurebutton::Graph));
    EXPECT_TRUE(buttonEnabled(featurebutton::Print));
    EXPECT_EQ(score(0), "Total Kellwander score: 4.00");
    host.viewCommand(12);
    // Gallery 1 is the graph and gallery 0 the table.
    EXPECT_EQ(window().gallery(), 1);
    EXPECT_TRUE(window().graph()->isVisible());
    EXPECT_FALSE(grid().isVisible());
    EXPECT_TRUE(item(Menu::View, 12)->isChecked());
    EXPECT_EQ(window().graph()->content().numPoints, 2);

    // No command asks for the table here: the change of view alone has to leave the graph. The
    // gallery shows in several places at once (grid, graph panel, check marks, enabled items,
    // toolbar), and all of these must agree afterwards.
    host.viewCommand(1);
    EXPECT_EQ(window().gallery(), 0);
    EXPECT_TRUE(grid().isVisible());
    EXPECT_FALSE(window().graphPanel()->isVisible());
    EXPECT_TRUE(item(Menu::View, 11)->isChecked());
    EXPECT_FALSE(item(Menu::View, 12)->isChecked());
    EXPECT_FALSE(item(Menu::View, 12)->isEnabled());
    EXPECT_FALSE(item(Menu::File, 13)->isEnabled());
    EXPECT_FALSE(buttonEnabled(featurebutton::Graph));
    EXPECT_FALSE(buttonEnabled(featurebutton::Print));
    EXPECT_TRUE(host.toolbarControl.isButtonDown(featurebutton::Table));
    EXPECT_TRUE(item(Menu::Edit, 11)->isEnabled());
}

TEST_F(FeatureWindowTest, TheImportancePickerOpensOnTheCurrentCodeAndSetsTheChosenOne)
{
    open();
    window().gridDoubleClick(2, 2); // Hardware scan, importance 4
    FeaturePicker &picker = *window().importancePicker();
    ASSERT_TRUE(picker.isVisible());
    // Importance 4 is the picker's first row, so the picker opens on the value the feature has
    // now.
    EXPECT_EQ(picker.currentRowNumber(), 1);
    EXPECT_GE(picker.x(), grid().x());
    EXPECT_GE(picker.y(), grid().y());
    EXPECT_EQ(picker.cellText(2, 2), "75%");
    // Row 2 stands for 75% and stores the code 3, not the percentage.
    choose(picker, 2);
    EXPECT_EQ(row(1, 1).Importance, 3);
    EXPECT_TRUE(host.dirty);
    EXPECT_FALSE(picker.isVisible());
    // 3 x .75 + 2 x .75 + 0 = 3.75; -1 x .75 + .75 + .5 = .5
    EXPECT_EQ(score(0), "Kellwander score: 3.75");
    EXPECT_EQ(score(1), "Vantry NetControl score: 0.50");
    // The score is also kept in the view's own data, so the label alone would not show that both
    // were updated.
    EXPECT_EQ(data.view(1).PrimaryScore, 3.75);
}

TEST_F(FeatureWindowTest, TheRatingPickerSetsTheProductOfTheColumn)
{
    struct Case {
        const char *name;
        bool sameNames;
        int column;
        int openRow; // the picker row it opens on
        int choose;  // the picker row chosen
        double primary;
        double other;
    };
    // The feature starts with ratings 2 and 1, and rating n stands in picker row 4 - n: the
    // primary column opens on row 2, the compared one on row 3. Each case changes one of the two
    // ratings, and the other must keep its value.
    const Case cases[] = {
        {"primary column", false, 3, 2, 1, 3, 1},
        {"compared column", false, 4, 3, 5, 2, -1},
        // Equal names: the column, not its heading, names the product.
        {"equal names, primary column", true, 3, 2, 5, -1, 1},
        {"equal names, compared column", true, 4, 3, 1, 2, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list is built anew for each case, so the rating chosen in the case before does not
        // decide the row the picker opens on.
        useList(QStringLiteral("&Inventory|Su&mmary"), {{1, "Licence metering", 3, 2, 1}});
        if (c.sameNames)
            data.otherName = data.primaryProduct;
        // Without this the check for a changed list would pass on the mark left by the case
        // before.
        host.dirty = false;
        FeatureWindow &w = open();
        w.PrepFeatureView();
        w.display();
        w.gridDoubleClick(2, c.column);
        FeaturePicker &picker = *w.ratingPicker();
        ASSERT_TRUE(picker.isVisible());
        EXPECT_EQ(picker.currentRowNumber(), c.openRow);
        choose(picker, c.choose);
        EXPECT_EQ(row(1, 1).Primary, c.primary);
        EXPECT_EQ(row(1, 1).Other, c.other);
        EXPECT_TRUE(host.dirty);
    }
}

TEST_F(FeatureWindowTest, AClickElsewhereHidesAPickerWithoutAChange)
{
    open();
    // Grid row 3 is feature row 2, Licence metering, and column 4 its rating for the compared
    // product, which is 1.
    window().gridDoubleClick(3, 4);
    ASSERT_TRUE(window().ratingPicker()->isVisible());
    window().gridClick(2, 1);
    EXPECT_FALSE(window().ratingPicker()->isVisible());
    EXPECT_EQ(row(1, 2).Other, 1);
    EXPECT_FALSE(host.dirty);
}

TEST_F(FeatureWindowTest, EditAddPutsTheFeatureBeforeTheClosingRow)
{
    open();
    // The callback stands in for the user and runs when the window shows a dialog. The cast takes
    // the dialog's type for granted; the name in dialogsShown below confirms which dialog it was.
    answer = [](QDialog &dialog) {
        auto &add = static_cast<AddFeatureDialog &>(dialog);
        // The blanks around the name are there to be trimmed: the stored name has none.
        add.nameBox()->setText(QStringLiteral("  Patch reports "));
        add.benefitBox()->setPlainText(QStringLiteral("Shows which machines lack updates."));
        add.onOkClicked();
    };
    item(Menu::Edit, 11)->trigger();
    EXPECT_EQ(dialogsShown, QStringList{"frmFBAadd"});
    EXPECT_TRUE(dialogOK);
    // The new feature takes slot 4, where the closing row stood, and the closing row moves on to
    // slot 5.
    EXPECT_EQ(row(1, 4).Name, "Patch reports");
    EXPECT_EQ(row(1, 4).Benefit, "Shows which machines lack updates.");
    EXPECT_EQ(row(1, 4).Importance, 0);
    // A feature added from the menu gets help 0; one added by a double click on the closing row
    // gets 1.
    EXPECT_EQ(row(1, 4).Help, 0);
    EXPECT_EQ(row(1, 4).Tab, 1);
    EXPECT_TRUE(isClosingRow(row(1, 5)));
    EXPECT_EQ(row(1, 5).Help, 252);
    EXPECT_EQ(grid().rows(), 6);
    EXPECT_EQ(grid().frozenColumnCount(), 2);
    EXPECT_EQ(grid().cellText(5, 1), "Patch reports");
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(data.summaryRows.size(), 11u) << "the new feature is scored";
}

// A full view: 30 features, or 29 and the closing row; the add comes from the
// Edit menu or from a double click on the closing row's name.
struct FullViewCase {
    // The name becomes part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char *name;
    bool closingRow;
    bool byDoubleClick;
};

// The base class already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface instead of TestWithParam, which would bring in a second Test base.
class FullViewTest : public FeatureWindowTest, public ::testing::WithParamInterface<FullViewCase>
{
};

TEST_P(FullViewTest, TheAddIsRefusedWithAMessageAndNothingIsMarkedChanged)
{
    const FullViewCase c = GetParam();
    FeatureData full = buildFeatureList(QStringLiteral("A|S"), {});
    // Slots 1 to 30 can be filled, and the closing row takes one of them. So 29 features with a
    // closing row leave no more room than 30 features without one.
    const int features = c.closingRow ? 29 : 30;
    for (int r = 1; r <= features; ++r)
        full.features[1][size_t(r)] = FeatureEntry{QStringLiteral("F%1").arg(r), 2, 1, 1, QString(), 0, 1};
    if (c.closingRow)
        full.features[1][30] = makeClosingRow(1, 0);
    data = full;
    // The summary is derived from the features, and these were written into the list after it was
    // built, so it has to be worked out again.
    BuildSummaryViewContent(data);
    const FeatureViewRows before = data.features[1];
    open();
    // No dialog is expected. If one did open, it would be answered with OK, and the failure would
    // show as a name in dialogsShown and a changed row.
    answer = [](QDialog &dialog) { static_cast<AddFeatureDialog &>(dialog).onOkClicked(); };
    if (c.byDoubleClick)
        window().gridDoubleClick(31, 1); // grid row 31 shows feature row 30
    else
        item(Menu::Edit, 11)->trigger();
    EXPECT_TRUE(dialogsShown.isEmpty()) << "nothing to type in vain";
    const QList<ScriptedMessages::Shown> shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).text,
              "This view holds as many features as it can. Delete a feature before adding another one.");
    EXPECT_FALSE(host.dirty);
    // Slot 30 is compared as well, so a closing row or a last feature that was overwritten would
    // be found.
    for (int r = 1; r <= 30; ++r)
        EXPECT_EQ(data.features[1][size_t(r)].Name, before[size_t(r)].Name) << r;
    EXPECT_EQ(grid().rows(), 31);
}

INSTANTIATE_TEST_SUITE_P(Views, FullViewTest,
                         ::testing::Values(FullViewCase{"ThirtyFeaturesByMenu", false, false},
                                           FullViewCase{"ClosingRowByMenu", true, false},
                                           FullViewCase{"ClosingRowByDoubleClick", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FeatureWindowTest, AFullViewTakesAFeatureAgainAfterADeletion)
{
    FeatureData full = buildFeatureList(QStringLiteral("A|S"), {});
    for (int r = 1; r <= 29; ++r)
        full.features[1][size_t(r)] = FeatureEntry{QStringLiteral("F%1").arg(r), 2, 1, 1, QString(), 0, 1};
    full.features[1][30] = makeClosingRow(1, 0);
    data = full;
    BuildSummaryViewContent(data);
    open();
    // The list in the dialog counts from 0, so its row 0 is feature row 1.
    answer = [](QDialog &dialog) {
        auto &remove = static_cast<DeleteFeaturesDialog &>(dialog);
        remove.list()->setCurrentRow(0); // F1
        remove.onRemoveClicked();
        remove.onOkClicked();
    };
    // One answer for the removal of F1 and one for the OK.
    answerYes(2);
    item(Menu::Edit, 12)->trigger();
    // The 28 features left, F2 to F29, move up to slots 1 to 28. The closing row follows in 29,
    // and slot 30 is emptied, which makes room again.
    ASSERT_TRUE(isClosingRow(row(1, 29)));
    EXPECT_TRUE(row(1, 30).Name.isEmpty());

    answer = [](QDialog &dialog) {
        auto &add = static_cast<AddFeatureDialog &>(dialog);
        add.nameBox()->setText(QStringLiteral("Late arrival"));
        add.onOkClicked();
    };
    // The new feature takes slot 29 and pushes the closing row back to 30, so the view is full
    // again. Slot 29 shows in grid row 30.
    item(Menu::Edit, 11)->trigger();
    EXPECT_EQ(row(1, 1).Name, "F2");
    EXPECT_EQ(row(1, 29).Name, "Late arrival");
    EXPECT_TRUE(isClosingRow(row(1, 30)));
    EXPECT_EQ(grid().rows(), 31);
    EXPECT_EQ(grid().cellText(30, 1), "Late arrival");
}

TEST_F(FeatureWindowTest, DoubleClicksOnTheClosingRowAndOnAFeatureName)
{
    open();
    // The closing row's importance and rating cells do nothing.
    for (int column : {2, 3, 4})
        window().gridDoubleClick(5, column);
    EXPECT_FALSE(window().importancePicker()->isVisible());
    EXPECT_FALSE(window().ratingPicker()->isVisible());
    EXPECT_TRUE(dialogsShown.isEmpty());

    // A feature's name shows it, read-only; its answer changes nothing.
    QString shownName;
    bool nameReadOnly = false;
    // The locals are captured by reference, which works because the dialog is answered before
    // gridDoubleClick() returns.
    answer = [&](QDialog &dialog) {
        auto &add = static_cast<AddFeatureDialog &>(dialog);
        shownName = add.nameBox()->text();
        nameReadOnly = add.nameBox()->isReadOnly();
        add.onOkClicked();
    };
    window().gridDoubleClick(3, 1);
    EXPECT_EQ(shownName, "Licence metering");
    EXPECT_TRUE(nameReadOnly);
    EXPECT_FALSE(host.dirty);
    EXPECT_EQ(grid().rows(), 5);

    // The closing row's name adds a feature, with help 1.
    answer = [](QDialog &dialog) { static_cast<AddFeatureDialog &>(dialog).onOkClicked(); };
    // Grid row 5 is the closing row. The same column 1 that only showed a feature two rows higher
    // adds one here.
    window().gridDoubleClick(5, 1);
    EXPECT_EQ(row(1, 4).Name, "Feature") << "OK without typing takes the placeholders";
    EXPECT_EQ(row(1, 4).Benefit, "Benefit");
    EXPECT_EQ(row(1, 4).Help, 1);
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(grid().rows(), 6);
}

TEST_F(FeatureWindowTest, DeletingTwoOfFiveKeepsTheOthersInOrder)
{
    useList(QStringLiteral("&Inventory|Su&mmary"), {{1, "One", 4, 3, 3},
                                                    {1, "Two", 4, 3, 3},
                                                    {1, "Three", 4, 1, 1},
                                                    {1, "Four", 2, 2, 2},
                                                    {1, "Five", 1, 1, 3}});
    open();
    QStringList listed;
    answer = [&](QDialog &dialog) {
        auto &remove = static_cast<DeleteFeaturesDialog &>(dialog);
        for (int i = 0; i < remove.list()->count(); ++i)
            listed << remove.list()->item(i)->text();
        // OK is disabled until something has been removed.
        EXPECT_FALSE(remove.okButton()->isEnabled());
        remove.list()->setCurrentRow(1); // Two
        remove.onRemoveClicked();
        remove.list()->setCurrentRow(2); // Four, now the third
        remove.onRemoveClicked();
        EXPECT_TRUE(remove.okButton()->isEnabled());
        EXPECT_TRUE(remove.trashIsFull());
        remove.onOkClicked();
    };
    // Two removals and the final question on OK.
    answerYes(3);
    item(Menu::Edit, 12)->trigger();
    EXPECT_EQ(listed, (QStringList{"One", "Two", "Three", "Four", "Five"}))
        << "the closing row is not listed";
    EXPECT_EQ(rowNames(data, 1), (QStringList{"One", "Three", "Five", "Add New Feature/Benefit..."}));
    // The closing row follows the features that remain, with the help number 252 that it also has
    // after an add.
    EXPECT_EQ(row(1, 4).Help, 252);
    // The list used slots 1 to 6 before and uses 1 to 4 now. The slots given up must be emptied,
    // or old features would still stand behind the closing row.
    for (int r = 5; r <= 30; ++r)
        EXPECT_TRUE(row(1, r).Name.isEmpty()) << r;
    EXPECT_EQ(row(1, 5).Tab, 0);
    EXPECT_TRUE(dialogOK);
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(grid().rows(), 5);
    // 3 + 1 + .25 and 3 + 1 + .75
    EXPECT_EQ(score(0), "Kellwander score: 4.25");
    EXPECT_EQ(score(1), "Vantry NetControl score: 4.75");
}

TEST_F(FeatureWindowTest, ANoToTheDeleteQuestionChangesNothing)
{
    open();
    answer = [](QDialog &dialog) {
        auto &remove = static_cast<DeleteFeaturesDialog &>(dialog);
        remove.list()->setCurrentRow(0);
        remove.onRemoveClicked();
        remove.onOkClicked();
    };
    // Yes to the removal inside the dialog, No to the question on OK. Only that last answer makes
    // the deletion real, so the list must still hold all three features and its closing row.
    ScriptedMessages::current().answer(msg::Yes);
    ScriptedMessages::current().answer(msg::No);
    item(Menu::Edit, 12)->trigger();
    EXPECT_EQ(rowNames(data, 1).size(), 4);
    EXPECT_FALSE(host.dirty);
}

TEST_F(FeatureWindowTest, SummaryHeadersExpandAndCollapseFromTheirBox)
{
    open();
    host.viewCommand(3);
    // With both headers collapsed the rows are an empty one, Inventory, a blank, Monitoring, a
    // blank, the total and an empty one.
    ASSERT_EQ(grid().rows(), 7);
    // gridClick() is called directly, without a mouse event that would move the current cell
    // first, so the cell is made current here.
    const auto clickCell = [&](int r, int c) {
        grid().setCurrentCell(r, c);
        window().gridClick(r, c);
    };
    clickCell(2, 1); // Inventory's box
    // Inventory's three features come in as rows 3 to 5. The blank row moves to 6 and Monitoring
    // from row 4 to 7.
    EXPECT_EQ(grid().rows(), 10);
    EXPECT_EQ(grid().cellText(3, 2), "   Hardware scan");
    EXPECT_EQ(grid().cellText(6, 2), "");
    EXPECT_EQ(grid().cellText(7, 2), "Monitoring Score:");
    EXPECT_EQ(grid().frozenColumnCount(), 2);
    EXPECT_EQ(grid().currentRowNumber(), 2) << "the clicked row stays current";
    EXPECT_TRUE(grid().gridModel()->rowStyle(2).bold);
    EXPECT_FALSE(grid().gridModel()->rowStyle(3).bold);
    clickCell(7, 2); // not the box column
    EXPECT_EQ(grid().rows(), 10);
    clickCell(7, 1); // Monitoring's box
    // Monitoring has a single feature, so one row is added.
    EXPECT_EQ(grid().rows(), 11);
    // Collapsing Inventory takes its three rows away again, 11 - 3 = 8, while Monitoring stays
    // expanded. That brings the total to row 7, the row clicked next.
    clickCell(2, 1);
    EXPECT_EQ(grid().rows(), 8);
    clickCell(7, 1); // the total's box: a rebuild, nothing expands
    EXPECT_EQ(grid().rows(), 8);
    EXPECT_EQ(grid().cellText(7, 2), "Total Score:");
}

TEST_F(FeatureWindowTest, F1InTheGridOpensTheTopicOfTheFeatureInTheCurrentRow)
{
    // The two features get different topics, so that grid row 2 of the second view cannot be
    // mistaken for the same row of the first.
    data.features[1][2].Help = 322;
    data.features[2][1].Help = 341;
    HelpViewer viewer;
    setHelpWindow(&viewer);
    FeatureWindow &w = open();
    struct Case {
        const char *name;
        int16_t view;
        int row;
        bool inGrid;
        int topic;
    };
    const Case cases[] = {
        {"a feature with a topic", 1, 3, true, 322},
        {"a feature without one", 1, 2, true, FeatureWindow::kHelpContext},
        {"the closing row", 1, 5, true, FeatureWindow::kHelpContext},
        {"the same row of another view", 2, 2, true, 341},
        {"the grid without the focus", 1, 3, false, FeatureWindow::kHelpContext},
        {"the summary view", 3, 2, true, FeatureWindow::kHelpContext},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a case could pass on the topic left by the one before, as several of them
        // expect the window's own.
        viewer.showTopic(1); // a topic none of the cases opens
        viewer.quit();
        w.activateWindow();
        // A widget gets the keyboard focus only in an active window, and the viewer may have taken
        // the activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        host.viewCommand(c.view);
        grid().setCurrentCell(c.row, 1);
        // In the case without the focus the current cell still lies on a feature with a topic. F1
        // must then open the window's topic, so the focus decides and not the cell.
        QWidget *target = c.inGrid ? static_cast<QWidget *>(&grid()) : w.indexTab();
        target->setFocus();
        // The key goes to whatever widget has the focus, as it would from the keyboard, and not to
        // a widget named by the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_EQ(viewer.currentContext(), c.topic);
    }
    viewer.quit();
    setHelpWindow(nullptr);
}

// F1 on any row of the shipped list finds a topic: every feature's own, and the
// one of a closing row made by an edit.
TEST(ShippedFeatureHelp, EveryRowOfTheShippedListHasATopic)
{
    const HelpFile help = HelpFile::load(QStringLiteral(TOLLMERE_BIN_DIR "/PLUXO.HLP"));
    FeatureData shipped;
    LoadShippedFeatures(shipped);
    // The closing row made by an edit is not part of the shipped list, so its topic is put in by
    // hand.
    QList<int> contexts{CLOSING_ROW_EDIT_HELP};
    // The last view is the summary, which has no features of its own, so the loop stops before it.
    for (int v = 1; v < shipped.viewCount; ++v) {
        for (const FeatureEntry &row : shipped.features.at(size_t(v))) {
            if (holdsFeature(row))
                contexts.append(row.Help);
        }
    }
    // Guards against a list that did not load: with next to no contexts the loop below would pass
    // without testing anything.
    ASSERT_GE(contexts.size(), 26);
    for (int context : contexts) {
        const auto topic = help.topic(context);
        // An ASSERT and not an EXPECT, because the lines after it dereference the topic.
        ASSERT_TRUE(topic) << "no topic for help context " << context;
        EXPECT_FALSE(topic->title.isEmpty()) << context;
        EXPECT_FALSE(topic->lines.join(QString()).trimmed().isEmpty()) << context;
    }
}

TEST_F(FeatureWindowTest, TheClosingRowIsBlue)
{
    open();
    EXPECT_EQ(grid().gridModel()->rowStyle(5).foreground, QColor(0, 0, 255));
    // An invalid QColor means that the row sets no colour of its own.
    EXPECT_FALSE(grid().gridModel()->rowStyle(4).foreground.isValid());
}

TEST_F(FeatureWindowTest, AListWithOnlyTheSummaryViewOffersNoFeatureEdits)
{
    // A single name makes a list whose only view is the summary, which is therefore view 1, and
    // there is no feature view to edit.
    useList(QStringLiteral("Summary"), {});
    open();
    EXPECT_EQ(window().indexTab()->count(), 1);
    EXPECT_FALSE(item(Menu::Edit, 11)->isEnabled());
    EXPECT_FALSE(item(Menu::Edit, 12)->isEnabled());
    EXPECT_TRUE(window().summaryLegend()->isVisible());
    EXPECT_EQ(grid().rows(), 4) << "empty, blank, total, empty";
    EXPECT_EQ(score(0), "Total Kellwander score: 0.00");
}

TEST_F(FeatureWindowTest, ANewListWithFewerViewsStartsAgainOnTheFirst)
{
    open();
    host.viewCommand(3);
    host.viewCommand(12);
    // The window stands on view 3 with its graph open. In this list of four views that number
    // belongs to a feature view, so the view is kept and the graph has to go.
    useList(QStringLiteral("&Alpha|&Beta|&Gamma|Su&mmary"), {{3, "Gamma one", 2, 1, 1}});
    open(); // another file opened while the window is open
    window().display();
    EXPECT_EQ(window().currentView(), 3);
    EXPECT_EQ(window().gallery(), 0) << "view 3 is a feature view now: no summary graph there";
    EXPECT_TRUE(grid().isVisible());
    EXPECT_EQ(grid().cellText(2, 1), "Gamma one");
    EXPECT_TRUE(window().menus().viewItem(3)->isChecked());
    EXPECT_FALSE(window().menus().viewItem(1)->isChecked());

    // With two views the number 3 is out of range, so the window goes back to the first view.
    useList(QStringLiteral("&Only|Su&mmary"), {{1, "Only one", 2, 1, 1}});
    open();
    window().display();
    EXPECT_EQ(window().currentView(), 1) << "view 3 no longer exists";
    EXPECT_FALSE(window().menus().viewItem(3)->isVisible());
}

TEST_F(FeatureWindowTest, TheProductNameDialogRenamesTheColumnsAndScores)
{
    open();
    answer = [](QDialog &dialog) {
        auto &name = static_cast<ProductNameDialog &>(dialog);
        name.nameBox()->setText(QStringLiteral("Brightline"));
        name.onOkClicked();
    };
    item(Menu::Options, 11)->trigger();
    EXPECT_EQ(dialogsShown, QStringList{"frmFBAIntro"});
    EXPECT_EQ(data.otherName, "Brightline");
    EXPECT_EQ(grid().heading(4), "Brightline");
    EXPECT_EQ(score(1), "Brightline score: 0.25");
    EXPECT_TRUE(host.dirty);
    EXPECT_TRUE(host.viewCommands.contains(1));
}

TEST_F(FeatureWindowTest, ClosingWithChangesAsksAndCancelKeepsTheWindow)
{
    open();
    host.dirty = true;
    // A false from the prompt stands for the user's Cancel. The window must then refuse to close,
    // which QWidget::close() reports by returning false.
    host.savePrompt = [] { return false; };
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(host.windowOpen);
    EXPECT_EQ(host.savePrompts, 1);
    EXPECT_TRUE(features().isOpen());

    // This time the prompt saves: it clears the mark and returns true, and closing goes ahead.
    host.savePrompt = [this] {
        host.dirty = false;
        return true;
    };
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(host.windowOpen);
    // Closing takes back what opening set in the shell: the action, the file name in the panel and
    // the toolbar.
    EXPECT_EQ(host.action, 0);
    EXPECT_TRUE(host.panel.isEmpty());
    EXPECT_TRUE(host.commonFile.isEmpty());
    EXPECT_FALSE(host.toolbarControl.isVisible());
    EXPECT_FALSE(features().isOpen());
    EXPECT_EQ(data.features.at(1).at(1).Name, "Hardware scan") << "the list stays in memory";
}

TEST_F(FeatureWindowTest, AGraphErrorIsShownOnceAndTheGraphFallsBack)
{
    open();
    host.viewCommand(3);
    host.viewCommand(12);
    // Messages from opening and changing the view are dropped, so that the count below covers just
    // the one display().
    ScriptedMessages::current().clear();
    // The count is raised without adding rows, so drawing the graph reads past the end of the
    // summary.
    data.viewCount = 5; // more views than the list holds
    window().display();
    const QList<ScriptedMessages::Shown> shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.at(0).text.contains("Subscript out of range")) << shown.at(0).text.toStdString();
    // The graph falls back to a single value of 100 and does not keep its former content.
    EXPECT_EQ(window().graph()->content().values, QList<double>{100});
    data.viewCount = 3;
}

TEST_F(FeatureWindowTest, MenusOfTheShellGoToTheShell)
{
    open();
    // The same number means different things in different menus: File 11 belongs to the shell,
    // while Edit 11 and Options 11 open dialogs of this window. The recording host keeps file
    // commands as numbers and the others as text in the order they came.
    item(Menu::File, 11)->trigger();
    item(Menu::Edit, 1)->trigger();
    item(Menu::Options, 1)->trigger();
    item(Menu::Help, 99)->trigger();
    EXPECT_EQ(host.fileCommands, QList<int16_t>{11});
    EXPECT_EQ(host.calls, (QStringList{"edit 1", "options 1", "help 99"}));
}

} // namespace
