#pragma once

// frmParmSupportSavings (page 9): how Kellwander changes the support calls per
// week and their length, in percent (a reduction is negative, at most -99 %).

#include "params/recordpage.h"

class SupportSavingsPage : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 9;
    static constexpr int32_t kTextBase = 22800;
    static constexpr int kHelpId = 81;

    explicit SupportSavingsPage(const PageContext &context);
};
