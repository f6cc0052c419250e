#pragma once

#include <QString>

// Message boxes go through a sink that the window layer installs; tests install
// one that answers from a script. Button sets and answers have fixed numbers.
namespace msg {

enum class Icon { None, Stop, Exclamation, Question, Information };

enum Buttons : int { OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class Sink
{
public:
    virtual ~Sink() = default;
    virtual int show(const QString &text, const QString &title, Icon icon, int buttons) = 0;
};

// Installs the sink (nullptr: the fallback, which writes to standard error and
// answers OK, or Cancel/No where there is no OK).
void setSink(Sink *sink);
Sink *sink();

// A message box with the application title.
int show(const QString &text, Icon icon, int buttons = OkOnly);

} // namespace msg

void MsgBoxExclaim(const QString &text);
int MsgBoxQuestion(const QString &text, int buttons);
