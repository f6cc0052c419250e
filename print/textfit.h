#pragma once

// Fitting text into a width of the page in the device's current font: cut
// with an ellipsis, or broken into lines at blanks (a word longer than a line
// is split where the line ends).

#include "print/printdevice.h"

#include <QString>
#include <QStringList>

// The text as it is when it fits, else its longest start that fits with "…".
QString elideToWidth(const PrintDevice &device, const QString &text, int width);

// The longest start of a word that fits the width; at least one character.
qsizetype fittingPrefix(const PrintDevice &device, const QString &word, int width);

// The text in lines no wider than the width; blanks between words are kept
// inside a line and dropped where a line breaks.
QStringList wrapToWidth(const PrintDevice &device, const QString &text, int width);
