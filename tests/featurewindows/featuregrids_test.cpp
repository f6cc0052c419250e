// The grid and graph builders of the feature analysis: layouts, cells (texts
// and icons) and the summary graph, without a window.

#include "featurewindows/featuregridlayout.h"
#include "featurewindows/featureicons.h"
#include "featurewindows/featuretable.h"
#include "featurewindows/pickertable.h"
#include "featurewindows/summarygraph.h"
#include "featurewindows/summarytable.h"

#include "common/axis.h"
#include "features/featurescores.h"
#include "platform/widgets/unboundgrid.h"
#include "tests/features/featurelistbuilder.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// What a cell shows in place of its value when reading it fails.
const QString kUnavailable = QStringLiteral("{unavailable}");

// Two null pictures count as different, so a check cannot pass because both icons are missing. The
// comparison goes through images since pixmaps have no comparison of their contents.
bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && !b.isNull() && a.toImage() == b.toImage();
}

// Two feature views and the summary, scored.
class FeatureGridsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedMessages::current().clear();
        // Each entry gives the view, the name, the importance and the ratings of the first and the
        // second product. The ampersands mark shortcut letters and must not appear in labels.
        data = buildFeatureList(QStringLiteral("&Inventory|&Monitoring|Su&mmary"),
                                {{1, "Hardware scan", 4, 3, -1},
                                 {1, "Licence metering", 3, 2, 1},
                                 {1, "Asset fields", 1, 0, 2},
                                 {2, "Alerts", 2, -1, 3}});
        // The summary is worked out from the feature views, so it comes after the list is filled.
        // A test that replaces the data has to build it again.
        BuildSummaryViewContent(data);
    }

    FeatureData data;
    IntlSettings intl = IntlSettings::defaults();
    ViewCalcError error;
};

TEST_F(FeatureGridsTest, FeatureGridHasAnEmptyRowTheFeaturesAndTheClosingRow)
{
    const FeatureTable table(data, error);
    const FeatureGridLayout layout = table.FeatureTableSetup(true, 1);
    EXPECT_EQ(layout.rows, 5) << "the empty row 1, three features, the closing row";
    EXPECT_TRUE(layout.lockTwoColumns);
    ASSERT_EQ(layout.columns.size(), 4);
    const QStringList headings{layout.columns[0].heading, layout.columns[1].heading,
                               layout.columns[2].heading, layout.columns[3].heading};
    EXPECT_EQ(headings, (QStringList{"Features", "Importance", "Kellwander", "Vantry NetControl"}));
    EXPECT_EQ(layout.columns[0].width, 64);
    EXPECT_EQ(layout.columns[2].width, 18);
    EXPECT_EQ(layout.columns[1].alignment, Qt::AlignHCenter);
    EXPECT_FALSE(table.FeatureTableSetup(false, 1).lockTwoColumns);
    // View 2 has a single feature, so its rows are the empty one, Alerts and the closing one.
    EXPECT_EQ(table.FeatureTableSetup(false, 2).rows, 3);

    EXPECT_EQ(table.FeatureTableShow(1, 1, 1).text, "");
    // Row 1 is empty, so feature n stands in row n + 1.
    EXPECT_EQ(table.FeatureTableShow(2, 1, 1).text, "Hardware scan");
    EXPECT_EQ(table.FeatureTableShow(5, 1, 1).text, "Add New Feature/Benefit...");
    for (int16_t column : {2, 3, 4})
        EXPECT_TRUE(table.FeatureTableShow(5, column, 1).picture.isNull()) << "the closing row has no icons";
    EXPECT_FALSE(error.isSet());
}

TEST_F(FeatureGridsTest, FeatureCellsShowTheIconsOfTheirCodes)
{
    const FeatureTable table(data, error);
    // Importance 4 with ratings 3 and -1.
    EXPECT_TRUE(samePicture(table.FeatureTableShow(2, 2, 1).picture, featureicons::importance(4)));
    EXPECT_TRUE(samePicture(table.FeatureTableShow(2, 3, 1).picture, featureicons::rating(3)));
    EXPECT_TRUE(samePicture(table.FeatureTableShow(2, 4, 1).picture, featureicons::rating(-1)));
    EXPECT_TRUE(samePicture(table.FeatureTableShow(3, 2, 1).picture, featureicons::importance(3)));
    // An icon cell carries no text.
    EXPECT_TRUE(table.FeatureTableShow(2, 2, 1).text.isEmpty());
}

TEST_F(FeatureGridsTest, AFailingCellIsRecordedAndReadsUnavailable)
{
    const FeatureTable table(data, error);
    EXPECT_EQ(table.FeatureTableShow(2, 1, 7).text, kUnavailable) << "a view the list does not have";
    EXPECT_TRUE(error.isSet());
    EXPECT_EQ(error.number, 9);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty()) << "cells record, they show nothing";
}

TEST_F(FeatureGridsTest, ASetupThatFailsIsReported)
{
    const FeatureTable table(data, error);
    // Setup runs once per layout and may show a message; cells are read many times and must not.
    // The layout comes back empty, with no rows and no columns.
    const FeatureGridLayout layout = table.FeatureTableSetup(true, 3); // the summary view has no features
    EXPECT_EQ(layout.rows, 0);
    EXPECT_TRUE(layout.columns.isEmpty());
    ASSERT_EQ(ScriptedMessages::current().shown().size(), 1);
    EXPECT_TRUE(ScriptedMessages::current().shown().at(0).text.contains("FeatureTableSetup"));
}

TEST_F(FeatureGridsTest, SummaryOfTwoCollapsedViewsHasSevenRows)
{
    const SummaryTable summary(data, intl, error);
    const FeatureGridLayout layout = summary.FeatureSummaryTableSetup(false);
    // Each of the two headers and the total has a blank row after it, and one blank row comes
    // first: 3 * 2 + 1 = 7.
    EXPECT_EQ(layout.rows, 7);
    // Row 1 is blank, so the first header is the row to start on.
    EXPECT_EQ(layout.currentRow, 2);
    ASSERT_EQ(layout.columns.size(), 4);
    EXPECT_EQ(layout.columns[0].heading, "+/-");
    EXPECT_EQ(layout.columns[1].heading, "Features");
    EXPECT_EQ(layout.columns[1].width, 40);
    QStringList labels;
    for (int row = 1; row <= layout.rows; ++row)
        labels << summary.FeatureSummaryTableShow(row, 2).text;
    EXPECT_EQ(labels, (QStringList{"", "Inventory Score:", "", "Monitoring Score:", "", "Total Score:", ""}));
    // Inventory: 3*1 + 2*.75 + 0*.25 = 4.5 and -1 + .75 + .5 = .25; Monitoring: -.5 and 1.5.
    EXPECT_EQ(summary.FeatureSummaryTableShow(2, 3).text, "4.50");
    EXPECT_EQ(summary.FeatureSummaryTableShow(2, 4).text, "0.25");
    EXPECT_EQ(summary.FeatureSummaryTableShow(4, 3).text, "-0.50");
    // The total adds the views with their signs: 4.50 - 0.50 = 4.00, and 0.25 + 1.50 = 1.75 for
    // the second product.
    EXPECT_EQ(summary.FeatureSummaryTableShow(6, 3).text, "4.00");
    EXPECT_EQ(summary.FeatureSummaryTableShow(6, 4).text, "1.75");
    EXPECT_EQ(summary.FeatureSummaryTableShow(3, 3).text, "") << "blank rows show nothing";
    EXPECT_EQ(summary.FeatureSummaryTableShow(7, 2).text, "") << "the row past the list";
    EXPECT_TRUE(summary.FeatureSummaryTableShow(6, 1).picture.isNull()) << "the total has no box";
}

TEST_F(FeatureGridsTest, HeadersShowTheirStateAsBoxesOnScreenAndAsSignsInPrint)
{
    const SummaryTable summary(data, intl, error);
    EXPECT_TRUE(samePicture(summary.FeatureSummaryTableShow(2, 1).picture, featureicons::collapsed()));
    EXPECT_EQ(summary.FeatureSummaryTablePrint(2, 1), "+");
    // A category is found by its label as shown, without the ampersand and with the added ending.
    ToggleSummaryCategory(data, QStringLiteral("Inventory Score:"));
    EXPECT_TRUE(samePicture(summary.FeatureSummaryTableShow(2, 1).picture, featureicons::expanded()));
    EXPECT_EQ(summary.FeatureSummaryTablePrint(2, 1), "-");
    EXPECT_EQ(summary.FeatureSummaryTablePrint(3, 2), "   Hardware scan");
    EXPECT_EQ(summary.FeatureSummaryTablePrint(3, 1), "") << "feature rows have no sign";
    // Hardware scan has importance 4, a weight of 1, and the second product rates -1, so the row
    // shows -1 * 1.
    EXPECT_EQ(summary.FeatureSummaryTablePrint(3, 4), "-1.00");
    // Opening Inventory adds its three features to the seven collapsed rows.
    EXPECT_EQ(summary.FeatureSummaryTableSetup(true).rows, 10);
}

TEST_F(FeatureGridsTest, ANegativeScoreShowsWithItsSignInTheGridAndAsNothingInTheGraph)
{
    data = buildFeatureList(QStringLiteral("A|B|S"),
                            {{1, "a", 4, -1, 2}, {1, "b", 3, -2, 3}, {2, "c", 2, 1, 1}});
    BuildSummaryViewContent(data);
    const SummaryTable summary(data, intl, error);
    // Weights 1 and 0.75 give -1 * 1 + -2 * 0.75 = -2.5 for the first product of view A.
    EXPECT_EQ(summary.FeatureSummaryTableShow(2, 3).text, "-2.50");
    const GraphContent graph = FeatureSummaryGraphShow(data, error);
    // The first index is the product, the second the view, both from 0.
    EXPECT_EQ(graph.value(0, 0), 0) << "-2.5 draws as a bar of height 0";
    EXPECT_EQ(graph.value(0, 1), 0.5);
    EXPECT_EQ(graph.value(1, 0), 4.25);
}

TEST_F(FeatureGridsTest, GraphShowsBothProductsPerFeatureView)
{
    const GraphContent graph = FeatureSummaryGraphShow(data, error);
    EXPECT_EQ(graph.type, GraphContent::Type::Bar);
    EXPECT_EQ(graph.barStyle, GraphContent::BarStyle::SideBySide);
    EXPECT_EQ(graph.numSets, 2);
    // The summary is the third view and gets no point of its own.
    EXPECT_EQ(graph.numPoints, 2);
    EXPECT_EQ(graph.labels, (QStringList{"Inventory", "Monitoring"}));
    EXPECT_EQ(graph.title, "");
    EXPECT_EQ(graph.bottomTitle, "Kellwander vs. Vantry NetControl");
    EXPECT_EQ(graph.leftTitle, "Score");
    EXPECT_EQ(graph.legend, (QStringList{"Kellwander", "Vantry NetControl"}));
    EXPECT_EQ(graph.colorFor(0, 0), 9);
    // The colour goes with the product and not with the view, so it matches the legend.
    EXPECT_EQ(graph.colorFor(1, 0), 11);
    // Values lie product by product: 4.5 and 0 for the first, then 0.25 and 1.5 for the second.
    // The largest, 4.5, sets the axis.
    EXPECT_EQ(graph.values, (QList<double>{4.5, 0, 0.25, 1.5})) << "set 1 then set 2; -0.5 as 0";
    EXPECT_EQ(graph.axisMax, ComputeYAxisMax(4.5));
    EXPECT_FALSE(error.isSet());
}

TEST_F(FeatureGridsTest, GraphOfScoresAtMostZeroHasTheAxisOfZero)
{
    data = buildFeatureList(QStringLiteral("A|S"), {{1, "a", 4, -1, 0}});
    BuildSummaryViewContent(data);
    const GraphContent graph = FeatureSummaryGraphShow(data, error);
    // The scores are -1 and 0, so the highest drawn value is 0 and the axis must still come out
    // usable from it.
    EXPECT_EQ(graph.axisMax, ComputeYAxisMax(0));
    EXPECT_EQ(graph.numPoints, 1);
    EXPECT_NE(graph.colorFor(0, 0), graph.colorFor(1, 0)) << "a single view still tells the products apart";
}

TEST(PickerTable, RowsGiveIconValueAndDescription)
{
    struct Case {
        PickerKind kind;
        int row;
        const char *value;
        const char *description;
    };
    // Rows run from the highest code down. Importance has codes 4 to 0, so row 2 is 5 - 2 = 3;
    // ratings run from 3 to -1, so row 5 is 4 - 5 = -1.
    const Case cases[] = {
        {PickerKind::Importance, 1, "100%", "Mandatory"},
        {PickerKind::Importance, 2, "75%", "Important"},
        {PickerKind::Importance, 5, "0%", "Not required"},
        {PickerKind::Rating, 1, "3", "Exceeds requirements"},
        {PickerKind::Rating, 4, "0", "Unspecified Rating"},
        {PickerKind::Rating, 5, "-1", "Not Supported"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pickerCell(c.kind, c.row, 2).text, c.value) << c.row;
        EXPECT_EQ(pickerCell(c.kind, c.row, 3).text, c.description) << c.row;
        const QPixmap icon = c.kind == PickerKind::Importance
                                 ? featureicons::importance(importanceOfPickerRow(c.row))
                                 : featureicons::rating(ratingOfPickerRow(c.row));
        // Column 1 must match the icon that the grid draws for the same code, so a choice looks
        // the same once it is made.
        EXPECT_TRUE(samePicture(pickerCell(c.kind, c.row, 1).picture, icon)) << c.row;
    }
    EXPECT_EQ(importanceOfPickerRow(2), 3);
    EXPECT_EQ(ratingOfPickerRow(5), -1);
    const FeatureGridLayout rating = pickerLayout(PickerKind::Rating);
    EXPECT_EQ(rating.rows, 5);
    EXPECT_EQ(rating.columns.at(0).heading, "Rating");
    EXPECT_EQ(rating.columns.at(1).alignment, Qt::AlignHCenter);
    EXPECT_EQ(pickerLayout(PickerKind::Importance).columns.at(1).heading, "Weight");
}

TEST(FeatureIcons, BarsFillAQuarterPerWeightAndSquaresTakeTheirColour)
{
    const QRgb magenta = qRgb(0xFF, 0x00, 0xFF);
    for (int16_t code = 0; code <= 4; ++code) {
        const QImage bar = featureicons::importance(code).toImage();
        ASSERT_EQ(bar.size(), QSize(32, 8));
        int filled = 0;
        // The bar is 32 wide with four parts of 8, and each part is sampled at its middle, x = 4,
        // 12, 20 and 28, away from the frame. Code 3 must give three magenta hits.
        for (int segment = 0; segment < 4; ++segment)
            filled += bar.pixel(segment * 8 + 4, 4) == magenta ? 1 : 0;
        EXPECT_EQ(filled, code) << code;
        EXPECT_EQ(bar.pixel(0, 0), qRgb(0, 0, 0)) << "a black frame";
    }
    // A code without a picture gives a null pixmap, not a default icon.
    EXPECT_TRUE(featureicons::importance(-2).isNull());
    EXPECT_EQ(featureicons::rating(-1).toImage().pixel(4, 4), qRgb(0xFF, 0, 0));
    EXPECT_EQ(featureicons::rating(0).toImage().pixel(4, 4), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(featureicons::rating(2).size(), QSize(8, 8));
    // A rating between two whole numbers is not rounded to a neighbour.
    EXPECT_TRUE(featureicons::rating(2.5).isNull());
    EXPECT_NE(featureicons::expanded().toImage(), featureicons::collapsed().toImage());
    EXPECT_EQ(featureicons::expanded().size(), QSize(13, 13));
}

TEST(FeatureGridLayoutOnAGrid, LockedColumnsAndCurrentRow)
{
    UnboundGrid grid;
    FeatureGridLayout layout;
    layout.rows = 6;
    layout.columns = {{"A", 3, Qt::AlignLeft},
                      {"B", 40, Qt::AlignLeft},
                      {"C", 20, Qt::AlignHCenter},
                      {"D", 20, Qt::AlignHCenter}};
    layout.lockTwoColumns = true;
    layout.currentRow = 2;
    // Applied to a bare grid, which shows that the layout alone carries all that the grid needs.
    applyFeatureGridLayout(grid, layout);
    EXPECT_EQ(grid.frozenColumnCount(), 2);
    EXPECT_EQ(grid.rows(), 6);
    // Headings count from 1, so the third column is C, although the layout's own list counts from
    // 0.
    EXPECT_EQ(grid.heading(3), "C");
    EXPECT_EQ(grid.currentRowNumber(), 2);
    layout.lockTwoColumns = false;
    // The same grid is laid out again, so a layout without the lock has to release the columns
    // frozen before, not just skip freezing them.
    applyFeatureGridLayout(grid, layout);
    EXPECT_EQ(grid.frozenColumnCount(), 0);
}

} // namespace
