#pragma once

// The "/*" switch shows every looked-up text between asterisks, so that a tester
// sees which texts come from the library and the text files. The marking is put
// on and read past here only.

#include <QString>

// The text as shown: between asterisks while the switch is on.
QString markLookedUpText(const QString &text);

// A looked-up text without its marks, for code that reads the text as data (a
// number, a separator caption) rather than showing it.
QString unmarkedText(const QString &text);
