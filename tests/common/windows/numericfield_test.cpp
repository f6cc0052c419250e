// The numeric field as the user meets it: typed keys, the spinner, the focus,
// and the page check of a tabbed dialog.

#include "common/windows/numericfield.h"

#include "platform/widgets/spinbutton.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto kExchangeRate = "tnm|1|0.01|5000.00|1.0|2|:Exchange rate";

class NumericFieldWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { ScriptedMessages::current().clear(); }
    IntlSettings intl = IntlSettings::defaults();
};

TEST_F(NumericFieldWidgetTest, TypingFollowsTheRule)
{
    NumericField field(intl);
    field.setTag(QString::fromLatin1(kExchangeRate));
    field.QLineEdit::setText(QStringLiteral("1.00"));
    field.setCursorPosition(4);
    QTest::keyClick(&field, Qt::Key_5);
    EXPECT_EQ(field.text(), QStringLiteral("1.00")); // two decimals already
    field.setCursorPosition(1);
    QTest::keyClick(&field, Qt::Key_2);
    EXPECT_EQ(field.text(), QStringLiteral("12.00"));
    QTest::keyClicks(&field, QStringLiteral("ab -+"));
    EXPECT_EQ(field.text(), QStringLiteral("12.00"));
}

TEST_F(NumericFieldWidgetTest, MovementAndDeletionKeysAreNotFiltered)
{
    NumericField field(intl);
    field.setTag(QString::fromLatin1(kExchangeRate));
    field.QLineEdit::setText(QStringLiteral("12.50"));
    field.setCursorPosition(0);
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
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("5000.00"));
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), 1);

    QTest::mouseClick(spinner->downButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("4999.00"));
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("5000.00"));
    EXPECT_TRUE(field->selectedText() == field->text());
}

TEST_F(NumericFieldWidgetTest, ARewrittenValueKeepsTheUsersChange)
{
    NumericField field(intl);
    field.setTag(QString::fromLatin1(kExchangeRate));
    field.QLineEdit::setText(QStringLiteral("1.00"));
    field.setModified(false);
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("7"));
    ASSERT_TRUE(field.isModified());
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
    auto *worse = new NumericField(intl, page1);
    for (NumericField *f : {ok, bad, worse})
        f->setTag(QStringLiteral("tnm|0|0|10|1|0|:"));
    ok->QLineEdit::setText(QStringLiteral("5"));
    bad->QLineEdit::setText(QStringLiteral("11"));
    worse->QLineEdit::setText(QStringLiteral("12"));

    QWidget *failing = nullptr;
    EXPECT_TRUE(ValidateTab(&window, tabs, 0, failing));
    EXPECT_EQ(failing, nullptr);
    EXPECT_FALSE(ValidateTab(&window, tabs, 1, failing));
    EXPECT_EQ(failing, bad);
    EXPECT_EQ(bad->text(), QStringLiteral("10"));
    EXPECT_EQ(worse->text(), QStringLiteral("12")); // not reached
    EXPECT_EQ(ScriptedMessages::current().takeShown().size(), 1);
}

} // namespace
