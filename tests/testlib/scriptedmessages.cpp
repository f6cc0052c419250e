/*
 * Stands in for message boxes: show() records the box, runs the optional callback, then returns a
 * queued answer or a default. The newest instance registers itself as the current one, and
 * current() needs one alive.
 */
#include "tests/testlib/scriptedmessages.h"

namespace {
ScriptedMessages *g_current = nullptr;
}

ScriptedMessages::ScriptedMessages()
{
    g_current = this;
}

ScriptedMessages::~ScriptedMessages()
{
    if (g_current == this)
        g_current = nullptr;
}

int ScriptedMessages::show(const QString &text, const QString &title, msg::Icon icon, int buttons)
{
    m_shown.append({text, title, icon, buttons});
    // Runs before the queue is read, so the callback can still supply this box's answer.
    if (m_look)
        m_look(m_shown.last());
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    // With no answer queued, the declining button is chosen where there is one.
    switch (buttons) {
    case msg::YesNo:
        return msg::No;
    case msg::YesNoCancel:
    case msg::OkCancel:
        return msg::Cancel;
    default:
        return msg::Ok;
    }
}

QList<ScriptedMessages::Shown> ScriptedMessages::takeShown()
{
    QList<Shown> out;
    out.swap(m_shown);
    return out;
}

void ScriptedMessages::clear()
{
    m_shown.clear();
    m_answers.clear();
    m_look = nullptr;
}

ScriptedMessages &ScriptedMessages::current()
{
    return *g_current;
}
