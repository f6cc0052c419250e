#pragma once

// Where a wrapped text may break. A sign, a currency symbol or a unit that
// stands alone as a word ("-", ">", "$", "%") stays on one line with the words
// on both its sides, so that no line ends or starts with it apart from its
// figure ("is > 60.", "Cumulative Costs in M $"); and a sign that leads a figure
// ("-$14.97M") is never parted from it. Every wrap of the program, on screen and
// on paper, breaks by these rules.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace figurewrap {

// True when a word is only signs and symbols, no letter or digit ("$", "-", ">=").
bool isLoneSymbol(QStringView word);

// True when a line may not break at the blank between these two neighbouring words.
bool keptTogether(QStringView before, QStringView after);

// The words of a text split at its blanks, neighbours that are kept together
// joined into one by a single blank: the units a wrap places whole.
QStringList wrapUnits(const QString &text);

// The text for a text box that wraps by itself: the blanks that are kept
// together made no-break spaces, and a word joiner after a sign that leads a
// currency symbol, where a line breaker would break after a hyphen.
QString withFiguresJoined(const QString &text);

} // namespace figurewrap
