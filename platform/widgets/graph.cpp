#include "platform/widgets/graph.h"

#include "platform/widgets/graphlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

double GraphSpec::value(int set, int point) const
{
    const qsizetype i = qsizetype(set) * numPoints + point;
    return i >= 0 && i < values.size() ? values.at(i) : 0.0;
}

int GraphSpec::colorFor(int set, int point) const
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

Qt::BrushStyle hatchFor(int i)
{
    static constexpr std::array<Qt::BrushStyle, 8> kHatches = {
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
        Qt::HorPattern, Qt::VerPattern, Qt::Dense5Pattern, Qt::Dense3Pattern,
    };
    return kHatches[size_t(i) % kHatches.size()];
}

QBrush fillFor(const GraphSpec &spec, int set, int point, GraphStyle style)
{
    if (style == GraphStyle::Hatched) {
        // One pattern a series, as the legend shows it; a pie's slices each their own.
        return QBrush(Qt::black, hatchFor(spec.type == GraphSpec::Type::Pie ? point : set));
    }
    return QBrush(paletteColor(spec.colorFor(set, point)));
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

void drawLegendSwatches(QPainter &painter, const GraphLayout &layout, const GraphSpec &spec, GraphStyle style)
{
    const bool perPoint = spec.type == GraphSpec::Type::Pie || spec.numSets <= 1;
    painter.setPen(QPen(Qt::black, 0));
    for (qsizetype i = 0; i < layout.swatches.size(); ++i) {
        painter.setBrush(perPoint ? fillFor(spec, 0, int(i), style) : fillFor(spec, int(i), 0, style));
        painter.drawRect(layout.swatches.at(i));
    }
}

void drawPie(QPainter &painter, const QRectF &plot, const GraphSpec &spec, GraphStyle style)
{
    double total = 0;
    for (int p = 0; p < spec.numPoints; ++p)
        total += std::max(0.0, spec.value(0, p));
    const double side = std::max(0.0, std::min(plot.width(), plot.height()));
    const QRectF circle(plot.center().x() - side / 2, plot.center().y() - side / 2, side, side);
    painter.setPen(QPen(Qt::black, 0));
    if (!(total > 0) || !std::isfinite(total)) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        return;
    }
    double start = 90.0 * 16;
    for (int p = 0; p < spec.numPoints; ++p) {
        const double span = -360.0 * 16 * std::max(0.0, spec.value(0, p)) / total;
        painter.setBrush(fillFor(spec, 0, p, style));
        painter.drawPie(circle, int(std::lround(start)), int(std::lround(span)));
        start += span;
    }
}

// Grid lines at the axis numbers, the axes, and a zero line where the axis goes below 0.
void drawAxes(QPainter &painter, const GraphLayout &l)
{
    const QRectF &plot = l.plot;
    painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    const long long divisions = std::llround((l.axisMax - l.axisMin) / l.step);
    for (long long i = 1; i <= divisions; ++i) {
        const double y = l.yOf(l.axisMin + double(i) * l.step);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(Qt::black, 0));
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

void drawBars(QPainter &painter, const GraphLayout &l, const GraphSpec &spec, GraphStyle style)
{
    if (spec.numPoints <= 0)
        return;
    const QRectF &plot = l.plot;
    const bool stacked = spec.barStyle == GraphSpec::BarStyle::Stacked;
    const double slot = plot.width() / spec.numPoints;
    const double groupWidth = slot * 0.7;
    const int columns = stacked ? 1 : std::max(1, spec.numSets);
    const double barWidth = groupWidth / columns;
    painter.setPen(QPen(Qt::black, 0));
    for (int p = 0; p < spec.numPoints; ++p) {
        const double groupLeft = plot.left() + p * slot + (slot - groupWidth) / 2;
        double up = 0;   // where the next positive part of a stack starts
        double down = 0; // and the next negative one
        for (int s = 0; s < spec.numSets; ++s) {
            const double v = finiteOrZero(spec.value(s, p));
            double &base = v >= 0 ? up : down;
            const double from = stacked ? base : 0;
            const double to = from + v;
            if (stacked)
                base = to;
            const double x = groupLeft + (stacked ? 0 : s * barWidth);
            const double y0 = l.yOf(from);
            const double y1 = l.yOf(to);
            painter.setBrush(fillFor(spec, s, p, style));
            painter.drawRect(QRectF(x, std::min(y0, y1), barWidth, std::fabs(y1 - y0)));
        }
    }
}

void drawLines(QPainter &painter, const GraphLayout &l, const GraphSpec &spec, GraphStyle style)
{
    if (spec.numPoints <= 0)
        return;
    const QRectF &plot = l.plot;
    const double slot = plot.width() / spec.numPoints;
    static constexpr std::array<Qt::PenStyle, 4> kDashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                             Qt::DashDotLine};
    for (int s = 0; s < spec.numSets; ++s) {
        QPainterPath path;
        for (int p = 0; p < spec.numPoints; ++p) {
            const QPointF at(plot.left() + (p + 0.5) * slot, l.yOf(finiteOrZero(spec.value(s, p))));
            if (p == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        const QColor color = style == GraphStyle::Hatched ? QColor(Qt::black) : paletteColor(spec.colorFor(s, 0));
        const Qt::PenStyle dash = style == GraphStyle::Hatched ? kDashes[size_t(s) % kDashes.size()] : Qt::SolidLine;
        painter.setPen(QPen(color, 2, dash));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

} // namespace

void paintGraph(QPainter &painter, const QRectF &rect, const GraphSpec &spec, GraphStyle style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect, Qt::white);

    const GraphLayout l = layoutGraph(spec, rect, painter.font(), painter.device());
    for (const GraphText &t : l.texts)
        drawText(painter, t, l);
    drawLegendSwatches(painter, l, spec, style);

    if (spec.type == GraphSpec::Type::Pie) {
        drawPie(painter, l.plot, spec, style);
    } else {
        drawAxes(painter, l);
        // Values beyond a maximum the caller set stop at the plot's edge.
        painter.save();
        painter.setClipRect(l.plot.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
        if (spec.type == GraphSpec::Type::Line)
            drawLines(painter, l, spec, style);
        else
            drawBars(painter, l, spec, style);
        painter.restore();
    }
    painter.restore();
}

QBrush graphFill(const GraphSpec &spec, int set, int point, GraphStyle style)
{
    return fillFor(spec, set, point, style);
}
