#include "platform/widgets/graph.h"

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

// The decimals that show every division of an axis alike: none for whole
// steps, else as few as show the step (0.8 gives "0.8", "1.6", ...).
int axisDecimals(double step)
{
    for (int decimals = 0; decimals < 4; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return 4;
}

QString axisText(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// Cuts a text to the width, ending in "...".
QString elide(const QFontMetricsF &fm, const QString &text, double width)
{
    return fm.elidedText(text, Qt::ElideRight, std::max(0.0, width));
}

struct Layout {
    QRectF title;
    QRectF legend;
    QRectF plot;
    QRectF leftTitle;
    QRectF bottomTitle;
};

Layout layoutFor(const QPainter &painter, const QRectF &rect, const GraphSpec &spec, int legendItems)
{
    const QFontMetricsF fm(painter.font());
    const double line = fm.height();
    const double pad = std::max(4.0, line * 0.4);
    Layout l;
    QRectF area = rect.adjusted(pad, pad, -pad, -pad);
    if (!spec.title.isEmpty()) {
        l.title = QRectF(area.left(), area.top(), area.width(), line * 1.4);
        area.setTop(l.title.bottom() + pad / 2);
    }
    if (!spec.bottomTitle.isEmpty()) {
        l.bottomTitle = QRectF(area.left(), area.bottom() - line, area.width(), line);
        area.setBottom(l.bottomTitle.top() - pad / 2);
    }
    if (legendItems > 0) {
        // Legend under the graph, as many items per row as fit.
        double widest = 0;
        for (int i = 0; i < legendItems; ++i)
            widest = std::max(widest, fm.horizontalAdvance(spec.legend.value(i)));
        const double item = widest + line * 2;
        const int perRow = std::max(1, int(area.width() / std::max(1.0, item)));
        const int rows = (legendItems + perRow - 1) / perRow;
        const double height = rows * line * 1.2 + pad / 2;
        l.legend = QRectF(area.left(), area.bottom() - height, area.width(), height);
        area.setBottom(l.legend.top() - pad / 2);
    }
    if (!spec.leftTitle.isEmpty() && spec.type != GraphSpec::Type::Pie) {
        l.leftTitle = QRectF(area.left(), area.top(), line * 1.2, area.height());
        area.setLeft(l.leftTitle.right() + pad / 2);
    }
    l.plot = area;
    return l;
}

void drawLegend(QPainter &painter, const QRectF &box, const GraphSpec &spec, int items, GraphStyle style,
                bool perPoint)
{
    if (items <= 0 || box.isEmpty())
        return;
    const QFontMetricsF fm(painter.font());
    const double line = fm.height();
    double widest = 0;
    for (int i = 0; i < items; ++i)
        widest = std::max(widest, fm.horizontalAdvance(spec.legend.value(i)));
    const double item = widest + line * 2;
    const int perRow = std::max(1, int(box.width() / std::max(1.0, item)));
    const int rows = (items + perRow - 1) / perRow;
    const double used = std::min(box.width(), perRow * item);
    const double left = box.left() + (box.width() - used) / 2;
    for (int i = 0; i < items; ++i) {
        const int row = i / perRow;
        const int col = i % perRow;
        const QPointF at(left + col * item, box.top() + row * line * 1.2 + (box.height() - rows * line * 1.2) / 2);
        const QRectF swatch(at.x(), at.y() + line * 0.2, line * 0.8, line * 0.8);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(perPoint ? fillFor(spec, 0, i, style) : fillFor(spec, i, 0, style));
        painter.drawRect(swatch);
        painter.drawText(QRectF(swatch.right() + line * 0.3, at.y(), item - line * 1.2, line),
                         Qt::AlignLeft | Qt::AlignVCenter, elide(fm, spec.legend.value(i), item - line * 1.2));
    }
}

void drawPie(QPainter &painter, const QRectF &plot, const GraphSpec &spec, GraphStyle style)
{
    double total = 0;
    for (int p = 0; p < spec.numPoints; ++p)
        total += std::max(0.0, spec.value(0, p));
    const double side = std::min(plot.width(), plot.height());
    const QRectF circle(plot.center().x() - side / 2, plot.center().y() - side / 2, side, side);
    painter.setPen(QPen(Qt::black, 0));
    if (total <= 0) {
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

double largestValue(const GraphSpec &spec)
{
    double largest = 0;
    for (int p = 0; p < spec.numPoints; ++p) {
        double stack = 0;
        for (int s = 0; s < spec.numSets; ++s) {
            const double v = std::max(0.0, spec.value(s, p));
            if (spec.type == GraphSpec::Type::Bar && spec.barStyle == GraphSpec::BarStyle::Stacked)
                stack += v;
            else
                largest = std::max(largest, v);
        }
        largest = std::max(largest, stack);
    }
    return largest;
}

void drawAxes(QPainter &painter, QRectF &plot, const GraphSpec &spec, double axisMax)
{
    const QFontMetricsF fm(painter.font());
    constexpr int kDivisions = 5;
    const int decimals = axisDecimals(axisMax / kDivisions);
    double widest = 0;
    for (int i = 0; i <= kDivisions; ++i)
        widest = std::max(widest, fm.horizontalAdvance(axisText(axisMax * i / kDivisions, decimals)));
    plot.setLeft(plot.left() + widest + fm.height() * 0.4);
    plot.setBottom(plot.bottom() - fm.height() * 1.3);
    plot.setTop(plot.top() + fm.height() * 0.5);
    painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    for (int i = 0; i <= kDivisions; ++i) {
        const double y = plot.bottom() - plot.height() * i / kDivisions;
        if (i > 0)
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.save();
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - widest - fm.height() * 0.4, y - fm.height() / 2, widest, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, axisText(axisMax * i / kDivisions, decimals));
        painter.restore();
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const double slot = spec.numPoints > 0 ? plot.width() / spec.numPoints : plot.width();
    for (int p = 0; p < spec.numPoints; ++p) {
        const QRectF cell(plot.left() + p * slot, plot.bottom() + 2, slot, fm.height());
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, elide(fm, spec.labels.value(p), slot - 2));
    }
}

void drawBars(QPainter &painter, const QRectF &plot, const GraphSpec &spec, double axisMax, GraphStyle style)
{
    if (spec.numPoints <= 0 || axisMax <= 0)
        return;
    const bool stacked = spec.barStyle == GraphSpec::BarStyle::Stacked;
    const double slot = plot.width() / spec.numPoints;
    const double groupWidth = slot * 0.7;
    const int columns = stacked ? 1 : std::max(1, spec.numSets);
    const double barWidth = groupWidth / columns;
    painter.setPen(QPen(Qt::black, 0));
    for (int p = 0; p < spec.numPoints; ++p) {
        const double groupLeft = plot.left() + p * slot + (slot - groupWidth) / 2;
        double base = 0;
        for (int s = 0; s < spec.numSets; ++s) {
            const double v = std::clamp(spec.value(s, p), 0.0, axisMax);
            const double h = plot.height() * v / axisMax;
            const double x = groupLeft + (stacked ? 0 : s * barWidth);
            const double y = plot.bottom() - plot.height() * base / axisMax - h;
            painter.setBrush(fillFor(spec, s, p, style));
            painter.drawRect(QRectF(x, y, barWidth, h));
            if (stacked)
                base = std::min(axisMax, base + v);
        }
    }
}

void drawLines(QPainter &painter, const QRectF &plot, const GraphSpec &spec, double axisMax, GraphStyle style)
{
    if (spec.numPoints <= 0 || axisMax <= 0)
        return;
    const double slot = plot.width() / spec.numPoints;
    static constexpr std::array<Qt::PenStyle, 4> kDashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                             Qt::DashDotLine};
    for (int s = 0; s < spec.numSets; ++s) {
        QPainterPath path;
        for (int p = 0; p < spec.numPoints; ++p) {
            const double v = std::clamp(spec.value(s, p), 0.0, axisMax);
            const QPointF at(plot.left() + (p + 0.5) * slot, plot.bottom() - plot.height() * v / axisMax);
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

    const bool pie = spec.type == GraphSpec::Type::Pie;
    const bool perPoint = pie || spec.numSets <= 1;
    const int legendItems = int(std::min<qsizetype>(spec.legend.size(), pie ? spec.numPoints : spec.numSets));
    Layout l = layoutFor(painter, rect, spec, legendItems);

    painter.setPen(Qt::black);
    if (!spec.title.isEmpty()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.drawText(l.title, Qt::AlignCenter, elide(QFontMetricsF(bold), spec.title, l.title.width()));
        painter.restore();
    }
    if (!spec.bottomTitle.isEmpty())
        painter.drawText(l.bottomTitle, Qt::AlignCenter, spec.bottomTitle);
    if (!l.leftTitle.isEmpty()) {
        painter.save();
        painter.translate(l.leftTitle.center());
        painter.rotate(-90);
        const QRectF turned(-l.leftTitle.height() / 2, -l.leftTitle.width() / 2, l.leftTitle.height(),
                            l.leftTitle.width());
        painter.drawText(turned, Qt::AlignCenter,
                         elide(QFontMetricsF(painter.font()), spec.leftTitle, turned.width()));
        painter.restore();
    }
    drawLegend(painter, l.legend, spec, legendItems, style, perPoint && !(spec.numSets > 1 && !pie));

    if (pie) {
        drawPie(painter, l.plot, spec, style);
    } else {
        const double axisMax = spec.axisMax > 0 ? spec.axisMax : std::max(1.0, largestValue(spec));
        QRectF plot = l.plot;
        drawAxes(painter, plot, spec, axisMax);
        if (spec.type == GraphSpec::Type::Line)
            drawLines(painter, plot, spec, axisMax, style);
        else
            drawBars(painter, plot, spec, axisMax, style);
    }
    painter.restore();
}

QBrush graphFill(const GraphSpec &spec, int set, int point, GraphStyle style)
{
    return fillFor(spec, set, point, style);
}
