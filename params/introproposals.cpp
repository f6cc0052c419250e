/*
 * Calculates weekly calls and head counts from the clients and the ratios in m_ratios, and moves
 * page values from and to the profile.
 */
#include "params/introproposals.h"

#include "common/supportlibrary.h"

// At least one call, even for no clients: 0.3 calls per user and 50 clients give 15, 0.1 and 4
// give 0, raised to 1.
double IntroProposals::supportCallsPerWeek(double clients) const
{
    const double calls = Round(m_ratios.SupportCallsPerWeekPerUser * clients, 0);
    return calls < 1 ? 1 : calls;
}

double IntroProposals::headCount(double count, double ratio)
{
    // Written as a negation so that NaN is caught along with zero and negative ratios.
    if (!(ratio > 0))
        return 0;
    // One decimal, at least 1.0: 130 / 100 gives 1.3, 40 / 100 gives 1.0.
    const double heads = Round(count / ratio, 1);
    return heads < 1.0 ? 1.0 : heads;
}

double IntroProposals::lanManagers(double clients) const
{
    return headCount(clients, m_ratios.UsersPerLANMgr);
}

double IntroProposals::supportStaff(double clients) const
{
    return headCount(clients, m_ratios.UsersPerSupportStaff);
}

double IntroProposals::supportManagers(double supportStaff) const
{
    return headCount(supportStaff, m_ratios.SupportStaffPerSupportMgr);
}

IntroPageValues IntroProposals::loadedValues(const IntroProfile &profile) const
{
    IntroPageValues values;
    values.servers = profile.NumServers;
    values.clients = profile.NumClients;
    values.callLength = profile.AvgCallLength;
    values.downtimePerServer = profile.ServerDowntimePerWeekPerServer;
    propose(values);
    return values;
}

// Needs values.clients set; the staff precedes the managers derived from it.
void IntroProposals::propose(IntroPageValues &values) const
{
    values.callsPerWeek = supportCallsPerWeek(values.clients);
    values.lanManagers = lanManagers(values.clients);
    values.supportStaff = supportStaff(values.clients);
    values.supportManagers = supportManagers(values.supportStaff);
}

// Do not calculate proposals from a stored profile: 200 clients at 50 per manager store 4, and 200
// / 4 would then propose 50.
void storeIntroPageValues(const IntroPageValues &values, IntroProfile &profile)
{
    profile.NumServers = values.servers;
    profile.NumClients = values.clients;
    profile.SupportCallsPerWeekPerUser = values.callsPerWeek;
    profile.AvgCallLength = values.callLength;
    profile.ServerDowntimePerWeekPerServer = values.downtimePerServer;
    profile.UsersPerLANMgr = values.lanManagers;
    profile.SupportStaffPerSupportMgr = values.supportManagers;
    profile.UsersPerSupportStaff = values.supportStaff;
}
