#pragma once

#include "shell/timer.h"

#include <QWidget>

#include <functional>
#include <memory>

struct Session;

// The splash screen: shown while the program starts, on top of every window,
// until its timer runs out or the user clicks it or presses a key.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 5000;

    SplashWindow(const Session &session, std::unique_ptr<Timer> timer);
    ~SplashWindow() override;

    // Called once when the splash screen goes, however it goes. The start-up
    // points it at the frame only once the frame exists.
    void setOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }
    void showSplash();
    // Behind other windows, so that a message box is not hidden (the error report).
    void sendBehind();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Timer> m_timer;
    std::function<void()> m_onClosed;
    bool m_closed = false;
};
