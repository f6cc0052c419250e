/*
 * Divides the "Today" counts by their head counts, applies a percentage to such a ratio and
 * formats the result as text.
 */
#include "params/staffratios.h"

#include "common/format.h"

namespace {

double perHead(double count, double heads)
{
    return heads > 0 ? count / heads : 0;
}

} // namespace

StaffRatios StaffRatios::today(const ISStaffParms &staff)
{
    return {perHead(staff.NumServersYr[1], staff.LANMgr.HeadCountYr[1]),
            perHead(staff.NumClientsYr[1], staff.SupportStaff.HeadCountYr[1])};
}

double StaffRatios::changed(double oldRatio, double percent)
{
    const double ratio = oldRatio * (1 + percent / 100);
    // At -100 % an old ratio of 12.5 would become 0 and is raised to 0.1.
    if (oldRatio > 0 && ratio < 0.1)
        return 0.1;
    return ratio < 0 ? 0 : ratio;
}

QString StaffRatios::text(double ratio, const IntlSettings &intl)
{
    return NumberFormat(intl).Fmt(ratio, 1, true) + QStringLiteral(" : 1");
}
