#include "params/supportpage.h"

#include "params/pagerules.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr FieldRule kCallLength{"tnm|0|0|480|1|0|:", 3};

template <class Field> RecordField support(Field SupportParms::*field)
{
    return parmsField(&ModelParms::supportParms, field);
}

} // namespace

SupportPage::SupportPage(const PageContext &context) : RecordPage(context, "PRMSUPP", kTextBase, kHelpId)
{
    using namespace pagerules;
    using S = SupportParms;
    // Frame, caption offset; the column heads; then each row: its label, caption
    // offset, and its fields from the left.
    const FrameSpec calls{
        "fra0(0)", 6, {{"lbl(2)", 63}, {"lbl(3)", 62}},
        {
            {"lbl(1)", 64, Caption::Plain,
             {{"tnm0(0)", kCount, support(&S::NumSupportCalls)},
              {"tnm0(1)", kGrowth, support(&S::SupportCallGrowthPcnt)}}},
            {"lbl(0)", 65, Caption::Plain,
             {{"tnm0(2)", kCallLength, support(&S::AvgCallLength)},
              {"tnm0(3)", kGrowth, support(&S::AvgCallLengthGrowthPcnt)}}},
        }};
    const FrameSpec salary{"fra0(1)", 5, {},
                           {
                               {"lbl(5)", 61, Caption::WithCurrency, {{"tnm0(4)", kSalary, support(&S::Salary)}}},
                               {"lbl(6)", 60, Caption::Plain, {{"tnm0(5)", kGrowth, support(&S::SalaryGrowthPcnt)}}},
                           }};

    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(4)"), 66));
    layout->addWidget(addFieldFrame(panel, calls));
    layout->addWidget(addFieldFrame(panel, salary));
    layout->addStretch(1);
}
