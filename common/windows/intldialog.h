#pragma once

// frmIntl: the country of the international settings, its currency symbol and
// placement, separators, abbreviations, exchange rate and date format. The
// dialog works on a copy of the settings and replaces them only at OK, which
// converts the money parameters when the exchange rate changes and writes
// INTL.INI while no analysis window is open.

#include "common/intl.h"
#include "common/intlentry.h"

#include <QDialog>

#include <array>
#include <functional>

class NumericField;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SpinButton;

// What the dialog reads and changes of the program.
struct IntlDialogContext {
    IntlDialogContext(IntlSettings &settings, bool &accepted) : intl(settings), dialogOK(accepted) {}

    IntlSettings &intl; // the current settings, replaced at OK
    bool &dialogOK;     // the shared dialog-accepted flag
    QWidget *frame = nullptr;
    QString settingsFile; // names the country note's text file
    bool resultWindowOpen = false;
    bool featureWindowOpen = false;
    QString analysisFile; // the open analysis's file; empty when none is open
    bool untitled = true;
    bool dirty = false;
    std::function<void()> setDirty;
    // Converts every money parameter from one exchange rate to another.
    std::function<void(double fromRate, double toRate)> convertMoney;
    std::function<void()> runAllModels;
};

class IntlDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpId = 48;

    explicit IntlDialog(const IntlDialogContext &context);

    // The loading steps: system menu and centring, captions, and while INTL.INI
    // exists the country list with the current country chosen; the changed
    // marks and the dialog flag cleared.
    void load();

    // The controls by their names in the dialog.
    QTabWidget *tabs() const { return m_tabs; }
    QComboBox *countryList() const { return m_country; }
    QLabel *countryNote() const { return m_note; }
    NumericField *rateField() const { return m_rate; }
    SpinButton *rateSpinner() const { return m_rateSpinner; }
    QLineEdit *currencyBox() const { return m_currency; }
    QComboBox *placementList() const { return m_placement; }
    QLineEdit *decimalBox() const { return m_separators[0]; }
    QLineEdit *thousandsBox() const { return m_separators[1]; }
    QLineEdit *abbreviationBox(int i) const { return m_abbreviations.at(i); }
    QRadioButton *dateOption(int i) const { return m_date.at(i); }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The settings the dialog works on.
    const IntlSettings &working() const { return m_working; }

    void onOkClicked();
    void onCancelClicked();
    void reject() override;

    // The placement samples of the list: the symbol before, after, before with a
    // blank, after with a blank.
    static QStringList placementSamples();

private:
    void LocalizeForm();
    bool analysisShown() const { return m_context.resultWindowOpen || m_context.featureWindowOpen; }
    void onCountryChosen();
    void IntlLoadControls();
    void SaveParmsFromCtls();
    bool runChecks();
    bool ValidateCurrSep();
    bool ValidateDecSep();
    bool ValidateThousandsSep();
    bool ValidateKMBSep();
    bool check(const char *routine, IntlEntryField field, QLineEdit *box);
    IntlEntry typedEntry() const;
    void tabSwitched(int newTab);
    void focusIfShown(QWidget *control);
    QLineEdit *addTextBox(QWidget *parent, const QString &name, IntlEntryField field, const QString &initial);

    IntlDialogContext m_context;
    IntlSettings m_working;
    bool m_intlFileExists = false;
    int m_currentTab = 0;
    double m_shownRate = 1.0;              // the rate field's value as the settings were shown
    std::array<QString, 2> m_dateCaptions; // kept aside while a country is shown

    QTabWidget *m_tabs;
    QComboBox *m_country = nullptr;
    QLabel *m_countryLabel = nullptr;
    QLabel *m_note = nullptr;
    QGroupBox *m_currencyFrame = nullptr;
    NumericField *m_rate = nullptr;
    SpinButton *m_rateSpinner = nullptr;
    QLineEdit *m_currency = nullptr;
    QComboBox *m_placement = nullptr;
    std::array<QLineEdit *, 2> m_separators{};
    std::array<QLineEdit *, 3> m_abbreviations{};
    QGroupBox *m_dateFrame = nullptr;
    std::array<QRadioButton *, 2> m_date{};
    QList<std::pair<QLabel *, int32_t>> m_labels;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

// Loads the dialog and shows it at its first page; true when accepted.
bool ShowIntlDialog(const IntlDialogContext &context, const std::function<void(QDialog &)> &runModal = {});
