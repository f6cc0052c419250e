// Graphs printed in black and white, read by their pixels at 150 and 600 dpi:
// the line graph of view 12 shows each line's dash in its legend and lines of
// a printed width, and the slices of a pie carry hatches coarse enough to tell
// apart on paper, alike at both resolutions.

#include "platform/widgets/graph.h"
#include "platform/widgets/graphlayout.h"
#include "print/qtprintdevice.h"
#include "views/resultgraphs.h"
#include "views/viewcatalogue.h"

#include "tests/print/printfixture.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kResolutions[] = {150, 600};

struct Rendered {
    QImage image;
    GraphLayout layout;
    double pixelsPerPoint = 1;

    bool ink(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 160;
    }
    // Runs of ink along a row (or a column) between two positions.
    int runs(QPointF from, QPointF to) const
    {
        const int steps =
            int(std::ceil(std::max(std::fabs(to.x() - from.x()), std::fabs(to.y() - from.y()))));
        int count = 0;
        bool inRun = false;
        for (int i = 0; i <= steps; ++i) {
            const QPointF at = from + (to - from) * (double(i) / std::max(1, steps));
            const bool here = ink(int(at.x()), int(at.y()));
            count += here && !inRun;
            inRun = here;
        }
        return count;
    }
};

// Painted as the printed page paints it: the graph's texts 8 points high.
Rendered render(const GraphContent &content, int dpi)
{
    Rendered r;
    r.pixelsPerPoint = dpi / 72.0;
    r.image = QImage(int(6.5 * dpi), int(3.2 * dpi), QImage::Format_RGB32);
    r.image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    r.image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    r.image.fill(Qt::white);
    QPainter painter(&r.image);
    QFont font(QtPrintDevice::familyFor(QStringLiteral("Arial")));
    font.setPixelSize(int(std::lround(8 * r.pixelsPerPoint)));
    painter.setFont(font);
    const QRectF rect(QPointF(0, 0), QSizeF(r.image.size()));
    paintGraph(painter, rect, content, GraphStyle::Hatched);
    r.layout = layoutGraph(content, rect, font, &r.image, GraphStyle::Hatched);
    if (qEnvironmentVariableIsSet("TOLLMERE_GRAPH_PNG"))
        r.image.save(qEnvironmentVariable("TOLLMERE_GRAPH_PNG") +
                     QStringLiteral("-%1-%2.png").arg(int(content.type)).arg(dpi));
    return r;
}

class MonochromeGraphTest : public ExampleAnalysis
{
};

TEST_F(MonochromeGraphTest, TheLineGraphsLegendShowsEachLinesDash)
{
    ViewCalcError error;
    const ViewContext viewContext{roi, intl};
    const GraphContent summary = ResultGraphs(viewContext, error).DisplayGraph(VIEW_SUMMARY);
    ASSERT_EQ(summary.type, GraphContent::Type::Line);
    ASSERT_GE(summary.numSets, 2);
    for (const int dpi : kResolutions) {
        SCOPED_TRACE(dpi);
        const Rendered r = render(summary, dpi);
        ASSERT_EQ(r.layout.swatches.size(), summary.numSets);
        QList<int> dashes;
        for (const QRectF &sample : r.layout.swatches) {
            const double middle = sample.center().y();
            dashes << r.runs(QPointF(sample.left(), middle), QPointF(sample.right(), middle));
            // A line, no box: nothing above or below the line's own width.
            const double clear = 1.5 * r.pixelsPerPoint;
            for (const double y : {middle - clear, middle + clear})
                EXPECT_EQ(r.runs(QPointF(sample.left(), y), QPointF(sample.right(), y)), 0) << "a filled box";
            // As thick on paper at every resolution: 1.5 points, not two device pixels.
            int thickness = 0;
            for (double y = middle - 3 * r.pixelsPerPoint; y <= middle + 3 * r.pixelsPerPoint; ++y)
                thickness += r.ink(int(sample.left() + 1), int(y));
            EXPECT_GE(thickness, 1.2 * r.pixelsPerPoint);
            EXPECT_LE(thickness, 2.0 * r.pixelsPerPoint);
        }
        // The costs' line is solid, the savings' one dashed.
        EXPECT_EQ(dashes.value(0), 1);
        EXPECT_GE(dashes.value(1), 2);
    }
}

// What a slice's hatch looks like near a point: the share of ink and, per
// direction, how often ink half a hatch spacing further on is ink again.
struct Signature {
    double ink = 0;
    std::array<double, 4> along{}; // across, down, and both diagonals
    int mostRuns = 0;              // along a row or a column 12 points long
};

Signature signatureAt(const Rendered &r, QPointF centre)
{
    Signature s;
    const double half = 6 * r.pixelsPerPoint;
    const int shift = int(std::lround(2.25 * r.pixelsPerPoint));
    const std::array<QPoint, 4> steps = {QPoint(shift, 0), QPoint(0, shift), QPoint(shift, shift),
                                         QPoint(shift, -shift)};
    int total = 0;
    int inked = 0;
    std::array<int, 4> kept{};
    for (int y = int(centre.y() - half); y <= int(centre.y() + half); ++y) {
        for (int x = int(centre.x() - half); x <= int(centre.x() + half); ++x) {
            ++total;
            if (!r.ink(x, y))
                continue;
            ++inked;
            for (size_t k = 0; k < steps.size(); ++k)
                kept[k] += r.ink(x + steps[k].x(), y + steps[k].y());
        }
    }
    s.ink = double(inked) / std::max(1, total);
    for (size_t k = 0; k < kept.size(); ++k)
        s.along[k] = inked ? double(kept[k]) / inked : 0;
    s.mostRuns = std::max(r.runs(centre - QPointF(half, 0), centre + QPointF(half, 0)),
                          r.runs(centre - QPointF(0, half), centre + QPointF(0, half)));
    return s;
}

double difference(const Signature &a, const Signature &b)
{
    double d = std::fabs(a.ink - b.ink) * 2;
    for (size_t k = 0; k < a.along.size(); ++k)
        d += std::fabs(a.along[k] - b.along[k]);
    return d;
}

TEST_F(MonochromeGraphTest, ThePiesSlicesAreToldApartAtEveryResolution)
{
    GraphContent pie;
    pie.type = GraphContent::Type::Pie;
    pie.numSets = 1;
    pie.numPoints = 6;
    pie.values = {1, 1, 1, 1, 1, 1};
    pie.legend = {"Tasks", "Desktop", "Proactive", "Inventory", "Security", "Licences"};
    pie.title = QStringLiteral("Management Time");
    std::vector<std::vector<Signature>> byResolution;
    for (const int dpi : kResolutions) {
        SCOPED_TRACE(dpi);
        const Rendered r = render(pie, dpi);
        const QRectF &plot = r.layout.plot;
        const double radius = std::min(plot.width(), plot.height()) / 2;
        std::vector<Signature> slices;
        for (int p = 0; p < pie.numPoints; ++p) {
            // The middle of slice p, clockwise from the top.
            const double angle = (90.0 - (p + 0.5) * 60.0) * std::numbers::pi / 180.0;
            const QPointF centre = plot.center() + QPointF(std::cos(angle), -std::sin(angle)) * radius * 0.6;
            slices.push_back(signatureAt(r, centre));
            EXPECT_GT(slices.back().ink, 0.05) << "slice " << p << " is blank";
            EXPECT_LT(slices.back().ink, 0.7) << "slice " << p << " is black";
            // A hatch of lines some points apart, not a grey of fine pixels.
            EXPECT_LE(slices.back().mostRuns, 6) << "slice " << p;
        }
        for (int a = 0; a < pie.numPoints; ++a)
            for (int b = a + 1; b < pie.numPoints; ++b)
                EXPECT_GT(difference(slices[size_t(a)], slices[size_t(b)]), 0.3)
                    << "slices " << a << " and " << b;
        byResolution.push_back(slices);
    }
    // The same hatch at both resolutions.
    for (int p = 0; p < pie.numPoints; ++p)
        EXPECT_LT(difference(byResolution[0][size_t(p)], byResolution[1][size_t(p)]), 0.3) << "slice " << p;
}

} // namespace
