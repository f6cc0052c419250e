#pragma once

// frmParmStaffSavings (page 7): how Kellwander changes the servers per LAN
// manager and the desktops per support person, with the old and new ratios of
// the "Today" column shown beside the percentages as they are typed.

#include "params/recordpage.h"
#include "params/staffratios.h"

#include <array>

class StaffSavingsPage : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 7;
    static constexpr int32_t kTextBase = 23000;
    static constexpr int kHelpId = 79;

    explicit StaffSavingsPage(const PageContext &context);

    // lblRatio(0) to lblRatio(3): servers old and new, desktops old and new.
    QLabel *ratioLabel(int index) const { return m_ratio.at(index); }

protected:
    void pageSpecificLoading() override;

private:
    void DisplayOldRatio();
    void DisplayNewRatio();

    StaffRatios m_old;
    std::array<QLabel *, 4> m_ratio{};
    NumericField *m_servers = nullptr;
    NumericField *m_desktops = nullptr;
};
