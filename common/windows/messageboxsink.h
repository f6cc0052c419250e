#pragma once

#include "common/messages.h"

// The text as a box shows it: a line may break after each "/" or "\" of a
// path and inside any long run of characters, so that a long file name wraps
// within the box instead of running off the screen. The breaks are zero-width
// spaces; the characters shown are those of text.
QString wrappableText(const QString &text);

// Message boxes as real windows: the program's sink once the window layer is up.
// The box sits over the active window, and over a window kept on top (the
// splash screen) while one is shown; Escape gives Cancel (or No where a box has
// no Cancel).
class MessageBoxSink : public msg::Sink
{
public:
    int show(const QString &text, const QString &title, msg::Icon icon, int buttons) override;
};
