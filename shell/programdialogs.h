#pragma once

#include "shell/shellframe.h"

#include <functional>

class QWidget;
struct Session;

// The shell's own modal dialogs as the program shows them, over the frame.
class ProgramDialogs : public ShellDialogs
{
public:
    struct Hooks {
        std::function<void()> international = [] {}; // Options command 2
        std::function<void()> printReport = [] {};
    };

    explicit ProgramDialogs(Session &session) : m_session(session) {}
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The dialogs open over the frame once it exists.
    void setFrame(QWidget *window, ShellFrame *frame)
    {
        m_frameWindow = window;
        m_frame = frame;
    }

    void showNewOrOpen() override;
    void displayIntroText() override;
    void showTraceSettings() override;
    void showPreferences() override;
    void showAbout() override;
    void printReport() override { m_hooks.printReport(); }

private:
    Session &m_session;
    QWidget *m_frameWindow = nullptr;
    ShellFrame *m_frame = nullptr;
    Hooks m_hooks;
};
