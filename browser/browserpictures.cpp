/*
 * Paints the tree's pictures in code: two drawings, each in a light and a dark form, go side by
 * side into one strip, and cells() cuts that strip into separate pixmaps. A picture is known by
 * its position alone, so the drawing order in strip() must agree with the table entries counted
 * from kFirstTableEntry.
 */
#include "browser/browserpictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace browserpictures {

namespace {

QImage tape()
{
    QImage image(kCellSize, kCellSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor body(64, 64, 64);
    const QColor label(176, 176, 176);
    // The shell of the cassette, its label and the window over the two reels.
    p.fillRect(1, 2, 14, 12, body);
    p.fillRect(2, 3, 12, 6, label);
    p.fillRect(4, 5, 8, 3, body);
    // x is the middle column of a reel: for 5 the white square covers columns 4 to 6 and the dark
    // hub sits at column 5, row 6.
    for (const int x : {5, 10}) {
        p.fillRect(x - 1, 5, 3, 3, Qt::white);
        p.fillRect(x, 6, 1, 1, body);
    }
    // The head opening along the lower edge.
    p.setPen(Qt::NoPen);
    p.setBrush(label);
    p.drawPolygon(QPolygon({QPoint(4, 14), QPoint(5, 11), QPoint(11, 11), QPoint(12, 14)}));
    return image;
}

QImage pill(const QColor &background)
{
    QImage image(kCellSize, kCellSize, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre of the 16 pixel cell, the rotation turns the pill about its
    // own middle.
    p.translate(8, 8);
    p.rotate(-45);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(-7, -3, 14, 6), 3, 3);
    p.setPen(QPen(QColor(0, 0, 192), 1.2));
    p.setBrush(QColor(255, 224, 0));
    p.drawPath(capsule);
    p.drawLine(QPointF(0, -3), QPointF(0, 3));
    return image;
}

} // namespace

QPixmap strip()
{
    QImage tapeOnBlack = tape();
    tapeOnBlack.invertPixels();
    // Left unfilled, since the four cells drawn below cover every pixel.
    QImage image(kCellSize * kCellCount, kCellSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.drawImage(0, 0, tape());
    p.drawImage(kCellSize, 0, tapeOnBlack);
    p.drawImage(2 * kCellSize, 0, pill(Qt::white));
    p.drawImage(3 * kCellSize, 0, pill(Qt::black));
    p.end();
    return QPixmap::fromImage(image);
}

QList<QPixmap> cells()
{
    const QPixmap all = strip();
    QList<QPixmap> result;
    for (int i = 0; i < kCellCount; ++i)
        result.append(all.copy(i * kCellSize, 0, kCellSize, kCellSize));
    return result;
}

} // namespace browserpictures
