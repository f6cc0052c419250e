#include "features/featurescores.h"

#include "features/featurecodes.h"
#include "tests/common/errorreportscope.h"
#include "tests/features/featurelistbuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ImportanceWeight, FollowsTheCodeTable)
{
    const std::pair<int16_t, std::optional<double>> cases[] = {
        {4, 1.0}, {3, 0.75},         {2, 0.5},           {1, 0.25},
        {0, 0.0}, {5, std::nullopt}, {-1, std::nullopt}, {-2, std::nullopt},
    };
    for (const auto &[code, weight] : cases)
        EXPECT_EQ(importanceWeight(code), weight) << "code " << code;
}

TEST(PickerRows, CodesMapToRowsOneToFive)
{
    EXPECT_EQ(importancePickerRow(4), 1);
    EXPECT_EQ(importancePickerRow(0), 5);
    EXPECT_EQ(importancePickerRow(-2), 0);
    EXPECT_EQ(ratingPickerRow(3), 1);
    EXPECT_EQ(ratingPickerRow(-1), 5);
    EXPECT_EQ(ratingPickerRow(-2), 0);
}

struct ScoreCase {
    const char *label;
    const char *tabCaption;
    std::vector<FeatureSeed> features;
    std::vector<std::pair<double, double>> viewScores; // views 1..n-1
    double totalPrimary;
    double totalOther;
};

void PrintTo(const ScoreCase &c, std::ostream *os)
{
    *os << c.label;
}

class ScoreTest : public ::testing::TestWithParam<ScoreCase>
{
};

FeatureData listOf(const char *tabCaption, const std::vector<FeatureSeed> &seeds)
{
    FeatureData data = buildFeatureList(QString::fromUtf8(tabCaption), {});
    for (const FeatureSeed &s : seeds) {
        auto &rows = data.features.at(size_t(s.view));
        int r = 1;
        while (!rows[size_t(r)].Name.isEmpty() && !isClosingRow(rows[size_t(r)]))
            ++r;
        rows[size_t(r)] = {
            QString::fromUtf8(s.name), s.importance, s.primary, s.other, QString(), 0, int16_t(s.view)};
        if (r < MAX_FEATURE_ROWS)
            rows[size_t(r + 1)] = makeClosingRow(int16_t(s.view), 0);
    }
    return data;
}

TEST_P(ScoreTest, WeightsAndSums)
{
    const ScoreCase &c = GetParam();
    FeatureData data = listOf(c.tabCaption, c.features);
    ASSERT_TRUE(BuildSummaryViewContent(data));
    ASSERT_EQ(size_t(data.featureViewCount()), c.viewScores.size());
    for (size_t v = 0; v < c.viewScores.size(); ++v) {
        EXPECT_DOUBLE_EQ(data.view(int(v) + 1).PrimaryScore, c.viewScores[v].first) << "view " << v + 1;
        EXPECT_DOUBLE_EQ(data.view(int(v) + 1).OtherScore, c.viewScores[v].second) << "view " << v + 1;
    }
    EXPECT_DOUBLE_EQ(data.totalRow().PrimaryValue, c.totalPrimary);
    EXPECT_DOUBLE_EQ(data.totalRow().OtherValue, c.totalOther);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTest,
    ::testing::Values(
        ScoreCase{"MandatoryAndWouldUse",
                  "One|Sum",
                  {{1, "a", 4, 3, 1}, {1, "b", 2, 2, -1}},
                  {{4.0, 0.5}},
                  4.0,
                  0.5},
        ScoreCase{"NotRequiredCountsNothing", "One|Sum", {{1, "a", 0, 3, -1}}, {{0, 0}}, 0, 0},
        ScoreCase{"UnspecifiedRatingCountsNothing",
                  "One|Sum",
                  {{1, "a", 4, 0, 0}, {1, "b", 3, 0, 2}},
                  {{0, 1.5}},
                  0,
                  1.5},
        ScoreCase{
            "EveryWeight",
            "One|Sum",
            {{1, "a", 4, 1, 1}, {1, "b", 3, 1, 1}, {1, "c", 2, 1, 1}, {1, "d", 1, 1, 1}, {1, "e", 0, 1, 1}},
            {{2.5, 2.5}},
            2.5,
            2.5},
        // An unknown code takes the weight of the feature before it, across views.
        ScoreCase{"UnknownCodeKeepsPreviousWeight",
                  "One|Two|Sum",
                  {{1, "a", 3, 2, 2}, {2, "b", 9, 2, -1}},
                  {{1.5, 1.5}, {1.5, -0.75}},
                  3.0,
                  0.75},
        ScoreCase{"UnknownCodeFirstWeighsZero",
                  "One|Sum",
                  {{1, "a", 7, 3, 3}, {1, "b", 1, 2, 2}},
                  {{0.5, 0.5}},
                  0.5,
                  0.5},
        ScoreCase{"NoFeatureViews", "Sum", {}, {}, 0, 0},
        ScoreCase{"EmptyViewsScoreZero", "One|Two|Sum", {{2, "a", 4, 3, 2}}, {{0, 0}, {3, 2}}, 3, 2},
        ScoreCase{"NegativeScores",
                  "One|Sum",
                  {{1, "a", 4, -1, -1}, {1, "b", 2, -1, 3}},
                  {{-1.5, 0.5}},
                  -1.5,
                  0.5}),
    [](const auto &info) { return std::string(info.param.label); });

// Labels and flags of the full table and of the shown rows.
QStringList labels(const std::vector<SummaryRow> &rows)
{
    QStringList out;
    for (const SummaryRow &r : rows)
        out << r.Label;
    return out;
}

class SummaryRowsTest : public ::testing::Test
{
protected:
    FeatureData data = listOf(
        "One|Two|Three|Sum",
        {{1, "a1", 4, 3, 1}, {1, "a2", 2, 2, 2}, {2, "b1", 3, 1, 3}, {2, "b2", 1, 3, 0}, {3, "c1", 4, 2, 2}});
    void SetUp() override { ASSERT_TRUE(BuildSummaryViewContent(data)); }
};

TEST_F(SummaryRowsTest, FullTableHasHeadersFeaturesBlanksAndTotal)
{
    EXPECT_EQ(labels(data.summaryRows),
              QStringList({"", "One Score:", "   a1", "   a2", "", "Two Score:", "   b1", "   b2", "",
                           "Three Score:", "   c1", "", "Total Score:"}));
    const SummaryRow &header = data.summaryRows[5];
    EXPECT_TRUE(header.IsCategory);
    EXPECT_TRUE(header.Visible);
    EXPECT_FALSE(header.Expanded);
    EXPECT_DOUBLE_EQ(header.PrimaryValue, 0.75 + 0.75);
    EXPECT_DOUBLE_EQ(header.OtherValue, 2.25);
    const SummaryRow &feature = data.summaryRows[6];
    EXPECT_FALSE(feature.IsCategory);
    EXPECT_FALSE(feature.Visible);
    EXPECT_DOUBLE_EQ(feature.PrimaryValue, 0.75);
    const SummaryRow &blank = data.summaryRows[4];
    EXPECT_TRUE(blank.Visible);
    EXPECT_EQ(blank.PrimaryValue, 0.0);
    EXPECT_EQ(data.summaryRows[0], SummaryRow{});
    EXPECT_TRUE(data.totalRow().Visible);
    EXPECT_FALSE(data.totalRow().IsCategory);
}

TEST_F(SummaryRowsTest, CollapsedShowsHeadersOnly)
{
    EXPECT_EQ(labels(data.shownSummaryRows),
              QStringList({"", "One Score:", "", "Two Score:", "", "Three Score:", "", "Total Score:"}));
    EXPECT_EQ(data.shownSummaryRows[0], SummaryRow{});
}

TEST_F(SummaryRowsTest, ExpandingShowsFeaturesUnderTheirHeaderAndCollapsingHidesThem)
{
    ToggleSummaryCategory(data, QStringLiteral("Two Score:"));
    EXPECT_EQ(labels(data.shownSummaryRows), QStringList({"", "One Score:", "", "Two Score:", "   b1",
                                                          "   b2", "", "Three Score:", "", "Total Score:"}));
    for (size_t i = 1; i < data.shownSummaryRows.size(); ++i)
        EXPECT_TRUE(data.shownSummaryRows[i].Visible) << i;
    EXPECT_TRUE(data.shownSummaryRows[3].Expanded);
    EXPECT_FALSE(data.shownSummaryRows[4].Expanded);

    ToggleSummaryCategory(data, QStringLiteral("Two Score:"));
    EXPECT_EQ(labels(data.shownSummaryRows),
              QStringList({"", "One Score:", "", "Two Score:", "", "Three Score:", "", "Total Score:"}));
}

TEST_F(SummaryRowsTest, LastHeaderExpandsUpToTheBlankRow)
{
    ToggleSummaryCategory(data, QStringLiteral("Three Score:"));
    EXPECT_EQ(labels(data.shownSummaryRows), QStringList({"", "One Score:", "", "Two Score:", "",
                                                          "Three Score:", "   c1", "", "Total Score:"}));
}

TEST_F(SummaryRowsTest, FeatureLabelsDoNotToggle)
{
    ToggleSummaryCategory(data, QStringLiteral("   a1"));
    ToggleSummaryCategory(data, QStringLiteral("Total Score:"));
    EXPECT_EQ(data.shownSummaryRows.size(), 8u);
}

TEST_F(SummaryRowsTest, RebuildCollapsesEveryHeader)
{
    ToggleSummaryCategory(data, QStringLiteral("One Score:"));
    ASSERT_GT(data.shownSummaryRows.size(), 8u);
    ASSERT_TRUE(BuildSummaryViewContent(data));
    EXPECT_EQ(data.shownSummaryRows.size(), 8u);
}

TEST(SummaryRows, ExpandedEmptyViewIsFollowedByTheBlankRow)
{
    FeatureData data = listOf("Empty|Full|Sum", {{2, "x", 4, 3, 3}});
    ASSERT_TRUE(BuildSummaryViewContent(data));
    ToggleSummaryCategory(data, QStringLiteral("Empty Score:"));
    EXPECT_EQ(labels(data.shownSummaryRows),
              QStringList({"", "Empty Score:", "", "Full Score:", "", "Total Score:"}));
}

TEST(SummaryRows, SameCaptionsExpandTogether)
{
    FeatureData data = listOf("Twin|Twin|Sum", {{1, "x", 4, 3, 3}, {2, "y", 4, 3, 3}});
    ASSERT_TRUE(BuildSummaryViewContent(data));
    ToggleSummaryCategory(data, QStringLiteral("Twin Score:"));
    EXPECT_EQ(labels(data.shownSummaryRows),
              QStringList({"", "Twin Score:", "   x", "", "Twin Score:", "   y", "", "Total Score:"}));
}

TEST(SummaryRows, NoFeatureViewsGiveBlankAndTotal)
{
    FeatureData data = listOf("Sum", {});
    ASSERT_TRUE(BuildSummaryViewContent(data));
    EXPECT_EQ(labels(data.summaryRows), QStringList({"", "", "Total Score:"}));
    EXPECT_EQ(data.totalRow().PrimaryValue, 0.0);
    EXPECT_EQ(data.totalRow().OtherValue, 0.0);
}

TEST(SummaryRows, ClosingRowsAreSkippedAndAFullViewIsScannedToRowThirty)
{
    FeatureData data = listOf("Full|Sum", {});
    for (int r = 1; r <= MAX_FEATURE_ROWS; ++r)
        data.features[1][size_t(r)] = {QStringLiteral("F%1").arg(r), 4, 1, 0, QString(), 0, 1};
    // A feature literally named as the closing row is skipped like one.
    data.features[1][5].Name = closingRowName();
    ASSERT_TRUE(BuildSummaryViewContent(data));
    EXPECT_DOUBLE_EQ(data.view(1).PrimaryScore, 29.0);
    EXPECT_EQ(data.summaryRows.size(), size_t(1 + 1 + 29 + 2));
}

TEST(SummaryRows, ScanStopsAtFirstUnusedRow)
{
    FeatureData data = listOf("One|Sum", {{1, "a", 4, 3, 3}});
    data.features[1][4] = {QStringLiteral("orphan"), 4, 3, 3, QString(), 0, 1}; // beyond an unused row
    ASSERT_TRUE(BuildSummaryViewContent(data));
    EXPECT_DOUBLE_EQ(data.view(1).PrimaryScore, 3.0);
}

TEST(SummaryRows, InconsistentListIsReportedNotCrashed)
{
    FeatureData data = listOf("One|Two|Sum", {{1, "a", 4, 3, 3}});
    data.features.resize(1); // rows of the views missing
    ErrorReportScope scope;
    EXPECT_FALSE(BuildSummaryViewContent(data));
    EXPECT_EQ(scope.boxes(), 1);
}

} // namespace
