/*
 * Builds a single tab with a heading and one field tied to CostOfFunds, with no loading or saving
 * code of its own.
 */
#include "params/summarypage.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr FieldRule kCostOfFunds{"tnm|1|0|500|1|1|:", 5};
}

SummaryPage::SummaryPage(const PageContext &context) : RecordPage(context, "PRMSUMM", kTextBase, kHelpId)
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(18)"), 61));
    layout->addWidget(addFieldFrame(
        panel,
        {"fra0(0)", 5, {}, {{"lbl0(0)", 60, Caption::Plain, {{"tnm0(0)", kCostOfFunds, recordField([
                                                              ](auto &d) -> auto & {
                                                                  // The generic lambda returns a reference, so one
                                                                  // accessor can both read the member from a const
                                                                  // record and write it in a mutable one.
                                                                  return d.parms.summaryParms.CostOfFunds;
                                                              })}}}}}));
    layout->addStretch(1);
}
