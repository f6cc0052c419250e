#include "params/downtimepage.h"

#include "params/pagerules.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr FieldRule kMinutesOfAWeek{"tnm|0|0|10080|5|0|:", 5};
}

DowntimePage::DowntimePage(const PageContext &context) : RecordPage(context, "PRMDOWN", kTextBase, kHelpId)
{
    using namespace pagerules;
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(0)"), 67));
    layout->addWidget(addFieldFrame(
        panel,
        {"fra0(0)",
         6,
         {{"lbl(1)", 64}, {"lbl(2)", 63}},
         {{"lbl(3)",
           65,
           Caption::Plain,
           {{"tnm0(0)", kMinutesOfAWeek, recordField([](auto &d) -> auto & {
                 return d.parms.downtimeParms.ServerDowntimePerWeekPerServer;
             })},
            {"tnm0(1)", kGrowth,
             recordField([](auto &d) -> auto & { return d.parms.downtimeParms.DowntimeGrowthPcnt; })}}},
          {"lbl(4)",
           66,
           Caption::Plain,
           {{"tnm0(2)", kShare,
             recordField([](auto &d) -> auto & { return d.parms.downtimeParms.AffectedUsersPcnt; })},
            {"tnm0(3)", kGrowth,
             recordField([](auto &d) -> auto & { return d.parms.downtimeParms.AffectedUsersGrowthPcnt; })}}},
          {"lbl(5)",
           62,
           Caption::Plain,
           {{"tnm0(4)", kShare,
             recordField([](auto &d) -> auto & { return d.parms.downtimeParms.UnproductivityLevelPcnt; })},
            {"tnm0(5)", kGrowth, recordField([](auto &d) -> auto & {
                 return d.parms.downtimeParms.UnproductivityLevelGrowthPcnt;
             })}}}}}));
    // The end user's salary of the support record: the page accepted last decides it.
    layout->addWidget(addFieldFrame(
        panel,
        {"fra0(1)",
         5,
         {},
         {{"lbl(6)", 61, Caption::WithCurrency, {{"tnm0(6)", kSalary, recordField([](auto &d) -> auto & {
                                                      return d.parms.supportParms.Salary;
                                                  })}}},
          {"lbl(7)", 60, Caption::Plain, {{"tnm0(7)", kGrowth, recordField([](auto &d) -> auto & {
                                               return d.parms.supportParms.SalaryGrowthPcnt;
                                           })}}}}}));
    layout->addStretch(1);
}
