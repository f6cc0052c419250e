#include "common/messages.h"

#include "common/program.h"
#include "common/trace.h"

#include <cstdio>

namespace msg {
namespace {

// Without a window layer (tools, early start-up) a message goes to standard error;
// the answer is the harmless one.
class StderrSink : public Sink
{
public:
    int show(const QString &text, const QString &title, Icon, int buttons) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        switch (buttons) {
        case YesNo:
            return No;
        case YesNoCancel:
            return Cancel;
        default:
            return Ok;
        }
    }
};

Sink *g_sink = nullptr;

} // namespace

void setSink(Sink *sink)
{
    g_sink = sink;
}

Sink *sink()
{
    static StderrSink fallback;
    return g_sink ? g_sink : &fallback;
}

int show(const QString &text, Icon icon, int buttons)
{
    return sink()->show(text, program::title(), icon, buttons);
}

} // namespace msg

void MsgBoxExclaim(const QString &text)
{
    Routine r(TraceLevel::Utilities, "UTIL", "MsgBoxExclaim");
    r.run([&] { msg::show(text, msg::Icon::Exclamation, msg::OkOnly); });
}

int MsgBoxQuestion(const QString &text, int buttons)
{
    Routine r(TraceLevel::Utilities, "UTIL", "MsgBoxQuestion");
    // A box that could not be shown answers nothing: 0, no button.
    return r.run([&] { return msg::show(text, msg::Icon::Question, buttons); }, 0);
}
