#pragma once

// frmParmStaff (page 1): the customer's IS staff today and over the years: the
// servers and clients per year, the three staff groups' salaries, salary growth
// and head counts, the additional expenses per IS person and the expenses of a
// management system that Kellwander replaces.

#include "params/recordpage.h"

class StaffPage : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 1;
    static constexpr int32_t kTextBase = 22900;
    static constexpr int kHelpId = 73;

    explicit StaffPage(const PageContext &context);

private:
    void buildComputingTab();
    void buildStaffTab();
    void buildExpensesTab();
    // A frame's grid of year rows: the heads over the six columns, then one row
    // of six year fields per record array.
    void addYearHeads(QGroupBox *frame, int row, int firstColumn,
                      const QList<std::pair<const char *, int32_t>> &heads);
};
