#pragma once

// frmParmDowntime (page 5): the server downtime today, the users it affects and
// how unproductive they are then, each with its annual change; and the end
// user's burdened salary, which lives once, in the support record, and which the
// support page shows too.

#include "params/recordpage.h"

class DowntimePage : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 5;
    static constexpr int32_t kTextBase = 21900;
    static constexpr int kHelpId = 77;

    explicit DowntimePage(const PageContext &context);
};
