#pragma once

// A graph printed into a rectangle of the page below the current position
// (module PRINTER), in colour or hatched as the GraphPrint preference says.

#include "print/pagelayout.h"

#include "platform/widgets/graph.h"

#include <QString>

// [Preferences] GraphPrint of the settings file: 1 hatched, anything else colour.
GraphStyle graphPrintStyle(const QString &settingsFile);

class GraphPrinter
{
public:
    GraphPrinter(PageLayout &layout, GraphStyle style) : m_layout(layout), m_style(style) {}

    // Starts a new page when the graph does not fit; the body continues one
    // 16-point line below the graph. False when the page could not be begun.
    bool PrintFormsGraph(const GraphContent &graph);

private:
    PageLayout &m_layout;
    GraphStyle m_style;
};
