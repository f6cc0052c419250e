#pragma once

#include "platform/widgets/graph.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPaintDevice;

// One text of a graph as it is drawn: the whole text, the lines it was wrapped
// into, and the rectangle the lines cover.
struct GraphText {
    enum class Role { Title, BottomTitle, AxisTitle, AxisNumber, PointLabel, Legend };

    Role role = Role::Title;
    QString text;
    QStringList lines;
    QRectF box;          // for the turned axis title: its bounds on the page
    bool turned = false; // reads from bottom to top, along the value axis
    bool bold = false;
    bool elided = false; // cut short: only when even the smallest font leaves no room
    Qt::Alignment align = Qt::AlignHCenter;
};

// Where everything of a graph goes. Worked out before anything is drawn, at the
// paint device's own resolution, so that screen, paper and tests see one layout.
struct GraphLayout {
    QFont font;      // the font every text but the bold title uses
    double line = 0; // height of one line of text in that font
    QRectF plot;     // inside the axes; the pie's circle lies in it
    double axisMin = 0;
    double axisMax = 1;
    double step = 1; // between two axis numbers, from axisMin up
    QList<GraphText> texts;
    QList<QRectF> swatches; // the legend's samples (colour or hatch boxes; a line graph's
                            // line samples in black and white), one per legend text, in order

    // The vertical position of a value on the value axis.
    double yOf(double value) const;
};

// Lays the graph out in rect with font (or a smaller one): titles, axis title and
// legend texts wrap at blanks, the value axis carries fewer numbers and the font
// shrinks before anything is cut short. device gives the resolution the texts are
// measured at (nullptr: the screen's). A hatched line graph's legend samples are
// short lines, wider than the boxes of the other graphs.
GraphLayout layoutGraph(const GraphContent &content, const QRectF &rect, const QFont &font,
                        QPaintDevice *device, GraphStyle style = GraphStyle::Color);
