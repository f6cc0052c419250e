#pragma once

// frmParmSummary (page 11): the cost of funds, the yearly percentage by which
// the return on investment discounts the savings.

#include "params/recordpage.h"

class SummaryPage : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 11;
    static constexpr int32_t kTextBase = 23100;
    static constexpr int kHelpId = 83;

    explicit SummaryPage(const PageContext &context);
};
