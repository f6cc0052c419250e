#pragma once

#include "common/messages.h"

// Message boxes as real windows: the program's sink once the window layer is up.
// The box sits over the active window, and over a window kept on top (the
// splash screen) while one is shown; Escape gives Cancel (or No where a box has
// no Cancel).
class MessageBoxSink : public msg::Sink
{
public:
    int show(const QString &text, const QString &title, msg::Icon icon, int buttons) override;
};
