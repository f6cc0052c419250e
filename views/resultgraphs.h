#pragma once

// The graphs of the twelve views: which series each graph shows, in which
// colours, how its values are scaled to thousands, millions or billions of the
// currency, and its titles. The result is a GraphContent that the result window's
// graph and the printed report draw alike.

#include "platform/widgets/graph.h"
#include "views/viewcalcerror.h"
#include "views/viewcontext.h"

#include <cstdint>

// Point layouts: "Today" and the years, or the years alone.
inline constexpr int16_t GRAPH_TODAY_AND_YEARS = 1;
inline constexpr int16_t GRAPH_YEARS_ONLY = 2;

// Palette numbers the graphs use.
inline constexpr int COLOR_LIGHT_BLUE = 9;
inline constexpr int COLOR_LIGHT_GREEN = 10;
inline constexpr int COLOR_LIGHT_CYAN = 11;
inline constexpr int COLOR_LIGHT_RED = 12;
inline constexpr int COLOR_YELLOW = 14;

class ResultGraphs
{
public:
    // Errors met while a graph is built go to error; the graph then shows zeros.
    ResultGraphs(const ViewContext &context, ViewCalcError &error) : m_context(context), m_error(error) {}

    // The graph of a view 1..12 (the DisplayGraph routines); an empty graph otherwise.
    GraphContent DisplayGraph(int16_t view) const;

private:
    const ViewContext &m_context;
    ViewCalcError &m_error;
};

// The common frames of the four graph kinds, with the points of the layout for
// the analysis period.
GraphContent graSetupBar(int16_t layout, int sets, GraphContent::BarStyle style, const QString &title,
                         const QString &axisTitle, int16_t period);
GraphContent graSetupStackedBar(int16_t layout, int sets, const QString &title, const QString &axisTitle,
                                int16_t period);
GraphContent graSetupLine(int16_t layout, int sets, const QString &title, const QString &axisTitle,
                          int16_t period);
GraphContent graSetupPie(int points, const QString &title, const QString &axisTitle);

// A graph whose figures could not be computed: every value 0.
void LoadGraphWithErrorData(GraphContent &graph);
