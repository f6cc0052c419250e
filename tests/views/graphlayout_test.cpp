// Every graph of every view, laid out at the sizes a customer sees: each title,
// unit, axis number and legend text readable whole, none on top of another.
#include "platform/widgets/graphlayout.h"
#include "views/resultgraphs.h"

#include "tests/views/viewfixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

namespace {

struct SizeCase {
    const char *name;
    QSize size;
};

// Whole images of the smallest and a large screen, and the graph's own panel
// in a 640x480 window that shows table and graph.
const SizeCase kSizes[] = {
    {"640x480", {640, 480}},
    {"1920x1080", {1920, 1080}},
    {"panel of a 640x480 window", {372, 150}},
};

std::string describe(const GraphText &t)
{
    // Indexed by the numeric value of the role, so the order must match the role enumeration.
    static const char *const kRoles[] = {"title",       "bottom title", "axis title",
                                         "axis number", "point label",  "legend"};
    return std::string(kRoles[int(t.role)]) + " \"" + t.text.toStdString() + "\" shown as \"" +
           t.lines.join(u'|').toStdString() + "\"";
}

// Gathers the boxes of all texts and legend swatches first, then compares them pairwise, so a text
// lying on a swatch fails just like two texts that collide.
void expectReadableWhole(const GraphLayout &l, const QRectF &page)
{
    QList<QPair<QRectF, std::string>> boxes;
    for (const GraphText &t : l.texts) {
        EXPECT_FALSE(t.elided) << describe(t);
        // Wrapping may replace a space only: a word split over two lines gains a space when the
        // lines are joined and no longer equals the text.
        EXPECT_EQ(t.lines.join(u' '), t.text.simplified()) << describe(t);
        EXPECT_TRUE(page.contains(t.box)) << describe(t);
        boxes.append({t.box, describe(t)});
    }
    for (const QRectF &swatch : l.swatches)
        boxes.append({swatch, "legend colour box"});
    // Starting j at i + 1 compares each pair once and no box with itself. Boxes that merely share
    // an edge do not intersect.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].first.intersects(boxes[j].first))
                << boxes[i].second << " overlaps " << boxes[j].second;
}

class EveryGraphAtEverySize : public ::testing::TestWithParam<int16_t>
{
};

TEST_P(EveryGraphAtEverySize, ShowsEveryTextWholeAndApart)
{
    const int16_t period = GetParam();
    viewtest::Analysis a(period);
    for (int16_t view = 1; view <= 12; ++view) {
        const GraphContent content = ResultGraphs(a.context, a.error).DisplayGraph(view);
        for (const SizeCase &size : kSizes) {
            SCOPED_TRACE("view " + std::to_string(view) + " at " + size.name);
            QImage image(size.size, QImage::Format_RGB32);
            QPainter painter(&image);
            const QRectF page(QPointF(0, 0), size.size);
            // Painting comes first as a check that it runs at this size; the picture itself is not
            // examined. The layout is then computed with the same font and device, so its text
            // measurements match that painting.
            paintGraph(painter, page, content, GraphStyle::Color);
            const GraphLayout l = layoutGraph(content, page, painter.font(), &image);
            expectReadableWhole(l, page);
            // A pie has no axes, so the axis and bar checks would mean nothing for it.
            if (content.type != GraphContent::Type::Pie) {
                EXPECT_GE(l.texts.count(), 2) << "at least two axis numbers";
                EXPECT_GE(l.axisMax, content.axisMax) << "the axis holds the maximum";
                EXPECT_GT(l.plot.height(), 3 * l.line) << "room for the bars";
            }
        }
        // One check per view is enough, since the content is built once and reused for all sizes.
        EXPECT_FALSE(a.error.isSet());
    }
}

// The shortest and the longest period used by these tests: they give the fewest and the most
// points along the axis.
INSTANTIATE_TEST_SUITE_P(Periods, EveryGraphAtEverySize, ::testing::Values(int16_t(4), int16_t(6)),
                         [](const auto &info) { return "Period" + std::to_string(info.param); });

} // namespace
