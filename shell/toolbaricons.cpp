/*
 * Paints the toolbar pictures, the launcher's buttons and the logo with QPainter. Each picture is
 * a function that works in 24 x 24 coordinates; drawn hands it a prepared painter and wraps the
 * result in an icon. The public functions list these icons in button order, and larger pictures
 * reuse the same shapes at another scale. Pixmaps need a running GUI application, so these
 * functions must not be called before it exists.
 */
#include "shell/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace toolbaricons {
namespace {

using Drawing = std::function<void(QPainter &)>;

const QColor kInk(40, 40, 60);
const QColor kPaper(250, 250, 240);
const QColor kAccent(30, 100, 170);

// Draws on a 24 x 24 grid, scaled to the size asked for.
QIcon drawn(const Drawing &draw, int size = 24)
{
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined until filled; transparent ones let the button's
    // background show around the shape.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen widths and font sizes scale along: at size 48 the factor is 2, and the 1.2 pen comes out
    // 2.4 pixels wide.
    painter.scale(size / 24.0, size / 24.0);
    painter.setPen(QPen(kInk, 1.2));
    draw(painter);
    return QIcon(pixmap);
}

// A sheet with its upper right corner cut from (15, 2) to (19, 6); the two lines meeting at (15,
// 6) draw the fold.
void page(QPainter &p)
{
    QPainterPath path;
    path.moveTo(5, 2);
    path.lineTo(15, 2);
    path.lineTo(19, 6);
    path.lineTo(19, 22);
    path.lineTo(5, 22);
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(15, 2), QPointF(15, 6));
    p.drawLine(QPointF(15, 6), QPointF(19, 6));
}

void folder(QPainter &p)
{
    p.setBrush(QColor(230, 190, 90));
    p.drawRect(QRectF(2, 7, 20, 13));
    p.drawRect(QRectF(2, 4, 8, 3));
}

void disk(QPainter &p)
{
    p.setBrush(kAccent);
    p.drawRect(QRectF(3, 3, 18, 18));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.drawRect(QRectF(6, 14, 12, 7));
}

void printer(QPainter &p)
{
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 2, 10, 8));
    p.setBrush(QColor(170, 170, 170));
    // The order makes the overlap: the grey body hides the lower edge of the sheet behind it, and
    // the sheet coming out is painted over the body.
    p.drawRect(QRectF(3, 9, 18, 9));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 15, 10, 7));
}

// The right arrow is the left one mirrored about x = 12: each x becomes 24 - x, so the tip moves
// from 3 to 21.
void arrow(QPainter &p, bool left)
{
    QPolygonF shape;
    if (left)
        shape << QPointF(3, 12) << QPointF(12, 4) << QPointF(12, 9) << QPointF(21, 9) << QPointF(21, 15)
              << QPointF(12, 15) << QPointF(12, 20);
    else
        shape << QPointF(21, 12) << QPointF(12, 4) << QPointF(12, 9) << QPointF(3, 9) << QPointF(3, 15)
              << QPointF(12, 15) << QPointF(12, 20);
    p.setBrush(QColor(60, 150, 60));
    p.drawPolygon(shape);
}

void letter(QPainter &p, const QString &text, const QColor &fill)
{
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2, 2, 20, 20), 3, 3);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    // Set after the box is drawn, so its outline keeps the ink colour and just the letter is
    // white.
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, text);
}

void table(QPainter &p)
{
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 4, 18, 16));
    // Three lines split the height from 4 to 20 into four rows of 4.
    for (double y : {8.0, 12.0, 16.0})
        p.drawLine(QPointF(3, y), QPointF(21, y));
    p.drawLine(QPointF(9, 4), QPointF(9, 20));
}

// y grows downward, so each bar's top and height must add up to the axis at 21: 12 + 9, 7 + 14, 3
// + 18.
void graph(QPainter &p)
{
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    p.setBrush(kAccent);
    p.drawRect(QRectF(5, 12, 3, 9));
    p.setBrush(QColor(200, 80, 60));
    p.drawRect(QRectF(10, 7, 3, 14));
    p.setBrush(QColor(60, 150, 60));
    p.drawRect(QRectF(15, 3, 3, 18));
}

void text(QPainter &p)
{
    page(p);
    for (double y : {9.0, 12.0, 15.0, 18.0})
        p.drawLine(QPointF(8, y), QPointF(16, y));
}

void closeMark(QPainter &p)
{
    p.setPen(QPen(QColor(180, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

// Both toolbar strips begin with these six, so a change of order here shifts the buttons of both
// windows.
QList<QIcon> fileButtons()
{
    return {drawn(page),
            drawn(folder),
            drawn(disk),
            drawn(printer),
            drawn([](QPainter &p) { arrow(p, true); }),
            drawn([](QPainter &p) { arrow(p, false); })};
}

QIcon helpIcon()
{
    return drawn([](QPainter &p) { letter(p, QStringLiteral("?"), kAccent); });
}

} // namespace

QList<QIcon> resultWindowPictures()
{
    QList<QIcon> cells = fileButtons();
    // Nine more after the six shared ones make 15; the order has to follow that of the tips in the
    // strip's tag.
    cells << drawn([](QPainter &p) { letter(p, QStringLiteral("S"), QColor(120, 90, 160)); })
          << drawn([](QPainter &p) { letter(p, QStringLiteral("B"), QColor(200, 80, 60)); })
          << drawn([](QPainter &p) { letter(p, QStringLiteral("A"), QColor(60, 150, 60)); }) << drawn(table)
          << drawn(graph) << drawn([](QPainter &p) { letter(p, QStringLiteral("P"), QColor(90, 90, 90)); })
          << drawn(text) << helpIcon() << drawn(closeMark);
    return cells;
}

QList<QIcon> featureWindowPictures()
{
    QList<QIcon> cells = fileButtons();
    // Four after the shared six make 10 cells.
    cells << drawn(table) << drawn(graph) << helpIcon() << drawn(closeMark);
    return cells;
}

QList<QIcon> launcherPictures()
{
    const auto big = [](const Drawing &draw) { return drawn(draw, 48); };
    return {big([](QPainter &p) {
                // falling cost: a downward trend over bars
                graph(p);
                // Painted after the bars to lie on top; going from y 5 to y 17 makes it fall.
                p.setPen(QPen(QColor(180, 40, 40), 2));
                p.drawLine(QPointF(3, 5), QPointF(21, 17));
            }),
            big([](QPainter &p) { letter(p, QStringLiteral("%"), kAccent); }), big([](QPainter &p) {
                table(p);
                // The two strokes form a tick over the table's cells.
                p.setPen(QPen(QColor(60, 150, 60), 2));
                p.drawLine(QPointF(11, 10), QPointF(13, 12));
                p.drawLine(QPointF(13, 12), QPointF(18, 6));
            }),
            big([](QPainter &p) {
                p.setBrush(kPaper);
                p.drawEllipse(QRectF(3, 3, 13, 13));
                p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
                // The handle starts at the lens: its rim, centre 9.5 and radius 6.5, passes the
                // diagonal at about 14.1.
                p.drawLine(QPointF(14, 14), QPointF(21, 21));
            })};
}

QPixmap logo(int size)
{
    // Painted at the size asked for, not enlarged from 24 pixels, so the edges stay sharp.
    return drawn(
               [](QPainter &p) {
                   p.setBrush(kAccent);
                   p.drawEllipse(QRectF(1, 1, 22, 22));
                   p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
                   p.drawLine(QPointF(7, 8), QPointF(17, 8));
                   p.drawLine(QPointF(12, 8), QPointF(12, 18));
               },
               size)
        .pixmap(size, size);
}

} // namespace toolbaricons
