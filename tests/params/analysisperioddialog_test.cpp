/*
 * Opens the real analysis period dialog on a fresh RoiData, lets a script act on it in place of
 * the user, and then looks at the stored period, the dirty marks and the messages shown. The list
 * offers 3 to 5 years while the record holds 4 to 6, so the tests cover the mapping in both
 * directions as well as OK and Cancel.
 */
#include "params/analysisperioddialog.h"

#include "tests/testlib/scriptedmessages.h"

#include "common/intl.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

#include <functional>

namespace {

class AnalysisPeriodDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ScriptedMessages::current().clear(); }

    // Shows the dialog, runs the script and returns what the dialog function returns, which is
    // true after OK. The script runs in the place of a modal loop, so a dialog it leaves open must
    // be closed here; stillOpen is read first, since closing would hide that.
    bool run(const std::function<void(AnalysisPeriodDialog &)> &script)
    {
        return ShowAnalysisPeriodDialog(
            PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, QString()},
            [&](QDialog &dialog) {
                dialog.show();
                QApplication::setActiveWindow(&dialog);
                script(static_cast<AnalysisPeriodDialog &>(dialog));
                stillOpen = dialog.isVisible();
                if (stillOpen)
                    dialog.done(QDialog::Rejected);
            });
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = true;
    int dirtyMarks = 0;
    bool stillOpen = false;
};

TEST_F(AnalysisPeriodDialogTest, OffersThreeToFiveYears)
{
    run([](AnalysisPeriodDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("ROI Analysis Period"));
        EXPECT_EQ(d.tabs()->tabText(0), QStringLiteral("Analysis Period"));
        ASSERT_EQ(d.periodList()->count(), 3);
        EXPECT_EQ(d.periodList()->itemText(0), QStringLiteral("3 years"));
        EXPECT_EQ(d.periodList()->itemText(2), QStringLiteral("5 years"));
        // The change carrier is never seen, yet counts as shown.
        NumericField *carrier = d.changeCarrier();
        EXPECT_FALSE(carrier->isHidden());
        EXPECT_EQ(carrier->text(), QStringLiteral("0"));
        EXPECT_FALSE(carrier->parentWidget()->rect().intersects(carrier->geometry()));
        EXPECT_EQ(carrier->focusPolicy(), Qt::NoFocus);
        d.onCancelClicked();
    });
}

TEST_F(AnalysisPeriodDialogTest, PeriodAsLoadedAndAsStored)
{
    struct Case {
        int16_t period;
        int item;
    };
    // Periods 4, 5 and 6 select items 0, 1 and 2. The values 3 and 0 lie outside that range,
    // select the last item and are stored as 6.
    for (const Case c : {Case{4, 0}, Case{5, 1}, Case{6, 2}, Case{3, 2}, Case{0, 2}}) {
        SCOPED_TRACE(c.period);
        roi.analysisPeriod = c.period;
        dirtyMarks = 0;
        EXPECT_TRUE(run([&](AnalysisPeriodDialog &d) {
            EXPECT_EQ(d.periodList()->currentIndex(), c.item);
            d.onOkClicked();
        }));
        EXPECT_EQ(roi.analysisPeriod, c.period == 4 || c.period == 5 ? c.period : 6);
        // OK marks the analysis as changed once, even when the period stays the same.
        EXPECT_EQ(dirtyMarks, 1);
    }
}

// The period counts the "Today" column too, so 3 years are stored as 4.
TEST_F(AnalysisPeriodDialogTest, ThreeYearsIsAPeriodOfFour)
{
    EXPECT_TRUE(run([](AnalysisPeriodDialog &d) {
        d.periodList()->setCurrentIndex(0);
        d.onOkClicked();
    }));
    EXPECT_EQ(roi.analysisPeriod, 4);
    EXPECT_TRUE(dialogOK);
}

TEST_F(AnalysisPeriodDialogTest, CancelAsksOnlyAfterAChoice)
{
    EXPECT_FALSE(run([](AnalysisPeriodDialog &d) { d.onCancelClicked(); }));
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());

    // The answer has to be queued before the dialog opens, because the question comes up while the
    // script is running.
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_FALSE(run([](AnalysisPeriodDialog &d) {
        d.periodList()->setCurrentIndex(1);
        d.onCancelClicked();
    }));
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    EXPECT_EQ(roi.analysisPeriod, 6);
    EXPECT_EQ(dirtyMarks, 0);
}

TEST(AnalysisPeriodItems, MapBothWays)
{
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(periodListItem(periodOfListItem(item)), item);
    // A combo box reports -1 when nothing is chosen; that gives the longest period.
    EXPECT_EQ(periodOfListItem(-1), 6);
}

} // namespace
