#pragma once

#include "common/hourglass.h"

// The hourglass as the application's override cursor: one override at a time,
// however often the busy state is set.
class OverrideCursor : public HourglassPointer
{
public:
    ~OverrideCursor() override;
    void setBusy(bool busy) override;
    bool isBusy() const { return m_busy; }

private:
    bool m_busy = false;
};
