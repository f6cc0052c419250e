#pragma once

// The nested hourglass pointer. The window layer installs the pointer switch;
// without one only the count is kept.
class HourglassPointer
{
public:
    virtual ~HourglassPointer() = default;
    virtual void setBusy(bool busy) = 0;
};

void setHourglassPointer(HourglassPointer *pointer);
void HourglassShow();
void HourglassRelease();
void HourglassReset();
int hourglassCount();

// One Show/Release pair for a scope.
class HourglassScope
{
public:
    HourglassScope() { HourglassShow(); }
    ~HourglassScope() { HourglassRelease(); }
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;
};
