#pragma once

#include "common/messages.h"

#include <QList>
#include <QString>

#include <functional>

// Message boxes for tests: every box is recorded, answers come from a queue
// (the default answer when it is empty).
class ScriptedMessages : public msg::Sink
{
public:
    struct Shown {
        QString text;
        QString title;
        msg::Icon icon;
        int buttons;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    int show(const QString &text, const QString &title, msg::Icon icon, int buttons) override;

    void answer(int reply) { m_answers.append(reply); }
    // Runs at each box while it would be on screen (what the user sees behind it).
    void onShow(std::function<void(const Shown &)> look) { m_look = std::move(look); }
    QList<Shown> takeShown();
    const QList<Shown> &shown() const { return m_shown; }
    void clear();

    // The scripted sink that the test main installed.
    static ScriptedMessages &current();

private:
    QList<Shown> m_shown;
    QList<int> m_answers;
    std::function<void(const Shown &)> m_look;
};
