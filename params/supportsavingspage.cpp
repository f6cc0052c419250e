/*
 * Builds a single tab with a heading and two percentage fields, each tied to its own member of
 * supportSavingsParms.
 */
#include "params/supportsavingspage.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// No change can take every call away: the minimum is -99, not -100.
constexpr FieldRule kCallChange{"tnm|0|-99|500|1|0|:", 4};
} // namespace

SupportSavingsPage::SupportSavingsPage(const PageContext &context)
    : RecordPage(context, "PRMSUSAV", kTextBase, kHelpId)
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(0)"), 62));
    layout->addWidget(addFieldFrame(
        panel,
        {"fra0(0)",
         5,
         {},
         {{"lbl(1)", 61, Caption::Plain, {{"tnm0(0)", kCallChange, recordField([](auto &d) -> auto & {
                                               // The return type needs its &: without it the lambda
                                               // would hand out a copy, through which the record
                                               // could not be written.
                                               return d.parms.supportSavingsParms.SupportCallChangePcnt;
                                           })}}},
          {"lbl(2)", 60, Caption::Plain, {{"tnm0(1)", kCallChange, recordField([](auto &d) -> auto & {
                                               // The call length shares the rule of the call count,
                                               // so its minimum is -99 as well and no entry can
                                               // shrink a call to nothing.
                                               return d.parms.supportSavingsParms.AvgCallLengthChangePcnt;
                                           })}}}}}));
    layout->addStretch(1);
}
