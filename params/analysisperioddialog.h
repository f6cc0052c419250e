#pragma once

// frmAnalysisPeriod: how many year columns the model computes, "Today"
// included: 4, 5 or 6, offered as 3, 4 or 5 years. A list change counts as a
// change for Cancel through a numeric field that is never seen.

#include "params/recordpage.h"
#include "views/modalrunner.h"

class QComboBox;

class AnalysisPeriodDialog : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int32_t kTextBase = 20000;
    static constexpr int kHelpId = 65;

    explicit AnalysisPeriodDialog(const PageContext &context);

    QComboBox *periodList() const { return m_periods; }
    NumericField *changeCarrier() const { return m_carrier.field; }

protected:
    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void SaveParmsFromCtls() override;
    bool setsTabFlag() const override { return false; }

private:
    QComboBox *m_periods = nullptr;
    NumericEntry m_carrier;
};

// The period as the list item stands for it, and back: item 0 period 4,
// item 1 period 5, item 2 (and any other period) 6.
int periodListItem(int16_t period);
int16_t periodOfListItem(int item);

// Loads the dialog and shows it at its first tab; true when accepted (the
// dialog has then marked the analysis changed; the caller re-runs the model).
bool ShowAnalysisPeriodDialog(const PageContext &context, const ModalRunner &runModal);
