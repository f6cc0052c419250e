#pragma once

// What the introduction page proposes from the client count and the defaults'
// ratios, and when it stops proposing. No window here.

#include "model/parameters.h"

// The eight numbers of the page as they go into the profile: the four ratio
// fields then hold the calls per week and the three head counts.
struct IntroPageValues {
    double servers = 0;
    double clients = 0;
    double callsPerWeek = 0;
    double callLength = 0;
    double downtimePerServer = 0;
    double lanManagers = 0;
    double supportManagers = 0;
    double supportStaff = 0;
};

// The ratios as the defaults file gives them (the page is opened only on a
// profile freshly loaded from the defaults).
class IntroProposals
{
public:
    explicit IntroProposals(const IntroProfile &defaults) : m_ratios(defaults) {}

    // Calls per user and week times the clients, whole, at least 1.
    double supportCallsPerWeek(double clients) const;
    // Clients per LAN manager and per support staff member, one decimal, at
    // least 1.0; 0 when the ratio is not above 0.
    double lanManagers(double clients) const;
    double supportStaff(double clients) const;
    // From the support staff as the page shows them, by the staff per manager.
    double supportManagers(double supportStaff) const;

    // The page as its loading fills it from a profile fresh from the defaults:
    // the counts and times of the profile, the calls and head counts proposed.
    IntroPageValues loadedValues(const IntroProfile &profile) const;
    // Proposes the calls and head counts again for the client count, as a change
    // of the server or client count does while the proposal switch is on.
    void propose(IntroPageValues &values) const;

private:
    static double headCount(double count, double ratio);

    IntroProfile m_ratios;
};

// The proposal switch: on once the page has loaded; a change of a support or
// staff figure that the page did not propose itself turns it off for good.
class IntroProposalSwitch
{
public:
    bool isOn() const { return m_on; }
    void turnOn() { m_on = true; }

    // Brackets the page's own proposals, whose changes do not count.
    void beginProposing() { m_proposing = true; }
    void endProposing() { m_proposing = false; }
    bool isProposing() const { return m_proposing; }

    // A field of the support or staff frame changed.
    void supportFigureChanged()
    {
        if (!m_proposing)
            m_on = false;
    }

private:
    bool m_on = false;
    bool m_proposing = false;
};

void storeIntroPageValues(const IntroPageValues &values, IntroProfile &profile);
