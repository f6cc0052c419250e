#pragma once

#include <QString>

// The subject being browsed: set when the browser opens, read by its window and
// by printing, which reopens the same subject's files.
struct BrowserState {
    QString Section; // the subject's section of the settings file
};
