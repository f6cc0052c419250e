#pragma once

// The pictures of the feature analysis, drawn in code: the importance bars and
// rating squares of the feature grid, its pickers and legend, the boxes that
// expand and collapse the summary's headers, and the delete dialog's trash can
// and drag pointers.

#include <QPixmap>

#include <cstdint>

namespace featureicons {

// A bar of 32 x 8 pixels in four segments, one filled in magenta per quarter of
// the importance's weight; null for a code outside 0 to 4 (the closing row's -2).
QPixmap importance(int16_t code);
// A square of 8 x 8 pixels: 3 green, 2 blue, 1 yellow, 0 white, -1 red; null otherwise.
QPixmap rating(double code);

// A grey raised box of 13 x 13 pixels with a black minus (expanded) or plus (collapsed).
QPixmap expanded();
QPixmap collapsed();

// The trash can of 32 x 32 pixels, empty or with paper in it.
QPixmap trashCan(bool full);
// The drag pointers: one allowing the drop, one refusing it.
QPixmap dropAllowed();
QPixmap dropRefused();

} // namespace featureicons
