#include "platform/widgets/graphlayout.h"

#include "platform/core/figurewrap.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

double GraphLayout::yOf(double value) const
{
    const double span = axisMax - axisMin;
    if (!(span > 0))
        return plot.bottom();
    return plot.bottom() - (value - axisMin) / span * plot.height();
}

namespace {

// Font sizes tried in turn, as parts of the size asked for.
constexpr double kShrink[] = {1.0, 0.9, 0.8, 0.7, 0.6};
// Most numbers the value axis carries: five divisions of a positive axis, more
// only where negative values extend it below zero.
constexpr int kMostAxisNumbers = 11;
constexpr double kAxisNumberSpacing = 1.15; // in lines, centre to centre
constexpr double kLineSampleLines = 3;      // a legend's line sample, in lines

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

struct Fonts {
    QFontMetricsF fm;
    QFontMetricsF boldFm; // the title's
    double line;
    double pad;

    Fonts(const QFont &font, QPaintDevice *device)
        : fm(font, device), boldFm(boldOf(font), device), line(fm.height()),
          pad(std::max(2.0, fm.height() * 0.35))
    {
    }
};

QFont scaledFont(const QFont &font, double factor)
{
    QFont f = font;
    if (font.pointSizeF() > 0)
        f.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    return f;
}

// The words of a text in lines no wider than width; nothing when one word alone
// is wider. A sign, symbol or unit stays on the line of its figure.
std::optional<QStringList> wrapWords(const QFontMetricsF &fm, const QString &text, double width)
{
    QStringList lines;
    QString current;
    for (const QString &word : figurewrap::wrapUnits(text)) {
        if (fm.horizontalAdvance(word) > width)
            return std::nullopt;
        const QString longer = current.isEmpty() ? word : current + u' ' + word;
        if (current.isEmpty() || fm.horizontalAdvance(longer) <= width) {
            current = longer;
        } else {
            lines << current;
            current = word;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

double widestLine(const QFontMetricsF &fm, const QStringList &lines)
{
    double widest = 0;
    for (const QString &l : lines)
        widest = std::max(widest, fm.horizontalAdvance(l));
    return widest;
}

// A text wrapped to width; cut short only when elision is allowed and it cannot wrap.
std::optional<GraphText> wrapped(GraphText::Role role, const QString &text, const QFontMetricsF &fm,
                                 double width, bool mayElide, Qt::TextElideMode elideMode = Qt::ElideRight)
{
    GraphText t;
    t.role = role;
    t.text = text;
    if (std::optional<QStringList> lines = wrapWords(fm, text, width)) {
        t.lines = *lines;
    } else if (mayElide) {
        t.lines = {fm.elidedText(text, elideMode, std::max(0.0, width))};
        t.elided = true;
    } else {
        return std::nullopt;
    }
    return t;
}

// The decimals that show every division of an axis alike: none for whole
// steps, else as few as show the step (0.8 gives "0.8", "1.6", ...); 4 when
// the step has no short decimal form.
int axisDecimals(double step)
{
    for (int decimals = 0; decimals < 4; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return 4;
}

bool stacked(const GraphContent &content)
{
    return content.type == GraphContent::Type::Bar && content.barStyle == GraphContent::BarStyle::Stacked;
}

// The highest and the lowest point the values reach (stacked bars: their sums of
// positive and of negative parts), never on the wrong side of 0.
std::pair<double, double> valueRange(const GraphContent &content)
{
    double lowest = 0;
    double highest = 0;
    for (int p = 0; p < content.numPoints; ++p) {
        double up = 0;
        double down = 0;
        for (int s = 0; s < content.numSets; ++s) {
            const double v = content.value(s, p);
            if (!std::isfinite(v))
                continue;
            if (stacked(content)) {
                (v >= 0 ? up : down) += v;
            } else {
                highest = std::max(highest, v);
                lowest = std::min(lowest, v);
            }
        }
        highest = std::max(highest, up);
        lowest = std::min(lowest, down);
    }
    return {lowest, highest};
}

struct Ticks {
    double step = 1;
    long long below = 0; // axis numbers under 0
    long long above = 1; // axis numbers over 0
    int count() const { return int(below + above + 1); }
};

// The axis numbers for values from lowest (<= 0) to top (> 0), at most most of them:
// the top divided into 5, 4, 2 or 1 parts first, then wider round steps.
std::optional<Ticks> ticksFor(double lowest, double top, int most)
{
    std::vector<double> steps;
    for (int parts : {5, 4, 2, 1}) {
        const double s = top / parts;
        if (axisDecimals(s) < 4)
            steps.push_back(s);
    }
    const int magnitude = int(std::floor(std::log10(top)));
    for (int k = magnitude; k <= magnitude + 12; ++k)
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if (const double s = m * std::pow(10.0, k); s > top)
                steps.push_back(s);
    std::sort(steps.begin(), steps.end());
    for (double s : steps) {
        if (!std::isfinite(s) || s <= 0)
            continue;
        const double above = std::max(1.0, std::ceil(top / s - 1e-9));
        const double below = lowest < 0 ? std::ceil(-lowest / s - 1e-9) : 0;
        if (above + below + 1 <= most)
            return Ticks{s, (long long)below, (long long)above};
    }
    return std::nullopt;
}

// One step from the lowest value to the top: what a graph too small for its numbers keeps.
Ticks coarsestTicks(double lowest, double top)
{
    const double step = std::max(top, -lowest);
    return Ticks{step, lowest < 0 ? 1 : 0, 1};
}

class Attempt
{
public:
    Attempt(const GraphContent &content, const QRectF &rect, const QFont &font, QPaintDevice *device,
            bool mayElide, GraphStyle style)
        : m_content(content), m_rect(rect), m_f(font, device), m_mayElide(mayElide),
          m_lineSamples(style == GraphStyle::Hatched && content.type == GraphContent::Type::Line)
    {
        m_layout.font = font;
        m_layout.line = m_f.line;
    }

    std::optional<GraphLayout> run()
    {
        QRectF area = m_rect.adjusted(m_f.pad, m_f.pad, -m_f.pad, -m_f.pad);
        if ((area.width() <= 0 || area.height() <= 0) && !m_mayElide)
            return std::nullopt;
        if (!title(area) || !bottomTitle(area) || !legend(area))
            return std::nullopt;
        if (m_content.type == GraphContent::Type::Pie) {
            m_layout.plot = area;
        } else if (!axisTitle(area) || !axes(area)) {
            return std::nullopt;
        }
        return m_layout;
    }

private:
    const GraphContent &m_content;
    QRectF m_rect;
    Fonts m_f;
    bool m_mayElide;
    bool m_lineSamples;
    GraphLayout m_layout;

    bool title(QRectF &area)
    {
        if (m_content.title.isEmpty())
            return true;
        std::optional<GraphText> t =
            wrapped(GraphText::Role::Title, m_content.title, m_f.boldFm, area.width(), m_mayElide);
        if (!t)
            return false;
        t->bold = true;
        const double height = t->lines.size() * m_f.boldFm.height();
        const double width = widestLine(m_f.boldFm, t->lines);
        t->box = QRectF(area.center().x() - width / 2, area.top(), width, height);
        area.setTop(t->box.bottom() + m_f.pad);
        m_layout.texts << *t;
        return true;
    }

    bool bottomTitle(QRectF &area)
    {
        if (m_content.bottomTitle.isEmpty())
            return true;
        std::optional<GraphText> t =
            wrapped(GraphText::Role::BottomTitle, m_content.bottomTitle, m_f.fm, area.width(), m_mayElide);
        if (!t)
            return false;
        const double height = t->lines.size() * m_f.line;
        const double width = widestLine(m_f.fm, t->lines);
        t->box = QRectF(area.center().x() - width / 2, area.bottom() - height, width, height);
        area.setBottom(t->box.top() - m_f.pad / 2);
        m_layout.texts << *t;
        return true;
    }

    // Under the graph: entries in rows, each row centred, an entry wrapped when
    // it is wider than the whole row.
    bool legend(QRectF &area)
    {
        const bool pie = m_content.type == GraphContent::Type::Pie;
        const int items =
            int(std::min<qsizetype>(m_content.legend.size(), pie ? m_content.numPoints : m_content.numSets));
        if (items <= 0)
            return true;
        const double swatch = m_f.line * 0.8;
        // A line graph in black and white shows each line's dash: a sample a few dashes long.
        const double sample = m_lineSamples ? m_f.line * kLineSampleLines : swatch;
        const double gap = m_f.line * 0.3;
        const double between = m_f.line;
        struct Entry {
            GraphText text;
            double width;
        };
        std::vector<Entry> entries;
        for (int i = 0; i < items; ++i) {
            std::optional<GraphText> t = wrapped(GraphText::Role::Legend, m_content.legend.at(i), m_f.fm,
                                                 area.width() - sample - gap, m_mayElide);
            if (!t)
                return false;
            t->align = Qt::AlignLeft;
            const double width = sample + gap + widestLine(m_f.fm, t->lines);
            entries.push_back({*t, width});
        }
        // Rows: as many entries side by side as fit the width.
        std::vector<std::pair<size_t, size_t>> rows; // first entry, entries in the row
        for (size_t i = 0; i < entries.size();) {
            double used = entries[i].width;
            size_t n = 1;
            while (i + n < entries.size() && used + between + entries[i + n].width <= area.width()) {
                used += between + entries[i + n].width;
                ++n;
            }
            rows.push_back({i, n});
            i += n;
        }
        double height = 0;
        std::vector<double> rowHeights;
        for (const auto &[first, n] : rows) {
            qsizetype lines = 1;
            for (size_t k = first; k < first + n; ++k)
                lines = std::max(lines, entries[k].text.lines.size());
            rowHeights.push_back(lines * m_f.line);
            height += lines * m_f.line;
        }
        height += (rows.size() - 1) * m_f.pad / 2;
        double y = area.bottom() - height;
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto [first, n] = rows[r];
            double used = 0;
            for (size_t k = first; k < first + n; ++k)
                used += entries[k].width + (k > first ? between : 0);
            double x = area.center().x() - used / 2;
            for (size_t k = first; k < first + n; ++k) {
                Entry &e = entries[k];
                m_layout.swatches << QRectF(x, y + (m_f.line - swatch) / 2, sample, swatch);
                e.text.box =
                    QRectF(x + sample + gap, y, e.width - sample - gap, e.text.lines.size() * m_f.line);
                m_layout.texts << e.text;
                x += e.width + between;
            }
            y += rowHeights[r] + m_f.pad / 2;
        }
        area.setBottom(area.bottom() - height - m_f.pad);
        return true;
    }

    // Along the value axis, turned; wrapped into more columns when it is longer
    // than the axis. The unit at its end is never cut off.
    bool axisTitle(QRectF &area)
    {
        if (m_content.leftTitle.trimmed().isEmpty())
            return true;
        std::optional<GraphText> t = wrapped(GraphText::Role::AxisTitle, m_content.leftTitle, m_f.fm,
                                             area.height(), m_mayElide, Qt::ElideMiddle);
        if (!t)
            return false;
        t->turned = true;
        const double length = widestLine(m_f.fm, t->lines);
        const double thickness = t->lines.size() * m_f.line;
        t->box = QRectF(area.left(), area.center().y() - length / 2, thickness, length);
        area.setLeft(t->box.right() + m_f.pad);
        m_layout.texts << *t;
        return true;
    }

    QString axisNumber(double value, int decimals) const
    {
        return m_content.axisNumber ? m_content.axisNumber(value, decimals)
                                    : QString::number(value, 'f', decimals);
    }

    bool axes(const QRectF &area)
    {
        const auto [lowest, highest] = valueRange(m_content);
        double top = m_content.axisMax > 0 ? m_content.axisMax : std::max(1.0, highest);
        if (!std::isfinite(top))
            top = 1;
        const double bottomValue = std::isfinite(lowest) ? lowest : 0;

        // The point labels' height decides the plot's, which decides the axis
        // numbers, whose width decides the labels' slots: settle in a few rounds.
        qsizetype labelLines = 1;
        for (int round = 0; round < 3; ++round) {
            const double plotTop = area.top() + m_f.line / 2;
            const double plotBottom = area.bottom() - labelLines * m_f.line - m_f.pad / 2;
            const double height = plotBottom - plotTop;
            const int fitting = int(std::floor(std::max(0.0, height) / (m_f.line * kAxisNumberSpacing))) + 1;
            std::optional<Ticks> ticks = ticksFor(bottomValue, top, std::min(kMostAxisNumbers, fitting));
            if (!ticks) {
                if (!m_mayElide)
                    return false;
                ticks = coarsestTicks(bottomValue, top);
            }
            const int decimals = axisDecimals(ticks->step);
            QStringList numbers;
            double widest = 0;
            for (long long k = -ticks->below; k <= ticks->above; ++k) {
                numbers << axisNumber(double(k) * ticks->step, decimals);
                widest = std::max(widest, m_f.fm.horizontalAdvance(numbers.constLast()));
            }
            const double plotLeft = area.left() + widest + m_f.pad;
            const int points = std::max(1, m_content.numPoints);
            const double slot = (area.right() - plotLeft) / points;
            if ((slot <= 0 || height <= 0) && !m_mayElide)
                return false;

            QList<GraphText> labels;
            qsizetype mostLines = 1;
            for (int p = 0; p < m_content.numPoints; ++p) {
                std::optional<GraphText> t = wrapped(GraphText::Role::PointLabel, m_content.labels.value(p),
                                                     m_f.fm, slot - m_f.pad, m_mayElide);
                if (!t)
                    return false;
                mostLines = std::max(mostLines, t->lines.size());
                labels << *t;
            }
            if (mostLines > labelLines) {
                if (round == 2 && !m_mayElide)
                    return false;
                labelLines = mostLines;
                if (round < 2)
                    continue;
            }

            m_layout.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(area.right(), plotBottom));
            m_layout.step = ticks->step;
            m_layout.axisMin = -double(ticks->below) * ticks->step;
            m_layout.axisMax = double(ticks->above) * ticks->step;
            for (long long k = -ticks->below; k <= ticks->above; ++k) {
                GraphText t;
                t.role = GraphText::Role::AxisNumber;
                t.text = numbers.at(qsizetype(k + ticks->below));
                t.lines = {t.text};
                t.align = Qt::AlignRight;
                const double width = m_f.fm.horizontalAdvance(t.text);
                const double y = m_layout.yOf(double(k) * ticks->step);
                t.box = QRectF(plotLeft - m_f.pad / 2 - width, y - m_f.line / 2, width, m_f.line);
                m_layout.texts << t;
            }
            for (int p = 0; p < m_content.numPoints; ++p) {
                GraphText &t = labels[p];
                const double width = widestLine(m_f.fm, t.lines);
                const double centre = plotLeft + (p + 0.5) * slot;
                t.box =
                    QRectF(centre - width / 2, plotBottom + m_f.pad / 4, width, t.lines.size() * m_f.line);
                m_layout.texts << t;
            }
            return true;
        }
        return false;
    }
};

} // namespace

GraphLayout layoutGraph(const GraphContent &content, const QRectF &rect, const QFont &font,
                        QPaintDevice *device, GraphStyle style)
{
    for (double factor : kShrink) {
        if (std::optional<GraphLayout> l =
                Attempt(content, rect, scaledFont(font, factor), device, false, style).run())
            return *l;
    }
    // Too small for any of the fonts: the smallest, with texts cut short.
    const QFont smallest = scaledFont(font, kShrink[std::size(kShrink) - 1]);
    return *Attempt(content, rect, smallest, device, true, style).run();
}
