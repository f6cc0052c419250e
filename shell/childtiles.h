#pragma once

// Window > Tile: the child windows one above the other, each as wide as the
// frame's area and of equal height, the most recently active at the top.

#include <QList>
#include <QRect>

// The places of count windows in area, top to bottom; the heights differ by at
// most one pixel and fill the area exactly.
QList<QRect> horizontalTiles(const QRect &area, int count);
