#pragma once

#include <QList>
#include <QPixmap>

// The browser tree's item pictures, drawn here rather than shipped: a strip of
// four 16 x 16 cells. Cell 0 a dark grey cassette tape on white, cell 1 the same
// tape in inverse colours on black, cell 2 a yellow pill outlined in blue on
// white, cell 3 the same pill on black.
namespace browserpictures {

inline constexpr int kCellSize = 16;
inline constexpr int kCellCount = 4;
// Where the cells go in the tree's picture table: the tape at 11 and 12, the pill at 13 and 14.
inline constexpr int kFirstTableEntry = 11;

QPixmap strip();
QList<QPixmap> cells();

} // namespace browserpictures
