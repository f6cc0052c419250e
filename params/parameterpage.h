#pragma once

// What every parameter page shares: the index tab "itb" with one panel per tab,
// numeric fields with their spinners, OK, Cancel and Help (and the Back and Next
// buttons that have no function), the loading steps in their order, the check of
// a tab when it is left, and the closing by OK or Cancel. A page writes its
// records only at OK; nothing of it survives its closing.

#include "model/roidata.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class NumericField;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class SpinButton;
struct IntlSettings;

// What the pages read and set of the program.
struct PageContext {
    RoiData &roi;                   // the records, edited in place at OK
    const IntlSettings &intl;       // currency symbol and separators
    bool &dialogOK;                 // the shared dialog-accepted flag
    std::function<void()> setDirty; // the analysis has changed
    QWidget *frame = nullptr;       // the frame window the page centres on
    QString settingsFile;           // for the pages' note texts
};

// The context of an editor opened over a page: the page's flag, but nothing
// marked changed (the page does that when it takes the editor's row back).
PageContext editorContext(const PageContext &page);

// A numeric field and the spinner beside it.
struct NumericEntry {
    NumericField *field = nullptr;
    SpinButton *spinner = nullptr;
};

class ParameterPage : public QDialog
{
    Q_OBJECT
public:
    // sourceName names the page in trace lines and error reports (PRMSTAFF ...);
    // textBase is the first id of its block of texts.
    ParameterPage(const PageContext &context, const char *sourceName, int32_t textBase, int helpId);
    ~ParameterPage() override;

    // The loading steps, in order: system menu and centring, captions, fields
    // from the records (year fields outside the analysis period disabled),
    // currency in the labels, changed marks cleared, the page's own step, and the
    // dialog flag cleared.
    void load();

    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    int helpId() const { return m_helpId; }
    const char *sourceName() const { return m_source; }
    // The shared dialog-accepted flag as the page left it.
    bool dialogAccepted() const { return m_context.dialogOK; }

    // The buttons as the user presses them (Enter and Escape too).
    void onOkClicked();
    void onCancelClicked();

    // Escape and a close by the program run Cancel.
    void reject() override;

protected:
    // The page's routines; LocalizeForm, LoadCtlsFromParms and SaveParmsFromCtls are its own.
    virtual bool LocalizeForm() = 0;
    virtual void LoadCtlsFromParms() = 0;
    virtual void AddCurrencyToLabels() {}
    virtual bool ValidateModelConstraints() { return true; }
    virtual void SaveParmsFromCtls() = 0;
    // What a page loads of its own, last, once its fields are filled and their
    // changed marks cleared: what it sets here counts as unchanged only if it
    // clears the marks again.
    virtual void pageSpecificLoading() {}
    // Whether a successful tab switch sets the new tab's flag (every page but two).
    virtual bool setsTabFlag() const { return true; }

    // A tab with its panel pnl(i); the panel's layout is the caller's.
    QWidget *addTab(const QString &panelName);
    // The tab captions, "|" between tabs.
    void setTabCaptions(const QString &captions);
    // A numeric field named name with its spinner name with "tnm" replaced by "spn".
    NumericEntry addNumericField(QWidget *parent, const QString &name, const QString &rule, int maxLength);
    // The text of id base + offset.
    QString pageText(int32_t offset) const;
    // Disables the fields (and spinners) of a row of six year fields from the
    // analysis period on: index 4 and 5 for a period of 4.
    void disableYearsOutsidePeriod(const QList<NumericEntry> &yearRow) const;

    const PageContext &context() const { return m_context; }
    RoiData &roi() const { return m_context.roi; }
    const IntlSettings &intl() const { return m_context.intl; }

private:
    void tabSwitched(int newTab);
    void focusInvalidField(QWidget *field);

    PageContext m_context;
    const char *m_source;
    int32_t m_textBase;
    int m_helpId;
    QTabWidget *m_tabs;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
    int m_currentTab = 0;
    QList<bool> m_tabFlags;
};
