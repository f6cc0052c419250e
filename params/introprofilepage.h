#pragma once

// frmParmIntro: the first window of a new analysis. The user describes the
// customer's network in eight numbers; the page proposes the calls and head
// counts from the clients and the defaults' ratios until the user edits one of
// the support or staff figures. At OK the eight numbers go into the
// introduction profile, whose four ratio fields then hold counts.

#include "params/introproposals.h"
#include "params/parameterpage.h"

#include <array>
#include <utility>

class QGroupBox;
class QLabel;

class IntroProfilePage : public ParameterPage
{
    Q_OBJECT
public:
    static constexpr int32_t kTextBase = 22200;
    static constexpr int kHelpId = 88;

    explicit IntroProfilePage(const PageContext &context);

    // The fields by their names on the page.
    NumericField *servers() const { return m_computing[0].field; }
    NumericField *clients() const { return m_computing[1].field; }
    NumericField *callsPerWeek() const { return m_support[0].field; }
    NumericField *callLength() const { return m_support[1].field; }
    NumericField *downtime() const { return m_support[2].field; }
    NumericField *lanManagers() const { return m_staff[0].field; }
    NumericField *supportManagers() const { return m_staff[1].field; }
    NumericField *supportStaff() const { return m_staff[2].field; }
    SpinButton *spinnerOf(NumericField *field) const;
    bool proposing() const { return m_switch.isOn(); }
    QLabel *noteLabel() const { return m_note; }

protected:
    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void SaveParmsFromCtls() override;
    void pageSpecificLoading() override;
    bool setsTabFlag() const override { return false; }

private:
    void UpdateSupportCallsPerWeek();
    void UpdateStaffHeadcounts();
    void computingFigureChanged();

    IntroProposals m_proposals;
    IntroProposalSwitch m_switch;
    std::array<NumericEntry, 2> m_computing; // tnm1(0), tnm1(1)
    std::array<NumericEntry, 3> m_support;   // tnm2(0) to tnm2(2)
    std::array<NumericEntry, 3> m_staff;     // tnm3(0) to tnm3(2)
    QGroupBox *m_fraComputing = nullptr;
    QGroupBox *m_fraSupport = nullptr;
    QGroupBox *m_fraStaff = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_sources = nullptr;
    QLabel *m_note = nullptr;
    QList<std::pair<QLabel *, int32_t>> m_labels; // each field's label and its text offset
};
