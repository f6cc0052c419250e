/*
 * Builds a page with a heading and one percentage field, tied directly to its place in the record.
 */
#include "params/downtimesavingspage.h"

#include "params/pagerules.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

DowntimeSavingsPage::DowntimeSavingsPage(const PageContext &context)
    : RecordPage(context, "PRMDSAV", kTextBase, kHelpId)
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(0)"), 61));
    layout->addWidget(addFieldFrame(
        panel,
        {"fra0(0)",
         5,
         {},
         {{"lbl(1)", 60, Caption::Plain, {{"tnm0(0)", pagerules::kGrowth, recordField([](auto &d) -> auto & {
                                               // Returning a reference from a generic parameter
                                               // lets the same accessor take a constant or a
                                               // changeable record, for reading or for writing.
                                               return d.parms.downtimeSavingsParms.ReductionInDowntimePcnt;
                                           })}}}}}));
    layout->addStretch(1);
}
