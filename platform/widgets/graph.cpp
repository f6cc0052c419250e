#include "platform/widgets/graph.h"

#include "platform/widgets/graphlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

double GraphContent::value(int set, int point) const
{
    const qsizetype i = qsizetype(set) * numPoints + point;
    return i >= 0 && i < values.size() ? values.at(i) : 0.0;
}

int GraphContent::colorFor(int set, int point) const
{
    // A graph with one set (and a pie) colours each point; otherwise each set.
    const int i = (numSets <= 1 || type == Type::Pie) ? point : set;
    if (colors.isEmpty())
        return 9 + (i % 6);
    return colors.at(std::clamp<qsizetype>(i, 0, colors.size() - 1));
}

QColor paletteColor(int index)
{
    // 0 to 7 the dark colours, 8 grey, 9 to 15 the light ones: 9 light blue,
    // 10 light green, 11 light cyan, 12 light red, 13 light magenta, 14 yellow.
    static constexpr std::array<QRgb, 16> kOldPalette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return QColor::fromRgb(kOldPalette[size_t(index) & 15]);
}

namespace {

// Sizes in points (1/72 inch), so that a graph reads the same on the screen and
// on paper at any resolution: on a 96-dpi screen a line is 2 pixels, an outline 1.
constexpr double kSeriesLinePoints = 1.5;
constexpr double kThinLinePoints = 0.75;    // outlines, axes, grid lines, hatch lines
constexpr double kHatchSpacingPoints = 4.5; // between the lines of a hatch
constexpr double kDotPoints = 1.25;         // the dots of the dotted hatch

// Device pixels per point of the painter's device.
double pixelsPerPoint(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    return (dpi > 0 ? dpi : 96) / 72.0;
}

QPen thinPen(double px, const QColor &color = Qt::black, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(color, kThinLinePoints * px, style);
}

Qt::BrushStyle hatchFor(int i)
{
    static constexpr std::array<Qt::BrushStyle, 8> kHatches = {
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern,  Qt::DiagCrossPattern,
        Qt::HorPattern,   Qt::VerPattern,   Qt::Dense5Pattern, Qt::Dense3Pattern,
    };
    return kHatches[size_t(i) % kHatches.size()];
}

QBrush fillFor(const GraphContent &content, int set, int point, GraphStyle style)
{
    if (style == GraphStyle::Hatched) {
        // One pattern a series, as the legend shows it; a pie's slices each their own.
        return QBrush(Qt::black, hatchFor(content.type == GraphContent::Type::Pie ? point : set));
    }
    return QBrush(paletteColor(content.colorFor(set, point)));
}

// Parallel lines across box at an angle (degrees, counter-clockwise from the
// x axis), one spacing apart, on a grid anchored at the device's origin so that
// neighbouring shapes' hatches line up.
void drawParallels(QPainter &painter, const QRectF &box, double degrees, double spacing)
{
    const double r = degrees * std::numbers::pi / 180.0;
    const QPointF along(std::cos(r), -std::sin(r));
    const QPointF across(-along.y(), along.x());
    const auto dot = [](const QPointF &a, const QPointF &b) { return a.x() * b.x() + a.y() * b.y(); };
    double lowAcross = 1e300, highAcross = -1e300, lowAlong = 1e300, highAlong = -1e300;
    for (const QPointF &corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        lowAcross = std::min(lowAcross, dot(corner, across));
        highAcross = std::max(highAcross, dot(corner, across));
        lowAlong = std::min(lowAlong, dot(corner, along));
        highAlong = std::max(highAlong, dot(corner, along));
    }
    for (double t = std::floor(lowAcross / spacing) * spacing; t <= highAcross; t += spacing)
        painter.drawLine(across * t + along * lowAlong, across * t + along * highAlong);
}

// The hatch of a pattern brush drawn in points: Qt's own patterns are cells of
// 8 device pixels, which a 600-dpi page prints as one grey.
void drawHatch(QPainter &painter, const QRectF &box, Qt::BrushStyle hatch, double px)
{
    const double spacing = kHatchSpacingPoints * px;
    QPen pen = thinPen(px);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    switch (hatch) {
    case Qt::BDiagPattern:
        drawParallels(painter, box, 45, spacing);
        break;
    case Qt::FDiagPattern:
        drawParallels(painter, box, -45, spacing);
        break;
    case Qt::CrossPattern:
        drawParallels(painter, box, 0, spacing);
        drawParallels(painter, box, 90, spacing);
        break;
    case Qt::DiagCrossPattern:
        drawParallels(painter, box, 45, spacing);
        drawParallels(painter, box, -45, spacing);
        break;
    case Qt::HorPattern:
        drawParallels(painter, box, 0, spacing);
        break;
    case Qt::VerPattern:
        drawParallels(painter, box, 90, spacing);
        break;
    case Qt::Dense5Pattern: {
        const double step = spacing * 0.75;
        const double size = kDotPoints * px;
        for (double y = std::floor(box.top() / step) * step; y <= box.bottom(); y += step)
            for (double x = std::floor(box.left() / step) * step; x <= box.right(); x += step)
                painter.fillRect(QRectF(x, y, size, size), Qt::black);
        break;
    }
    default:
        painter.fillRect(box, QColor(128, 128, 128));
        break;
    }
}

// Fills a bar, a slice or a legend box and draws its outline.
void fillShape(QPainter &painter, const QPainterPath &shape, const QBrush &fill, double px)
{
    const Qt::BrushStyle style = fill.style();
    if (style == Qt::SolidPattern || style == Qt::NoBrush) {
        painter.fillPath(shape, fill);
    } else {
        painter.save();
        painter.fillPath(shape, Qt::white);
        painter.setClipPath(shape, Qt::IntersectClip);
        drawHatch(painter, shape.boundingRect(), style, px);
        painter.restore();
    }
    painter.strokePath(shape, thinPen(px));
}

void fillRect(QPainter &painter, const QRectF &rect, const QBrush &fill, double px)
{
    QPainterPath shape;
    shape.addRect(rect);
    fillShape(painter, shape, fill, px);
}

// A line graph's line: its colour, or black with a dash of its own in black and white.
QPen seriesPen(const GraphContent &content, int set, GraphStyle style, double px)
{
    static constexpr std::array<Qt::PenStyle, 4> kDashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                            Qt::DashDotLine};
    if (style != GraphStyle::Hatched)
        return QPen(paletteColor(content.colorFor(set, 0)), kSeriesLinePoints * px);
    QPen pen(Qt::black, kSeriesLinePoints * px, kDashes[size_t(set) % kDashes.size()]);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawText(QPainter &painter, const GraphText &t, const GraphLayout &layout)
{
    QFont font = layout.font;
    font.setBold(t.bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double line = QFontMetricsF(font, painter.device()).height();
    painter.save();
    QRectF box = t.box;
    if (t.turned) {
        // Upright in a turned frame: the box's height becomes the lines' length.
        painter.translate(t.box.center());
        painter.rotate(-90);
        box = QRectF(-t.box.height() / 2, -t.box.width() / 2, t.box.height(), t.box.width());
    }
    for (qsizetype i = 0; i < t.lines.size(); ++i) {
        const QRectF at(box.left(), box.top() + i * line, box.width(), line);
        painter.drawText(at, int(t.align | Qt::AlignVCenter) | Qt::TextDontClip, t.lines.at(i));
    }
    painter.restore();
}

// The legend's samples: what the graph draws for each entry.
void drawLegendSamples(QPainter &painter, const GraphLayout &layout, const GraphContent &content,
                       GraphStyle style, double px)
{
    const bool perPoint = content.type == GraphContent::Type::Pie || content.numSets <= 1;
    const bool lineSamples = style == GraphStyle::Hatched && content.type == GraphContent::Type::Line;
    for (qsizetype i = 0; i < layout.swatches.size(); ++i) {
        const QRectF &sample = layout.swatches.at(i);
        if (lineSamples) {
            painter.setPen(seriesPen(content, int(i), style, px));
            painter.drawLine(QPointF(sample.left(), sample.center().y()),
                             QPointF(sample.right(), sample.center().y()));
            continue;
        }
        fillRect(painter, sample,
                 perPoint ? fillFor(content, 0, int(i), style) : fillFor(content, int(i), 0, style), px);
    }
}

void drawPie(QPainter &painter, const QRectF &plot, const GraphContent &content, GraphStyle style, double px)
{
    double total = 0;
    for (int p = 0; p < content.numPoints; ++p)
        total += std::max(0.0, content.value(0, p));
    const double side = std::max(0.0, std::min(plot.width(), plot.height()));
    const QRectF circle(plot.center().x() - side / 2, plot.center().y() - side / 2, side, side);
    if (!(total > 0) || !std::isfinite(total)) {
        painter.setPen(thinPen(px));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        return;
    }
    double start = 90.0;
    for (int p = 0; p < content.numPoints; ++p) {
        const double span = -360.0 * std::max(0.0, content.value(0, p)) / total;
        QPainterPath slice(circle.center());
        slice.arcTo(circle, start, span);
        slice.closeSubpath();
        fillShape(painter, slice, fillFor(content, 0, p, style), px);
        start += span;
    }
}

// Grid lines at the axis numbers, the axes, and a zero line where the axis goes below 0.
void drawAxes(QPainter &painter, const GraphLayout &l, double px)
{
    const QRectF &plot = l.plot;
    painter.setPen(thinPen(px, Qt::gray, Qt::DotLine));
    const long long divisions = std::llround((l.axisMax - l.axisMin) / l.step);
    for (long long i = 1; i <= divisions; ++i) {
        const double y = l.yOf(l.axisMin + double(i) * l.step);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(thinPen(px));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    if (l.axisMin < 0) {
        const double zero = l.yOf(0);
        painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    }
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

void drawBars(QPainter &painter, const GraphLayout &l, const GraphContent &content, GraphStyle style,
              double px)
{
    if (content.numPoints <= 0)
        return;
    const QRectF &plot = l.plot;
    const bool stacked = content.barStyle == GraphContent::BarStyle::Stacked;
    const double slot = plot.width() / content.numPoints;
    const double groupWidth = slot * 0.7;
    const int columns = stacked ? 1 : std::max(1, content.numSets);
    const double barWidth = groupWidth / columns;
    for (int p = 0; p < content.numPoints; ++p) {
        const double groupLeft = plot.left() + p * slot + (slot - groupWidth) / 2;
        double up = 0;   // where the next positive part of a stack starts
        double down = 0; // and the next negative one
        for (int s = 0; s < content.numSets; ++s) {
            const double v = finiteOrZero(content.value(s, p));
            double &base = v >= 0 ? up : down;
            const double from = stacked ? base : 0;
            const double to = from + v;
            if (stacked)
                base = to;
            const double x = groupLeft + (stacked ? 0 : s * barWidth);
            const double y0 = l.yOf(from);
            const double y1 = l.yOf(to);
            fillRect(painter, QRectF(x, std::min(y0, y1), barWidth, std::fabs(y1 - y0)),
                     fillFor(content, s, p, style), px);
        }
    }
}

void drawLines(QPainter &painter, const GraphLayout &l, const GraphContent &content, GraphStyle style,
               double px)
{
    if (content.numPoints <= 0)
        return;
    const QRectF &plot = l.plot;
    const double slot = plot.width() / content.numPoints;
    for (int s = 0; s < content.numSets; ++s) {
        QPainterPath path;
        for (int p = 0; p < content.numPoints; ++p) {
            const QPointF at(plot.left() + (p + 0.5) * slot, l.yOf(finiteOrZero(content.value(s, p))));
            if (p == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter.setPen(seriesPen(content, s, style, px));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

} // namespace

void paintGraph(QPainter &painter, const QRectF &rect, const GraphContent &content, GraphStyle style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect, Qt::white);
    const double px = pixelsPerPoint(painter);

    const GraphLayout l = layoutGraph(content, rect, painter.font(), painter.device(), style);
    for (const GraphText &t : l.texts)
        drawText(painter, t, l);
    drawLegendSamples(painter, l, content, style, px);

    if (content.type == GraphContent::Type::Pie) {
        drawPie(painter, l.plot, content, style, px);
    } else {
        drawAxes(painter, l, px);
        // Values beyond a maximum the caller set stop at the plot's edge.
        const double reach = kSeriesLinePoints * px;
        painter.save();
        painter.setClipRect(l.plot.adjusted(-reach, -reach, reach, reach), Qt::IntersectClip);
        if (content.type == GraphContent::Type::Line)
            drawLines(painter, l, content, style, px);
        else
            drawBars(painter, l, content, style, px);
        painter.restore();
    }
    painter.restore();
}

QBrush graphFill(const GraphContent &content, int set, int point, GraphStyle style)
{
    return fillFor(content, set, point, style);
}
