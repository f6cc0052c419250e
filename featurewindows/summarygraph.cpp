/*
 * Builds the content of a bar graph from the feature data in one pass: sizes and labels, titles,
 * colours and legend, then the axis maximum and the bar values. The whole build runs inside
 * runRecordingErrors, so a failure at any step ends it and the fallback at the end takes over.
 */
#include "featurewindows/summarygraph.h"

#include "common/axis.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <algorithm>

namespace {

enum TextId : int32_t {
    ScoreTitle = 2523,
    VersusTitle = 2524,
};

} // namespace

GraphContent FeatureSummaryGraphShow(const FeatureData &data, ViewCalcError &error)
{
    Routine r(TraceLevel::Views, "FEATURE", "FeatureSummaryGraphShow");
    GraphContent graph;
    const bool built = runRecordingErrors(r, error, [&] {
        const int points = data.featureViewCount();
        graph.type = GraphContent::Type::Bar;
        graph.barStyle = GraphContent::BarStyle::SideBySide;
        graph.numSets = 2;
        graph.numPoints = points;
        for (int v = 1; v <= points; ++v)
            graph.labels << data.view(v).Caption;
        graph.bottomTitle = sPrint(DllLoadString(VersusTitle), {data.primaryProduct, data.otherName});
        graph.leftTitle = DllLoadString(ScoreTitle);
        // One colour per feature view, alternating; never fewer than the two sets
        // need, so a single feature view still tells the products apart.
        for (int v = 1; v <= std::max(points, 2); ++v)
            graph.colors << (v % 2 == 1 ? FEATURE_PRIMARY_COLOR : FEATURE_OTHER_COLOR);
        graph.legend = QStringList{data.primaryProduct, data.otherName};

        // Starting at 0 keeps negative scores out of the maximum: scores of -3 and -1 leave
        // largest at 0.
        double largest = 0;
        for (int v = 1; v <= points; ++v)
            largest = std::max({largest, data.view(v).PrimaryScore, data.view(v).OtherScore});
        graph.axisMax = ComputeYAxisMax(largest);

        // Values go in set by set, not view by view: two views scoring 5 and 3 against 4 and 6
        // give 5, 3, 4, 6, matching numSets times numPoints.
        QList<double> values;
        for (int v = 1; v <= points; ++v)
            values << std::max(0.0, data.view(v).PrimaryScore);
        for (int v = 1; v <= points; ++v)
            values << std::max(0.0, data.view(v).OtherScore);
        graph.values = values;
    });
    // Counts and values must change together here, since the build may have stopped between them.
    if (!built) {
        graph.numSets = 1;
        graph.numPoints = 1;
        graph.values = {100};
    }
    return graph;
}
