/*
 * Checks the text that tells which mandatory requirements each of two compared products fails to
 * meet. Each case puts its features into a built list, has BuildSummaryViewContent score it and
 * then compares the assembled text with one pieced together here from the expected names. The same
 * names must also stand in the two lists kept in the data and come back from
 * unmetMandatoryFeatures. A last test pins the one weighted value that counts as unmet.
 */
#include "features/comparativetext.h"

#include "features/featurescores.h"
#include "tests/features/featurelistbuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kMet[] = " product has met all of the mandatory requirements.";
const char kNotMet[] = " product has not met all of the mandatory requirements.  The following is a list of "
                       "mandatory requirements that were not met.\r\n";

// The product name goes between "The " and a text that itself begins with a space, so an empty
// name gives "The  product has met" with two spaces; the UnnamedComparedProduct case expects just
// that.
QString metAll(const char *product)
{
    return QStringLiteral("The ") + QString::fromUtf8(product) + kMet;
}

// The fixed sentence already ends in a line break and each name brings its own in front, so an
// empty line parts the sentence from the first name. One more break closes the list.
QString notMet(const char *product, const QStringList &names)
{
    QString part = QStringLiteral("The ") + QString::fromUtf8(product) + QString::fromLatin1(kNotMet);
    for (const QString &n : names)
        part += QStringLiteral("\r\n") + n;
    return part + QStringLiteral("\r\n");
}

struct TextCase {
    const char *label;
    const char *tabCaption;
    std::vector<FeatureSeed> features;
    QStringList unmetPrimary;
    QStringList unmetOther;
    const char *otherName = "Vantry NetControl";
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.label;
}

class ComparativeTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ComparativeTextTest, NamesUnmetMandatoryFeatures)
{
    const TextCase &c = GetParam();
    FeatureData data = buildFeatureList(QString::fromUtf8(c.tabCaption), {}, QStringLiteral("Kellwander"),
                                        QString::fromUtf8(c.otherName));
    // Row 0 is the header, so the search for a place starts at row 1 and stops at an empty or
    // closing row. The feature takes that row and a new closing row goes one below: with
    // "Roll-back" in row 1, "Staging" overwrites the closing row in row 2 and the closing row
    // moves to row 3.
    for (const FeatureSeed &s : c.features) {
        auto &rows = data.features.at(size_t(s.view));
        int r = 1;
        while (!rows[size_t(r)].Name.isEmpty() && !isClosingRow(rows[size_t(r)]))
            ++r;
        rows[size_t(r)] = {
            QString::fromUtf8(s.name), s.importance, s.primary, s.other, QString(), 0, int16_t(s.view)};
        rows[size_t(r + 1)] = makeClosingRow(int16_t(s.view), 0);
    }
    ASSERT_TRUE(BuildSummaryViewContent(data));

    const QString expected =
        (c.unmetPrimary.isEmpty() ? metAll("Kellwander") : notMet("Kellwander", c.unmetPrimary)) +
        QStringLiteral("\r\n\r\n") +
        (c.unmetOther.isEmpty() ? metAll(c.otherName) : notMet(c.otherName, c.unmetOther));
    EXPECT_EQ(AssembleComparativeText(data), expected);
    // The lists kept in the data end with an extra empty string, also when nothing is unmet; those
    // returned by unmetMandatoryFeatures do not.
    EXPECT_EQ(data.unmetPrimary, QStringList(c.unmetPrimary) << QString());
    EXPECT_EQ(data.unmetOther, QStringList(c.unmetOther) << QString());
    EXPECT_EQ(unmetMandatoryFeatures(data, FeatureProduct::Primary), c.unmetPrimary);
    EXPECT_EQ(unmetMandatoryFeatures(data, FeatureProduct::Other), c.unmetOther);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComparativeTextTest,
    ::testing::Values(
        TextCase{"BothMeetAll", "One|Sum", {{1, "Alerts", 4, 3, 1}, {1, "Reports", 2, -1, -1}}, {}, {}},
        TextCase{"OnlyOtherFails", "One|Sum", {{1, "User prompt", 4, 0, -1}}, {}, {"User prompt"}},
        TextCase{"BothFail", "One|Sum", {{1, "Audit trail", 4, -1, -1}}, {"Audit trail"}, {"Audit trail"}},
        TextCase{"ImportantUnsupportedIsNotMandatory", "One|Sum", {{1, "Paging", 3, -1, -1}}, {}, {}},
        // The header and the total carry -1 too; only the feature counts.
        TextCase{"HeaderAndTotalOfMinusOneDoNotCount",
                 "One|Sum",
                 {{1, "Encryption", 4, 3, -1}},
                 {},
                 {"Encryption"}},
        TextCase{"SeveralInListOrder",
                 "One|Two|Sum",
                 {{1, "Roll-back", 4, 2, -1}, {1, "Staging", 4, -1, 2}, {2, "Chat", 4, 3, -1}},
                 {"Staging"},
                 {"Roll-back", "Chat"}},
        TextCase{"FeatureNamedLikeAScoreStillCounts",
                 "One|Sum",
                 {{1, "Score: trend report", 4, 3, -1}},
                 {},
                 {"Score: trend report"}},
        TextCase{"UnnamedComparedProduct", "One|Sum", {{1, "Alerts", 4, 3, 3}}, {}, {}, ""},
        TextCase{"NoFeatureViews", "Sum", {}, {}, {}}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(MandatoryTest, OnlyWeightedMinusOneIsUnmet)
{
    // The match with -1 is exact: values below it, even -1.0000001, are not unmet, and neither are
    // -0.75 and -0.5.
    const std::pair<double, bool> cases[] = {{-1.0, true}, {-0.75, false}, {-0.5, false},      {0.0, false},
                                             {1.0, false}, {-2.0, false},  {-1.0000001, false}};
    for (const auto &[value, unmet] : cases)
        EXPECT_EQ(isUnmetMandatory(value), unmet) << value;
}

} // namespace
