/*
 * Drives the real customer dialog through scripts and compares the customer record before and
 * after. A script gets the dialog once it is shown, changes its boxes and presses OK or Cancel;
 * the tests then check the record, dialogOK, the dirty marks and the scripted messages. Much of
 * the work concerns the industry, which is one string in the record but a list and a free text box
 * in the dialog, and the limits on what may be typed or pasted.
 */
#include "params/customerdialog.h"

#include "tests/testlib/scriptedmessages.h"

#include "common/hourglass.h"
#include "common/intl.h"
#include "common/supportlibrary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

class CustomerDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ScriptedMessages::current().clear(); }

    // Returns true when the dialog was accepted. A script that leaves the dialog open, for example
    // after answering No to the question on Cancel, finds it rejected here so that the call can
    // return; stillOpen records the state before that.
    bool run(const std::function<void(CustomerDialog &)> &script)
    {
        return ShowCustomerDialog(
            PageContext{roi, intl, dialogOK, [this] { ++dirtyMarks; }, nullptr, QString()},
            [&](QDialog &dialog) {
                dialog.show();
                QApplication::setActiveWindow(&dialog);
                script(static_cast<CustomerDialog &>(dialog));
                stillOpen = dialog.isVisible();
                if (stillOpen)
                    dialog.done(QDialog::Rejected);
            });
    }

    // What the next opening shows as the industry.
    QString industryShown()
    {
        // Opens the dialog once more and cancels it, so the record stays as it is. A free industry
        // is added after a slash: "Mining" would give "Other / Mining", and a listed one gives its
        // name alone.
        QString shown;
        run([&](CustomerDialog &d) {
            shown = d.industryList()->currentText();
            if (!d.otherIndustryBox()->isHidden())
                shown += QStringLiteral(" / ") + d.otherIndustryBox()->text();
            d.onCancelClicked();
        });
        return shown;
    }

    RoiData roi;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = true;
    int dirtyMarks = 0;
    bool stillOpen = false;
};

TEST_F(CustomerDialogTest, OpensWithItsCaptionAndTheIndustries)
{
    run([](CustomerDialog &d) {
        EXPECT_EQ(hourglassCount(), 0) << "released before the dialog shows";
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Customer Information"));
        EXPECT_EQ(d.tabs()->tabText(0), QStringLiteral("&Customer Information"));
        EXPECT_EQ(d.helpId(), 35);
        ASSERT_EQ(d.industryList()->count(), 18);
        EXPECT_EQ(d.industryList()->itemText(0), QStringLiteral("Banking ")); // its trailing blank kept
        EXPECT_EQ(d.industryList()->itemText(17), QStringLiteral("Other"));
        EXPECT_FALSE(d.industryList()->isEditable());
        d.onCancelClicked();
    });
    // The flag starts as true in the fixture, so this shows that Cancel clears it.
    EXPECT_FALSE(dialogOK);
}

TEST_F(CustomerDialogTest, LoadsAndStoresEveryLine)
{
    auto &c = roi.customer;
    c.Name = QStringLiteral("Ada Quill");
    c.Company = QStringLiteral("Brindle Mills");
    for (int i = 0; i < 3; ++i)
        c.Adr[i] = QStringLiteral("Address %1").arg(i);
    c.Phone = QStringLiteral("555-0100");
    c.Fax = QStringLiteral("555-0101");
    c.Industry = QStringLiteral("Retail");
    for (int i = 0; i < 4; ++i)
        c.Preparer[i] = QStringLiteral("Preparer %1").arg(i);
    // Each entry pairs a text box with the record member it stands for. The member is returned by
    // reference, so the same list can read the loaded record and write the expected one.
    const QList<
        std::pair<std::function<QLineEdit *(CustomerDialog &)>, std::function<QString &(CustomerInfo &)>>>
        lines = {
            {[](CustomerDialog &d) { return d.nameBox(); },
             [](CustomerInfo &i) -> QString & { return i.Name; }},
            {[](CustomerDialog &d) { return d.companyBox(); },
             [](CustomerInfo &i) -> QString & { return i.Company; }},
            {[](CustomerDialog &d) { return d.addressBox(0); },
             [](CustomerInfo &i) -> QString & { return i.Adr[0]; }},
            {[](CustomerDialog &d) { return d.addressBox(1); },
             [](CustomerInfo &i) -> QString & { return i.Adr[1]; }},
            {[](CustomerDialog &d) { return d.addressBox(2); },
             [](CustomerInfo &i) -> QString & { return i.Adr[2]; }},
            {[](CustomerDialog &d) { return d.phoneBox(); },
             [](CustomerInfo &i) -> QString & { return i.Phone; }},
            {[](CustomerDialog &d) { return d.faxBox(); },
             [](CustomerInfo &i) -> QString & { return i.Fax; }},
            {[](CustomerDialog &d) { return d.preparerBox(0); },
             [](CustomerInfo &i) -> QString & { return i.Preparer[0]; }},
            {[](CustomerDialog &d) { return d.preparerBox(1); },
             [](CustomerInfo &i) -> QString & { return i.Preparer[1]; }},
            {[](CustomerDialog &d) { return d.preparerBox(2); },
             [](CustomerInfo &i) -> QString & { return i.Preparer[2]; }},
            {[](CustomerDialog &d) { return d.preparerBox(3); },
             [](CustomerInfo &i) -> QString & { return i.Preparer[3]; }},
        };
    // Starts as a copy of the record, so members without an entry in the list, such as the
    // industry, must come through OK unchanged.
    CustomerInfo expected = c;
    EXPECT_TRUE(run([&](CustomerDialog &d) {
        for (int i = 0; i < lines.size(); ++i) {
            QLineEdit *box = lines[i].first(d);
            EXPECT_EQ(box->text(), lines[i].second(c)) << i;
            // The number makes each typed text different, so two boxes stored into each other's
            // members would fail the comparison at the end.
            box->setText(QStringLiteral("typed %1").arg(i));
            lines[i].second(expected) = box->text();
        }
        d.onOkClicked();
    }));
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(dirtyMarks, 1);
    EXPECT_EQ(roi.customer, expected);
}

TEST_F(CustomerDialogTest, IndustryAsLoaded)
{
    struct Case {
        const char *industry;
        const char *chosen;
        bool freeBoxShown;
        const char *freeBox;
    };
    // The match with the list is exact: "retail" differs in case and becomes free text under
    // "Other", while "Banking " matches with its blank. An empty industry selects a listed
    // default, and "Other" itself is treated as free text, so the box shows that word.
    for (const Case &c :
         {Case{"Retail", "Retail", false, ""}, Case{"Mining", "Other", true, "Mining"},
          Case{"retail", "Other", true, "retail"}, Case{"", "Computing and Electronics", false, ""},
          Case{"Banking ", "Banking ", false, ""}, Case{"Other", "Other", true, "Other"}}) {
        SCOPED_TRACE(c.industry);
        roi.customer.Industry = QString::fromLatin1(c.industry);
        run([&](CustomerDialog &d) {
            EXPECT_EQ(d.industryList()->currentText(), QString::fromLatin1(c.chosen));
            EXPECT_EQ(!d.otherIndustryBox()->isHidden(), c.freeBoxShown);
            if (c.freeBoxShown) {
                EXPECT_EQ(d.otherIndustryBox()->text(), QString::fromLatin1(c.freeBox));
            }
            d.onCancelClicked();
            // If filling the controls counted as a change, Cancel would ask before closing.
            EXPECT_FALSE(d.isVisible()) << "loading is no change";
        });
    }
}

TEST_F(CustomerDialogTest, IndustryAsStored)
{
    roi.customer.Industry = QStringLiteral("Mining");
    EXPECT_TRUE(run([](CustomerDialog &d) { d.onOkClicked(); }));
    EXPECT_EQ(roi.customer.Industry, QStringLiteral("Mining"));

    // "Other" is the free industry's own text: it survives an OK.
    roi.customer.Industry = QStringLiteral("Other");
    EXPECT_TRUE(run([](CustomerDialog &d) { d.onOkClicked(); }));
    EXPECT_EQ(roi.customer.Industry, QStringLiteral("Other"));

    EXPECT_TRUE(run([](CustomerDialog &d) {
        // The dialog opens with the free box showing, as the industry is still "Other"; choosing a
        // listed industry has to hide it again.
        d.industryList()->setCurrentIndex(d.industryList()->findText(QStringLiteral("Legal")));
        EXPECT_TRUE(d.otherIndustryBox()->isHidden());
        d.onOkClicked();
    }));
    EXPECT_EQ(roi.customer.Industry, QStringLiteral("Legal"));

    EXPECT_TRUE(run([](CustomerDialog &d) {
        // "Other" is the last item. Chosen by hand it brings up an empty box, and OK then stores
        // the empty text rather than the word "Other".
        d.industryList()->setCurrentIndex(d.industryList()->count() - 1);
        EXPECT_FALSE(d.otherIndustryBox()->isHidden());
        EXPECT_TRUE(d.otherIndustryBox()->text().isEmpty());
        d.onOkClicked();
    }));
    EXPECT_TRUE(roi.customer.Industry.isEmpty());
    // An empty industry does not remember that "Other" was chosen, so the next opening falls back
    // to the default item.
    EXPECT_EQ(industryShown(), QStringLiteral("Computing and Electronics"));
}

TEST_F(CustomerDialogTest, ChoosingAnIndustryCountsAsAChange)
{
    roi.customer.Industry = QStringLiteral("Retail");
    // No to the question keeps the dialog open with the new choice in it. The fixture then rejects
    // it, and the record must still hold "Retail".
    ScriptedMessages::current().answer(msg::No);
    run([](CustomerDialog &d) {
        d.industryList()->setCurrentIndex(0);
        d.onCancelClicked();
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    EXPECT_FALSE(dialogOK);
    EXPECT_EQ(roi.customer.Industry, QStringLiteral("Retail"));
    EXPECT_EQ(dirtyMarks, 0);
}

TEST_F(CustomerDialogTest, TypingStopsAtThirtyTwoCharacters)
{
    run([](CustomerDialog &d) {
        d.companyBox()->setFocus();
        // One key more than the limit: the 33rd character must be dropped.
        QTest::keyClicks(d.companyBox(), QString(33, u'x'));
        EXPECT_EQ(d.companyBox()->text().size(), 32);
        EXPECT_EQ(d.otherIndustryBox()->maxLength(), 32);
        d.onCancelClicked();
    });
}

TEST_F(CustomerDialogTest, LongerTextFromAFileIsKeptWhole)
{
    const QString longName = QStringLiteral("Northwind Harbour Cooperative Textile Works");
    ASSERT_GT(longName.size(), 32);
    // QLineEdit cuts text that is set beyond its maximum length. With a plain limit of 32, opening
    // the dialog and pressing OK would shorten this name of 43 characters in the record.
    roi.customer.Company = longName;
    EXPECT_TRUE(run([&](CustomerDialog &d) {
        EXPECT_EQ(d.companyBox()->text(), longName);
        d.companyBox()->setFocus();
        // Puts the cursor at the end with nothing selected. Focus can select the whole text, and a
        // key would then replace the name instead of trying to extend it.
        d.companyBox()->end(false);
        QTest::keyClicks(d.companyBox(), QStringLiteral("s"));
        EXPECT_EQ(d.companyBox()->text(), longName) << "typing cannot make it longer";
        d.onOkClicked();
    }));
    EXPECT_EQ(roi.customer.Company, longName);
}

// The file would hold "?" in place of each such character.
TEST_F(CustomerDialogTest, EveryBoxRefusesTextTheAnalysisFileCannotHold)
{
    roi.customer.Name = QStringLiteral("Ines Marlow");
    EXPECT_TRUE(run([](CustomerDialog &d) {
        // These two characters do not exist in Windows-1252, unlike the accented letters pasted
        // further down.
        QGuiApplication::clipboard()->setText(QStringLiteral("\u5c71\u7530"));
        QList<QLineEdit *> boxes = {d.nameBox(), d.companyBox(), d.phoneBox(), d.faxBox(),
                                    d.otherIndustryBox()};
        for (int line = 0; line < 3; ++line)
            boxes << d.addressBox(line);
        for (int line = 0; line < 4; ++line)
            boxes << d.preparerBox(line);
        for (QLineEdit *box : boxes) {
            const QString before = box->text();
            // Drops any selection, so a paste that got through would be added to the text and show
            // up as a difference.
            box->end(false);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
        }
        d.nameBox()->end(false);
        // The counterpart: accented letters that the file can hold must pass the same check, or a
        // box refusing every paste would satisfy the loop above.
        QGuiApplication::clipboard()->setText(QStringLiteral("-N\u00fa\u00f1ez"));
        QTest::keyClick(d.nameBox(), Qt::Key_V, Qt::ControlModifier);
        d.onOkClicked();
    }));
    EXPECT_EQ(roi.customer.Name, QStringLiteral("Ines Marlow-N\u00fa\u00f1ez"));
}

TEST_F(CustomerDialogTest, FocusSelectsTheWholeText)
{
    roi.customer.Phone = QStringLiteral("555-0199");
    run([](CustomerDialog &d) {
        d.phoneBox()->setFocus(Qt::TabFocusReason);
        // The selection is looked at after pending events have run, since it need not be in place
        // when setFocus returns.
        QApplication::processEvents();
        EXPECT_EQ(d.phoneBox()->selectedText(), QStringLiteral("555-0199"));
        d.onCancelClicked();
    });
}

} // namespace
