// The pickers of the feature grid from the keyboard: Enter, Space and F2 on a
// cell open the picker its double click opens, Escape closes it without a
// change, and either way the keyboard is back in the grid.

#include "tests/featurewindows/featurewindowfixture.h"

#include "featurewindows/featurepicker.h"
#include "platform/widgets/unboundgrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

class FeaturePickerKeys : public ::testing::Test, public FeatureWindowFixture
{
protected:
    // The window open with the keyboard in its grid, on the cell.
    UnboundGrid &gridAt(int row, int column)
    {
        FeatureWindow &w = open();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        UnboundGrid &grid = *w.grid();
        grid.setFocus();
        grid.setCurrentCell(row, column);
        return grid;
    }
    const FeatureEntry &feature(int r) { return data.features.at(1).at(size_t(r)); }
};

TEST_F(FeaturePickerKeys, EachKeyOpensThePickerOfTheCellAndEscapeClosesItUnchanged)
{
    struct Case {
        int column;
        bool importance; // else the rating picker
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F2}) {
        for (const Case c : {Case{2, true}, Case{3, false}, Case{4, false}}) {
            SCOPED_TRACE(QStringLiteral("key %1, column %2").arg(key).arg(c.column).toStdString());
            UnboundGrid &grid = gridAt(3, c.column); // Licence metering
            QTest::keyClick(&grid, key);
            FeaturePicker &picker = c.importance ? *window().importancePicker() : *window().ratingPicker();
            FeaturePicker &other = c.importance ? *window().ratingPicker() : *window().importancePicker();
            ASSERT_TRUE(picker.isVisible());
            EXPECT_FALSE(other.isVisible());
            EXPECT_TRUE(picker.hasFocus());
            QTest::keyClick(&picker, Qt::Key_Down);
            QTest::keyClick(&picker, Qt::Key_Escape);
            EXPECT_FALSE(picker.isVisible());
            EXPECT_TRUE(grid.hasFocus());
            EXPECT_EQ(feature(2).Importance, 3);
            EXPECT_EQ(feature(2).Primary, 2);
            EXPECT_EQ(feature(2).Other, 1);
            EXPECT_FALSE(host.dirty);
        }
    }
}

TEST_F(FeaturePickerKeys, SpaceOrEnterInThePickerChoosesItsRowAndTheGridHasTheKeyboardAgain)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        host.dirty = false;
        UnboundGrid &grid = gridAt(3, 2);
        QTest::keyClick(&grid, Qt::Key_F2);
        FeaturePicker &picker = *window().importancePicker();
        ASSERT_TRUE(picker.isVisible());
        picker.setCurrentCell(4, 1); // 25%
        QTest::keyClick(&picker, key);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(feature(2).Importance, 1);
        EXPECT_TRUE(host.dirty);
        EXPECT_TRUE(grid.hasFocus());
        data.features.at(1).at(2).Importance = 3; // back for the next key
    }
}

TEST_F(FeaturePickerKeys, OnTheClosingRowEnterOpensNoPickerButTheAddDialogFromItsName)
{
    UnboundGrid &grid = gridAt(5, 2); // the row after the three features of the first view
    ASSERT_EQ(grid.rows(), 5);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_FALSE(window().importancePicker()->isVisible());
    EXPECT_TRUE(dialogsShown.isEmpty());
    grid.setCurrentCell(5, 1);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(dialogsShown.size(), 1); // the add dialog, left unanswered
}

} // namespace
