#include "platform/widgets/graph.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

QImage render(const GraphSpec &spec, GraphStyle style = GraphStyle::Color, QSize size = {400, 300})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintGraph(painter, QRectF(QPointF(0, 0), size), spec, style);
    return image;
}

int countColor(const QImage &image, QColor color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

GraphSpec twoSetBars()
{
    GraphSpec spec;
    spec.type = GraphSpec::Type::Bar;
    spec.numSets = 2;
    spec.numPoints = 3;
    spec.labels = {"Today", "Year 1", "Year 2"};
    spec.legend = {"Before", "After"};
    spec.colors = {9, 12};
    spec.values = {10, 20, 30, 5, 5, 5};
    spec.axisMax = 40;
    return spec;
}

} // namespace

TEST(Palette, LightColoursOfTheOldPalette)
{
    struct Case {
        int index;
        QRgb rgb;
    } cases[] = {{0, 0x000000}, {9, 0x0000FF}, {10, 0x00FF00}, {11, 0x00FFFF}, {12, 0xFF0000},
                 {14, 0xFFFF00}, {15, 0xFFFFFF}, {1, 0x000080}, {4, 0x800000}};
    for (const auto &c : cases)
        EXPECT_EQ(paletteColor(c.index).rgb() & 0xFFFFFF, c.rgb) << c.index;
}

TEST(GraphSpecValues, SetAfterSetPointAfterPoint)
{
    const GraphSpec spec = twoSetBars();
    EXPECT_EQ(spec.value(0, 2), 30);
    EXPECT_EQ(spec.value(1, 0), 5);
    EXPECT_EQ(spec.value(2, 0), 0) << "past the data";
    EXPECT_EQ(spec.colorFor(1, 0), 12);
}

TEST(GraphSpecValues, SingleSetColoursEachPoint)
{
    GraphSpec spec;
    spec.numSets = 1;
    spec.numPoints = 3;
    spec.colors = {11, 11, 14};
    EXPECT_EQ(spec.colorFor(0, 2), 14);
}

TEST(PaintGraph, BarsUseTheirSetColours)
{
    const QImage image = render(twoSetBars());
    EXPECT_GT(countColor(image, paletteColor(9)), 500);
    EXPECT_GT(countColor(image, paletteColor(12)), 100);
}

TEST(PaintGraph, StackedBarsReachHigherThanSideBySide)
{
    GraphSpec side = twoSetBars();
    GraphSpec stacked = side;
    stacked.barStyle = GraphSpec::BarStyle::Stacked;
    // The second set stands on the first: more red pixels are drawn above the
    // blue ones, and the bars are twice as wide.
    EXPECT_GT(countColor(render(stacked), paletteColor(12)), countColor(render(side), paletteColor(12)));
}

TEST(PaintGraph, HatchedStyleDrawsNoColour)
{
    const QImage image = render(twoSetBars(), GraphStyle::Hatched);
    EXPECT_EQ(countColor(image, paletteColor(9)), 0);
    EXPECT_EQ(countColor(image, paletteColor(12)), 0);
}

TEST(PaintGraph, HatchedFillsFollowTheSeriesAsTheLegendShowsThem)
{
    GraphSpec oneSet = twoSetBars();
    oneSet.numSets = 1;
    oneSet.legend = {"Savings"};
    oneSet.colors = {9};
    GraphSpec pie = oneSet;
    pie.type = GraphSpec::Type::Pie;
    pie.colors = {9, 12, 10};
    struct Case {
        const char *name;
        GraphSpec spec;
        bool pointsAlike; // every point of a series filled like its legend swatch
    } cases[] = {
        {"one series of bars", oneSet, true},
        {"two series of bars", twoSetBars(), true},
        {"pie", pie, false},
    };
    for (const Case &c : cases) {
        for (const GraphStyle style : {GraphStyle::Color, GraphStyle::Hatched}) {
            for (int point = 1; point < c.spec.numPoints; ++point) {
                const bool alike = graphFill(c.spec, 0, point, style) == graphFill(c.spec, 0, 0, style);
                EXPECT_EQ(alike, c.pointsAlike) << c.name << " point " << point;
            }
        }
    }
    EXPECT_NE(graphFill(twoSetBars(), 0, 0, GraphStyle::Hatched), graphFill(twoSetBars(), 1, 0, GraphStyle::Hatched));
}

TEST(PaintGraph, PieSlicesInProportion)
{
    GraphSpec pie;
    pie.type = GraphSpec::Type::Pie;
    pie.numSets = 1;
    pie.numPoints = 2;
    pie.colors = {9, 12};
    pie.legend = {"Three quarters", "One quarter"};
    pie.values = {75, 25};
    const QImage image = render(pie);
    const double blue = countColor(image, paletteColor(9));
    const double red = countColor(image, paletteColor(12));
    ASSERT_GT(red, 0);
    EXPECT_NEAR(blue / red, 3.0, 0.5);
}

TEST(PaintGraph, DegenerateSpecsDrawWithoutFailing)
{
    const GraphSpec cases[] = {
        GraphSpec{},
        [] { GraphSpec s = twoSetBars(); s.values.clear(); return s; }(),
        [] { GraphSpec s = twoSetBars(); s.axisMax = 0; return s; }(),
        [] { GraphSpec s = twoSetBars(); s.values = {1e300, -5, 0, 0, 0, 0}; return s; }(),
        [] { GraphSpec s; s.type = GraphSpec::Type::Pie; s.numPoints = 3; return s; }(),
        [] { GraphSpec s = twoSetBars(); s.type = GraphSpec::Type::Line; return s; }(),
    };
    for (const GraphSpec &spec : cases) {
        render(spec, GraphStyle::Color, {3, 3});
        render(spec, GraphStyle::Hatched);
    }
}

TEST(PaintGraph, DrawsIntoTheGivenRectangleOnly)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    paintGraph(painter, QRectF(100, 100, 200, 100), twoSetBars(), GraphStyle::Color);
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(350, 250), QColor(Qt::green));
}
