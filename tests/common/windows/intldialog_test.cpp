/*
 * Drives the international settings dialog against a scratch directory with a small INTL.INI, and
 * checks what it shows, what it refuses, what OK stores and what Cancel leaves alone. The fixture
 * loads the settings, packs its own fields into a context whose callbacks count model runs and
 * record conversions, and hands a script to ShowIntlDialog, which calls it with the dialog. A test
 * sets those fields before calling run(), since the context is built at that moment, and reads the
 * results afterwards. Messages go to a shared recorder that SetUp() clears, so their number and
 * text can be checked too.
 */
#include "common/windows/intldialog.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include "common/ini.h"
#include "common/supportlibrary.h"
#include "common/windows/numericfield.h"
#include "platform/core/profilestore.h"
#include "platform/widgets/spinbutton.h"
#include "tests/testlib/failingdisk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <tuple>

namespace {

// Three sections have numbers for names and are countries; [Notes] has a sCountry too but no
// number, so it must stay off the list. Veldmark is expected at index 1, its place in this file;
// sorting by number or by name would put it last.
const QByteArray kIntlIni = crlf({
    "[Intl]",
    "iCountry=1",
    "[1]",
    "sCountry=United States",
    "Rate=1",
    "sCurrency=$",
    "[Notes]",
    "sCountry=not a country",
    "[49]",
    "sCountry=Veldmark",
    "Rate=1.5",
    "sCurrency=VM",
    "iCurrency=3",
    "sThousand=.",
    "sDecimal=,",
    "Thou=T",
    "Mil=Mio",
    "Bil=Mrd",
    "Date=Long Date",
    "[31]",
    "sCountry=Ostland",
    "Rate=2.25",
    "sCurrency=OL",
    "iCurrency=2",
});

struct Conversion {
    double from;
    double to;
};

class IntlDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        dir.write(QStringLiteral("INTL.INI"), kIntlIni);
        // The entry gives a file and a heading in it. The dialog's note is the text found under
        // $IntlCountryNote in NOTES.TXT, written next.
        dir.write(QStringLiteral("PLUXO.INI"),
                  crlf({"[Files]", "IntlCountryNoteText=NOTES.TXT,IntlCountryNote"}));
        dir.write(QStringLiteral("NOTES.TXT"),
                  crlf({"$IntlCountryNote", "Pick the country of the analysis."}));
        // Comes after INTL.INI is written, because it loads the current country, 1, from there. A
        // test that rewrites the file has to call it again.
        IntlInit(intl);
    }

    // Takes a snapshot of the flags and the file name, so a test sets these fields before run().
    // The settings and dialogOK are the fixture's own and hold the dialog's outcome afterwards.
    IntlDialogContext context()
    {
        IntlDialogContext c(intl, dialogOK);
        c.settingsFile = dir.file(QStringLiteral("PLUXO.INI"));
        c.resultWindowOpen = resultWindowOpen;
        c.featureWindowOpen = featureWindowOpen;
        c.analysisFile = analysisFile;
        c.untitled = untitled;
        c.dirty = dirty;
        // Counts the calls and leaves the dirty field as the test set it, so a test can tell one
        // mark from none.
        c.setDirty = [this] { ++dirtyMarks; };
        c.convertMoney = [this](double from, double to) { conversions.append({from, to}); };
        c.runAllModels = [this] { ++runs; };
        return c;
    }

    // Opens the dialog, lets the script act on it as the user would and returns what
    // ShowIntlDialog returns. A script that leaves the dialog open has it closed as rejected here,
    // so run() then reports no OK; stillOpen tells this case from a dialog that closed itself.
    bool run(const std::function<void(IntlDialog &)> &script)
    {
        return ShowIntlDialog(context(), [&](QDialog &dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            script(static_cast<IntlDialog &>(dialog));
            stillOpen = dialog.isVisible();
            if (stillOpen)
                dialog.done(QDialog::Rejected);
        });
    }

    static void choose(IntlDialog &d, const char *country)
    {
        // findText() gives -1 for a name not in the list, and that would clear the choice without
        // an error.
        d.countryList()->setCurrentIndex(d.countryList()->findText(QString::fromLatin1(country)));
    }

public:
    // Public because the lambdas in the table of single changes call it from outside the class. It
    // sends key presses over a full selection, so the new text replaces the old and is subject to
    // whatever the box refuses at the keyboard.
    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

protected:
    QString intlIni() { return QString::fromLatin1(dir.read(QStringLiteral("INTL.INI"))); }
    QString iniValue(const char *section, const char *key)
    {
        return IniGetString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"),
                            dir.file(QStringLiteral("INTL.INI")));
    }

    ScratchProgramDir dir;
    IntlSettings intl;
    bool dialogOK = true;
    bool resultWindowOpen = false;
    bool featureWindowOpen = false;
    QString analysisFile;
    bool untitled = true;
    bool dirty = false;
    int dirtyMarks = 0;
    int runs = 0;
    QList<Conversion> conversions;
    bool stillOpen = false;
};

TEST_F(IntlDialogTest, OpensOnTheCurrentCountry)
{
    run([](IntlDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("International Settings"));
        EXPECT_EQ(d.tabs()->tabText(0), QStringLiteral("Currency and numbers"));
        EXPECT_EQ(d.tabs()->tabText(1), QStringLiteral("Date"));
        EXPECT_EQ(d.tabs()->currentIndex(), 0);
        ASSERT_EQ(d.countryList()->count(), 3) << "only numbered sections are countries";
        EXPECT_EQ(d.countryList()->itemText(1), QStringLiteral("Veldmark"));
        EXPECT_EQ(d.countryList()->itemData(1).toInt(), 49);
        EXPECT_EQ(d.countryList()->currentText(), QStringLiteral("United States"));
        EXPECT_TRUE(d.countryList()->isEnabled());
        EXPECT_EQ(d.countryNote()->text(), QStringLiteral("Pick the country of the analysis. "));
        EXPECT_FALSE(d.rateField()->isEnabled()) << "the base country has no exchange rate";
        EXPECT_FALSE(d.rateSpinner()->isEnabled());
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("1.00"));
        EXPECT_EQ(d.placementList()->count(), 4);
        // The four placements are listed by the value of iCurrency. The generic currency sign
        // stands for the symbol, and index 2 is symbol, blank, number.
        EXPECT_EQ(d.placementList()->itemText(2), QString(QChar(0x00A4)) + QStringLiteral(" 1"));
        EXPECT_TRUE(d.dateOption(1)->text().startsWith(QStringLiteral("Long format  - ")));
        EXPECT_TRUE(d.dateOption(0)->text().endsWith(u' '));
        EXPECT_TRUE(d.dateOption(0)->isChecked());
        d.onCancelClicked();
    });
    EXPECT_FALSE(dialogOK);
}

TEST_F(IntlDialogTest, ChoosingACountryShowsItsSettings)
{
    run([](IntlDialog &d) {
        choose(d, "Veldmark");
        EXPECT_TRUE(d.rateField()->isEnabled());
        EXPECT_TRUE(d.rateSpinner()->isEnabled());
        // Shown with a dot although Veldmark's own separator is a comma: the rate field keeps the
        // separator of the settings the dialog opened with.
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("1.50"));
        EXPECT_EQ(d.currencyBox()->text(), QStringLiteral("VM"));
        EXPECT_EQ(d.placementList()->currentIndex(), 3);
        EXPECT_EQ(d.decimalBox()->text(), QStringLiteral(","));
        EXPECT_EQ(d.thousandsBox()->text(), QStringLiteral("."));
        EXPECT_EQ(d.abbreviationBox(1)->text(), QStringLiteral("Mio"));
        EXPECT_TRUE(d.dateOption(1)->isChecked());
        choose(d, "United States");
        EXPECT_FALSE(d.rateField()->isEnabled());
        EXPECT_FALSE(d.rateSpinner()->isEnabled());
        EXPECT_TRUE(d.dateOption(0)->isChecked());
        d.done(QDialog::Rejected);
    });
}

TEST_F(IntlDialogTest, FreshAnalysisIsConvertedFromDollarsAndTheFileWritten)
{
    EXPECT_TRUE(run([](IntlDialog &d) {
        choose(d, "Veldmark");
        d.onOkClicked();
    }));
    EXPECT_TRUE(dialogOK);
    ASSERT_EQ(conversions.size(), 1);
    EXPECT_DOUBLE_EQ(conversions[0].from, 1.0);
    EXPECT_DOUBLE_EQ(conversions[0].to, 1.5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dirtyMarks, 0) << "no analysis window to mark";
    EXPECT_EQ(intl.iCountry, 49);
    EXPECT_EQ(intl.sCurrency, QStringLiteral("VM"));
    EXPECT_DOUBLE_EQ(intl.PrevRate, 1.0);
    ProfileBatch reread;
    EXPECT_EQ(iniValue("Intl", "iCountry"), QStringLiteral("49"));
    EXPECT_EQ(iniValue("49", "Rate"), QStringLiteral("1.5"));
    // PrevRate is 1.0 in memory but must not reach the file, and neither must iCountry within the
    // country's section; the number belongs in [Intl].
    EXPECT_EQ(iniValue("49", "PrevRate"), QStringLiteral("<none>"));
    EXPECT_EQ(iniValue("49", "iCountry"), QStringLiteral("<none>"));
}

TEST_F(IntlDialogTest, RateChangedInAnOpenAnalysisConvertsFromTheOldRate)
{
    IntlRead(49, intl);
    // An open result window ties the dialog to the country of the analysis, so the list is
    // disabled while that country's settings can still be edited.
    resultWindowOpen = true;
    analysisFile = dir.file(QStringLiteral("BRINDLE.QJL"));
    untitled = false;
    dirty = true; // the analysis keeps the settings it holds in memory
    const QString before = intlIni();
    EXPECT_TRUE(run([](IntlDialog &d) {
        EXPECT_FALSE(d.countryList()->isEnabled());
        EXPECT_EQ(d.countryList()->currentText(), QStringLiteral("Veldmark"));
        // The field refuses the dot, so the keys 2 . 0 0 leave 200; typed with the comma, the text
        // gives the rate 2.0.
        type(d.rateField(), QStringLiteral("2.00")); // the settings' decimal separator is ","
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("200"));
        type(d.rateField(), QStringLiteral("2,00"));
        d.onOkClicked();
    }));
    ASSERT_EQ(conversions.size(), 1);
    EXPECT_DOUBLE_EQ(conversions[0].from, 1.5);
    EXPECT_DOUBLE_EQ(conversions[0].to, 2.0);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(intl.Rate, 2.0);
    EXPECT_DOUBLE_EQ(intl.PrevRate, 1.5);
    EXPECT_EQ(dirtyMarks, 1);
    EXPECT_EQ(intlIni(), before) << "the settings travel with the analysis";
}

TEST_F(IntlDialogTest, UnchangedRateConvertsNothing)
{
    IntlRead(49, intl);
    resultWindowOpen = true;
    untitled = false;
    dirty = true;
    analysisFile = dir.file(QStringLiteral("BRINDLE.QJL"));
    EXPECT_TRUE(run([](IntlDialog &d) {
        // Just a text changes here. OK has to store it without converting the figures or running
        // the models, since the rate is still 1.5.
        type(d.abbreviationBox(0), QStringLiteral("Tsd."));
        d.onOkClicked();
    }));
    EXPECT_TRUE(conversions.isEmpty());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(intl.Thou, QStringLiteral("Tsd."));
}

TEST_F(IntlDialogTest, UnchangedOpenAnalysisRereadsItsOwnSettings)
{
    analysisFile = dir.file(QStringLiteral("BRINDLE.QJL"));
    // In memory the settings are still those of country 1. With a window open, a file name and no
    // unsaved change, the dialog has to take country 31 from the analysis file, which is why OL
    // appears below; the tests above set dirty to keep the values in memory instead.
    dir.write(QStringLiteral("BRINDLE.QJL"),
              crlf({"[Intl]", "iCountry=31", "[31]", "sCountry=Ostland", "iCountry=31", "Rate=2.25",
                    "PrevRate=1", "sCurrency=OL"}));
    untitled = false;
    featureWindowOpen = true;
    EXPECT_TRUE(run([](IntlDialog &d) {
        EXPECT_EQ(d.currencyBox()->text(), QStringLiteral("OL"));
        d.onOkClicked();
    }));
    EXPECT_EQ(intl.iCountry, 31);
    EXPECT_EQ(intl.sCurrency, QStringLiteral("OL"));
    EXPECT_TRUE(conversions.isEmpty()) << "the rate is the one the analysis holds";
}

// An untitled analysis is shown in settings that differ from INTL.INI's: the
// dialog shows those in force, and OK after one change changes that alone.
struct SingleChange {
    const char *name;
    std::function<void(IntlDialog &)> change;
    std::function<void(IntlSettings &)> expected; // applied to the settings before
};

// The two rows used below open one window each, one with unsaved changes and one without; untitled
// stays true from the fixture, and no analysis file is named.
struct ShownAnalysis {
    const char *name;
    bool resultWindow;
    bool dirty;
};

// IntlDialogTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class IntlDialogSingleChangeTest
    : public IntlDialogTest,
      public ::testing::WithParamInterface<std::tuple<ShownAnalysis, SingleChange>>
{
};

TEST_P(IntlDialogSingleChangeTest, OkChangesOnlyWhatTheUserChanged)
{
    const auto &[shown, c] = GetParam();
    IntlRead(49, intl);
    // Changed since the analysis was made: a rate the field cannot show whole.
    intl.Rate = 1.8725;
    intl.PrevRate = 1.5;
    intl.sThousand = QStringLiteral("'");
    intl.Thou = QStringLiteral("k");
    const IntlSettings before = intl;
    resultWindowOpen = shown.resultWindow;
    featureWindowOpen = !shown.resultWindow;
    dirty = shown.dirty;
    const QString file = intlIni();
    EXPECT_TRUE(run([&](IntlDialog &d) {
        EXPECT_EQ(d.countryList()->currentText(), QStringLiteral("Veldmark"));
        // The field rounds 1.8725 to two decimals. Reading 1,87 back on OK would count as a new
        // rate and convert the figures, so an untouched field has to leave the stored rate alone.
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("1,87"));
        EXPECT_EQ(d.thousandsBox()->text(), QStringLiteral("'"));
        EXPECT_EQ(d.abbreviationBox(0)->text(), QStringLiteral("k"));
        EXPECT_EQ(d.decimalBox()->text(), QStringLiteral(","));
        EXPECT_EQ(d.currencyBox()->text(), QStringLiteral("VM"));
        EXPECT_EQ(d.placementList()->currentIndex(), 3);
        EXPECT_TRUE(d.dateOption(1)->isChecked());
        c.change(d);
        d.onOkClicked();
    }));
    IntlSettings expected = before;
    // Starts from the settings as they were and applies the one edit, so comparing the whole
    // struct catches a field that changed along with it.
    c.expected(expected);
    EXPECT_EQ(intl, expected);
    const bool rateChanged = expected.Rate != before.Rate;
    if (rateChanged) {
        ASSERT_EQ(conversions.size(), 1);
        EXPECT_DOUBLE_EQ(conversions[0].from, before.Rate);
        EXPECT_DOUBLE_EQ(conversions[0].to, expected.Rate);
    } else {
        EXPECT_TRUE(conversions.isEmpty()) << "the figures stay as they were";
    }
    EXPECT_EQ(runs, rateChanged ? 1 : 0);
    EXPECT_EQ(intlIni(), file) << "the settings travel with the analysis";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, IntlDialogSingleChangeTest,
    ::testing::Combine(
        ::testing::Values(ShownAnalysis{"ResultWindowChanged", true, true},
                          ShownAnalysis{"FeatureWindowUnchanged", false, false}),
        ::testing::Values(
            SingleChange{"Nothing", [](IntlDialog &) {}, [](IntlSettings &) {}},
            SingleChange{"DecimalSeparator",
                         [](IntlDialog &d) { IntlDialogTest::type(d.decimalBox(), QStringLiteral(";")); },
                         [](IntlSettings &s) { s.sDecimal = QStringLiteral(";"); }},
            SingleChange{"ThousandsSeparator",
                         [](IntlDialog &d) { IntlDialogTest::type(d.thousandsBox(), QStringLiteral("_")); },
                         [](IntlSettings &s) { s.sThousand = QStringLiteral("_"); }},
            SingleChange{"CurrencySymbol",
                         [](IntlDialog &d) { IntlDialogTest::type(d.currencyBox(), QStringLiteral("Vm")); },
                         [](IntlSettings &s) { s.sCurrency = QStringLiteral("Vm"); }},
            SingleChange{"Placement", [](IntlDialog &d) { d.placementList()->setCurrentIndex(1); },
                         [](IntlSettings &s) { s.iCurrency = 1; }},
            SingleChange{
                "Thousand",
                [](IntlDialog &d) { IntlDialogTest::type(d.abbreviationBox(0), QStringLiteral("Tsd")); },
                [](IntlSettings &s) { s.Thou = QStringLiteral("Tsd"); }},
            SingleChange{
                "Million",
                [](IntlDialog &d) { IntlDialogTest::type(d.abbreviationBox(1), QStringLiteral("Mn")); },
                [](IntlSettings &s) { s.Mil = QStringLiteral("Mn"); }},
            SingleChange{
                "Billion",
                [](IntlDialog &d) { IntlDialogTest::type(d.abbreviationBox(2), QStringLiteral("Bn")); },
                [](IntlSettings &s) { s.Bil = QStringLiteral("Bn"); }},
            SingleChange{"DateFormat", [](IntlDialog &d) { d.dateOption(0)->setChecked(true); },
                         [](IntlSettings &s) { s.Date = QStringLiteral("Short Date"); }},
            SingleChange{"Rate",
                         [](IntlDialog &d) { IntlDialogTest::type(d.rateField(), QStringLiteral("2,00")); },
                         [](IntlSettings &s) {
                             // The old rate has to be saved first: PrevRate becomes 1.8725 and
                             // then Rate becomes 2.0. The other way round both would be 2.0.
                             s.PrevRate = s.Rate;
                             s.Rate = 2.0;
                         }})),
    [](const auto &info) {
        // The two names are joined, as in ResultWindowChangedRate, which keeps them unique across
        // the 20 combinations of two analyses and ten changes.
        return std::string(std::get<0>(info.param).name) + std::string(std::get<1>(info.param).name);
    });

TEST_F(IntlDialogTest, NoEntryForTheCurrentCountryKeepsTheInitialTexts)
{
    // iCountry names country 1 but the file has no [1], so nothing in the list matches and the
    // boxes keep their initial texts. The rate shows it: 1.0 here, against 1.00 when an entry is
    // filled in.
    dir.write(QStringLiteral("INTL.INI"),
              crlf({"[Intl]", "iCountry=1", "[49]", "sCountry=Veldmark", "Rate=1.5"}));
    IntlInit(intl);
    ASSERT_EQ(intl.iCountry, 1);
    EXPECT_TRUE(run([](IntlDialog &d) {
        EXPECT_EQ(d.countryList()->currentIndex(), -1);
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("1.0"));
        EXPECT_EQ(d.currencyBox()->text(), QStringLiteral("$"));
        EXPECT_EQ(d.decimalBox()->text(), QStringLiteral("."));
        EXPECT_EQ(d.thousandsBox()->text(), QStringLiteral(","));
        EXPECT_EQ(d.abbreviationBox(2)->text(), QStringLiteral("B"));
        EXPECT_TRUE(d.dateOption(0)->text().isEmpty());
        EXPECT_TRUE(d.dateOption(1)->text().isEmpty());
        d.onOkClicked();
    }));
    EXPECT_EQ(intl.sCurrency, QStringLiteral("$"));
    EXPECT_EQ(intl.Thou, QStringLiteral("K"));
    // Settings never stored: the symbol before the number, the short date.
    EXPECT_EQ(intl.iCurrency, 0);
    EXPECT_EQ(intl.Date, QStringLiteral("Short Date"));
    EXPECT_TRUE(conversions.isEmpty());
}

TEST_F(IntlDialogTest, WithoutTheFileOkOnlyAccepts)
{
    QFile::remove(dir.file(QStringLiteral("INTL.INI")));
    // Brings the settings back to the defaults, as SetUp() had loaded them from the file just
    // removed. OK must then leave them as they are and not create the file.
    intl = IntlSettings::defaults();
    EXPECT_TRUE(run([](IntlDialog &d) {
        EXPECT_EQ(d.countryList()->count(), 0);
        d.onOkClicked();
    }));
    EXPECT_EQ(intl, IntlSettings::defaults());
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("INTL.INI"))));
}

struct CheckCase {
    const char *name;
    int box; // 0 symbol, 1 decimal, 2 thousands, 3..5 abbreviations
    const char *text;
    int32_t message;
};

// GoogleTest finds this by the argument's namespace, so it has to stay next to CheckCase; it
// prints the name in place of the raw bytes.
void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class IntlDialogCheckTest : public IntlDialogTest, public ::testing::WithParamInterface<CheckCase>
{
protected:
    static QLineEdit *box(IntlDialog &d, int index)
    {
        switch (index) {
        case 0:
            return d.currencyBox();
        case 1:
            return d.decimalBox();
        case 2:
            return d.thousandsBox();
        default:
            return d.abbreviationBox(index - 3);
        }
    }
};

TEST_P(IntlDialogCheckTest, OkAndThePageSwitchStayWithAMessage)
{
    const CheckCase &c = GetParam();
    const IntlSettings before = intl;
    run([&](IntlDialog &d) {
        // Set directly because the currency box refuses an ampersand at the keyboard; this way the
        // check made on OK has something to catch.
        box(d, c.box)->setText(QString::fromLatin1(c.text));
        d.onOkClicked();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(box(d, c.box)->hasFocus());
        // The dialog has to undo this switch, back to page 0, and show the same message again;
        // hence the two messages expected below.
        d.tabs()->setCurrentIndex(1);
        EXPECT_EQ(d.tabs()->currentIndex(), 0);
        d.done(QDialog::Rejected);
    });
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 2);
    for (const auto &shown : ScriptedMessages::current().shown()) {
        EXPECT_EQ(shown.text, DllLoadString(c.message));
        EXPECT_EQ(shown.icon, msg::Icon::None);
    }
    EXPECT_FALSE(dialogOK);
    EXPECT_EQ(intl, before);
}

INSTANTIATE_TEST_SUITE_P(Checks, IntlDialogCheckTest,
                         ::testing::Values(CheckCase{"symbol_ampersand", 0, "&", 20872},
                                           CheckCase{"decimal_empty", 1, "", 20873},
                                           CheckCase{"decimal_digit", 1, "5", 20873},
                                           CheckCase{"thousands_empty", 2, "", 20874},
                                           CheckCase{"thousands_as_decimal", 2, ".", 20874},
                                           CheckCase{"million_empty", 4, "", 20875}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(IntlDialogTest, BoxesRefuseBlanksAndTheSymbolAlsoMinusAndAmpersand)
{
    run([](IntlDialog &d) {
        // Of these five keys the blank, the minus and the ampersand are refused. The next boxes
        // show the difference: the thousands box takes the ampersand and the abbreviation box the
        // minus, but neither takes a blank.
        type(d.currencyBox(), QStringLiteral("V -&M"));
        EXPECT_EQ(d.currencyBox()->text(), QStringLiteral("VM"));
        type(d.thousandsBox(), QStringLiteral(" &"));
        EXPECT_EQ(d.thousandsBox()->text(), QStringLiteral("&"));
        type(d.abbreviationBox(0), QStringLiteral("T s-d"));
        EXPECT_EQ(d.abbreviationBox(0)->text(), QStringLiteral("Ts-d"));
        d.done(QDialog::Rejected);
    });
}

TEST_F(IntlDialogTest, BoxesRefuseSymbolsTheSettingsFileCannotHold)
{
    run([](IntlDialog &d) {
        // U+20B9 is pasted over a full selection, so the refusal must also keep the selected text
        // and not leave an empty box.
        QGuiApplication::clipboard()->setText(QStringLiteral("\u20b9"));
        for (QLineEdit *box : {d.currencyBox(), d.abbreviationBox(0)}) {
            const QString before = box->text();
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), before);
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("\u20ac"));
        d.currencyBox()->selectAll();
        QTest::keyClick(d.currencyBox(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.currencyBox()->text(), QStringLiteral("\u20ac"));
        d.done(QDialog::Rejected);
    });
}

TEST_F(IntlDialogTest, RateOutOfRangeStopsThePageSwitch)
{
    run([](IntlDialog &d) {
        choose(d, "Ostland");
        // 0 is below the smallest rate, 0.01. The refused switch puts that limit into the field,
        // so the second switch finds a valid value and passes; the single message comes from the
        // first.
        type(d.rateField(), QStringLiteral("0"));
        d.tabs()->setCurrentIndex(1);
        EXPECT_EQ(d.tabs()->currentIndex(), 0);
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("0.01"));
        EXPECT_TRUE(d.rateField()->hasFocus());
        d.tabs()->setCurrentIndex(1);
        EXPECT_EQ(d.tabs()->currentIndex(), 1) << "valid now";
        d.done(QDialog::Rejected);
    });
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text,
              QStringLiteral("Data must be in range 0.01 to 5000.00"));
}

TEST_F(IntlDialogTest, EnterOnARateOutOfRangeConvertsNothing)
{
    const IntlSettings before = intl;
    EXPECT_FALSE(run([](IntlDialog &d) {
        choose(d, "Ostland");
        type(d.rateField(), QStringLiteral("9999"));
        // Enter must not take the corrected value as an OK: 9999 becomes 5000.00 and the dialog
        // stays open for the user to see it.
        QTest::keyClick(d.rateField(), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.rateField()->hasFocus());
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("5000.00"));
    }));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(conversions.isEmpty());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(intl, before);
    EXPECT_EQ(ScriptedMessages::current().shown().size(), 1);
}

TEST_F(IntlDialogTest, SpinnerStepsTheRate)
{
    run([](IntlDialog &d) {
        choose(d, "Veldmark");
        // Emits the signal directly in place of a mouse click. One step is 1, so Veldmark's 1.50
        // becomes 2.50.
        Q_EMIT d.rateSpinner()->spinUp();
        EXPECT_EQ(d.rateField()->text(), QStringLiteral("2.50"));
        d.done(QDialog::Rejected);
    });
}

TEST_F(IntlDialogTest, DateFormatAndPlacementAreStored)
{
    EXPECT_TRUE(run([](IntlDialog &d) {
        // The country comes first, since choosing it loads its own placement, 2, and date format
        // and would overwrite the edits below.
        choose(d, "Ostland");
        d.tabs()->setCurrentIndex(1);
        d.dateOption(1)->setChecked(true);
        d.placementList()->setCurrentIndex(1);
        d.onOkClicked();
    }));
    EXPECT_EQ(intl.Date, QStringLiteral("Long Date"));
    EXPECT_EQ(intl.iCurrency, 1);
    ProfileBatch reread;
    EXPECT_EQ(iniValue("31", "Date"), QStringLiteral("Long Date"));
    EXPECT_EQ(iniValue("31", "iCurrency"), QStringLiteral("1"));
}

TEST_F(IntlDialogTest, CancelAsksOnlyAfterATextChanged)
{
    EXPECT_FALSE(run([](IntlDialog &d) { d.onCancelClicked(); }));
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());

    const QString before = intlIni();
    const IntlSettings settings = intl;
    // Answers are given out in the order queued: No keeps the dialog open after the first Cancel,
    // Yes lets the second one close it.
    ScriptedMessages::current().answer(msg::No);
    ScriptedMessages::current().answer(msg::Yes);
    EXPECT_FALSE(run([](IntlDialog &d) {
        choose(d, "Veldmark"); // rewrites the boxes
        d.onCancelClicked();
        EXPECT_TRUE(d.isVisible());
        d.onCancelClicked();
        EXPECT_FALSE(d.isVisible());
    }));
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 2);
    EXPECT_EQ(ScriptedMessages::current().shown()[0].text, DllLoadString(1001));
    EXPECT_EQ(intl, settings);
    EXPECT_EQ(intlIni(), before);
    EXPECT_TRUE(conversions.isEmpty());
}

class IntlDialogOnAFailingDisk : public IntlDialogTest, public ::testing::WithParamInterface<DiskTrouble>
{
};

TEST_P(IntlDialogOnAFailingDisk, OkSaysTheFileWasNotSavedAndKeepsIt)
{
    const QByteArray before = dir.read(QStringLiteral("INTL.INI"));
    const FailingDisk disk(GetParam(), dir.path());
    SKIP_UNLESS_READY(disk);
    // OK still succeeds when the file cannot be written: the settings change in memory, one
    // message names the file and the old content stays.
    EXPECT_TRUE(run([](IntlDialog &d) {
        choose(d, "Veldmark");
        d.onOkClicked();
    }));
    EXPECT_EQ(intl.iCountry, 49) << "the choice holds for this run";
    QStringList texts;
    for (const ScriptedMessages::Shown &shown : ScriptedMessages::current().takeShown())
        texts.append(shown.text);
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("Could not save file: ") + dir.file(QStringLiteral("INTL.INI"))}));
    EXPECT_EQ(dir.read(QStringLiteral("INTL.INI")), before);
}

INSTANTIATE_TEST_SUITE_P(Troubles, IntlDialogOnAFailingDisk,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails), diskTroubleName);

} // namespace
