// The numeric field as the user meets it: typed keys, the spinner, the focus,
// and the page check of a tabbed dialog.

#include "common/windows/numericfield.h"

#include "platform/widgets/spinbutton.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// As the tests below show, the parts after "tnm" are: 1 for a number with decimals or 0 for a
// whole one, the minimum, the maximum, the spinner's step and the decimal places. Here that is
// 0.01 to 5000.00 in steps of 1.0 with two places. The colon must be there for the tag to count at
// all.
constexpr auto kExchangeRate = "tnm|1|0.01|5000.00|1.0|2|:Exchange rate";

class NumericFieldWidgetTest : public ::testing::Test
{
protected:
    // The scripted messages are reached through a shared object, so what an earlier test left
    // there would spoil the counts.
    void SetUp() override { ScriptedMessages::current().clear(); }
    IntlSettings intl = IntlSettings::defaults();
};

TEST_F(NumericFieldWidgetTest, TypingFollowsTheRule)
{
    NumericField field(intl);
    field.setTag(QString::fromLatin1(kExchangeRate));
    // The qualified call goes straight to the base class, so the starting text is put in as it
    // stands, without the rule being applied to it.
    field.QLineEdit::setText(QStringLiteral("1.00"));
    field.setCursorPosition(4);
    // At position 4 the key would make "1.005", a third decimal.
    QTest::keyClick(&field, Qt::Key_5);
    EXPECT_EQ(field.text(), QStringLiteral("1.00")); // two decimals already
    // Between the 1 and the point a digit adds no decimal, so the same field takes it.
    field.setCursorPosition(1);
    QTest::keyClick(&field, Qt::Key_2);
    EXPECT_EQ(field.text(), QStringLiteral("12.00"));
    // The cursor now stands after "12", where letters, a space and either sign are all refused.
    QTest::keyClicks(&field, QStringLiteral("ab -+"));
    EXPECT_EQ(field.text(), QStringLiteral("12.00"));
}

TEST_F(NumericFieldWidgetTest, MovementAndDeletionKeysAreNotFiltered)
{
    NumericField field(intl);
    field.setTag(QString::fromLatin1(kExchangeRate));
    field.QLineEdit::setText(QStringLiteral("12.50"));
    field.setCursorPosition(0);
    // Delete at the start turns "12.50" into "2.50", and Backspace at the end leaves "2.5". Fewer
    // decimals than the tag asks for are allowed while the user edits.
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("2.5"));
}

TEST_F(NumericFieldWidgetTest, SelectingTheWholeTextLetsAMinusReplaceIt)
{
    NumericField field(intl);
    field.setTag(QStringLiteral("tnm|0|-100|500|1|0|:"));
    field.QLineEdit::setText(QStringLiteral("42"));
    // With everything selected the minus lands at the front of an empty text, the one place it may
    // stand. The minimum of -100 makes -7 a value in range as well.
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("-7"));
    EXPECT_EQ(field.text(), QStringLiteral("-7"));
}

TEST_F(NumericFieldWidgetTest, EnterClampsAndTheSpinnerSteps)
{
    QWidget window;
    auto *field = new NumericField(intl, &window);
    auto *spinner = new SpinButton(&window);
    field->setTag(QString::fromLatin1(kExchangeRate));
    field->attachSpinner(spinner);
    field->QLineEdit::setText(QStringLiteral("9999"));
    // Enter brings 9999 down to the maximum, writes it with two decimals and shows one message.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("5000.00"));
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), 1);

    // One step down is 5000.00 - 1.0 = 4999.00.
    QTest::mouseClick(spinner->downButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("4999.00"));
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    // The first click is back at 5000.00, so this one must stop at the maximum. After a step the
    // whole text is selected, ready to be typed over.
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("5000.00"));
    EXPECT_TRUE(field->selectedText() == field->text());
}

TEST_F(NumericFieldWidgetTest, ARewrittenValueKeepsTheUsersChange)
{
    NumericField field(intl);
    field.setTag(QString::fromLatin1(kExchangeRate));
    field.QLineEdit::setText(QStringLiteral("1.00"));
    // Clears the flag so that only the typed key can set it.
    field.setModified(false);
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("7"));
    ASSERT_TRUE(field.isModified());
    // QLineEdit clears the modified flag whenever its text is set from code, so rewriting the
    // value has to put the flag back. Otherwise the user's change would look like no change.
    field.validate(); // rewrites "7" as "7.00"
    EXPECT_EQ(field.text(), QStringLiteral("7.00"));
    EXPECT_TRUE(field.isModified());
}

TEST_F(NumericFieldWidgetTest, ThePageCheckStopsAtTheFirstFieldOutOfRangeOnThatPage)
{
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    auto *page0 = new QWidget;
    auto *page1 = new QWidget;
    tabs->addTab(page0, QStringLiteral("One"));
    tabs->addTab(page1, QStringLiteral("Two"));
    auto *ok = new NumericField(intl, page0);
    auto *bad = new NumericField(intl, page1);
    // Created after bad on the same page and also out of range, so it shows whether the check goes
    // on past the first failure.
    auto *worse = new NumericField(intl, page1);
    for (NumericField *f : {ok, bad, worse})
        f->setTag(QStringLiteral("tnm|0|0|10|1|0|:"));
    ok->QLineEdit::setText(QStringLiteral("5"));
    bad->QLineEdit::setText(QStringLiteral("11"));
    worse->QLineEdit::setText(QStringLiteral("12"));

    QWidget *failing = nullptr;
    // Page 0 passes although page 1 holds bad values: only the page asked for is checked, and
    // failing stays null.
    EXPECT_TRUE(ValidateTab(&window, tabs, 0, failing));
    EXPECT_EQ(failing, nullptr);
    // The check brings 11 down to 10, reports it once and hands back that field. The 12 in the
    // next field stays as it was.
    EXPECT_FALSE(ValidateTab(&window, tabs, 1, failing));
    EXPECT_EQ(failing, bad);
    EXPECT_EQ(bad->text(), QStringLiteral("10"));
    EXPECT_EQ(worse->text(), QStringLiteral("12")); // not reached
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), 1);
}

// The field's cases as the user types them, one key each, with the beep counted.
class CountingField : public NumericField
{
public:
    using NumericField::NumericField;
    // Counts instead of sounding, so a refusal can be told from a key that was taken in silence.
    void beep() override { ++beeps; }
    int beeps = 0;
};

struct TypedExample {
    const char *name;
    const char *tag;
    const char *decimal; // the international settings' decimal separator
    const char *text;
    int selectionStart;
    // Zero means no selection, only a cursor at selectionStart.
    int selectionLength;
    char key;
    const char *after;
};

class TypedExampleTest : public NumericFieldWidgetTest, public ::testing::WithParamInterface<TypedExample>
{
};

TEST_P(TypedExampleTest, TheKeyIsTakenOrRefusedWithABeep)
{
    const TypedExample &e = GetParam();
    // Set before the field is built, so the field has the right separator from the start.
    intl.sDecimal = QString::fromLatin1(e.decimal);
    CountingField field(intl);
    field.setTag(QString::fromLatin1(e.tag));
    field.QLineEdit::setText(QString::fromLatin1(e.text));
    field.setSelection(e.selectionStart, e.selectionLength);
    QTest::keyClick(&field, e.key);
    // A row means "refused" when its text before and after are equal: "1.00" to "1.00" expects one
    // beep, "1.00" to "15.00" expects none. A new row must therefore not describe a key that is
    // taken but leaves the text unchanged.
    const bool refused = QString::fromLatin1(e.after) == QString::fromLatin1(e.text);
    EXPECT_EQ(field.text(), QString::fromLatin1(e.after));
    EXPECT_EQ(field.beeps, refused ? 1 : 0);
}

// Whole numbers from -100 to 500; the negative minimum is what the minus cases rely on.
constexpr auto kWholePercent = "tnm|0|-100|500|1|0|:";
// One decimal place, from 0 to 99999.
constexpr auto kOneDecimal = "tnm|1|0|99999|1|1|:";

// The refused rows are those whose result could not be a number under the rule: "4-2", "7-4",
// "1.005", a separator in a whole number, or a point where the country uses a comma. The last
// argument turns each row's name into the test's name, so names must be unique within a suite and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Examples, TypedExampleTest,
    ::testing::Values(
        TypedExample{"ThirdDecimalRefused", kExchangeRate, ".", "1.00", 4, 0, '5', "1.00"},
        TypedExample{"DigitBeforeTheSeparatorTaken", kExchangeRate, ".", "1.00", 1, 0, '5', "15.00"},
        TypedExample{"MinusOverTheWholeTextTaken", kWholePercent, ".", "42", 0, 2, '-', "-"},
        TypedExample{"MinusAfterADigitRefused", kWholePercent, ".", "42", 1, 0, '-', "42"},
        TypedExample{"DigitInFrontOfTheMinusRefused", kWholePercent, ".", "-4", 0, 0, '7', "-4"},
        TypedExample{"SeparatorOfAWholeNumberRefused", kWholePercent, ".", "42", 2, 0, '.', "42"},
        TypedExample{"CommaOfACommaCountryTaken", kOneDecimal, ",", "12", 2, 0, ',', "12,"},
        TypedExample{"PointOfACommaCountryRefused", kOneDecimal, ",", "12", 2, 0, '.', "12"}),
    [](const auto &info) { return std::string(info.param.name); });

struct SpinExample {
    const char *name;
    const char *text;
    bool up;
    const char *after;
    // Given outright, unlike in TypedExample, because a step that stops at the bound changes the
    // text and beeps as well.
    int beeps;
};

class SpinExampleTest : public NumericFieldWidgetTest, public ::testing::WithParamInterface<SpinExample>
{
};

TEST_P(SpinExampleTest, TheSpinnerStopsAtTheBoundWithABeep)
{
    const SpinExample &e = GetParam();
    QWidget window;
    auto *field = new CountingField(intl, &window);
    auto *spinner = new SpinButton(&window);
    field->setTag(QString::fromLatin1(kExchangeRate));
    field->attachSpinner(spinner);
    field->QLineEdit::setText(QString::fromLatin1(e.text));
    QTest::mouseClick(e.up ? spinner->upButton() : spinner->downButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QString::fromLatin1(e.after));
    EXPECT_EQ(field->beeps, e.beeps);
    // The spinner only beeps at the bound; a message, as Enter shows for a value out of range,
    // would interrupt the clicking.
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

// 4999.50 + 1.0 would be 5000.50, so the field stops at 5000.00. 0.50 - 1.0 would be -0.50, so it
// stops at 0.01. Both beep, although the value did move.
INSTANTIATE_TEST_SUITE_P(Examples, SpinExampleTest,
                         ::testing::Values(SpinExample{"UpToTheMaximum", "4999.50", true, "5000.00", 1},
                                           SpinExample{"DownToTheMinimum", "0.50", false, "0.01", 1}),
                         [](const auto &info) { return std::string(info.param.name); });

struct CheckExample {
    const char *name;
    const char *tag;
    const char *text;
    const char *after;
};

class CheckExampleTest : public NumericFieldWidgetTest, public ::testing::WithParamInterface<CheckExample>
{
};

TEST_P(CheckExampleTest, EnterLeavesTheValueInItsRuleAndShape)
{
    const CheckExample &e = GetParam();
    NumericField field(intl);
    field.setTag(QString::fromLatin1(e.tag));
    field.QLineEdit::setText(QString::fromLatin1(e.text));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QString::fromLatin1(e.after));
    // Filling in an empty field or adding decimals is no error, so Enter does it without a
    // message.
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Examples, CheckExampleTest,
                         ::testing::Values(CheckExample{"EmptyWithANegativeMinimum", kWholePercent, "", "0"},
                                           CheckExample{"EmptyWithMinimumOne", "tnm|0|1|10|1|0|:", "", "1"},
                                           CheckExample{"OneDecimalStays", kOneDecimal, "12.5", "12.5"},
                                           CheckExample{"TwoDecimalsShown", "tnm|1|0|99999|1|2|:", "12.5",
                                                        "12.50"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Every way text enters the field besides typing.
enum class Entry { PasteShortcut, ShiftInsert, MenuPaste, Drop, InputMethod };

// Sends the text by the chosen way as Qt would deliver it, at the cursor or over the selection.
// The events are handled before it returns, so the caller can check the field at once.
void enterText(NumericField &field, Entry entry, const QString &text)
{
    switch (entry) {
    case Entry::PasteShortcut:
    case Entry::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        if (entry == Entry::PasteShortcut)
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Entry::MenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        // A context menu event as the keyboard makes it, sent directly so that the field builds
        // its own menu.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                    field.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&field, &menuEvent);
        // The menu must open without blocking, as it is picked up here as the active popup after
        // the event returns.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            // Compared by its start, since Qt may append the shortcut to the action's text, and
            // through tr() so that a translated label is found too.
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                paste = action;
        }
        ASSERT_TRUE(paste);
        paste->trigger();
        menu->close();
        // Deleted at once, so that no old popup is found the next time round.
        delete menu;
        break;
    }
    case Entry::Drop: {
        QMimeData data;
        data.setText(text);
        // Near the right edge, beyond a short text, so the drop falls behind what is there: "56"
        // dropped on "1234" makes "123456".
        const QPoint end(field.width() - 2, 2);
        // Enter and move come before the drop, as in a real drag, so the field can accept or
        // refuse at each stage.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &move);
        QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &drop);
        break;
    }
    case Entry::InputMethod: {
        QInputMethodEvent composed;
        // A commit string is finished text from the input method, which arrives without any key
        // press that a key filter could see.
        composed.setCommitString(text);
        QCoreApplication::sendEvent(&field, &composed);
        break;
    }
    }
}

struct EntryCase {
    const char *name;
    Entry entry;
};

class TextEntryTest : public NumericFieldWidgetTest, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(TextEntryTest, TakesANumberAndRefusesTextThatCouldNotBeTyped)
{
    QWidget window;
    auto *field = new CountingField(intl, &window);
    field->setTag(QStringLiteral("tnm|0|-100|500|1|0|:"));
    window.show();
    field->setFocus();

    // The text is refused whole: picking out its digits would give 120, a number the user never
    // entered.
    enterText(*field, GetParam().entry, QStringLiteral("12abc0"));
    EXPECT_EQ(field->text(), QString());
    // One beep for the whole text, not one for each bad character.
    EXPECT_EQ(field->beeps, 1);

    enterText(*field, GetParam().entry, QStringLiteral("120"));
    EXPECT_EQ(field->text(), QStringLiteral("120"));
    EXPECT_TRUE(field->isModified()); // counts as the user's change
    // Still the one beep from before, so the good text went in silently.
    EXPECT_EQ(field->beeps, 1);
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

// A text longer than the field can hold is refused whole, with the beep, as a
// typed character past the end is: never cut down to another number.
TEST_P(TextEntryTest, ATextTooLongForTheFieldIsRefusedWhole)
{
    struct Case {
        const char *before;
        const char *entered;
        const char *after;
    };
    // With room for six characters, 4 + 2 fits and 4 + 3 does not. A full field refuses even one
    // more, and seven characters do not fit an empty one.
    const Case cases[] = {
        {"", "1234567", ""},     {"", "123456", "123456"},  {"1234", "56", "123456"},
        {"1234", "567", "1234"}, {"123456", "0", "123456"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.entered);
        QWidget window;
        auto *field = new CountingField(intl, &window);
        // The maximum has eight digits, so only the length can be the reason for a refusal.
        field->setTag(QStringLiteral("tnm|0|0|99999999|1|0|:"));
        field->setMaxLength(6);
        field->QLineEdit::setText(QString::fromLatin1(c.before));
        // Puts the cursor at the end, so the entered text follows the old one.
        field->setCursorPosition(int(qstrlen(c.before)));
        window.show();
        field->setFocus();
        enterText(*field, GetParam().entry, QString::fromLatin1(c.entered));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.after));
        // Nothing entered here is empty, so an unchanged text can only mean a refusal.
        const bool refused = qstrcmp(c.before, c.after) == 0;
        EXPECT_EQ(field->beeps, refused ? 1 : 0);
    }
}

// Both tests above run once for each way in, so a new way needs its Entry value, its case in
// enterText and a row here.
INSTANTIATE_TEST_SUITE_P(Ways, TextEntryTest,
                         ::testing::Values(EntryCase{"PasteShortcut", Entry::PasteShortcut},
                                           EntryCase{"ShiftInsert", Entry::ShiftInsert},
                                           EntryCase{"MenuPaste", Entry::MenuPaste},
                                           EntryCase{"Drop", Entry::Drop},
                                           EntryCase{"InputMethod", Entry::InputMethod}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NumericFieldWidgetTest, APasteReplacesTheSelectionOnlyWhenTheResultCouldBeTyped)
{
    NumericField field(intl);
    field.setTag(QString::fromLatin1(kExchangeRate));
    field.QLineEdit::setText(QStringLiteral("1.00"));
    field.setSelection(0, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("-3"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    // Only the "1" was selected, so "-3" in its place gives "-3.00". That is below the minimum of
    // 0.01 and still stands: entering text checks what could be typed, not the range.
    EXPECT_EQ(field.text(), QStringLiteral("-3.00"));
    field.setCursorPosition(5);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier); // a third decimal
    EXPECT_EQ(field.text(), QStringLiteral("-3.00"));
}

// The field's length counts what stays of its text: a text in place of the
// selection may be as long as the field, and a key past the end is refused
// with a beep.
TEST_F(NumericFieldWidgetTest, TheLengthCountsTheTextLeftBesideTheSelection)
{
    CountingField field(intl);
    field.setTag(QStringLiteral("tnm|0|0|99999999|1|0|:"));
    field.setMaxLength(6);
    field.QLineEdit::setText(QStringLiteral("999999"));
    // Nothing stays beside the selection, so 0 + 6 characters fit.
    field.setSelection(0, 6);
    QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("123456"));
    // Five characters stay, and 5 + 2 is one too many. The paste is refused whole, and the
    // selected 6 is kept as well.
    field.setSelection(5, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("78"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("123456"));
    EXPECT_EQ(field.beeps, 1);
    field.setCursorPosition(6);
    QTest::keyClick(&field, Qt::Key_7);
    EXPECT_EQ(field.text(), QStringLiteral("123456"));
    EXPECT_EQ(field.beeps, 2) << "the key past the end";
    // The same key now replaces the last digit, 5 + 1 = 6, so it is taken without a beep.
    field.setSelection(5, 1);
    QTest::keyClick(&field, Qt::Key_7);
    EXPECT_EQ(field.text(), QStringLiteral("123457"));
    EXPECT_EQ(field.beeps, 2);
}

TEST_F(NumericFieldWidgetTest, ATagWithoutAColonIsNoNumericField)
{
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("One"));
    auto *field = new NumericField(intl, page);
    // The tag is like the others but for its missing colon. 99 is far above the 10 it names, yet
    // the page passes and the text stays.
    field->setTag(QStringLiteral("tnm|0|0|10|1|0|"));
    field->QLineEdit::setText(QStringLiteral("99"));
    QWidget *failing = nullptr;
    EXPECT_TRUE(ValidateTab(&window, tabs, 0, failing));
    EXPECT_EQ(field->text(), QStringLiteral("99")); // never checked
}

TEST_F(NumericFieldWidgetTest, DecimalsZeroComplainsAtEachUseAndWorksWithOne)
{
    NumericField field(intl);
    // The tag asks for decimals but gives zero places. The field complains and then works with one
    // place, so 2 becomes "2.0".
    field.setTag(QStringLiteral("tnm|1|0|10|1|0|:"));
    field.QLineEdit::setText(QStringLiteral("2"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("2.0"));
    const QList<ScriptedMessages::Shown> shown = ScriptedMessages::current().takeShown();
    // Guards first(), which must not be called on an empty list.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().text.startsWith(QStringLiteral("tnmGetDecimalPlaces")));
    // Position 3 is the end of "2.0", where a 5 would be a second decimal and is refused under the
    // one place assumed.
    field.setCursorPosition(3);
    QTest::keyClick(&field, Qt::Key_5); // one decimal already there
    EXPECT_EQ(field.text(), QStringLiteral("2.0"));
    EXPECT_FALSE(ScriptedMessages::current().takeShown().isEmpty()); // again at this use
}

} // namespace
