#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// What a graph shows: bars (side by side or stacked), lines or a pie, with titles,
// point labels, one legend text and colour per set (per point for a single set,
// per slice for a pie) and the values set after set, point after point.
struct GraphContent {
    enum class Type { Pie = 2, Bar = 4, Line = 6 };
    enum class BarStyle { SideBySide = 0, Stacked = 2 };

    Type type = Type::Bar;
    BarStyle barStyle = BarStyle::SideBySide;
    int numSets = 1;
    int numPoints = 0;
    QString title;       // above the graph
    QString leftTitle;   // along the value axis
    QString bottomTitle; // below the graph (the feature graph's extra title)
    QStringList labels;  // one per point
    QStringList legend;  // one per set (per slice for a pie)
    QList<int> colors;   // numbers of the 16-colour palette
    QList<double> values;
    double axisMax = 0; // value-axis maximum; 0 lets the renderer choose
    // The value axis extends below 0 as far as the lowest value (or stacked sum) reaches.

    // The text of an axis number with the given decimals, in the figures'
    // separators; unset: "." and no grouping.
    std::function<QString(double value, int decimals)> axisNumber;

    // Value of set s, point p (both from 0); 0 when not given.
    double value(int set, int point) const;
    // The palette number for set s / point p as the old control applied them.
    int colorFor(int set, int point) const;
};

// How a graph is drawn: in colour on screen (and colour printing), or in
// black-and-white hatching for monochrome printing.
enum class GraphStyle { Color, Hatched };

// The standard 16-colour palette (0 black ... 15 white).
QColor paletteColor(int index);

// The fill of bar or slice `point` of series `set`, and of its legend swatch.
QBrush graphFill(const GraphContent &content, int set, int point, GraphStyle style);

// Draws the graph into any rectangle of any paint device, so that the screen and
// the printed report share one code path.
void paintGraph(QPainter &painter, const QRectF &rect, const GraphContent &content, GraphStyle style);
