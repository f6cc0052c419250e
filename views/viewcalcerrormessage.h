#pragma once

#include <QString>

// The message of an error met while a view was built: once per redisplay, as an
// exclamation box. An empty text gives the message of an unknown error.
QString viewCalcErrorMessage(int number, const QString &text);
void DisplayViewCalcErrorMsg(int number, const QString &text);
