#include "common/hourglass.h"

#include "common/trace.h"

namespace {

constexpr auto kModule = "UTIL";

// The one hourglass state of the run.
struct HourglassState {
    HourglassPointer *pointer = nullptr;
    int16_t count = 0;
    bool busy = false;

    void setBusy(bool on)
    {
        busy = on;
        if (pointer)
            pointer->setBusy(on);
    }
};

HourglassState &state()
{
    static HourglassState s;
    return s;
}

} // namespace

void setHourglassPointer(HourglassPointer *pointer)
{
    state().pointer = pointer;
    state().busy = false;
}

void HourglassShow()
{
    Routine r(TraceLevel::Utilities, kModule, "HourglassShow");
    HourglassState &s = state();
    ++s.count;
    if (!s.busy)
        s.setBusy(true);
}

void HourglassRelease()
{
    Routine r(TraceLevel::Utilities, kModule, "HourglassRelease");
    HourglassState &s = state();
    // Only the outermost release restores the pointer; a stray one leaves the count at 0.
    if (--s.count < 1) {
        s.count = 0;
        s.setBusy(false);
    }
}

void HourglassReset()
{
    Routine r(TraceLevel::Utilities, kModule, "HourglassReset");
    state().count = 0;
    state().setBusy(false);
}

int hourglassCount()
{
    return state().count;
}
