/*
 * Checks graph drawing in two ways: by painting into an image and counting pixels of an exact
 * colour, and by asking the layout for its axis and texts without painting. Most tests start from
 * the same content of two sets of three bars and change only the fields they are about. The layout
 * helper works on the same rectangle as the painting helper, so a position found in a layout can
 * be looked up in a painted image. Pixel counts are mostly held against loose bounds, because
 * text, edges and fonts change the exact figures.
 */
#include "platform/widgets/graph.h"
#include "platform/widgets/graphlayout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QImage render(const GraphContent &content, GraphStyle style = GraphStyle::Color, QSize size = {400, 300})
{
    // A new QImage has undefined pixels, so it is filled before painting; otherwise leftover
    // memory could be counted as a graph colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintGraph(painter, QRectF(QPointF(0, 0), size), content, style);
    return image;
}

// Counts exact matches only: a pixel blended at a smoothed edge is not counted, so callers compare
// with a lower bound, or with zero where a colour must be absent.
int countColor(const QImage &image, QColor color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

// Two sets of three points, stored set after set: 10, 20, 30 belong to set 0 and 5, 5, 5 to set 1.
// The axis maximum of 40 leaves room above the highest bar, and above the highest stack too, 30 +
// 5 = 35. Tests that change the number of sets or points have to keep values and colours in step
// with it, unless the mismatch is what they test.
GraphContent twoSetBars()
{
    GraphContent content;
    content.type = GraphContent::Type::Bar;
    content.numSets = 2;
    content.numPoints = 3;
    content.labels = {"Today", "Year 1", "Year 2"};
    content.legend = {"Before", "After"};
    content.colors = {9, 12};
    content.values = {10, 20, 30, 5, 5, 5};
    content.axisMax = 40;
    return content;
}

} // namespace

TEST(Palette, LightColoursOfTheOldPalette)
{
    struct Case {
        int index;
        QRgb rgb;
    } cases[] = {{0, 0x000000},  {9, 0x0000FF},  {10, 0x00FF00}, {11, 0x00FFFF}, {12, 0xFF0000},
                 {14, 0xFFFF00}, {15, 0xFFFFFF}, {1, 0x000080},  {4, 0x800000}};
    // rgb() carries the alpha in its top byte, 0xFF for an opaque colour; the mask takes it off so
    // that only red, green and blue are compared.
    for (const auto &c : cases)
        EXPECT_EQ(paletteColor(c.index).rgb() & 0xFFFFFF, c.rgb) << c.index;
}

// Set 1, point 0 is found at 1 * 3 + 0 = 3, the first of the fives. Set 2 would begin at index 6,
// one past the six values, and reads as 0. With more than one set the colour goes by set, so set 1
// has the second colour, 12, at its first point.
TEST(GraphContentValues, SetAfterSetPointAfterPoint)
{
    const GraphContent content = twoSetBars();
    EXPECT_EQ(content.value(0, 2), 30);
    EXPECT_EQ(content.value(1, 0), 5);
    EXPECT_EQ(content.value(2, 0), 0) << "past the data";
    EXPECT_EQ(content.colorFor(1, 0), 12);
}

TEST(GraphContentValues, SingleSetColoursEachPoint)
{
    GraphContent content;
    content.numSets = 1;
    content.numPoints = 3;
    content.colors = {11, 11, 14};
    // With a single set the colour goes by point. The third entry differs from the first two, so
    // taking the colour by set would give 11 and fail here.
    EXPECT_EQ(content.colorFor(0, 2), 14);
}

TEST(PaintGraph, BarsUseTheirSetColours)
{
    const QImage image = render(twoSetBars());
    // The first set adds up to 60 and the second to 15, so the second covers much less of the
    // picture and has the lower bound.
    EXPECT_GT(countColor(image, paletteColor(9)), 500);
    EXPECT_GT(countColor(image, paletteColor(12)), 100);
}

TEST(PaintGraph, StackedBarsReachHigherThanSideBySide)
{
    // The axis maximum stays 40 in both pictures, so a value of 5 takes up a like share of the
    // axis in each and the difference comes from how the bars are arranged.
    GraphContent side = twoSetBars();
    GraphContent stacked = side;
    stacked.barStyle = GraphContent::BarStyle::Stacked;
    // The second set stands on the first: more red pixels are drawn above the
    // blue ones, and the bars are twice as wide.
    EXPECT_GT(countColor(render(stacked), paletteColor(12)), countColor(render(side), paletteColor(12)));
}

TEST(PaintGraph, HatchedStyleDrawsNoColour)
{
    // The whole picture is counted, so a coloured swatch in the legend would fail this as well as
    // a coloured bar.
    const QImage image = render(twoSetBars(), GraphStyle::Hatched);
    EXPECT_EQ(countColor(image, paletteColor(9)), 0);
    EXPECT_EQ(countColor(image, paletteColor(12)), 0);
}

TEST(PaintGraph, HatchedFillsFollowTheSeriesAsTheLegendShowsThem)
{
    GraphContent oneSet = twoSetBars();
    oneSet.numSets = 1;
    oneSet.legend = {"Savings"};
    // One colour for three points: points 1 and 2 have no entry of their own and are still
    // expected to be filled like point 0, which the legend stands for.
    oneSet.colors = {9};
    GraphContent pie = oneSet;
    pie.type = GraphContent::Type::Pie;
    // Three different colours, one for each slice, so that no two slices can be filled alike in
    // the coloured style; the hatched style has to tell them apart by pattern.
    pie.colors = {9, 12, 10};
    struct Case {
        const char *name;
        GraphContent content;
        bool pointsAlike; // every point of a series filled like its legend swatch
    } cases[] = {
        {"one series of bars", oneSet, true},
        {"two series of bars", twoSetBars(), true},
        {"pie", pie, false},
    };
    for (const Case &c : cases) {
        for (const GraphStyle style : {GraphStyle::Color, GraphStyle::Hatched}) {
            // Point 0 is what the others are compared with, so the loop starts at 1.
            for (int point = 1; point < c.content.numPoints; ++point) {
                const bool alike = graphFill(c.content, 0, point, style) == graphFill(c.content, 0, 0, style);
                EXPECT_EQ(alike, c.pointsAlike) << c.name << " point " << point;
            }
        }
    }
    // Without colour the pattern is all that tells two series apart, so the two sets must not
    // share one.
    EXPECT_NE(graphFill(twoSetBars(), 0, 0, GraphStyle::Hatched),
              graphFill(twoSetBars(), 1, 0, GraphStyle::Hatched));
}

TEST(PaintGraph, PieSlicesInProportion)
{
    GraphContent pie;
    pie.type = GraphContent::Type::Pie;
    pie.numSets = 1;
    pie.numPoints = 2;
    pie.colors = {9, 12};
    pie.legend = {"Three quarters", "One quarter"};
    pie.values = {75, 25};
    const QImage image = render(pie);
    const double blue = countColor(image, paletteColor(9));
    const double red = countColor(image, paletteColor(12));
    // Guards the division below: with no red pixels the ratio would mean nothing.
    ASSERT_GT(red, 0);
    // 75 to 25 is 3 to 1. The tolerance leaves room for pixels of these colours outside the slices
    // and for blended ones along their edges, which are not counted.
    EXPECT_NEAR(blue / red, 3.0, 0.5);
}

TEST(PaintGraph, DegenerateContentDrawsWithoutFailing)
{
    // Failures name a case by its place in this list: 0 is content with nothing set, 1 has no
    // values, 2 an axis maximum of zero, 3 a huge value beside a negative one, 4 a pie whose
    // slices have no values to share out, and 5 is plain lines.
    const GraphContent cases[] = {
        GraphContent{},
        [] {
            GraphContent s = twoSetBars();
            s.values.clear();
            return s;
        }(),
        [] {
            GraphContent s = twoSetBars();
            s.axisMax = 0;
            return s;
        }(),
        [] {
            GraphContent s = twoSetBars();
            s.values = {1e300, -5, 0, 0, 0, 0};
            return s;
        }(),
        [] {
            GraphContent s;
            s.type = GraphContent::Type::Pie;
            s.numPoints = 3;
            return s;
        }(),
        [] {
            GraphContent s = twoSetBars();
            s.type = GraphContent::Type::Line;
            return s;
        }(),
    };
    // Each draws, however odd its figures, and only inside its rectangle: a border
    // of the canvas stays as it was.
    const QRectF area(20, 20, 360, 260);
    for (const GraphStyle style : {GraphStyle::Color, GraphStyle::Hatched}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::green);
            QPainter painter(&image);
            paintGraph(painter, area, cases[i], style);
            painter.end();
            // At least one pixel inside must have lost the green, which shows that something was
            // painted even for empty content.
            const QImage inside = image.copy(area.toRect());
            EXPECT_LT(countColor(inside, Qt::green), inside.width() * inside.height()) << "case " << i;
            // The image has 400 * 300 = 120000 pixels and the area 360 * 260 = 93600, so 26400 lie
            // in the border. Green pixels left inside are taken off the total first, since a graph
            // need not cover its whole area.
            const int border = image.width() * image.height() - inside.width() * inside.height();
            EXPECT_EQ(countColor(image, Qt::green) - countColor(inside, Qt::green), border) << "case " << i;
        }
        render(cases[0], style, {3, 3}); // too small for anything but the call
    }
}

TEST(PaintGraph, DrawsIntoTheGivenRectangleOnly)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    paintGraph(painter, QRectF(100, 100, 200, 100), twoSetBars(), GraphStyle::Color);
    painter.end();
    // The rectangle runs from 100 to 300 across and from 100 to 200 down; the two points lie
    // outside it at opposite corners.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(350, 250), QColor(Qt::green));
}

// ---- Layout ----------------------------------------------------------------

namespace {

// The image only lends its font and its device metrics to the layout. It is left unfilled, as its
// pixels are not read.
GraphLayout layoutAt(const GraphContent &content, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    return layoutGraph(content, QRectF(QPointF(0, 0), size), painter.font(), &image);
}

// Keeps the order of the layout's texts. The axis tests rely on it: the first axis number is the
// lowest and the last is the highest.
QList<GraphText> textsOf(const GraphLayout &l, GraphText::Role role)
{
    QList<GraphText> found;
    for (const GraphText &t : l.texts)
        if (t.role == role)
            found << t;
    return found;
}

} // namespace

// Negative values stand below a zero line, the axis reaching down to the lowest
// of them (a stack: the sum of its negative parts) on a step of its numbers.
TEST(GraphLayout, NegativeValuesStandBelowTheZeroLine)
{
    struct Case {
        const char *why;
        GraphContent::Type type;
        GraphContent::BarStyle style;
        QList<double> values; // 2 sets of 3 points
        // The lowest figure the axis has to take in. In the stack, the middle point adds up to -25
        // - 10 = -35, while the -8 of the last point stands alone below its 30, so the middle
        // point decides.
        double lowest;
    };
    const Case cases[] = {
        {"bars side by side",
         GraphContent::Type::Bar,
         GraphContent::BarStyle::SideBySide,
         {10, -25, 30, 5, 5, -8},
         -25},
        {"stacked bars",
         GraphContent::Type::Bar,
         GraphContent::BarStyle::Stacked,
         {10, -25, 30, 5, -10, -8},
         -35},
        {"lines", GraphContent::Type::Line, GraphContent::BarStyle::SideBySide, {-3, -2, 30, 5, 5, 5}, -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        GraphContent content = twoSetBars();
        content.type = c.type;
        content.barStyle = c.style;
        content.values = c.values;
        const GraphLayout l = layoutAt(content, {400, 300});
        // Together the next checks leave one possible minimum: with a step of 10 and a lowest
        // value of -25, it must be -30, since -20 is too high, -40 is more than a step below, and
        // -25 is no multiple of 10.
        EXPECT_LE(l.axisMin, c.lowest);
        EXPECT_GT(l.axisMin, c.lowest - l.step) << "no more than one step below the lowest value";
        EXPECT_DOUBLE_EQ(std::remainder(l.axisMin, l.step), 0.0) << "zero is one of the axis numbers";
        EXPECT_EQ(l.axisMax, 40) << "the maximum the caller set";
        const double zero = l.yOf(0);
        EXPECT_GT(zero, l.plot.top());
        EXPECT_LT(zero, l.plot.bottom());
        const auto numbers = textsOf(l, GraphText::Role::AxisNumber);
        ASSERT_FALSE(numbers.isEmpty());
        EXPECT_EQ(numbers.front().text, QString::number(l.axisMin, 'f', 0));

        // Colour is drawn under the zero line, where no positive value reaches.
        const QImage image = render(content);
        // Counting starts three pixels under the zero line, to keep out the edge of anything that
        // ends on it. The bound is low because the line graph dips only slightly under zero, to -3
        // on an axis that reaches 40.
        int below = 0;
        for (int y = int(zero) + 3; y < int(l.plot.bottom()); ++y)
            for (int x = int(l.plot.left()) + 2; x < int(l.plot.right()); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                below += pixel == paletteColor(9) || pixel == paletteColor(12);
            }
        EXPECT_GT(below, 20);
    }
}

// A shorter graph keeps its axis maximum and shows fewer numbers, never two
// on top of each other; the numbers read in the caller's separators.
TEST(GraphLayout, ShortAxisCarriesFewerNumbersInTheCallersSeparators)
{
    GraphContent content = twoSetBars();
    content.axisMax = 4000000;
    content.values = {1e6, 2e6, 3e6, 1e6, 1e6, 1e6};
    content.axisNumber = [](double v, int decimals) {
        QString text = QString::number(v, 'f', decimals);
        // Puts a dot before every third digit from the right: 4000000 becomes 4000.000 at position
        // 4 and then 4.000.000 at position 1. With a minus sign the loop stops at position 1, so
        // -400000 becomes -400.000 and not -.400.000.
        for (qsizetype at = text.size() - 3; at > (text.startsWith(u'-') ? 1 : 0); at -= 3)
            text.insert(at, u'.');
        return text;
    };
    // The counts are ranges for the low graphs, because how many numbers fit depends on the height
    // of the font.
    struct Case {
        int height;
        int most;
        int least;
    } cases[] = {{600, 6, 6}, {120, 5, 2}, {90, 3, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        const GraphLayout l = layoutAt(content, {500, c.height});
        const auto numbers = textsOf(l, GraphText::Role::AxisNumber);
        EXPECT_LE(numbers.size(), c.most);
        EXPECT_GE(numbers.size(), c.least);
        EXPECT_EQ(numbers.back().text, "4.000.000");
        // The numbers come in axis order, so comparing each with the one before it finds an
        // overlap.
        for (qsizetype i = 1; i < numbers.size(); ++i)
            EXPECT_FALSE(numbers[i].box.intersects(numbers[i - 1].box)) << numbers[i].text.toStdString();
    }
}

// Titles, labels and legend texts wrap at blanks before the font shrinks, and
// the font shrinks before anything is cut short; only a graph too small for
// the smallest font cuts texts, and still draws.
TEST(GraphLayout, TextsWrapThenShrinkAndAreCutOnlyWhenNothingElseFits)
{
    GraphContent content = twoSetBars();
    content.title = "Management Efficiency - Support Costs and User Productivity During Support";
    content.leftTitle = "Cumulative Costs in M $";
    content.legend = {"End User Support Productivity Losses", "After"};
    content.labels = {"Mgmt. Efficiency", "Mgmt. Productivity", "User Productivity"};
    struct Case {
        QSize size;
        bool wrapped;
        bool elided;
    } cases[] = {{{1200, 700}, false, false}, {{300, 220}, true, false}, {{60, 40}, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size.width());
        const GraphLayout l = layoutAt(content, c.size);
        bool anyElided = false;
        qsizetype mostLines = 0;
        for (const GraphText &t : l.texts) {
            anyElided = anyElided || t.elided;
            mostLines = std::max(mostLines, t.lines.size());
        }
        EXPECT_EQ(anyElided, c.elided);
        // Once texts are cut, the number of lines no longer tells anything, so wrapping is checked
        // only for the sizes where everything fits.
        if (!c.elided) {
            EXPECT_EQ(mostLines > 1, c.wrapped);
            const auto title = textsOf(l, GraphText::Role::AxisTitle);
            // Only the left title is set for an axis; the graph's own title must not turn up under
            // this role.
            ASSERT_EQ(title.size(), 1);
            EXPECT_TRUE(title.front().lines.join(u' ').endsWith(u"M $")) << "the unit stays whole";
        }
        // The layout paints nothing, so the same size is painted too, the one that cuts its texts
        // included.
        render(content, GraphStyle::Color, c.size);
    }
}
