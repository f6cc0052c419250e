// The product-name, add and delete dialogs: what they accept, what they
// refuse, and what they leave in the dialog flag.

#include "featurewindows/addfeaturedialog.h"
#include "featurewindows/deletefeaturesdialog.h"
#include "featurewindows/productnamedialog.h"

#include "tests/features/featurelistbuilder.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Takes the messages out of the script as it reads them, so each check sees just those shown since
// the last call. A check that skips this leaves its messages for the next one.
QStringList shownTexts()
{
    QStringList texts;
    for (const ScriptedMessages::Shown &s : ScriptedMessages::current().takeShown())
        texts << s.text;
    return texts;
}

// Gives the dialog a scratch folder with its own settings and introduction, and counts how often
// it reports a change.
class ProductNameDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        // The settings line names a file and a section in it. The dialog must follow both to find
        // the text below the line that starts with a dollar sign.
        dir.write(QStringLiteral("NOTES.TXT"),
                  crlf({"$FBAIntro", "Compare the products feature by feature."}));
        dir.write(QStringLiteral("PLUXO.INI"), crlf({"[Files]", "FBAIntroText=NOTES.TXT,FBAIntro"}));
        data.otherName = QStringLiteral("Vantry NetControl");
    }
    std::unique_ptr<ProductNameDialog> make()
    {
        // Raised before every construction, so a test can see that the dialog lowers it on
        // loading.
        dialogOK = true;
        return std::make_unique<ProductNameDialog>(
            FeatureContext{data, intl, dialogOK, dir.file(QStringLiteral("PLUXO.INI"))},
            [this] { ++dirtied; }, nullptr);
    }

    // Must stay above settingsFile, whose initialiser calls it; members are built in the order
    // they are declared.
    ScratchProgramDir dir;
    QString settingsFile = dir.file(QStringLiteral("PLUXO.INI"));
    FeatureData data;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = true;
    int dirtied = 0;
};

TEST_F(ProductNameDialogTest, LoadsTheIntroductionAndTheCurrentName)
{
    auto dialog = make();
    EXPECT_FALSE(dialogOK) << "cleared when it loads";
    EXPECT_EQ(dialog->windowTitle(), "Feature Benefit Analysis");
    EXPECT_EQ(dialog->introText()->toPlainText(), "Compare the products feature by feature.");
    EXPECT_TRUE(dialog->introText()->isReadOnly());
    EXPECT_EQ(dialog->nameBox()->text(), "Vantry NetControl");
    EXPECT_EQ(dialog->nameBox()->maxLength(), 20);
    EXPECT_EQ(dialog->focusWidget(), dialog->nameBox()) << "typing goes to the name, not the introduction";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    // The keys are sent straight to the introduction, past the focus, so this tests the box itself
    // and not just where typing lands.
    QTest::keyClicks(dialog->introText(), QStringLiteral("xyz"));
    EXPECT_EQ(dialog->introText()->toPlainText(), "Compare the products feature by feature.")
        << "keys are discarded";
}

TEST_F(ProductNameDialogTest, OkStoresTheTrimmedNameAndRefusesBlanks)
{
    struct Case {
        const char *typed;
        bool accepted;
        const char *stored;
    };
    // Blanks are judged after trimming, so three spaces fail just as an empty box does, while
    // spaces around a real name are cut off.
    const Case cases[] = {
        {"   ", false, "Vantry NetControl"},
        {"", false, "Vantry NetControl"},
        {"  Brightline  ", true, "Brightline"},
        {"Vantry NetControl", true, "Vantry NetControl"}, // unchanged, still marked changed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted case overwrites the stored name, so it is put back for the next one.
        data.otherName = QStringLiteral("Vantry NetControl");
        dirtied = 0;
        auto dialog = make();
        dialog->nameBox()->setText(QString::fromLatin1(c.typed));
        dialog->onOkClicked();
        EXPECT_EQ(dialogOK, c.accepted);
        EXPECT_EQ(data.otherName, c.stored);
        EXPECT_EQ(dirtied, c.accepted ? 1 : 0);
        // A new dialog's result is Rejected already, so for refused names this shows that the
        // dialog was not accepted, not that it closed.
        EXPECT_EQ(dialog->result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(shownTexts(), c.accepted ? QStringList() : QStringList{"Invalid product name entered."});
    }
}

TEST_F(ProductNameDialogTest, MoreThanTwentyCharactersCannotBeTyped)
{
    auto dialog = make();
    dialog->nameBox()->clear();
    // The text has 21 characters against a limit of 20, so the last s is dropped and the rest
    // stays.
    QTest::keyClicks(dialog->nameBox(), QStringLiteral("Twenty-one characters"));
    EXPECT_EQ(dialog->nameBox()->text(), "Twenty-one character");
}

TEST_F(ProductNameDialogTest, TheNameRefusesTextTheFileCannotHold)
{
    auto dialog = make();
    dialog->show();
    dialog->nameBox()->setFocus();
    // Moves the cursor to the end with nothing selected, so a paste that got through would add to
    // the name and show up below.
    dialog->nameBox()->end(false);
    // The current name has 17 characters and these two would make 19, so the length limit is not
    // what stops them. The space alone would be acceptable, but the paste is refused as a whole.
    QGuiApplication::clipboard()->setText(QStringLiteral(" \u0416"));
    QTest::keyClick(dialog->nameBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog->nameBox()->text(), "Vantry NetControl");
}

TEST_F(ProductNameDialogTest, CancelAsksOnlyAboutChanges)
{
    // The box still holds the name it loaded, so cancelling closes without a question.
    auto unchanged = make();
    unchanged->onCancelClicked();
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_FALSE(dialogOK);

    auto changed = make();
    changed->show();
    QTest::keyClicks(changed->nameBox(), QStringLiteral("X"));
    // Answers are queued before the step that asks, since the message returns at once with the
    // scripted answer.
    ScriptedMessages::current().answer(msg::No);
    changed->onCancelClicked();
    EXPECT_EQ(shownTexts(), QStringList{"Do you wish to cancel your changes?"});
    EXPECT_TRUE(changed->isVisible()) << "No keeps the dialog";
    ScriptedMessages::current().answer(msg::Yes);
    // Escape takes the same path as Cancel: the typed X still counts as a change, so it uses up
    // the queued Yes.
    QTest::keyClick(changed.get(), Qt::Key_Escape);
    EXPECT_FALSE(changed->isVisible());
    EXPECT_FALSE(dialogOK);
    // The X stayed in the box; neither the stored name nor the change count was touched.
    EXPECT_EQ(data.otherName, "Vantry NetControl");
    EXPECT_EQ(dirtied, 0);
}

class AddFeatureDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ScriptedMessages::current().clear(); }
    // Starts raised, so the constructor's lowering of it can be seen.
    bool dialogOK = true;
};

TEST_F(AddFeatureDialogTest, OkWithoutTypingTakesThePlaceholders)
{
    // Empty texts mean a new feature: the boxes are open for typing and start with placeholder
    // words.
    AddFeatureDialog dialog(QString(), QString(), dialogOK, nullptr);
    EXPECT_FALSE(dialogOK);
    EXPECT_EQ(dialog.windowTitle(), "Feature Benefit Analysis");
    EXPECT_FALSE(dialog.nameBox()->isReadOnly());
    EXPECT_EQ(dialog.nameBox()->maxLength(), 58);
    dialog.onOkClicked();
    EXPECT_TRUE(dialogOK);
    // The placeholders count as real text, so OK accepts them and does not treat the boxes as
    // blank.
    EXPECT_EQ(dialog.feature(), "Feature");
    EXPECT_EQ(dialog.benefit(), "Benefit");
}

TEST_F(AddFeatureDialogTest, TextsThatMakeNoFeatureAreRefusedWithTheirMessage)
{
    struct Case {
        const char *name;
        const char *benefit;
        const char *message;
    };
    // Each case has one bad box and expects one message. A line break counts as blank in the
    // benefit, and the closing row's text is recognised even with spaces around it.
    const Case cases[] = {
        {"  ", "A benefit", "Invalid feature name entered."},
        {"A feature", "\n  ", "Invalid benefit name entered."},
        // A feature of that name would be taken for the closing row and lost.
        {" Add New Feature/Benefit... ", "A benefit", "Invalid feature name entered."},
    };
    for (const Case &c : cases) {
        AddFeatureDialog dialog(QString(), QString(), dialogOK, nullptr);
        dialog.nameBox()->setText(QString::fromLatin1(c.name));
        dialog.benefitBox()->setPlainText(QString::fromLatin1(c.benefit));
        dialog.onOkClicked();
        EXPECT_FALSE(dialogOK) << c.message;
        EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(c.message)});
    }
}

TEST_F(AddFeatureDialogTest, AGivenFeatureIsReadOnlyAndTheBenefitIsHeldTo128)
{
    AddFeatureDialog shown(QStringLiteral("Alerts"), QStringLiteral("Pages the operator."), dialogOK,
                           nullptr);
    // With both texts given the dialog just shows a feature, so both boxes are locked.
    EXPECT_TRUE(shown.nameBox()->isReadOnly());
    EXPECT_TRUE(shown.benefitBox()->isReadOnly());
    EXPECT_EQ(shown.benefitBox()->toPlainText(), "Pages the operator.");

    AddFeatureDialog typed(QString(), QString(), dialogOK, nullptr);
    // The limit holds for text set by code too, not just for typing: 200 letters are cut to 128.
    typed.benefitBox()->setPlainText(QString(200, u'b'));
    EXPECT_EQ(typed.benefitBox()->toPlainText().size(), 128);
}

TEST_F(AddFeatureDialogTest, TheFirstBoxThatTakesKeysHasTheFocus)
{
    struct Case {
        const char *feature;
        const char *benefit;
        int focused; // 0 the name, 1 the benefit, -1 neither
    };
    // A box with a given text is read-only and is passed over. No texts give the name, a feature
    // alone gives the benefit, and both leave no box to type in.
    const Case cases[] = {{"", "", 0}, {"Alerts", "", 1}, {"Alerts", "Pages the operator.", -1}};
    for (const Case &c : cases) {
        AddFeatureDialog dialog(QString::fromLatin1(c.feature), QString::fromLatin1(c.benefit), dialogOK,
                                nullptr);
        QWidget *expected = c.focused == 0   ? static_cast<QWidget *>(dialog.nameBox())
                            : c.focused == 1 ? static_cast<QWidget *>(dialog.benefitBox())
                                             : nullptr;
        if (expected)
            EXPECT_EQ(dialog.focusWidget(), expected) << c.feature;
        else
            EXPECT_TRUE(dialog.focusWidget() != dialog.nameBox() &&
                        dialog.focusWidget() != dialog.benefitBox());
    }
}

TEST_F(AddFeatureDialogTest, BoxesRefuseTextTheFeatureFileCannotHold)
{
    AddFeatureDialog dialog(QString(), QString(), dialogOK, nullptr);
    dialog.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("\u65e5\u672c"));
    // The boxes are different widget types, each with its own way of taking a paste, so both are
    // tried through their common base.
    for (QWidget *box :
         {static_cast<QWidget *>(dialog.nameBox()), static_cast<QWidget *>(dialog.benefitBox())}) {
        box->setFocus();
        // Goes to the end first, so an accepted paste would be added to the placeholder and not
        // replace it.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(dialog.nameBox()->text(), "Feature");
    EXPECT_EQ(dialog.benefitBox()->toPlainText(), "Benefit");
}

// Works on a view with two features followed by a summary view. The two counters show whether the
// dialog reported a change and asked for the grid to be built again.
class DeleteFeaturesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        data = buildFeatureList(QStringLiteral("A|S"), {{1, "One", 4, 3, 3}, {1, "Two", 2, 1, 1}});
    }
    std::unique_ptr<DeleteFeaturesDialog> make()
    {
        auto dialog = std::make_unique<DeleteFeaturesDialog>(
            DeleteFeaturesDialog::Context{data, 1, dialogOK, [this] { ++dirtied; }, [this] { ++regrids; }});
        // The list is filled in a separate step after construction, so a dialog made without it
        // has nothing to remove.
        dialog->setFeatures(FeaturesForDeletion(data, 1));
        return dialog;
    }

    FeatureData data;
    bool dialogOK = false;
    int dirtied = 0;
    int regrids = 0;
};

TEST_F(DeleteFeaturesDialogTest, RemoveNeedsASelectionAndAYes)
{
    auto dialog = make();
    EXPECT_EQ(dialog->windowTitle(), "Delete Feature/Benefit Items");
    // List items count from 0 and the stored rows from 1, so Two, at index 1, holds 2. The stored
    // number lets a removal be traced back after the list has shifted.
    EXPECT_EQ(dialog->list()->item(1)->data(Qt::UserRole).toInt(), 2) << "each item keeps its row";
    dialog->onRemoveClicked();
    EXPECT_EQ(shownTexts(), QStringList{"You must select an entry in the list before you can remove it."});
    EXPECT_FALSE(dialog->okButton()->isEnabled());

    dialog->list()->setCurrentRow(0);
    ScriptedMessages::current().answer(msg::No);
    dialog->onRemoveClicked();
    EXPECT_EQ(shownTexts(), QStringList{"Are you sure?"});
    EXPECT_EQ(dialog->list()->count(), 2);
    // OK stays disabled until something has been removed; a removal answered No does not count.
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_FALSE(dialog->trashIsFull());

    ScriptedMessages::current().answer(msg::Yes);
    // A double click on an item removes it as Remove does.
    dialog->list()->setCurrentRow(0);
    // The signal is sent by hand in place of a mouse event. The row is selected first because
    // removal works on the selection.
    Q_EMIT dialog->list()->itemDoubleClicked(dialog->list()->item(0));
    EXPECT_EQ(shownTexts(), QStringList{"Are you sure?"});
    EXPECT_EQ(dialog->list()->count(), 1);
    EXPECT_EQ(dialog->list()->item(0)->text(), "Two");
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    EXPECT_TRUE(dialog->trashIsFull());
    dialog->onRemoveClicked();
    EXPECT_EQ(shownTexts(), QStringList{"You must select an entry in the list before you can remove it."})
        << "a removal leaves nothing selected";
    EXPECT_EQ(dialog->list()->count(), 1);
}

TEST_F(DeleteFeaturesDialogTest, ADropOnTheTrashRemovesOnlyASelectedItemAfterAYes)
{
    struct Case {
        const char *name;
        int selected; // -1: nothing selected
        msg::Answer answer;
        QStringList asked;
        int left;
    };
    // Without a selection the drop ends silently, unlike the Remove button, which shows a message
    // in that case.
    const Case cases[] = {
        {"nothing selected", -1, msg::Yes, {}, 2},
        {"answered No", 0, msg::No, {"Are you sure?"}, 2},
        {"answered Yes", 0, msg::Yes, {"Are you sure?"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages::current().clear();
        auto dialog = make();
        if (c.selected >= 0) {
            dialog->list()->setCurrentRow(c.selected);
            ScriptedMessages::current().answer(c.answer);
        }
        dialog->dropOnTrash();
        EXPECT_EQ(shownTexts(), c.asked);
        EXPECT_EQ(dialog->list()->count(), c.left);
        // Of two items, one left means a removal took place, and that alone enables OK and fills
        // the trash.
        EXPECT_EQ(dialog->okButton()->isEnabled(), c.left == 1);
        EXPECT_EQ(dialog->trashIsFull(), c.left == 1);
    }
}

TEST_F(DeleteFeaturesDialogTest, CancelChangesNothingWhateverWasRemoved)
{
    auto dialog = make();
    // Raised by hand so that the lowering by Cancel can be seen.
    dialogOK = true;
    dialog->list()->setCurrentRow(0);
    ScriptedMessages::current().answer(msg::Yes);
    dialog->onRemoveClicked();
    dialog->onCancelClicked();
    EXPECT_FALSE(dialogOK);
    // Removals live in the dialog's list until OK, so the data still has both features and the
    // closing row.
    EXPECT_EQ(rowNames(data, 1), (QStringList{"One", "Two", "Add New Feature/Benefit..."}));
    EXPECT_EQ(dirtied, 0);
    EXPECT_EQ(regrids, 0);
}

TEST_F(DeleteFeaturesDialogTest, OkWithYesRewritesRescoresAndMarksChanged)
{
    auto dialog = make();
    dialog->list()->setCurrentRow(0);
    ScriptedMessages::current().answer(msg::Yes);
    dialog->onRemoveClicked();
    // A second Yes is needed: the first confirmed the single removal, this one confirms OK.
    ScriptedMessages::current().answer(msg::Yes);
    dialog->onOkClicked();
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(rowNames(data, 1), (QStringList{"Two", "Add New Feature/Benefit..."}));
    EXPECT_EQ(dirtied, 1);
    EXPECT_EQ(regrids, 1);
    // Two has importance 2, a weight of 0.5, and rating 1, so 1 * 0.5 = 0.5. With One still
    // counted the score would be 3 * 1 + 0.5 = 3.5.
    EXPECT_EQ(data.view(1).PrimaryScore, 0.5) << "rescored";
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

} // namespace
