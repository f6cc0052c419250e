#pragma once

#include <QTimer>

#include <functional>
#include <memory>

// A timer as the windows use it: the splash screen's 5 seconds, the clock's 10.
// Tests give the windows a manual one and fire it themselves.
class Timer
{
public:
    virtual ~Timer() = default;
    virtual void start(int milliseconds, std::function<void()> tick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

enum class TimerKind { SingleShot, Repeating };
using TimerFactory = std::function<std::unique_ptr<Timer>(TimerKind)>;

// The real timers, on the event loop.
class EventLoopTimer : public Timer
{
public:
    explicit EventLoopTimer(TimerKind kind);
    void start(int milliseconds, std::function<void()> tick) override;
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_tick;
};

TimerFactory eventLoopTimers();
