#pragma once

// frmParmSupport (page 4): the help-desk support today: calls per week, call
// length and the end user's burdened salary, each with its annual change.

#include "params/recordpage.h"

class SupportPage : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 4;
    static constexpr int32_t kTextBase = 22700;
    static constexpr int kHelpId = 76;

    explicit SupportPage(const PageContext &context);

    // The frame of the end user's burdened salary and its annual change, which
    // live once, in the support record; the downtime page shows it too, under
    // its own names. The page accepted last decides them.
    static FrameLayout salaryFrame(const char *salaryLabel, const char *salaryField, const char *growthLabel,
                                   const char *growthField);
};
