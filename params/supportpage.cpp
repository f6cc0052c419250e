/*
 * Describes the page as two field frames and lets addFramesTab turn the descriptions into one tab.
 * Each field is tied to a member of the support record through the shared accessor support. The
 * salary frame comes from a static method, so it can be had without a SupportPage object.
 */
#include "params/supportpage.h"

#include "params/pagerules.h"

namespace {

constexpr FieldRule kCallLength{"tnm|0|0|480|1|0|:", 3};

// Fixes the record once, so that a field below needs only a pointer to a member of SupportParms.
constexpr auto support = fieldsOf(&ModelParms::supportParms);

} // namespace

SupportPage::SupportPage(const PageContext &context) : RecordPage(context, "PRMSUPP", kTextBase, kHelpId)
{
    using namespace pagerules;
    using S = SupportParms;
    // Each row pairs a value with its annual change. The field numbers run on across the rows, 0
    // and 1, then 2 and 3, and the salary frame continues with 4 and 5, so no two fields of the
    // page share a name.
    const FrameLayout calls{"fra0(0)",
                            6,
                            {{"lbl(2)", 63}, {"lbl(3)", 62}},
                            {
                                {"lbl(1)",
                                 64,
                                 Caption::Plain,
                                 {{"tnm0(0)", kCount, support(&S::NumSupportCalls)},
                                  {"tnm0(1)", kGrowth, support(&S::SupportCallGrowthPcnt)}}},
                                {"lbl(0)",
                                 65,
                                 Caption::Plain,
                                 {{"tnm0(2)", kCallLength, support(&S::AvgCallLength)},
                                  {"tnm0(3)", kGrowth, support(&S::AvgCallLengthGrowthPcnt)}}},
                            }};
    addFramesTab(QStringLiteral("lbl(4)"), 66,
                 {calls, salaryFrame("lbl(5)", "tnm0(4)", "lbl(6)", "tnm0(5)")});
}

// Only the label and field names vary with the caller; the frame name, the text numbers, the rules
// and the record members are fixed here.
RecordPage::FrameLayout SupportPage::salaryFrame(const char *salaryLabel, const char *salaryField,
                                                 const char *growthLabel, const char *growthField)
{
    using namespace pagerules;
    return FrameLayout{"fra0(1)",
                       5,
                       {},
                       {
                           {salaryLabel,
                            61,
                            Caption::WithCurrency,
                            {{salaryField, kSalary, support(&SupportParms::Salary)}}},
                           {growthLabel,
                            60,
                            Caption::Plain,
                            {{growthField, kGrowth, support(&SupportParms::SalaryGrowthPcnt)}}},
                       }};
}
