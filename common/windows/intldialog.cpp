/*
 * Lets the user edit the country, currency and date settings on two tab pages. The constructor
 * builds the controls without their texts, load fills them, and choosing a country reads its
 * settings into the working copy m_working and from there into the controls. OK checks the
 * entries, collects them into m_working and puts that in force; Cancel drops it, after a question
 * if a text box changed. Leaving a page runs the same checks as OK. ShowIntlDialog runs the whole
 * sequence and returns the context's dialogOK.
 */
#include "common/windows/intldialog.h"

#include "common/files.h"
#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/filetextfilter.h"
#include "common/windows/numericfield.h"
#include "common/windows/selectonfocus.h"
#include "common/windows/windowplacement.h"
#include "platform/widgets/spinbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmIntl";

enum TextId : int32_t {
    CancelChanges = 1001,
    CouldNotSave = 1015,
    Caption = 20800,
    Tabs = 20802,
    DateFrame = 20805,
    CurrencyFrame = 20806,
    LongFormat = 20840,
    ShortFormat = 20841,
};

constexpr auto kShortDate = "Short Date";
constexpr auto kLongDate = "Long Date";
// Type 1, from 0.01 to 5000.00, step 1.0, two decimals. The closing ":" is needed: a tag without
// one has no rule.
constexpr auto kRateRule = "tnm|1|0.01|5000.00|1.0|2|:";
constexpr QChar kUniversalCurrency(0x00A4);
constexpr int kLeastWidth = 560;

// The boxes of symbols and separators refuse some keys (a beep, and the key is gone).
class KeyRefuser : public QObject
{
public:
    KeyRefuser(QObject *parent, IntlEntryField field) : QObject(parent), m_field(field) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // Keys that type nothing, such as the arrows, have an empty text and pass. Pasted text
        // does not come as a key press; the box's other filter and the checks at OK deal with it.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() == 1 && IntlEntry::refusesKey(m_field, typed.at(0))) {
            Routine r(TraceLevel::None, kModule, routineName());
            QApplication::beep();
            return true;
        }
        return false;
    }

private:
    // Each box family has its own key handler, named so in an error report.
    const char *routineName() const
    {
        switch (m_field) {
        case IntlEntryField::CurrencySymbol:
            return "txtCurr_KeyPress";
        case IntlEntryField::DecimalSeparator:
        case IntlEntryField::ThousandsSeparator:
            return "txtSep_KeyPress";
        default:
            return "txtMult_KeyPress";
        }
    }

    IntlEntryField m_field;
};

QString todayIn(QLocale::FormatType format)
{
    return QLocale::system().toString(QDate::currentDate(), format);
}

} // namespace

// The position in this list is the stored iCurrency: 0 puts the sign before the figure, 1 after
// it, 2 and 3 the same with a space. Changing the order would change the meaning of settings
// already stored. The general currency sign stands in for whatever symbol is typed.
QStringList IntlDialog::placementSamples()
{
    const QString symbol(kUniversalCurrency);
    return {symbol + u'1', u'1' + symbol, symbol + QStringLiteral(" 1"), QStringLiteral("1 ") + symbol};
}

IntlDialog::IntlDialog(const IntlDialogContext &context)
    : QDialog(context.frame), m_context(context), m_working(context.intl), m_tabs(new QTabWidget(this))
{
    setObjectName(QString::fromLatin1(kModule));
    // ShowTabbedForm finds the tab widget by this name; under another it would neither choose the
    // page nor set the focus.
    m_tabs->setObjectName(QStringLiteral("itb"));
    // Only notes each label with its text number; LocalizeForm sets the texts later from m_labels,
    // so a label made without this helper would stay blank.
    const auto label = [this](QWidget *parent, const char *name, int32_t id) {
        auto *l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        m_labels.append({l, id});
        return l;
    };

    // First page: the country and the currency.
    auto *first = new QWidget(m_tabs);
    first->setObjectName(QStringLiteral("pnl(0)"));
    auto *firstLayout = new QVBoxLayout(first);
    auto *countryRow = new QHBoxLayout;
    m_countryLabel = label(first, "lbl(0)", 20871);
    m_country = new QComboBox(first);
    m_country->setObjectName(QStringLiteral("cboCountry"));
    m_country->setEditable(false);
    m_country->setMinimumContentsLength(20);
    m_countryLabel->setBuddy(m_country);
    countryRow->addWidget(m_countryLabel);
    countryRow->addWidget(m_country);
    countryRow->addStretch(1);
    firstLayout->addLayout(countryRow);
    m_note = new QLabel(first);
    m_note->setObjectName(QStringLiteral("lblNote(0)"));
    m_note->setWordWrap(true);
    firstLayout->addWidget(m_note);

    m_currencyFrame = new QGroupBox(first);
    m_currencyFrame->setObjectName(QStringLiteral("fraCurr"));
    auto *grid = new QGridLayout(m_currencyFrame);
    QLabel *rateLabel = label(m_currencyFrame, "lbl(6)", 20865);
    // The field is given the settings in force, not the working copy that changes with the chosen
    // country.
    m_rate = new NumericField(m_context.intl, m_currencyFrame);
    m_rate->setObjectName(QStringLiteral("tnmRate"));
    m_rate->setTag(QString::fromLatin1(kRateRule));
    m_rate->setAlignment(Qt::AlignRight);
    // Room for eight digits and a margin; the longest value in range, 5000.00, takes seven
    // characters.
    m_rate->setFixedWidth(m_rate->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    m_rate->setText(QStringLiteral("1.0"));
    m_rateSpinner = new SpinButton(m_currencyFrame);
    m_rateSpinner->setObjectName(QStringLiteral("spnRate"));
    m_rate->attachSpinner(m_rateSpinner);
    rateLabel->setBuddy(m_rate);
    auto *rateCell = new QHBoxLayout;
    rateCell->setSpacing(0);
    rateCell->addWidget(m_rate);
    rateCell->addWidget(m_rateSpinner);
    rateCell->addSpacing(6);
    rateCell->addWidget(label(m_currencyFrame, "lbl(7)", 20866));
    rateCell->addStretch(1);
    grid->addWidget(rateLabel, 0, 0);
    grid->addLayout(rateCell, 0, 1, 1, 3);

    // Puts a label in the given column and its control in the next, so the grid holds two pairs
    // side by side: columns 0 and 1, and columns 2 and 3.
    const auto row = [&](const char *labelName, int32_t id, QWidget *control, int r, int column) {
        QLabel *l = label(m_currencyFrame, labelName, id);
        l->setBuddy(control);
        grid->addWidget(l, r, column);
        grid->addWidget(control, r, column + 1, Qt::AlignLeft);
    };
    m_currency = addTextBox(m_currencyFrame, QStringLiteral("txtCurr"), IntlEntryField::CurrencySymbol,
                            QStringLiteral("$"));
    row("lbl(8)", 20869, m_currency, 1, 0);
    m_placement = new QComboBox(m_currencyFrame);
    m_placement->setObjectName(QStringLiteral("cboPlace"));
    m_placement->setEditable(false);
    // Built now too, so that settings shown without a country still have a placement.
    m_placement->addItems(placementSamples());
    m_placement->setCurrentIndex(0);
    row("lbl(9)", 20870, m_placement, 2, 0);
    grid->addWidget(label(m_currencyFrame, "lbl(10)", 20861), 3, 0, 1, 2);
    m_separators[0] = addTextBox(m_currencyFrame, QStringLiteral("txtSep(0)"),
                                 IntlEntryField::DecimalSeparator, QStringLiteral("."));
    row("lbl(3)", 20867, m_separators[0], 4, 0);
    m_separators[1] = addTextBox(m_currencyFrame, QStringLiteral("txtSep(1)"),
                                 IntlEntryField::ThousandsSeparator, QStringLiteral(","));
    row("lbl(4)", 20868, m_separators[1], 5, 0);
    const std::array<IntlEntryField, 3> abbreviations = {IntlEntryField::Thousand, IntlEntryField::Million,
                                                         IntlEntryField::Billion};
    const std::array<const char *, 3> initial = {"K", "M", "B"};
    // Must keep the order of abbreviations above: thousand, million, billion. The label numbers
    // run the other way.
    const std::array<std::pair<const char *, int32_t>, 3> abbreviationLabels = {
        {{"lbl(5)", 20864}, {"lbl(2)", 20863}, {"lbl(1)", 20862}}};
    for (int i = 0; i < 3; ++i) {
        m_abbreviations[i] = addTextBox(m_currencyFrame, QStringLiteral("txtMult(%1)").arg(i),
                                        abbreviations[i], QString::fromLatin1(initial[i]));
        // Grid rows 1 to 3 in the right-hand pair of columns, beside the symbol and the placement.
        row(abbreviationLabels[i].first, abbreviationLabels[i].second, m_abbreviations[i], 1 + i, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    firstLayout->addWidget(m_currencyFrame);
    firstLayout->addStretch(1);
    m_tabs->addTab(first, QString());

    // Second page: the date format.
    auto *second = new QWidget(m_tabs);
    second->setObjectName(QStringLiteral("pnl(1)"));
    auto *secondLayout = new QVBoxLayout(second);
    m_dateFrame = new QGroupBox(second);
    m_dateFrame->setObjectName(QStringLiteral("fraDate"));
    auto *dateLayout = new QVBoxLayout(m_dateFrame);
    for (int i = 0; i < 2; ++i) {
        m_date[i] = new QRadioButton(m_dateFrame);
        m_date[i]->setObjectName(QStringLiteral("optDate(%1)").arg(i));
        dateLayout->addWidget(m_date[i]);
    }
    // The short format until a country says otherwise, as for settings never stored.
    m_date[0]->setChecked(true);
    QLabel *controlPanel = label(m_dateFrame, "lbl(11)", 20860);
    controlPanel->setWordWrap(true);
    dateLayout->addWidget(controlPanel);
    secondLayout->addWidget(m_dateFrame);
    secondLayout->addStretch(1);
    m_tabs->addTab(second, QString());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    const DialogButtons buttons = addDialogButtons(this, layout, kHelpId);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    m_help = buttons.help;
    // At least this wide, wider where the texts need it.
    layout->insertSpacerItem(0, new QSpacerItem(kLeastWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));

    // Connected last, because adding the first tab already emits currentChanged, and the handlers
    // expect a finished dialog.
    connect(m_ok, &QPushButton::clicked, this, &IntlDialog::onOkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &IntlDialog::onCancelClicked);
    connect(m_country, &QComboBox::currentIndexChanged, this, &IntlDialog::onCountryChosen);
    connect(m_tabs, &QTabWidget::currentChanged, this, &IntlDialog::tabSwitched);
}

// Makes a box with its filters in place: KeyRefuser stops single typed keys, and
// acceptOnlyFileText undoes any change that Windows-1252 cannot hold. The box owns its KeyRefuser.
QLineEdit *IntlDialog::addTextBox(QWidget *parent, const QString &name, IntlEntryField field,
                                  const QString &initial)
{
    auto *box = new QLineEdit(initial, parent);
    box->setObjectName(name);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")) + 12);
    box->installEventFilter(new KeyRefuser(box, field));
    acceptOnlyFileText(box);
    selectAllOnFocus(box);
    return box;
}

// Sets the bare captions of the date buttons, so it has to run before load takes them into
// m_dateCaptions; run later, it would wipe the sample dates until the controls are loaded again.
void IntlDialog::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] {
        setWindowTitle(DllLoadString(Caption));
        const QStringList tabs = DllLoadString(Tabs).split(u'|');
        // The tab texts come as one string parted by "|"; value gives an empty text when there are
        // fewer parts than pages.
        for (int i = 0; i < m_tabs->count(); ++i)
            m_tabs->setTabText(i, tabs.value(i));
        m_currencyFrame->setTitle(DllLoadString(CurrencyFrame));
        m_dateFrame->setTitle(DllLoadString(DateFrame));
        m_date[0]->setText(DllLoadString(ShortFormat));
        m_date[1]->setText(DllLoadString(LongFormat));
        for (const auto &[label, id] : m_labels)
            label->setText(DllLoadString(id));
        const QString note = GetTextFromFile(QStringLiteral("Files"), QStringLiteral("IntlCountryNoteText"),
                                             m_context.settingsFile);
        m_note->setText(note + u' ');
    });
}

void IntlDialog::load()
{
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    r.run([&] {
        RemoveItemsFromSysmenu(this);
        DisableCloseOnSysmenu(this);
        if (m_context.frame)
            CenterForm(m_context.frame, this);
        LocalizeForm();
        m_intlFileExists = IntlFileExists();
        // Without the settings file the country list stays empty and the controls keep the
        // constructor's values; SaveParmsFromCtls tests the same flag and then stores nothing.
        if (m_intlFileExists) {
            m_working = m_context.intl;
            for (int i = 0; i < 2; ++i) {
                // The plain captions are kept apart because IntlLoadControls appends today's date
                // at every choice of country; appending to the button's own text would pile up
                // dates.
                m_dateCaptions[i] = m_date[i]->text();
                m_date[i]->setText(QString());
            }
            {
                // The first item added to an empty combo box becomes current, and its signal would
                // load that country's settings.
                const QSignalBlocker quiet(m_country);
                m_country->clear();
                for (const Country &country : CountryLoad())
                    m_country->addItem(country.name, int(country.code));
                // With nothing chosen, the selection below is a change even for entry 0, so the
                // handler runs for it too.
                m_country->setCurrentIndex(-1);
            }
            // Choosing the entry shows its settings, as a click would.
            const int current = m_country->findData(int(m_working.iCountry));
            // A country that is not in the list leaves nothing chosen, and no settings are loaded
            // into the controls.
            if (current >= 0)
                m_country->setCurrentIndex(current);
            // The country of an open analysis cannot change.
            if (m_context.resultWindowOpen)
                m_country->setEnabled(false);
        }
    });
    // Only OK sets this to true, so every other way out reads as a refusal.
    m_context.dialogOK = false;
    // Comes after the fields are filled, so that loading them does not count as a change. Choosing
    // another country later rewrites the boxes and does count where a text differs.
    SetClean(this);
    // tabSwitched compares against this, so it must name the page in front before the user can
    // switch.
    m_currentTab = m_tabs->currentIndex();
}

// Settles which settings m_working gets. With an analysis file open they are the analysis's own,
// whatever entry was chosen; with an untitled analysis shown in the chosen country they are those
// in force; otherwise they are read for the chosen country.
void IntlDialog::onCountryChosen()
{
    Routine r(TraceLevel::Events, kModule, "cboCountry_Click");
    r.run([&] {
        // The index is -1 when the choice is cleared, and there is no country to load.
        if (m_country->currentIndex() < 0)
            return;
        const int16_t code = int16_t(m_country->currentData().toInt());
        if (!m_context.analysisFile.isEmpty()) {
            // An open analysis keeps the settings it was made in.
            if (!m_context.dirty)
                IntlReadFromDataFile(m_context.analysisFile, m_context.intl);
            m_working = m_context.intl;
        } else if (analysisShown() && code == m_context.intl.iCountry) {
            // An untitled analysis shows the settings it is in, which may differ
            // from the file's since the user changed them.
            m_working = m_context.intl;
        } else {
            IntlRead(code, m_working);
        }
        // The home country's rate is 1 by definition: neither typed nor stepped.
        const bool rateEditable = m_working.iCountry != 1;
        m_rate->setEnabled(rateEditable);
        m_rateSpinner->setEnabled(rateEditable);
        // Comes last, because it shows whatever the branches above left in m_working.
        IntlLoadControls();
    });
}

void IntlDialog::IntlLoadControls()
{
    Routine r(TraceLevel::Utilities, kModule, "IntlLoadControls");
    r.run([&] {
        m_rate->setValue(m_working.Rate);
        // Read back from the field, so it holds the rounded figure: a rate of 1.2345 shows as
        // 1.23, and m_shownRate becomes 1.23. SaveParmsFromCtls compares like with like and keeps
        // 1.2345 if the field was not touched.
        m_shownRate = m_rate->value();
        m_currency->setText(m_working.sCurrency);
        m_placement->clear();
        m_placement->addItems(placementSamples());
        // A placement the list does not offer (one that shows no symbol) stays unchosen.
        const int placement = m_working.iCurrency;
        // The list has four entries, so 0 to 3 are chosen as they are; 4 or -1 leaves the box
        // empty, and SaveParmsFromCtls then keeps the stored number.
        m_placement->setCurrentIndex(placement >= 0 && placement < m_placement->count() ? placement : -1);
        m_separators[0]->setText(m_working.sDecimal);
        m_separators[1]->setText(m_working.sThousand);
        m_abbreviations[0]->setText(m_working.Thou);
        m_abbreviations[1]->setText(m_working.Mil);
        m_abbreviations[2]->setText(m_working.Bil);
        const std::array<QLocale::FormatType, 2> formats = {QLocale::ShortFormat, QLocale::LongFormat};
        // The samples use the system's date formats, not the chosen country's.
        for (int i = 0; i < 2; ++i)
            m_date[i]->setText(m_dateCaptions[i] + QStringLiteral(" - ") + todayIn(formats[i]) + u' ');
        // Any value other than "Short Date", an empty one included, selects the long format. The
        // two buttons share a parent, so checking one clears the other.
        if (m_working.Date == QLatin1String(kShortDate))
            m_date[0]->setChecked(true);
        else
            m_date[1]->setChecked(true);
    });
}

// The order is part of the meaning: symbol, decimal separator, thousands separator, then the
// abbreviations for thousand, million and billion. All six are read from the boxes at every call,
// so a check sees what is typed now.
IntlEntry IntlDialog::typedEntry() const
{
    return {m_currency->text(),         m_separators[0]->text(),    m_separators[1]->text(),
            m_abbreviations[0]->text(), m_abbreviations[1]->text(), m_abbreviations[2]->text()};
}

// A null, disabled or hidden control is left alone. That covers the rate of the home country,
// which is disabled, and a box on the page that is not in front.
void IntlDialog::focusIfShown(QWidget *control)
{
    if (control && control->isEnabled() && control->isVisible()) {
        control->setFocus(Qt::OtherFocusReason);
        SelText(control);
    }
}

// Checks one entry and, when it fails, selects its box before showing the message, so the user
// sees which box is meant and can type over it afterwards. routine is the name the check is traced
// under.
bool IntlDialog::check(const char *routine, IntlEntryField field, QLineEdit *box)
{
    Routine r(TraceLevel::None, kModule, routine);
    return r.run(
        [&] {
            if (typedEntry().valid(field))
                return true;
            focusIfShown(box);
            msg::show(DllLoadString(IntlEntry::messageId(field)), msg::Icon::None);
            return false;
        },
        false);
}

bool IntlDialog::ValidateCurrSep()
{
    return check("ValidateCurrSep", IntlEntryField::CurrencySymbol, m_currency);
}

bool IntlDialog::ValidateDecSep()
{
    return check("ValidateDecSep", IntlEntryField::DecimalSeparator, m_separators[0]);
}

bool IntlDialog::ValidateThousandsSep()
{
    return check("ValidateThousandsSep", IntlEntryField::ThousandsSeparator, m_separators[1]);
}

// Stops at the first abbreviation that fails, so the user gets one message and not three.
bool IntlDialog::ValidateKMBSep()
{
    return check("ValidateKMBSep", IntlEntryField::Thousand, m_abbreviations[0]) &&
           check("ValidateKMBSep", IntlEntryField::Million, m_abbreviations[1]) &&
           check("ValidateKMBSep", IntlEntryField::Billion, m_abbreviations[2]);
}

// The same rule holds over all the checks: each runs only when those before it have passed, and
// the box that failed keeps the focus.
bool IntlDialog::runChecks()
{
    return ValidateCurrSep() && ValidateDecSep() && ValidateThousandsSep() && ValidateKMBSep();
}

void IntlDialog::tabSwitched(int newTab)
{
    Routine r(TraceLevel::Events, kModule, "itb_Switch");
    r.run([&] {
        // The tab widget has already moved when this runs, so the page being left is known only
        // from m_currentTab.
        const int leaving = m_currentTab;
        if (newTab == leaving)
            return;
        QWidget *failing = nullptr;
        bool fieldsValid = true;
        // SwitchTabIfValid calls this with the old page back in front, so that the failing field
        // can be seen and take the focus. fieldsValid records which half failed.
        const auto check = [&] {
            fieldsValid = ValidateTab(this, m_tabs, leaving, failing);
            return fieldsValid && runChecks();
        };
        if (!SwitchTabIfValid(m_tabs, leaving, newTab, check)) {
            // Only ValidateTab leaves the focusing to its caller; a failure in runChecks has
            // already put the focus in its box.
            if (!fieldsValid)
                focusIfShown(failing);
            return;
        }
        // Moves on only when the switch stands. After a refusal the old page is in front and
        // m_currentTab still names it.
        m_currentTab = newTab;
    });
}

// Call only after the checks have passed: nothing is tested again here. The rate is compared with
// the one still in force, so the conversion has to come before m_context.intl is replaced.
void IntlDialog::SaveParmsFromCtls()
{
    Routine r(TraceLevel::Events, kModule, "SaveParmsFromCtls");
    r.run([&] {
        // The controls then hold only the constructor's values, which are nobody's settings.
        if (!m_intlFileExists)
            return;
        // The figures of a shown analysis are in the rate in force, never in dollars.
        const bool fresh = m_context.untitled && !m_context.dirty && !analysisShown();
        // The field shows the rate with two decimals: a rate the user left as shown
        // stays exactly as it was, so that nothing is converted by the rounding.
        const double rate = m_rate->value() == m_shownRate ? m_working.Rate : m_rate->value();
        // A typed rate reaches m_working only through this branch; when there is no change to
        // make, the rate read earlier stays. The money is converted first, so that the models run
        // on converted figures. Both callbacks are optional.
        if (const auto change = rateChangeOnAccept(m_working.iCountry, rate, m_context.intl.Rate, fresh)) {
            if (m_context.convertMoney)
                m_context.convertMoney(change->fromRate, change->toRate);
            m_working.PrevRate = change->fromRate;
            m_working.Rate = change->toRate;
            if (m_context.runAllModels)
                m_context.runAllModels();
        }
        typedEntry().applyTo(m_working);
        // With nothing chosen the index is -1, and the placement that the list could not show is
        // kept.
        if (m_placement->currentIndex() >= 0)
            m_working.iCurrency = int16_t(m_placement->currentIndex());
        m_working.Date = QString::fromLatin1(m_date[0]->isChecked() ? kShortDate : kLongDate);
        // From here the new settings are in force; the old rate is no longer to be had except as
        // PrevRate.
        m_context.intl = m_working;
        // With an analysis open the settings travel with it when it is saved.
        // A file that could not be written (a full disk) is said, as a failed save is.
        if (!m_context.resultWindowOpen && !m_context.featureWindowOpen && !IntlWrite(m_context.intl))
            MsgBoxExclaim(DllLoadString(CouldNotSave) + IntlFilePath());
    });
}

void IntlDialog::onOkClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdOK_Click");
    r.run([&] {
        QWidget *failing = nullptr;
        // Covers the fields of the page in front; runChecks below takes the symbol, separator and
        // abbreviation boxes whichever page is shown.
        if (!ValidateTab(this, m_tabs, m_tabs->currentIndex(), failing)) {
            focusIfShown(failing);
            return;
        }
        if (!runChecks())
            return;
        // Comes after every check, so a refused entry changes none of the settings and leaves the
        // dialog open.
        SaveParmsFromCtls();
        if (m_context.resultWindowOpen && m_context.setDirty)
            m_context.setDirty();
        // Set before the dialog ends, because ShowTabbedForm reads it as soon as the modal loop
        // returns.
        m_context.dialogOK = true;
        done(QDialog::Accepted);
    });
}

void IntlDialog::onCancelClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdCancel_Click");
    r.run([&] {
        // The question appears only when something changed; any answer but Yes leaves the dialog
        // open with its entries.
        if (CheckForDirty(this) && MsgBoxQuestion(DllLoadString(CancelChanges), msg::YesNo) != msg::Yes)
            return;
        // Calls done and not reject, which is overridden below to come back here and would recurse
        // without end.
        done(QDialog::Rejected);
    });
}

// Escape arrives here, so it asks the same question as the Cancel button.
void IntlDialog::reject()
{
    onCancelClicked();
}

bool ShowIntlDialog(const IntlDialogContext &context, const std::function<void(QDialog &)> &runModal)
{
    Routine r(TraceLevel::Events, kModule, "ShowIntlDialog");
    return r.run(
        [&] {
            IntlDialog dialog(context);
            // Must come before the showing: it sets the window flags, fills the controls and
            // clears dialogOK, which would otherwise still hold the answer of an earlier run.
            dialog.load();
            return ShowTabbedForm(&dialog, 0, context.dialogOK, runModal);
        },
        false);
}
