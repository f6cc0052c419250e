/*
 * Puts a small two-tab page through ParameterPages::showPage with a runner that plays a script on
 * the open dialog instead of waiting for a user. Values travel from roi into the fields when the
 * page loads and back into roi when OK is accepted, so the tests judge a run by roi, dialogOK, the
 * dirty mark count and the messages recorded by ScriptedMessages. Those messages are shared
 * between tests, so each test begins by clearing them, and answers or hooks have to be set before
 * the step that raises a message.
 */
#include "params/parameterpage.h"

#include "tests/testlib/scriptedmessages.h"

#include "common/intl.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"
#include "params/parameterpages.h"
#include "params/showparmform.h"
#include "platform/widgets/spinbutton.h"
#include "views/viewcatalogue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// A page of the family: the server counts of the six year columns on its first
// tab, the clients of "Today" on its second.
class YearsPage : public ParameterPage
{
public:
    explicit YearsPage(const PageContext &context) : ParameterPage(context, "PRMTEST", 22900, 73)
    {
        QWidget *first = addTab(QStringLiteral("pnl(0)"));
        auto *layout = new QVBoxLayout(first);
        for (int year = 0; year < 6; ++year) {
            // Appended in year order, because loading, saving and the disabling of years all go by
            // position: years[0] is the first year and years[5] the sixth. The tests rely on 100
            // as the upper bound, so 500 or 999 is put back to 100.
            years.append(addNumericField(first, QStringLiteral("tnm0(%1)").arg(year),
                                         QStringLiteral("tnm|0|0|100|1|0|:"), 3));
            layout->addWidget(years.last().field);
        }
        QWidget *second = addTab(QStringLiteral("pnl(1)"));
        auto *other = new QVBoxLayout(second);
        clients =
            addNumericField(second, QStringLiteral("tnm1(0)"), QStringLiteral("tnm|0|0|99999|10|0|:"), 5);
        other->addWidget(clients.field);
    }

    QList<NumericEntry> years;
    NumericEntry clients;

protected:
    bool LocalizeForm() override
    {
        setTabCaptions(QStringLiteral("Servers|Clients"));
        return true;
    }
    // The list counts from 0 and the parameter array from 1, hence year + 1: years[5] shows
    // NumServersYr[6].
    void LoadCtlsFromParms() override
    {
        for (int year = 0; year < 6; ++year)
            years[year].field->setValue(roi().parms.isStaffParms.NumServersYr[year + 1]);
        disableYearsOutsidePeriod(years);
        clients.field->setValue(roi().parms.isStaffParms.NumClientsYr[1]);
    }
    // Writes all six years, disabled ones included, so a year outside the period keeps its value
    // because loading filled its field too. What is stored is the field's value, not the number
    // loaded: 20.4 comes back as 20.
    void SaveParmsFromCtls() override
    {
        for (int year = 0; year < 6; ++year)
            roi().parms.isStaffParms.NumServersYr[year + 1] = years[year].field->value();
        roi().parms.isStaffParms.NumClientsYr[1] = clients.field->value();
    }
};

class ParameterPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        // Gives the years 10, 20 up to 60: all within the field's range, and all different, so a
        // value saved into the wrong year shows.
        for (int year = 1; year <= 6; ++year)
            roi.parms.isStaffParms.NumServersYr[year] = 10 * year;
        roi.parms.isStaffParms.NumClientsYr[1] = 500;
    }

    // Opens the page as the Edit command does, with the view's name.
    bool runPage(const std::function<void(YearsPage &)> &script,
                 const QString &viewName = QStringLiteral("View"))
    {
        ParameterPages pages(PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, QString()},
                             [&](QDialog &dialog) {
                                 // The script checks visibility and keyboard focus, and a widget
                                 // has focus only while its window is shown and active.
                                 dialog.show();
                                 QApplication::setActiveWindow(&dialog);
                                 // The cast holds because the one page registered below is a
                                 // YearsPage.
                                 script(static_cast<YearsPage &>(dialog));
                                 // Noted before the runner closes anything, so it tells whether
                                 // the script itself ended the page. A page that has already
                                 // closed keeps its own result; one still open is rejected.
                                 stillOpen = dialog.isVisible();
                                 if (stillOpen)
                                     dialog.done(QDialog::Rejected);
                             });
        pages.registerPage(1, [](const PageContext &c) { return std::make_unique<YearsPage>(c); });
        return pages.showPage(1, viewName);
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    // Starts as true, so a false seen after a run was written during that run.
    bool dialogOK = true;
    int dirtyMarks = 0;
    bool stillOpen = false;
};

TEST_F(ParameterPageTest, CaptionIsTheViewNameAndTheFirstTabIsSelected)
{
    runPage(
        [](YearsPage &page) {
            EXPECT_EQ(page.windowTitle(), sGetViewNameFromType(2) + QStringLiteral(" Profile"));
            EXPECT_EQ(page.tabs()->currentIndex(), 0);
            EXPECT_EQ(page.okButton()->text(), DllLoadString(160));
            EXPECT_TRUE(page.okButton()->isDefault());
            EXPECT_FALSE(page.backButton()->isEnabled());
            EXPECT_TRUE(page.nextButton()->isHidden());
            EXPECT_FALSE(page.windowFlags() & Qt::WindowCloseButtonHint);
        },
        sGetViewNameFromType(2));
}

TEST_F(ParameterPageTest, CancelWithoutAChangeClosesWithoutAQuestion)
{
    EXPECT_FALSE(runPage([](YearsPage &page) { page.onCancelClicked(); }));
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    EXPECT_EQ(dirtyMarks, 0);
}

TEST_F(ParameterPageTest, SpinnerStepCountsAsAChange)
{
    // Set before the page runs, since the question comes up inside onCancelClicked. No keeps the
    // page open, and the stepped value stays in the field: roi still holds 10.
    ScriptedMessages::current().answer(msg::No);
    runPage([](YearsPage &page) {
        // Emitting the signal steps the field without any typing, so the change has to be noticed
        // by way of the spinner.
        Q_EMIT page.years[0].spinner->spinUp();
        page.onCancelClicked();
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.NumServersYr[1], 10);
}

TEST_F(ParameterPageTest, OkWithoutAChangeStillWritesAndMarksTheAnalysisChanged)
{
    roi.parms.isStaffParms.NumServersYr[2] = 20.4; // the whole-number field writes 20
    EXPECT_TRUE(runPage([](YearsPage &page) { page.onOkClicked(); }));
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(dirtyMarks, 1);
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.NumServersYr[2], 20);
}

TEST_F(ParameterPageTest, YearsOutsideThePeriodAreDisabledAndKeepTheirValues)
{
    struct Case {
        int16_t period;
        // Index into the page's list, not a year number: with a period of 4, indexes 4 and 5
        // (years five and six) are disabled. With 6 the loop ends at index 5, so every year is
        // enabled.
        int firstDisabled;
    };
    for (const Case c : {Case{4, 4}, Case{5, 5}, Case{6, 6}}) {
        SCOPED_TRACE(c.period);
        roi.analysisPeriod = c.period;
        EXPECT_TRUE(runPage([&](YearsPage &page) {
            for (int year = 0; year < 6; ++year) {
                EXPECT_EQ(page.years[year].field->isEnabled(), year < c.firstDisabled);
                EXPECT_EQ(page.years[year].spinner->isEnabled(), year < c.firstDisabled);
            }
            page.onOkClicked();
        }));
        for (int year = 1; year <= 6; ++year)
            EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.NumServersYr[year], 10 * year);
    }
}

TEST_F(ParameterPageTest, OutOfRangeDisabledFieldIsClampedWhenItsTabIsLeft)
{
    roi.analysisPeriod = 4;
    roi.parms.isStaffParms.NumServersYr[6] = 500; // possible only from a file
    EXPECT_TRUE(runPage([](YearsPage &page) {
        // Leaving the first tab checks disabled fields as well: the sixth year's 500 becomes 100,
        // one message is shown and the tab stays selected. The OK that follows finds 100 in range
        // and adds no second message.
        page.tabs()->setCurrentIndex(1);
        EXPECT_EQ(page.tabs()->currentIndex(), 0);
        EXPECT_EQ(page.years[5].field->text(), QStringLiteral("100"));
        page.onOkClicked();
    }));
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.NumServersYr[6], 100);
}

TEST_F(ParameterPageTest, OkChecksOnlyTheCurrentTab)
{
    EXPECT_TRUE(runPage([](YearsPage &page) {
        page.tabs()->setCurrentIndex(1);
        page.clients.field->setText(QStringLiteral("0"));
        // Set while the second tab is current, so OK does not check this field, yet it saves the
        // fields of both tabs and 5 reaches roi.
        page.years[0].field->setText(QStringLiteral("5")); // valid; the first tab was checked when left
        page.onOkClicked();
    }));
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.NumServersYr[1], 5);

    ScriptedMessages::current().clear();
    runPage([](YearsPage &page) {
        page.years[1].field->setText(QStringLiteral("999"));
        page.onOkClicked();
        EXPECT_TRUE(page.isVisible());
        EXPECT_TRUE(page.years[1].field->hasFocus());
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(dialogOK);
}

struct EnterCase {
    const char *name;
    const char *typed;
    bool accepted;
    // Second year's count after the run: the 20 from SetUp if the page refused, otherwise the
    // typed number.
    double stored;
};

class EnterOnAFieldTest : public ParameterPageTest, public ::testing::WithParamInterface<EnterCase>
{
};

// Enter is the default button's key: out of range it must stop where OK stops,
// not store the bound the range check put in.
TEST_P(EnterOnAFieldTest, BehavesAsOkDoes)
{
    const EnterCase &c = GetParam();
    const bool accepted = runPage([&](YearsPage &page) {
        NumericField *field = page.years[1].field;
        field->setFocus();
        // Typing then replaces the loaded 20 instead of adding digits to it.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        if (!c.accepted) {
            EXPECT_TRUE(page.isVisible());
            EXPECT_TRUE(field->hasFocus());
        }
    });
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(stillOpen, !c.accepted);
    EXPECT_EQ(dirtyMarks, c.accepted ? 1 : 0);
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), c.accepted ? 0 : 1);
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.NumServersYr[2], c.stored);
}

// The names become part of the test names, so they must be made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Values, EnterOnAFieldTest,
                         ::testing::Values(EnterCase{"OutOfRange", "999", false, 20},
                                           EnterCase{"InRange", "99", true, 99}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ParameterPageTest, LeavingATabWithAFieldOutOfRangeShowsTheMessageOverThatTab)
{
    // No tab has index -1, so the check at the end fails if the hook never ran.
    int tabBehindTheMessage = -1;
    bool fieldShown = false;
    runPage([&](YearsPage &page) {
        NumericField *field = page.years[1].field;
        // Runs while the message is up, catching the tab and field as they are at that moment
        // rather than after the page has settled.
        ScriptedMessages::current().onShow([&](const ScriptedMessages::Shown &) {
            tabBehindTheMessage = page.tabs()->currentIndex();
            fieldShown = field->isVisible();
        });
        field->setText(QStringLiteral("999"));
        QTabBar *bar = page.tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        EXPECT_EQ(page.tabs()->currentIndex(), 0);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->text(), QStringLiteral("100"));

        // Once it is in range the tab can be left.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        EXPECT_EQ(page.tabs()->currentIndex(), 1);
        EXPECT_TRUE(page.clients.field->isVisible());
        // The hook refers to the page and to locals of this script, so it is dropped before they
        // go out of scope.
        ScriptedMessages::current().onShow(nullptr);
    });
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(tabBehindTheMessage, 0);
    EXPECT_TRUE(fieldShown);
}

TEST_F(ParameterPageTest, MissingPageIsNotAccepted)
{
    // Nothing is registered here, so page 7 is unknown and showPage has to report false, the same
    // result as a cancelled page.
    ParameterPages pages(PageContext{roi, intl, dialogOK, [] {}, nullptr, QString()}, [](QDialog &) {});
    EXPECT_FALSE(pages.showPage(7, QStringLiteral("View")));
    EXPECT_FALSE(pages.hasPage(7));
}

} // namespace
