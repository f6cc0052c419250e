/*
 * Checks the figures proposed from client counts and ratios, first as plain arithmetic and then
 * through the page that shows them. The page tests open a real dialog: the fixture hands the page
 * its data by a context, a script works on the open page, and the results are read from the
 * fixture once the page has closed. A profile enters the page holding ratios and leaves it at OK
 * holding counts in the same fields, so the expected values differ before and after. Scripted
 * messages stand in for message boxes and are shared by the tests, so each page test starts by
 * clearing them.
 */
#include "params/introprofilepage.h"

#include "tests/testlib/scriptedmessages.h"

#include "common/intl.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"
#include "model/seeding.h"
#include "params/introproposals.h"
#include "params/parameterpages.h"
#include "platform/widgets/spinbutton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// The defaults' ratios of the examples: 0.2 calls per user and week, 100 users
// per LAN manager, 60 per support staff member, 2 staff per support manager.
IntroProfile defaultsProfile(double clients = 300)
{
    IntroProfile p;
    p.NumServers = 12;
    p.NumClients = clients;
    p.ServerGrowthPcnt = 10;
    p.ClientGrowthPcnt = 15;
    p.SupportCallsPerWeekPerUser = 0.2;
    p.AvgCallLength = 12;
    p.ServerDowntimePerWeekPerServer = 30;
    p.UsersPerLANMgr = 100;
    p.SalaryLANMgr = 62000;
    p.SupportStaffPerSupportMgr = 2;
    p.SalarySupportMgr = 56000;
    p.UsersPerSupportStaff = 60;
    p.SalarySupportStaff = 38000;
    return p;
}

// ---- The proposals ---------------------------------------------------------

struct ProposalCase {
    const char *name;
    // The five inputs come first: the client count and the four ratios. The four proposals
    // expected from them follow, in the order the test computes them.
    double clients;
    double callsPerUser;
    double usersPerLan;
    double usersPerStaff;
    double staffPerManager;
    double calls;
    double lan;
    double staff;
    double managers;
};

class IntroProposalsTest : public ::testing::TestWithParam<ProposalCase>
{
};

TEST_P(IntroProposalsTest, FromClientsAndRatios)
{
    const ProposalCase &c = GetParam();
    // Only the four ratios that the proposals use are set; the client count is passed to each call
    // instead, which lets the page propose again without touching the profile.
    IntroProfile ratios;
    ratios.SupportCallsPerWeekPerUser = c.callsPerUser;
    ratios.UsersPerLANMgr = c.usersPerLan;
    ratios.UsersPerSupportStaff = c.usersPerStaff;
    ratios.SupportStaffPerSupportMgr = c.staffPerManager;
    const IntroProposals proposals(ratios);
    EXPECT_DOUBLE_EQ(proposals.supportCallsPerWeek(c.clients), c.calls);
    EXPECT_DOUBLE_EQ(proposals.lanManagers(c.clients), c.lan);
    // Managers follow from the proposed, already rounded staff, not from the clients. With 1234
    // clients and 45 users per staff member, staff is 27.4, and 27.4 / 3 gives 9.1 managers.
    const double staff = proposals.supportStaff(c.clients);
    EXPECT_DOUBLE_EQ(staff, c.staff);
    EXPECT_DOUBLE_EQ(proposals.supportManagers(staff), c.managers);
}

// Calls round to a whole number and are at least 1, even for no clients or a zero ratio. Head
// counts round to one decimal and are at least 1.0, but a zero ratio gives 0 rather than a
// division by zero. In "no staff ratio" the staff is 0 while its managers still come to 1.0,
// because their own ratio is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntroProposalsTest,
    ::testing::Values(ProposalCase{"example", 300, 0.2, 100, 60, 2, 60, 3.0, 5.0, 2.5},
                      ProposalCase{"at least one manager", 10, 0.2, 100, 60, 2, 2, 1.0, 1.0, 1.0},
                      ProposalCase{"no clients", 0, 0.2, 100, 60, 2, 1, 1.0, 1.0, 1.0},
                      ProposalCase{"no ratios", 300, 0, 0, 0, 0, 1, 0, 0, 0},
                      ProposalCase{"no staff ratio", 300, 0.2, 100, 0, 2, 60, 3.0, 0, 1.0},
                      ProposalCase{"rounding", 1234, 0.013, 70, 45, 3, 16, 17.6, 27.4, 9.1}),
    [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "no clients"
        // becomes no_clients. Two case names that differ only in replaced characters would
        // collide.
        std::string name = info.param.name;
        for (char &ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// Writing a proposal into a support field also reports a changed figure. Between beginProposing
// and endProposing such reports are ignored; without that bracket the first proposal would switch
// the proposals off.
TEST(IntroProposalSwitchTest, OnlyTheUsersChangesTurnItOff)
{
    IntroProposalSwitch proposal;
    EXPECT_FALSE(proposal.isOn());
    proposal.turnOn();
    proposal.beginProposing();
    proposal.supportFigureChanged();
    proposal.endProposing();
    EXPECT_TRUE(proposal.isOn());
    proposal.supportFigureChanged();
    EXPECT_FALSE(proposal.isOn());
}

// ---- The page --------------------------------------------------------------

class IntroPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        roi.introProfile = defaultsProfile();
    }

    PageContext context()
    {
        // The page writes through to roi and dialogOK, so the tests can look at both after the
        // dialog is gone. The callback counts how often the page marks the data as changed.
        return PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, QString()};
    }

    // Opens the page as File New does; script acts on the open page.
    bool runPage(const std::function<void(IntroProfilePage &)> &script)
    {
        // This callback takes the place of running the dialog modally. The window must be shown
        // and active before the script runs, since keyboard focus and hasFocus depend on it.
        ParameterPages pages(context(), [&](QDialog &dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            script(static_cast<IntroProfilePage &>(dialog));
            // Noted before the dialog is closed below, so it tells whether the script's own action
            // closed the page. A page left open is then rejected and runPage returns false.
            stillOpen = dialog.isVisible();
            if (stillOpen)
                dialog.done(QDialog::Rejected);
        });
        return pages.showIntroPage();
    }

    static void type(NumericField *field, const char *text)
    {
        // Selecting the text first makes the first key replace the old value. The text goes in key
        // by key, so the page reacts to each intermediate value as it does for a user.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(text));
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    // Starts as true so that a page closed without OK has to set it to false for the test to
    // notice.
    bool dialogOK = true;
    int dirtyMarks = 0;
    bool stillOpen = false;
};

TEST_F(IntroPageTest, OpensWithItsCaptionAndTheProposals)
{
    runPage([](IntroProfilePage &page) {
        EXPECT_EQ(page.windowTitle(), DllLoadString(22200));
        EXPECT_EQ(page.tabs()->tabText(0), QStringLiteral("Company Profile"));
        EXPECT_EQ(page.tabs()->tabText(1), QStringLiteral("Note"));
        EXPECT_EQ(page.servers()->text(), QStringLiteral("12"));
        EXPECT_EQ(page.clients()->text(), QStringLiteral("300"));
        // The profile holds 0.2 calls per user, but the field shows the count for the whole
        // company: 300 x 0.2 = 60. The three head counts below are worked out in the same way.
        EXPECT_EQ(page.callsPerWeek()->text(), QStringLiteral("60"));
        EXPECT_EQ(page.callLength()->text(), QStringLiteral("12"));
        EXPECT_EQ(page.downtime()->text(), QStringLiteral("30"));
        EXPECT_EQ(page.lanManagers()->text(), QStringLiteral("3.0"));
        EXPECT_EQ(page.supportStaff()->text(), QStringLiteral("5.0"));
        EXPECT_EQ(page.supportManagers()->text(), QStringLiteral("2.5"));
        EXPECT_EQ(page.noteLabel()->text(), DllLoadString(5206));
        EXPECT_TRUE(page.proposing());
        EXPECT_TRUE(page.servers()->hasFocus()) << "typing starts with the servers";
        EXPECT_TRUE(page.backButton()->isHidden());
        EXPECT_FALSE(page.nextButton()->isEnabled());
    });
    EXPECT_FALSE(dialogOK);
}

// On an 800 x 600 screen the page, with a title bar, fits; every label shows
// all its lines, and the spinners are no taller than their fields.
TEST_F(IntroPageTest, FitsASmallScreenWithEveryLabelWhole)
{
    runPage([](IntroProfilePage &page) {
        constexpr int kTitleBar = 30;
        // height() leaves out the window frame, so an allowance for the title bar is added.
        EXPECT_LE(page.height() + kTitleBar, 600);
        EXPECT_LE(page.width(), 800);
        for (QLabel *label : page.findChildren<QLabel *>()) {
            // Labels on the tab that is not current are not visible and have no settled size, so
            // they are passed over.
            if (label->wordWrap() && label->isVisible()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << label->text().toStdString();
            }
        }
        for (NumericField *field : {page.servers(), page.downtime(), page.supportStaff()})
            EXPECT_LE(page.spinnerOf(field)->height(), field->height() + 2);
    });
}

TEST_F(IntroPageTest, TypingClientsReproposesAtEveryKeystroke)
{
    runPage([](IntroProfilePage &page) {
        // After the first key there are 6 clients: 6 x 0.2 = 1.2 calls rounds to 1, and 0.06 LAN
        // managers is raised to 1.0. The two zeros then make it 600 and everything is proposed
        // afresh.
        type(page.clients(), "6");
        EXPECT_EQ(page.callsPerWeek()->text(), QStringLiteral("1"));
        EXPECT_EQ(page.lanManagers()->text(), QStringLiteral("1.0"));
        QTest::keyClicks(page.clients(), QStringLiteral("00"));
        EXPECT_EQ(page.clients()->text(), QStringLiteral("600"));
        EXPECT_EQ(page.callsPerWeek()->text(), QStringLiteral("120"));
        EXPECT_EQ(page.lanManagers()->text(), QStringLiteral("6.0"));
        EXPECT_EQ(page.supportStaff()->text(), QStringLiteral("10.0"));
        EXPECT_EQ(page.supportManagers()->text(), QStringLiteral("5.0"));
        // A spinner step of the servers proposes too.
        Q_EMIT page.spinnerOf(page.servers())->spinUp();
        // One step takes the servers from 12 to 22. The server count is not a support or staff
        // figure, so the proposals stay on.
        EXPECT_EQ(page.servers()->text(), QStringLiteral("22"));
        EXPECT_TRUE(page.proposing());
    });
}

TEST_F(IntroPageTest, EditingASupportOrStaffFigureStopsTheProposals)
{
    struct Case {
        const char *name;
        std::function<void(IntroProfilePage &)> edit;
    };
    const Case cases[] = {
        {"call length typed", [](IntroProfilePage &p) { type(p.callLength(), "15"); }},
        {"downtime typed", [](IntroProfilePage &p) { type(p.downtime(), "45"); }},
        {"staff spinner", [](IntroProfilePage &p) { Q_EMIT p.spinnerOf(p.supportStaff())->spinUp(); }},
        {"calls spinner", [](IntroProfilePage &p) { Q_EMIT p.spinnerOf(p.callsPerWeek())->spinDown(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a new page, which starts out proposing again; the page before it was
        // rejected and left the profile as it was.
        runPage([&](IntroProfilePage &page) {
            c.edit(page);
            // Read after the edit, because the calls spinner changes one of these figures itself.
            // What counts is that the later client count leaves them alone.
            const QString calls = page.callsPerWeek()->text();
            const QString lan = page.lanManagers()->text();
            EXPECT_FALSE(page.proposing());
            type(page.clients(), "900");
            EXPECT_EQ(page.callsPerWeek()->text(), calls);
            EXPECT_EQ(page.lanManagers()->text(), lan);
        });
    }
}

TEST_F(IntroPageTest, OkStoresCountsThatTheSeedingReadsAsCounts)
{
    const IntroProfile before = roi.introProfile;
    const bool accepted = runPage([](IntroProfilePage &page) {
        type(page.servers(), "40");
        page.onOkClicked();
    });
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(dirtyMarks, 1);
    const IntroProfile &p = roi.introProfile;
    EXPECT_DOUBLE_EQ(p.NumServers, 40);
    EXPECT_DOUBLE_EQ(p.NumClients, 300);
    // The same field held the ratio 0.2 before OK and holds 60 calls now. Code that reads the
    // profile must know on which side of the page it stands.
    EXPECT_DOUBLE_EQ(p.SupportCallsPerWeekPerUser, 60);
    EXPECT_DOUBLE_EQ(p.UsersPerLANMgr, 3.0);
    EXPECT_DOUBLE_EQ(p.SupportStaffPerSupportMgr, 2.5);
    EXPECT_DOUBLE_EQ(p.UsersPerSupportStaff, 5.0);
    EXPECT_DOUBLE_EQ(p.AvgCallLength, 12);
    EXPECT_DOUBLE_EQ(p.ServerDowntimePerWeekPerServer, 30);
    // Growth rates and salaries stay.
    EXPECT_EQ(p.ClientGrowthPcnt, before.ClientGrowthPcnt);
    EXPECT_DOUBLE_EQ(p.SalarySupportStaff, before.SalarySupportStaff);

    // The seeding copies these counts straight into the parameters. If it took them for ratios,
    // 300 clients at 3.0 users per LAN manager would give 100 managers instead of 3.
    ASSERT_TRUE(SeedInitialParms(roi));
    EXPECT_DOUBLE_EQ(roi.parms.supportParms.NumSupportCalls, 60);
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.LANMgr.HeadCountYr[1], 3.0);
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.SupportMgr.HeadCountYr[1], 2.5);
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.SupportStaff.HeadCountYr[1], 5.0);
    EXPECT_DOUBLE_EQ(roi.parms.isStaffParms.NumServersYr[1], 40);
}

// What the test tools compute without a window is what the page stores: its
// loading, a new client count, then a figure of its own that stops the proposals.
TEST_F(IntroPageTest, PlainProposalsStoreWhatThePageStores)
{
    runPage([](IntroProfilePage &page) {
        type(page.clients(), "1234");
        type(page.callLength(), "15");
        type(page.clients(), "2000");
        page.onOkClicked();
    });
    const IntroProfile fromPage = roi.introProfile;

    IntroProfile plain = defaultsProfile();
    const IntroProposals proposals(plain);
    IntroPageValues values = proposals.loadedValues(plain);
    // loadedValues has already applied the proposals, so no separate call to propose is needed
    // after loading.
    EXPECT_DOUBLE_EQ(values.callsPerWeek, 60);
    EXPECT_DOUBLE_EQ(values.supportManagers, 2.5);
    values.clients = 1234;
    proposals.propose(values);
    values.callLength = 15;
    values.clients = 2000; // no longer proposing
    storeIntroPageValues(values, plain);

    EXPECT_DOUBLE_EQ(fromPage.NumClients, 2000);
    // 1234 x 0.2 = 246.8 rounds to 247. The later 2000 clients would have proposed 400, had the
    // call length not stopped the proposals.
    EXPECT_DOUBLE_EQ(fromPage.SupportCallsPerWeekPerUser, 247);
    // Goes through pointers to members, so a field that the page also stores is compared by adding
    // it to this list.
    for (double IntroProfile::*field :
         {&IntroProfile::NumServers, &IntroProfile::NumClients, &IntroProfile::SupportCallsPerWeekPerUser,
          &IntroProfile::AvgCallLength, &IntroProfile::ServerDowntimePerWeekPerServer,
          &IntroProfile::UsersPerLANMgr, &IntroProfile::SupportStaffPerSupportMgr,
          &IntroProfile::UsersPerSupportStaff}) {
        EXPECT_DOUBLE_EQ(plain.*field, fromPage.*field);
    }
}

TEST_F(IntroPageTest, CancelAsksOnlyAfterAChange)
{
    struct Case {
        const char *name;
        bool change;
        int answer; // to text 1001
        bool stays;
    };
    for (const Case c : {Case{"untouched", false, 0, false}, Case{"changed, yes", true, msg::Yes, false},
                         Case{"changed, no", true, msg::No, true}}) {
        SCOPED_TRACE(c.name);
        ScriptedMessages::current().clear();
        roi.introProfile = defaultsProfile();
        if (c.answer)
            ScriptedMessages::current().answer(c.answer);
        const bool accepted = runPage([&](IntroProfilePage &page) {
            if (c.change)
                type(page.callLength(), "20");
            page.onCancelClicked();
        });
        // False in the "No" case too: the page stays open there, and runPage rejects it
        // afterwards. stillOpen is what tells the cases apart.
        EXPECT_FALSE(accepted);
        EXPECT_EQ(stillOpen, c.stays);
        const QList<ScriptedMessages::Shown> shown = ScriptedMessages::current().takeShown();
        // Must stop the test on a mismatch, as shown[0] is read next.
        ASSERT_EQ(shown.size(), c.change ? 1 : 0);
        if (c.change) {
            EXPECT_EQ(shown[0].text, DllLoadString(1001));
            EXPECT_EQ(shown[0].buttons, msg::YesNo);
        }
        EXPECT_EQ(roi.introProfile, defaultsProfile());
        EXPECT_EQ(dirtyMarks, 0);
    }
}

TEST_F(IntroPageTest, EnterIsOkAndEscapeIsCancel)
{
    EXPECT_TRUE(runPage([](IntroProfilePage &page) { QTest::keyClick(page.clients(), Qt::Key_Return); }));
    EXPECT_FALSE(stillOpen);
    // Opens on the profile that the first run stored. Nothing is changed on this page, so Escape
    // closes it without a question.
    EXPECT_FALSE(runPage([](IntroProfilePage &page) { QTest::keyClick(page.clients(), Qt::Key_Escape); }));
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(IntroPageTest, InvalidFieldStopsTheSwitchToTheNote)
{
    runPage([](IntroProfilePage &page) {
        page.callLength()->setText(QStringLiteral("999"));
        // The page refuses the switch by going back to tab 0. It also replaces 999 with 480 and
        // returns the focus to the field, so the next attempt passes without further typing.
        page.tabs()->setCurrentIndex(1);
        EXPECT_EQ(page.tabs()->currentIndex(), 0);
        EXPECT_EQ(page.callLength()->text(), QStringLiteral("480"));
        EXPECT_TRUE(page.callLength()->hasFocus());
        const QList<ScriptedMessages::Shown> shown = ScriptedMessages::current().takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.startsWith(DllLoadString(1043)));
        // Now valid: the switch goes ahead.
        page.tabs()->setCurrentIndex(1);
        EXPECT_EQ(page.tabs()->currentIndex(), 1);
    });
}

} // namespace
