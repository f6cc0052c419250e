/*
 * Builds one tab with two percentage fields and four ratio labels and keeps the labels in step
 * with the fields. Loading the page stores today's ratios in m_old, which both display methods
 * read. Each change of a field's text then recomputes the new ratios from m_old, while the old
 * ones stay as they were loaded.
 */
#include "params/staffsavingspage.h"

#include "common/trace.h"
#include "common/windows/numericfield.h"
#include "params/pagerules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr auto kModule = "PRMSSAV";
}

StaffSavingsPage::StaffSavingsPage(const PageContext &context)
    : RecordPage(context, kModule, kTextBase, kHelpId)
{
    using namespace pagerules;
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(2)"), 68));
    QGroupBox *frame = addFieldFrame(
        panel,
        {"fra0(0)",
         5,
         {{nullptr, 0}, {"lbl(4)", 60}, {"lbl(3)", 65}},
         {{"lbl(1)", 66, Caption::Plain, {{"tnm0(0)", kGrowth, recordField([](auto &d) -> auto & {
                                               return d.parms.isStaffSavingsParms.ChangeInServersPerLANMgr;
                                           })}}},
          {"lbl(0)", 67, Caption::Plain, {{"tnm0(1)", kGrowth, recordField([](auto &d) -> auto & {
                                               return d.parms.isStaffSavingsParms
                                                   .ChangeInDesktopsPerSupportPerson;
                                           })}}}}});
    QGridLayout *grid = gridOf(frame);
    // Label i goes to row 1 + i / 2 and column 2 + i % 2: label 2, the old desktop ratio, lands in
    // row 2, column 2, and label 3, the new one, beside it.
    for (int i = 0; i < 4; ++i) {
        m_ratio[i] = new QLabel(frame);
        m_ratio[i]->setObjectName(QStringLiteral("lblRatio(%1)").arg(i));
        m_ratio[i]->setAlignment(Qt::AlignCenter);
        m_ratio[i]->setMinimumWidth(
            m_ratio[i]->fontMetrics().horizontalAdvance(QStringLiteral("000,000.0 : 1")));
        grid->addWidget(m_ratio[i], 1 + i / 2, 2 + i % 2);
    }
    layout->addWidget(frame);
    layout->addStretch(1);

    // The lookup goes by object name, so it must follow addFieldFrame, and the names must match
    // those given in the frame above.
    m_servers = field(QStringLiteral("tnm0(0)"));
    m_desktops = field(QStringLiteral("tnm0(1)"));
    // A spinner step changes the text too.
    for (NumericField *percent : {m_servers, m_desktops})
        connect(percent, &QLineEdit::textChanged, this, &StaffSavingsPage::DisplayNewRatio);
}

void StaffSavingsPage::pageSpecificLoading()
{
    // m_old must be set first, as both display methods read it. The new ratios are refreshed
    // directly too, because textChanged stays silent when a field keeps its text, although the
    // head counts behind m_old may have changed.
    m_old = StaffRatios::today(roi().parms.isStaffParms);
    DisplayOldRatio();
    DisplayNewRatio();
}

void StaffSavingsPage::DisplayOldRatio()
{
    Routine r(TraceLevel::Events, kModule, "DisplayOldRatio");
    r.run([&] {
        m_ratio[0]->setText(StaffRatios::text(m_old.serversPerLanManager, intl()));
        m_ratio[2]->setText(StaffRatios::text(m_old.desktopsPerSupportPerson, intl()));
    });
}

// With 200 clients and 4 support staff the old ratio is 50; entering 20 gives 50 x 1.2 = 60, shown
// as "60.0 : 1".
void StaffSavingsPage::DisplayNewRatio()
{
    Routine r(TraceLevel::Events, kModule, "DisplayNewRatio");
    r.run([&] {
        // An empty or incomplete entry ("-") reads as 0 %.
        m_ratio[1]->setText(
            StaffRatios::text(StaffRatios::changed(m_old.serversPerLanManager, m_servers->value()), intl()));
        m_ratio[3]->setText(StaffRatios::text(
            StaffRatios::changed(m_old.desktopsPerSupportPerson, m_desktops->value()), intl()));
    });
}
