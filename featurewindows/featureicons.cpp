/*
 * Paints the small pictures of the feature windows in code, a new pixmap on each call. The
 * importance and rating pictures look their code up in the shared feature codes and come back as a
 * null pixmap when it is unknown. They share framedBox, as the two expand and collapse boxes share
 * raisedBox; the trash can and the drag pictures are drawn on a transparent ground.
 */
#include "featurewindows/featureicons.h"

#include "features/featurecodes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace featureicons {

namespace {

const QColor kMagenta(0xFF, 0x00, 0xFF);

// A one-pixel outline reaches one pixel beyond the width and height given to drawRect, hence the
// minus 1: a box 32 wide has its right edge in column 31, the last one.
QPixmap framedBox(int width, int height, const QColor &fill)
{
    QPixmap picture(width, height);
    picture.fill(fill);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width - 1, height - 1);
    return picture;
}

// White along the top and left, grey and black along the bottom and right make the box look
// raised. Both strokes of the sign run from 3 to 9, centred on pixel 6 of 13.
QPixmap raisedBox(bool plus)
{
    constexpr int kSize = 13;
    QPixmap picture(kSize, kSize);
    picture.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, kSize - 2, 0);
    painter.drawLine(0, 0, 0, kSize - 2);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(1, kSize - 2, kSize - 2, kSize - 2);
    painter.drawLine(kSize - 2, 1, kSize - 2, kSize - 2);
    painter.setPen(Qt::black);
    painter.drawLine(0, kSize - 1, kSize - 1, kSize - 1);
    painter.drawLine(kSize - 1, 0, kSize - 1, kSize - 1);
    painter.drawLine(3, 6, 9, 6);
    if (plus)
        painter.drawLine(6, 3, 6, 9);
    return picture;
}

} // namespace

QPixmap importance(int16_t code)
{
    const auto *entry = std::find_if(IMPORTANCE_CODES.begin(), IMPORTANCE_CODES.end(),
                                     [code](const ImportanceCode &c) { return c.code == code; });
    if (entry == IMPORTANCE_CODES.end())
        return {};
    constexpr int kWidth = 32;
    constexpr int kHeight = 8;
    constexpr int kSegment = 8;
    QPixmap picture = framedBox(kWidth, kHeight, Qt::white);
    QPainter painter(&picture);
    // Adding 0.5 before the cut rounds to the nearest quarter: a weight of 0.75 gives 3.5 and so 3
    // filled segments.
    const int filled = int(entry->weight * 4 + 0.5);
    for (int s = 0; s < 4; ++s) {
        const QRect segment(s * kSegment, 0, kSegment, kHeight);
        // One pixel is left free on each side, so the fill of 6 by 6 does not cover the black
        // frame.
        if (s < filled)
            painter.fillRect(segment.adjusted(1, 1, -1, -1), kMagenta);
        painter.setPen(Qt::black);
        // The first segment needs no divider, because the frame already draws its left edge.
        if (s > 0)
            painter.drawLine(segment.left(), 0, segment.left(), kHeight - 1);
    }
    return picture;
}

QPixmap rating(double code)
{
    // In picker order: 3, 2, 1, 0, -1.
    static const std::array<QColor, 5> kColours = {QColor(0x00, 0xC0, 0x00), QColor(0x00, 0x00, 0xFF),
                                                   QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0xFF),
                                                   QColor(0xFF, 0x00, 0x00)};
    // Picker rows count from 1 and the colours from 0: code -1 is row 5 and takes the last colour,
    // red. Row 0 means that the code is no rating.
    const int row = ratingPickerRow(code);
    if (row == 0)
        return {};
    return framedBox(8, 8, kColours.at(size_t(row - 1)));
}

QPixmap expanded()
{
    return raisedBox(false);
}

QPixmap collapsed()
{
    return raisedBox(true);
}

QPixmap trashCan(bool full)
{
    QPixmap picture(32, 32);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // The paper goes first: it reaches down to 11, and the lid, which starts at 9.5, then covers
    // its lower edge.
    if (full) {
        // Crumpled paper above the rim.
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(8, 3, 9, 8));
        painter.drawEllipse(QRectF(15, 2, 9, 9));
    }
    // Lid and body.
    painter.setBrush(QColor(0x80, 0x80, 0x80));
    // Coordinates ending in .5 put the one-pixel pen on whole pixels, which keeps straight edges
    // sharp under antialiasing.
    painter.drawRect(QRectF(5.5, 9.5, 21, 3));
    QPainterPath body;
    body.moveTo(7.5, 12.5);
    body.lineTo(24.5, 12.5);
    body.lineTo(22.5, 30.5);
    body.lineTo(9.5, 30.5);
    body.closeSubpath();
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawPath(body);
    for (double x : {12.5, 16.0, 19.5})
        painter.drawLine(QPointF(x, 15), QPointF(x, 28));
    return picture;
}

QPixmap dropAllowed()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(6, 8, 20, 16); // a list item being carried
    for (int y : {12, 16, 20})
        painter.drawLine(9, y, 23, y);
    return picture;
}

QPixmap dropRefused()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 3));
    painter.drawEllipse(QRectF(5, 5, 22, 22));
    // The bar ends about 9.9 from the centre at 16, 16, just within the stroke of the ring of
    // radius 11, so the two join without a gap.
    painter.drawLine(QPointF(9, 23), QPointF(23, 9));
    return picture;
}

} // namespace featureicons
