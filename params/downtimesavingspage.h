#pragma once

// frmParmDowntimeSavings (page 10): how Kellwander changes the server downtime,
// in percent; the model applies it as a change, so a reduction is negative.

#include "params/recordpage.h"

class DowntimeSavingsPage : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 10;
    static constexpr int32_t kTextBase = 22000;
    static constexpr int kHelpId = 82;

    explicit DowntimeSavingsPage(const PageContext &context);
};
