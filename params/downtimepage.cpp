/*
 * Describes the downtime page as data: each row pairs a value with its yearly change and names the
 * record member behind each field. The base class builds the controls from these tables, so the
 * page has no load or save code of its own.
 */
#include "params/downtimepage.h"

#include "params/pagerules.h"
#include "params/supportpage.h"

namespace {

// The upper bound is a whole week: 7 days of 24 hours of 60 minutes are 10080.
constexpr FieldRule kMinutesOfAWeek{"tnm|0|0|10080|5|0|:", 5};

constexpr auto downtime = fieldsOf(&ModelParms::downtimeParms);

} // namespace

DowntimePage::DowntimePage(const PageContext &context) : RecordPage(context, "PRMDOWN", kTextBase, kHelpId)
{
    using namespace pagerules;
    using D = DowntimeParms;
    const FrameLayout downtimeFrame{
        "fra0(0)",
        6,
        {{"lbl(1)", 64}, {"lbl(2)", 63}},
        {
            {"lbl(3)",
             65,
             Caption::Plain,
             {{"tnm0(0)", kMinutesOfAWeek, downtime(&D::ServerDowntimePerWeekPerServer)},
              {"tnm0(1)", kGrowth, downtime(&D::DowntimeGrowthPcnt)}}},
            {"lbl(4)",
             66,
             Caption::Plain,
             {{"tnm0(2)", kShare, downtime(&D::AffectedUsersPcnt)},
              {"tnm0(3)", kGrowth, downtime(&D::AffectedUsersGrowthPcnt)}}},
            {"lbl(5)",
             62,
             Caption::Plain,
             {{"tnm0(4)", kShare, downtime(&D::UnproductivityLevelPcnt)},
              {"tnm0(5)", kGrowth, downtime(&D::UnproductivityLevelGrowthPcnt)}}},
        }};
    // The salary controls take number 6 onwards, which keeps their names apart from those of the
    // frame above.
    addFramesTab(QStringLiteral("lbl(0)"), 67,
                 {downtimeFrame, SupportPage::salaryFrame("lbl(6)", "tnm0(6)", "lbl(7)", "tnm0(7)")});
}
