/*
 * Splits an area into full-width rows, top to bottom; a count of 0 gives none.
 */
#include "shell/childtiles.h"

QList<QRect> horizontalTiles(const QRect &area, int count)
{
    QList<QRect> tiles;
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing leaves no gap: height 100 in 3 rows cuts at 33, 66 and 100.
        const int top = area.height() * i / count;
        const int bottom = area.height() * (i + 1) / count;
        tiles.append(QRect(area.x(), area.y() + top, area.width(), bottom - top));
    }
    return tiles;
}
