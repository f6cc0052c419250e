/*
 * Runs a QTimer behind the Timer interface: the one connection made at construction calls whatever
 * callback the latest start stored, so a restart replaces the callback.
 */
#include "shell/timer.h"

EventLoopTimer::EventLoopTimer(TimerKind kind)
{
    m_timer.setSingleShot(kind == TimerKind::SingleShot);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_tick)
            m_tick();
    });
}

void EventLoopTimer::start(int milliseconds, std::function<void()> tick)
{
    m_tick = std::move(tick);
    m_timer.start(milliseconds);
}

TimerFactory eventLoopTimers()
{
    return [](TimerKind kind) -> std::unique_ptr<Timer> { return std::make_unique<EventLoopTimer>(kind); };
}
