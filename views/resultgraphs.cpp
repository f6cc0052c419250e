/*
 * Builds the GraphContent that a result view draws from the computed results. Most views are rows
 * of one table: DisplayGraph finds the row, frameOf makes the empty graph with its year labels,
 * and fillSeries adds colours, legend, scaled values and axis. The executive summary and the
 * management-time pie have builders of their own, because their points are not years. A figure
 * that cannot be computed stops the builder, the error is recorded in m_error, and placeholder
 * values take the place of the real ones.
 */
#include "views/resultgraphs.h"

#include "common/axis.h"
#include "common/format.h"
#include "common/runtimeerror.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "model/parameters.h"
#include "views/viewcatalogue.h"
#include "views/yearheadings.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr auto kModule = "VIEW";
constexpr int32_t kCostsIn = 11131;  // "Costs in %s"
constexpr int32_t kLossesIn = 11130; // "Losses in %s"
constexpr int32_t kBefore = 11128;   // "Before Kellwander"
constexpr int32_t kAfter = 11129;    // "After Kellwander"

using R = const RoiResults &;
using Quantity = std::function<double(const RoiResults &, int element)>;

// Picks the graSetup function in frameOf; Bar covers single-set and side-by-side graphs.
enum class Kind { Bar, StackedBar, Line };

// One plotted set. The quantity takes an element of the result arrays, not a point number;
// elementOfPoint converts between them.
struct Series {
    int32_t legendId;
    int color;
    Quantity quantity;
};

// One row of the table behind the year graphs. routine and level name and grade the trace entry
// that DisplayGraph opens. style counts only for Kind::Bar, since the stacked and line setups fix
// their own.
struct GraphDefinition {
    const char *routine;
    TraceLevel level;
    Kind kind;
    GraphContent::BarStyle style;
    int16_t layout;
    int32_t titleId; // 0: no title
    int32_t axisId;
    // The order here is the order of colours, legend entries and value blocks, so the three stay
    // matched.
    std::vector<Series> series;
    // Stacked graphs need this, because the height of a column is the sum of its segments and no
    // single series reaches it.
    Quantity largest;           // what the axis must hold; empty: every plotted quantity
    bool colorPerPoint = false; // single-set bars: one colour written per point
};

QString text(int32_t id)
{
    // Id 0 gives an empty string without a resource lookup.
    return id == 0 ? QString() : DllLoadString(id);
}

// The year column point k (from 1) of a layout shows.
int elementOfPoint(int16_t layout, int point)
{
    // Element 1 of the results is Today. A graph of years only skips it, so its point 1 reads
    // element 2; with Today included, point 1 reads element 1.
    return layout == GRAPH_YEARS_ONLY ? point + 1 : point;
}

// The quantity of a graph, checked: what cannot be computed fails the whole graph.
double quantityOf(const Quantity &q, R results, int element)
{
    return checkedValue(q(results, element));
}

// The scale of a value axis whose values reach from lowest (<= 0) to largest
// (>= 0): the factor, the axis title with unit and currency, and the axis
// maximum. The unit follows the larger magnitude, so that losses below zero
// read in the same unit as the costs above it.
struct AxisScale {
    double factor = 1;
    QString title;
    double axisMax = 1;
};

AxisScale scaleFor(double largest, double lowest, int32_t axisId, const IntlSettings &intl)
{
    // The unit is chosen from the rounded axis maximum, not from the raw figure. With largest 800
    // and lowest -5000 it is 5000 that decides.
    const ScaleFactor scale = ComputeScaleFactor(ComputeYAxisMax(std::max(largest, -lowest)), intl);
    AxisScale axis;
    axis.factor = scale.factor;
    // The unit symbol and the currency, parted by a space, fill the %s of the axis text.
    axis.title = sPrint(DllLoadString(axisId), {scale.symbol + u' ' + intl.sCurrency});
    // Computed again from the scaled figure, because the axis is drawn in the chosen unit. Only
    // largest counts here: the values below zero influence the unit but not the maximum.
    axis.axisMax = ComputeYAxisMax(largest / scale.factor);
    return axis;
}

// Axis numbers with the separators of the figures.
std::function<QString(double, int)> axisNumbersOf(const IntlSettings &intl)
{
    // The settings are captured by value, because the graph keeps this function and may outlive
    // the reference passed in.
    return
        [intl](double value, int decimals) { return NumberFormat(intl).Fmt(value, int16_t(decimals), true); };
}

void setValueAxis(GraphContent &graph, const AxisScale &axis, const IntlSettings &intl)
{
    // Replaces the empty axis title that the frame was given, since the unit is known only after
    // the figures have been scanned.
    graph.leftTitle = axis.title;
    graph.axisMax = axis.axisMax;
    graph.axisNumber = axisNumbersOf(intl);
}

GraphContent frame(GraphContent::Type type, GraphContent::BarStyle style, int16_t layout, int sets,
                   const QString &title, const QString &axisTitle, int16_t period)
{
    GraphContent graph;
    graph.type = type;
    graph.barStyle = style;
    graph.numSets = sets;
    graph.title = title;
    graph.leftTitle = axisTitle;
    // The headings decide the number of points, and through it how many result elements fillSeries
    // reads. Labels and values therefore cannot differ in count.
    graph.labels = yearHeadings(layout == GRAPH_TODAY_AND_YEARS, period);
    graph.numPoints = int(graph.labels.size());
    return graph;
}

// The rows are found by position: their order must match kViews in definitionOf, and a row added
// to one list needs its view at the same place in the other. The table is built once, on the first
// call.
const std::vector<GraphDefinition> &definitions()
{
    constexpr auto SideBySide = GraphContent::BarStyle::SideBySide;
    constexpr auto Stacked = GraphContent::BarStyle::Stacked;
    static const std::vector<GraphDefinition> table = {
        {"DisplayGraphISStaff",
         TraceLevel::Views,
         Kind::StackedBar,
         Stacked,
         GRAPH_YEARS_ONLY,
         11137,
         kCostsIn,
         {
             {11138, COLOR_LIGHT_GREEN, [](R r, int e) { return r.isStaffResults[e].Total.Cost; }},
             {11139, COLOR_LIGHT_CYAN, [](R r, int e) { return r.isStaffResults[e].TotalTravel; }},
             {11140, COLOR_YELLOW,
              [](R r, int e) {
                  const ISStaffResults &s = r.isStaffResults[e];
                  // The remainder, so that the three segments add up to TotalCost: a total of 100
                  // with 60 for staff and 15 for travel leaves 25.
                  return s.TotalCost - (s.Total.Cost + s.TotalTravel);
              }},
         },
         [](R r, int e) { return r.isStaffResults[e].TotalCost; }},
        {"DisplayGraphSupport",
         TraceLevel::Views,
         Kind::StackedBar,
         Stacked,
         GRAPH_YEARS_ONLY,
         11154,
         kCostsIn,
         {
             {11155, COLOR_LIGHT_GREEN, [](R r, int e) { return r.supportResults[e].StaffCost; }},
             {11156, COLOR_LIGHT_CYAN, [](R r, int e) { return r.supportResults[e].UserLoss; }},
         },
         [](R r, int e) { return r.supportResults[e].StaffCost + r.supportResults[e].UserLoss; }},
        {"DisplayGraphMgmtCosts",
         TraceLevel::Views,
         Kind::StackedBar,
         Stacked,
         GRAPH_YEARS_ONLY,
         11142,
         kCostsIn,
         {
             {11143, COLOR_LIGHT_GREEN, [](R r, int e) { return r.mgmtCostsResults[e].Tasks.Cost; }},
             {taskNameId(TASK_DESKTOP), COLOR_LIGHT_CYAN,
              [](R r, int e) { return r.mgmtCostsResults[e].Desktop.Cost; }},
             {taskNameId(TASK_PROACTIVE), COLOR_YELLOW,
              [](R r, int e) { return r.mgmtCostsResults[e].Proactive.Cost; }},
         },
         [](R r, int e) {
             const MgmtCostsResults &m = r.mgmtCostsResults[e];
             // The full height of the stacked column. Segments of 30, 20 and 10 need an axis that
             // holds 60, not 30.
             return m.Tasks.Cost + m.Desktop.Cost + m.Proactive.Cost;
         }},
        {"DisplayGraphDowntime",
         TraceLevel::Views,
         Kind::Bar,
         Stacked,
         GRAPH_YEARS_ONLY,
         11126,
         kLossesIn,
         {{11127, COLOR_LIGHT_CYAN, [](R r, int e) { return r.downtimeResults[e].UserLoss; }}},
         {},
         true},
        {"DisplayGraphImplementation",
         TraceLevel::Events,
         Kind::Bar,
         Stacked,
         GRAPH_TODAY_AND_YEARS,
         11135,
         kCostsIn,
         {{11136, COLOR_LIGHT_CYAN, [](R r, int e) { return r.productCostsResults[e].Total; }}},
         {},
         true},
        {"DisplayGraphISStaffSavings",
         TraceLevel::Events,
         Kind::Bar,
         SideBySide,
         GRAPH_YEARS_ONLY,
         11141,
         kCostsIn,
         {
             {kBefore, COLOR_LIGHT_BLUE, [](R r, int e) { return r.isStaffResults[e].TotalCost; }},
             {kAfter, COLOR_LIGHT_RED, [](R r, int e) { return r.isStaffSavingsResults[e].TotalCost; }},
         },
         {}},
        {"DisplayGraphSupportSavings",
         TraceLevel::Events,
         Kind::Bar,
         SideBySide,
         GRAPH_YEARS_ONLY,
         11157,
         kCostsIn,
         {
             {kBefore, COLOR_LIGHT_BLUE,
              [](R r, int e) {
                  // Each bar joins staff cost and user loss in one figure; Current feeds the bar
                  // before and WithProduct the bar after.
                  const SupportFigures &f = r.supportSavingsResults[e].Current;
                  return f.StaffCost + f.UserLoss;
              }},
             {kAfter, COLOR_LIGHT_RED,
              [](R r, int e) {
                  const SupportFigures &f = r.supportSavingsResults[e].WithProduct;
                  return f.StaffCost + f.UserLoss;
              }},
         },
         {}},
        {"DisplayGraphMgmtSavings",
         TraceLevel::Events,
         Kind::Bar,
         SideBySide,
         GRAPH_YEARS_ONLY,
         11144,
         kCostsIn,
         {
             {kBefore, COLOR_LIGHT_BLUE, [](R r, int e) { return r.mgmtCostsResults[e].Total.Cost; }},
             {kAfter, COLOR_LIGHT_RED, [](R r, int e) { return r.mgmtSavingsResults[e].TotalCost.Cost; }},
         },
         {}},
        {"DisplayGraphDowntimeSavings",
         TraceLevel::Events,
         Kind::Bar,
         SideBySide,
         GRAPH_YEARS_ONLY,
         11134,
         kCostsIn,
         {
             {kBefore, COLOR_LIGHT_BLUE,
              [](R r, int e) { return r.downtimeSavingsResults[e].Current.UserLoss; }},
             {kAfter, COLOR_LIGHT_RED,
              [](R r, int e) { return r.downtimeSavingsResults[e].WithProduct.UserLoss; }},
         },
         {}},
        {"DisplayGraphSummary",
         TraceLevel::Events,
         Kind::Line,
         SideBySide,
         GRAPH_TODAY_AND_YEARS,
         0,
         11133,
         {
             {11152, COLOR_LIGHT_RED, [](R r, int e) { return r.summaryResults[e].After.CumNetMgmtSystem; }},
             {11153, COLOR_LIGHT_BLUE, [](R r, int e) { return r.summaryResults[e].CumTotalSavings; }},
         },
         {}},
    };
    return table;
}

const GraphDefinition *definitionOf(int16_t view)
{
    // Same order as the rows of definitions(), because the position found here is used as the row
    // index.
    static constexpr int16_t kViews[] = {VIEW_ISSTAFF,         VIEW_SUPPORT,        VIEW_MGMT_COSTS,
                                         VIEW_DOWNTIME,        VIEW_IMPLEMENTATION, VIEW_ISSTAFF_SAVINGS,
                                         VIEW_SUPPORT_SAVINGS, VIEW_MGMT_SAVINGS,   VIEW_DOWNTIME_SAVINGS,
                                         VIEW_SUMMARY};
    const auto *at = std::find(std::begin(kViews), std::end(kViews), view);
    // Views without a row, among them the two that DisplayGraph handles itself, give a null
    // pointer.
    return at == std::end(kViews) ? nullptr : &definitions()[size_t(at - std::begin(kViews))];
}

// Colours, legends, scaled values and axis of a graph over the years.
void fillSeries(GraphContent &graph, const GraphDefinition &def, const ViewContext &context)
{
    const RoiResults &results = context.results();
    graph.colors.clear();
    // One colour per point, all taken from the first series, so a row with this flag must have a
    // single series. Otherwise there is one colour per set.
    if (def.colorPerPoint) {
        for (int p = 0; p < graph.numPoints; ++p)
            graph.colors << def.series.front().color;
    } else {
        for (const Series &s : def.series)
            graph.colors << s.color;
    }
    graph.legend.clear();
    for (const Series &s : def.series)
        graph.legend << DllLoadString(s.legendId);

    // Both start at zero, which keeps the signs scaleFor expects: figures that are all negative
    // leave largest at 0, and figures that are all positive leave lowest at 0.
    double largest = 0;
    double lowest = 0;
    for (int p = 1; p <= graph.numPoints; ++p) {
        const int element = elementOfPoint(def.layout, p);
        // The row's own total sets the upper end when there is one; the lower end still comes from
        // the single series.
        if (def.largest)
            largest = std::max(largest, quantityOf(def.largest, results, element));
        for (const Series &s : def.series) {
            const double q = quantityOf(s.quantity, results, element);
            lowest = std::min(lowest, q);
            if (!def.largest)
                largest = std::max(largest, q);
        }
    }
    const AxisScale axis = scaleFor(largest, lowest, def.axisId, context.intl);

    graph.values.clear();
    // Values are stored set by set, not year by year: with two sets of four points, the second set
    // begins at index 4.
    for (const Series &s : def.series) {
        for (int p = 1; p <= graph.numPoints; ++p)
            graph.values << quantityOf(s.quantity, results, elementOfPoint(def.layout, p)) / axis.factor;
    }
    setValueAxis(graph, axis, context.intl);
}

// The axis title stays empty here, because fillSeries sets it together with the scale.
GraphContent frameOf(const GraphDefinition &def, int16_t period)
{
    const int sets = int(def.series.size());
    switch (def.kind) {
    case Kind::StackedBar:
        return graSetupStackedBar(def.layout, sets, text(def.titleId), QString(), period);
    case Kind::Line:
        return graSetupLine(def.layout, sets, text(def.titleId), QString(), period);
    case Kind::Bar:
        break;
    }
    return graSetupBar(def.layout, sets, def.style, text(def.titleId), QString(), period);
}

// View 1: the cumulative costs of the four areas at the end of the period, before and after.
void executiveSummary(GraphContent &graph, const ViewContext &context)
{
    // Built by hand instead of through graSetupBar, whose labels are year headings; here the
    // points are the four areas.
    graph = GraphContent{};
    graph.type = GraphContent::Type::Bar;
    graph.barStyle = GraphContent::BarStyle::SideBySide;
    graph.numSets = 2;
    graph.title = DllLoadString(11147);
    graph.labels = {DllLoadString(11148), DllLoadString(11149), DllLoadString(11150), DllLoadString(11151)};
    graph.numPoints = int(graph.labels.size());
    graph.colors = {COLOR_LIGHT_BLUE, COLOR_LIGHT_RED};
    graph.legend = {DllLoadString(kBefore), DllLoadString(kAfter)};

    // The figures are cumulative, so the element of the last year alone holds the whole period.
    const SummaryResults &last = context.results().summaryResults[context.period()];
    // The order pairs each figure with the label at the same position above. A figure that fails
    // the check leaves before any value is written, but with sets and points already set, so the
    // error data has its size of 2 times 4.
    const auto areas = [](const CostBreakdown &c) {
        return std::vector<double>{checkedValue(c.CumMgmtEfficiency), checkedValue(c.CumMgmtProductivity),
                                   checkedValue(c.CumUserProductivity), checkedValue(c.CumNetMgmtSystem)};
    };
    const std::vector<double> before = areas(last.Before);
    const std::vector<double> after = areas(last.After);
    double largest = 0;
    double lowest = 0;
    // Before comes first, as in the legend and the colours; the scan covers both sets so that they
    // share one scale.
    for (const std::vector<double> *set : {&before, &after})
        for (double v : *set) {
            largest = std::max(largest, v);
            lowest = std::min(lowest, v);
        }
    const AxisScale axis = scaleFor(largest, lowest, 11132, context.intl);
    graph.values.clear();
    for (const std::vector<double> *set : {&before, &after})
        for (double v : *set)
            graph.values << v / axis.factor;
    setValueAxis(graph, axis, context.intl);
}

// View 4: how today's management hours divide, as a pie of plain hours.
void mgmtTime(GraphContent &graph, const ViewContext &context)
{
    // Three slices in one set, in the order of the colours and the legend. The slices are named by
    // the legend, so the labels stay empty.
    graph = graSetupPie(3, DllLoadString(11145), QString());
    graph.colors = {COLOR_LIGHT_GREEN, COLOR_LIGHT_CYAN, COLOR_YELLOW};
    graph.legend = {DllLoadString(11146), DllLoadString(taskNameId(TASK_DESKTOP)),
                    DllLoadString(taskNameId(TASK_PROACTIVE))};
    graph.labels.clear();
    // Element 1 is Today.
    const MgmtTimeResults &today = context.results().mgmtTimeResults[1];
    // The hours go in unscaled, as a pie has no value axis and shows only proportions.
    graph.values = {checkedValue(today.TasksSubtotal.HoursPerYear), checkedValue(today.Desktop.HoursPerYear),
                    checkedValue(today.Proactive.HoursPerYear)};
}

} // namespace

GraphContent graSetupBar(int16_t layout, int sets, GraphContent::BarStyle style, const QString &title,
                         const QString &axisTitle, int16_t period)
{
    Routine r(TraceLevel::Views, kModule, "graSetupBar");
    return r.run(
        [&] { return frame(GraphContent::Type::Bar, style, layout, sets, title, axisTitle, period); },
        GraphContent{});
}

GraphContent graSetupStackedBar(int16_t layout, int sets, const QString &title, const QString &axisTitle,
                                int16_t period)
{
    Routine r(TraceLevel::Views, kModule, "graSetupStackedBar");
    return r.run(
        [&] {
            return frame(GraphContent::Type::Bar, GraphContent::BarStyle::Stacked, layout, sets, title,
                         axisTitle, period);
        },
        GraphContent{});
}

GraphContent graSetupLine(int16_t layout, int sets, const QString &title, const QString &axisTitle,
                          int16_t period)
{
    Routine r(TraceLevel::Events, kModule, "graSetupLine");
    return r.run(
        [&] {
            return frame(GraphContent::Type::Line, GraphContent::BarStyle::SideBySide, layout, sets, title,
                         axisTitle, period);
        },
        GraphContent{});
}

// Does not use frame, because a pie has no year headings; the number of points comes from the
// caller.
GraphContent graSetupPie(int points, const QString &title, const QString &axisTitle)
{
    Routine r(TraceLevel::Views, kModule, "graSetupPie");
    GraphContent graph;
    graph.type = GraphContent::Type::Pie;
    graph.numSets = 1;
    graph.numPoints = points;
    graph.title = title;
    graph.leftTitle = axisTitle;
    return graph;
}

void LoadGraphWithErrorData(GraphContent &graph)
{
    Routine r(TraceLevel::Views, kModule, "LoadGraphWithErrorData");
    r.run([&] {
        // Drops whatever was written before the failure, then writes one zero for each point of
        // each set. Titles, labels, legend and colours stay as far as the builder got with them.
        graph.values.clear();
        for (int i = 0; i < graph.numSets * graph.numPoints; ++i)
            graph.values << 0.0;
    });
}

GraphContent ResultGraphs::DisplayGraph(int16_t view) const
{
    GraphContent graph;
    if (view == VIEW_EXECUTIVE_SUMMARY) {
        Routine r(TraceLevel::Events, kModule, "DisplayGraphExecutiveSummary");
        // The graph is captured by reference, so the parts set before a failure remain for the
        // error data to build on.
        if (!runRecordingErrors(r, m_error, [&] { executiveSummary(graph, m_context); }))
            LoadGraphWithErrorData(graph);
        return graph;
    }
    if (view == VIEW_MGMT_TIME) {
        Routine r(TraceLevel::Views, kModule, "DisplayGraphMgmtTime");
        // A pie of zeros would draw nothing: one full slice instead.
        if (!runRecordingErrors(r, m_error, [&] { mgmtTime(graph, m_context); }))
            graph.values = {100.0};
        return graph;
    }
    const GraphDefinition *def = definitionOf(view);
    // A view that has no graph returns the default GraphContent, with no error recorded.
    if (!def)
        return graph;
    Routine r(def->level, kModule, def->routine);
    if (!runRecordingErrors(r, m_error, [&] {
            // The frame must come first: fillSeries reads its number of points, and
            // LoadGraphWithErrorData takes its size from it when fillSeries fails.
            graph = frameOf(*def, m_context.period());
            fillSeries(graph, *def, m_context);
        }))
        LoadGraphWithErrorData(graph);
    return graph;
}
