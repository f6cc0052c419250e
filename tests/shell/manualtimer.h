/*
 * Puts a hand-driven timer behind the Timer interface: ManualTimers supplies the factory, the
 * caller owns each timer it gets, and the test keeps a plain pointer with which to fire the stored
 * tick.
 */
#pragma once

#include "shell/timer.h"

#include <vector>

// Timers that run only when the test fires them.
class ManualTimer : public Timer
{
public:
    explicit ManualTimer(TimerKind kind) : kind(kind) {}
    void start(int milliseconds, std::function<void()> tick) override
    {
        interval = milliseconds;
        m_tick = std::move(tick);
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void fire()
    {
        if (!active)
            return;
        // Cleared before the tick, so the tick already sees a single-shot timer as inactive; a
        // repeating one stays active until stop().
        if (kind == TimerKind::SingleShot)
            active = false;
        if (m_tick)
            m_tick();
    }

    TimerKind kind;
    int interval = 0;
    bool active = false;

private:
    std::function<void()> m_tick;
};

// Hands out manual timers and remembers them in the order they were made.
struct ManualTimers {
    // Not owned: a pointer here dangles once the timer's owner has destroyed it.
    std::vector<ManualTimer *> made;

    TimerFactory factory()
    {
        // Keeps this, so the ManualTimers must outlive every use of the factory.
        return [this](TimerKind kind) {
            auto timer = std::make_unique<ManualTimer>(kind);
            made.push_back(timer.get());
            return std::unique_ptr<Timer>(std::move(timer));
        };
    }
    ManualTimer *first(TimerKind kind) const
    {
        for (ManualTimer *t : made) {
            if (t->kind == kind)
                return t;
        }
        return nullptr;
    }
};
