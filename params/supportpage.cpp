#include "params/supportpage.h"

#include "params/pagerules.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr FieldRule kCallLength{"tnm|0|0|480|1|0|:", 3};
}

SupportPage::SupportPage(const PageContext &context) : RecordPage(context, "PRMSUPP", kTextBase, kHelpId)
{
    using namespace pagerules;
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(4)"), 66));
    layout->addWidget(addFieldFrame(panel, {"fra0(0)",
                                            6,
                                            {{"lbl(2)", 63}, {"lbl(3)", 62}},
                                            {{"lbl(1)",
                                              64,
                                              Caption::Plain,
                                              {{"tnm0(0)", kCount, recordField([](auto &d) -> auto & {
                                                    return d.parms.supportParms.NumSupportCalls;
                                                })},
                                               {"tnm0(1)", kGrowth, recordField([](auto &d) -> auto & {
                                                    return d.parms.supportParms.SupportCallGrowthPcnt;
                                                })}}},
                                             {"lbl(0)",
                                              65,
                                              Caption::Plain,
                                              {{"tnm0(2)", kCallLength, recordField([](auto &d) -> auto & {
                                                    return d.parms.supportParms.AvgCallLength;
                                                })},
                                               {"tnm0(3)", kGrowth, recordField([](auto &d) -> auto & {
                                                    return d.parms.supportParms.AvgCallLengthGrowthPcnt;
                                                })}}}}}));
    layout->addWidget(addFieldFrame(
        panel,
        {"fra0(1)",
         5,
         {},
         {{"lbl(5)", 61, Caption::WithCurrency, {{"tnm0(4)", kSalary, recordField([](auto &d) -> auto & {
                                                      return d.parms.supportParms.Salary;
                                                  })}}},
          {"lbl(6)", 60, Caption::Plain, {{"tnm0(5)", kGrowth, recordField([](auto &d) -> auto & {
                                               return d.parms.supportParms.SalaryGrowthPcnt;
                                           })}}}}}));
    layout->addStretch(1);
}
