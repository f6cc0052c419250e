/*
 * Checks how a feature list is read from and written to the [Views] section of an INI-style file.
 * Loading cuts the tab caption into views, the last being the summary, places each numbered
 * feature in the view its tab names and ends a view that has room with a closing row; saving
 * numbers the features again across the views and leaves the closing rows out. Most tests write a
 * small file or build a list, run one or both directions and compare rows or file text. The last
 * group applies the same checks to the shipped list, which must also survive a load and save byte
 * for byte.
 */
#include "features/featurefile.h"

#include "common/ini.h"
#include "features/featurescores.h"
#include "platform/core/profilestore.h"
#include "tests/features/featurelistbuilder.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// "@" stands for the closing row in the expected row names.
QStringList expand(const std::vector<const char *> &names)
{
    QStringList out;
    for (const char *n : names)
        out << (QByteArray(n) == "@" ? closingRowName() : QString::fromUtf8(n));
    return out;
}

// Ends every line with CR LF, the last one too, which is the form the saved files are compared in.
QByteArray fileOf(const std::vector<const char *> &lines)
{
    QByteArray out;
    for (const char *l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

// A list that loading must replace completely.
FeatureData staleList()
{
    // Has three views, two features and both product names, all unlike those in the cases, so
    // anything a load leaves behind shows up as a wrong count, row or name. The MissingFile case
    // depends on this most: it expects one view with an empty caption and empty product names.
    return buildFeatureList(QStringLiteral("Old|Older|Sum"),
                            {{1, "stale one", 4, 3, 3}, {2, "stale two", 2, 1, 1}},
                            QStringLiteral("Old primary"), QStringLiteral("Old other"));
}

struct LoadCase {
    const char *label;
    std::vector<const char *> lines; // empty: no file at all
    // Both caption lists hold one entry per view, the summary included, and must be equally long
    // because the test walks them with one index. They differ only where a caption has an
    // ampersand.
    std::vector<const char *> menuCaptions;
    std::vector<const char *> captions;
    // The first entry is the hidden view 0 and the summary has none, so this is as long as the
    // caption lists: "One|Two|Summary" has three captions and rows for views 0, 1 and 2.
    std::vector<std::vector<const char *>> rows; // by view 0..n-1
    const char *primary = "Kellwander";
    const char *other = "Vantry NetControl";
};

// googletest finds this overload through the parameter's namespace and prints the label; without
// it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.label;
}

class LoadFeaturesTest : public ::testing::TestWithParam<LoadCase>
{
protected:
    ScratchProgramDir dir;
};

TEST_P(LoadFeaturesTest, BuildsViewsAndRows)
{
    const LoadCase &c = GetParam();
    const QString path = dir.file(QStringLiteral("case.qvb"));
    // With no lines the file is not created at all, which is a different case from a file that
    // lacks the section.
    if (!c.lines.empty())
        dir.write(QStringLiteral("case.qvb"), fileOf(c.lines));
    // Clears what earlier tests may have recorded, so that the check after the load sees only
    // messages of this load. A missing file must not raise one either.
    ScriptedMessages::current().clear();

    FeatureData data = staleList();
    LoadFeatures(data, path);

    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    // The sizes are asserted, not just expected, because the loops below index the views and rows
    // by them.
    ASSERT_EQ(data.viewCount, int(c.menuCaptions.size()));
    EXPECT_EQ(data.summaryView, data.viewCount);
    ASSERT_EQ(data.views.size(), c.menuCaptions.size());
    ASSERT_EQ(data.features.size(), c.rows.size());
    for (size_t v = 0; v < c.menuCaptions.size(); ++v) {
        // The views vector counts from 0 while views are numbered from 1, so view 1 is views[0];
        // the features vector is indexed by the view number itself, with view 0 in front.
        EXPECT_EQ(data.views[v].MenuCaption, QString::fromUtf8(c.menuCaptions[v])) << "view " << v + 1;
        EXPECT_EQ(data.views[v].Caption, QString::fromUtf8(c.captions[v])) << "view " << v + 1;
    }
    for (size_t v = 0; v < c.rows.size(); ++v)
        EXPECT_EQ(rowNames(data, int(v)), expand(c.rows[v])) << "view " << v;
    EXPECT_EQ(data.primaryProduct, QString::fromUtf8(c.primary));
    EXPECT_EQ(data.otherName, QString::fromUtf8(c.other));
}

const char *kHead[] = {"[Views]", "OtherName=Vantry NetControl", "PrimaryProduct=Kellwander"};

// Tab 0 or a missing tab puts a feature in hidden view 0, which gets no closing row. With
// "One|Two|Sum" tab 3 is the summary, so that feature is dropped, as is one with a negative tab.
// Tab 65537 must be dropped too and not cut to 16 bits, where it would become view 1. Dropped
// features do not stop the reading, but the first missing or empty name does: after Feature2,
// Feature4 is never reached. A bar at the very start belongs to the first caption, while two
// adjacent bars give an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFeaturesTest,
    ::testing::Values(
        LoadCase{"ThreePiecesTabs121",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=One|Two|Summary", "Feature1Name=A",
                  "Feature1Tab=1", "Feature2Name=B", "Feature2Tab=2", "Feature3Name=C", "Feature3Tab=1"},
                 {"One", "Two", "Summary"},
                 {"One", "Two", "Summary"},
                 {{}, {"A", "C", "@"}, {"B", "@"}}},
        LoadCase{"NoBarGivesOnlySummaryView",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=Everything", "Feature1Name=A", "Feature1Tab=1"},
                 {"Everything"},
                 {"Everything"},
                 {{}}},
        LoadCase{"EmptyTabCaption", {kHead[0], kHead[1], kHead[2], "TabCaption="}, {""}, {""}, {{}}},
        LoadCase{"MissingSection", {"[General]", "AppName=PLUXO"}, {""}, {""}, {{}}, "", ""},
        LoadCase{"MissingFile", {}, {""}, {""}, {{}}, "", ""},
        LoadCase{"AmpersandKeptInMenuCaptionOnly",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=&Inventory|Se&curity|Su&mmary"},
                 {"&Inventory", "Se&curity", "Su&mmary"},
                 {"Inventory", "Security", "Summary"},
                 {{}, {"@"}, {"@"}}},
        LoadCase{"GapInNumbersEndsList",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=One|Sum", "Feature1Name=A", "Feature1Tab=1",
                  "Feature2Name=B", "Feature2Tab=1", "Feature4Name=D", "Feature4Tab=1"},
                 {"One", "Sum"},
                 {"One", "Sum"},
                 {{}, {"A", "B", "@"}}},
        LoadCase{"EmptyNameEndsList",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=One|Sum", "Feature1Name=A", "Feature1Tab=1",
                  "Feature2Name=", "Feature3Name=C", "Feature3Tab=1"},
                 {"One", "Sum"},
                 {"One", "Sum"},
                 {{}, {"A", "@"}}},
        LoadCase{"TabZeroKeptOutOfRangeDropped",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=One|Two|Sum", "Feature1Name=Hidden",
                  "Feature1Tab=0", "Feature2Name=Beyond", "Feature2Tab=3", "Feature3Name=Negative",
                  "Feature3Tab=-1", "Feature4Name=Kept", "Feature4Tab=2", "Feature5Name=NoTab"},
                 {"One", "Two", "Sum"},
                 {"One", "Two", "Sum"},
                 {{"Hidden", "NoTab"}, {"@"}, {"Kept", "@"}}},
        LoadCase{"TabBeyondSixteenBitsIsDropped",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=One|Sum", "Feature1Name=Wrapped",
                  "Feature1Tab=65537", "Feature2Name=Kept", "Feature2Tab=1"},
                 {"One", "Sum"},
                 {"One", "Sum"},
                 {{}, {"Kept", "@"}}},
        LoadCase{"AdjacentBarsGiveEmptyCaption",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=One||Sum"},
                 {"One", "", "Sum"},
                 {"One", "", "Sum"},
                 {{}, {"@"}, {"@"}}},
        LoadCase{"LeadingBarIsPartOfFirstPiece",
                 {kHead[0], kHead[1], kHead[2], "TabCaption=|A|Sum"},
                 {"|A", "Sum"},
                 {"|A", "Sum"},
                 {{}, {"@"}}},
        LoadCase{"NamesMatchWithoutCase",
                 {"[views]", "othername=Vantry NetControl", "PRIMARYPRODUCT=Kellwander", "tabcaption=One|Sum",
                  "feature1name=A", "FEATURE1TAB=1"},
                 {"One", "Sum"},
                 {"One", "Sum"},
                 {{}, {"A", "@"}}}),
    [](const auto &info) { return std::string(info.param.label); });

class FeatureFileTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.file(QString::fromLatin1(name)); }
    // Starts from a default list, unlike the parameterized load test, which loads over a stale
    // one.
    FeatureData load(const QString &file) const
    {
        FeatureData data;
        LoadFeatures(data, file);
        return data;
    }
    // A file that ends in CR LF gives an empty last element here, so expected line lists must end
    // with an empty string.
    QStringList fileLines(const char *name) const
    {
        return QString::fromLatin1(dir.read(QString::fromLatin1(name))).split(QStringLiteral("\r\n"));
    }

    ScratchProgramDir dir;
};

TEST_F(FeatureFileTest, MissingKeysAndNonNumbersReadAsDefaults)
{
    // The first feature has only a name and a tab, to show what missing keys become. The second
    // has texts that are not, or not wholly, numbers.
    dir.write(QStringLiteral("f.qvb"),
              fileOf({"[Views]", "TabCaption=One|Sum", "Feature1Name=Bare", "Feature1Tab=1",
                      "Feature2Name=Odd", "Feature2Tab=1", "Feature2Importance=x", "Feature2Primary=abc",
                      "Feature2Other=1,5", "Feature2Help=12abc"}));
    const FeatureData data = load(path("f.qvb"));

    // A default entry with just name and tab set must equal the loaded row, so every key missing
    // from the file has to read as the default of its field.
    FeatureEntry bare;
    bare.Name = QStringLiteral("Bare");
    bare.Tab = 1;
    EXPECT_EQ(data.features.at(1)[1], bare);
    const FeatureEntry &odd = data.features.at(1)[2];
    EXPECT_EQ(odd.Importance, 0);
    EXPECT_EQ(odd.Primary, 0.0);
    // Reading stops at the first character that does not belong to the number: "1,5" gives 1, as
    // the comma is no decimal point, and "12abc" gives 12. A text with no number in front gives 0.
    EXPECT_EQ(odd.Other, 1.0);
    EXPECT_EQ(odd.Help, 12);
    const FeatureEntry closing = data.features.at(1)[3];
    // The two features take rows 1 and 2, so the closing row is row 3. It carries its view's
    // number and, as made by loading, help 0.
    EXPECT_EQ(closing, makeClosingRow(1, 0));
}

// Numbers outside what their field can mean are held to its range on reading,
// so that no score, label or graph axis meets an infinite value.
struct RangeCase {
    const char *label;
    // The first four are the texts written to the file, the last four the values the loaded row
    // must hold. The ranges are 0 to 4 for the importance, -1 to 3 for both ratings and 0 to 32767
    // for the help number.
    const char *importance;
    const char *primary;
    const char *other;
    const char *help;
    int16_t wantImportance;
    double wantPrimary;
    double wantOther;
    int16_t wantHelp;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.label;
}

class FeatureRangeTest : public ::testing::TestWithParam<RangeCase>
{
protected:
    ScratchProgramDir dir;
};

TEST_P(FeatureRangeTest, ValuesAreHeldToTheirRange)
{
    const RangeCase &c = GetParam();
    // The strings joined here are temporaries, and the pointers taken from them are valid only
    // until this whole statement ends. fileOf copies the bytes within it, so the pointers must not
    // be kept in a variable for later use.
    dir.write(QStringLiteral("range.qvb"),
              fileOf({"[Views]", "TabCaption=One|Sum", "Feature1Name=Odd", "Feature1Tab=1",
                      (std::string("Feature1Importance=") + c.importance).c_str(),
                      (std::string("Feature1Primary=") + c.primary).c_str(),
                      (std::string("Feature1Other=") + c.other).c_str(),
                      (std::string("Feature1Help=") + c.help).c_str()}));
    FeatureData data;
    LoadFeatures(data, dir.file(QStringLiteral("range.qvb")));
    const FeatureEntry &row = data.features.at(1)[1];
    EXPECT_EQ(row.Importance, c.wantImportance);
    EXPECT_EQ(row.Primary, c.wantPrimary);
    EXPECT_EQ(row.Other, c.wantOther);
    EXPECT_EQ(row.Help, c.wantHelp);

    // Runs the loaded values through the scoring once more, since the view scores and the totals
    // are where an infinite rating would spread to.
    ASSERT_TRUE(BuildSummaryViewContent(data));
    EXPECT_TRUE(std::isfinite(data.view(1).PrimaryScore));
    EXPECT_TRUE(std::isfinite(data.view(1).OtherScore));
    EXPECT_TRUE(std::isfinite(data.totalRow().PrimaryValue));
    EXPECT_TRUE(std::isfinite(data.totalRow().OtherValue));
}

// Whole fields are cut, not rounded: 3.9 gives importance 3 and 321.6 gives help 321. An exponent
// is read before the range is applied, so 1e3 becomes 1000 and is then held at 4. A rating too
// small for a double, such as -1e-400, reads as 0. "nan" and "inf" do not count as numbers and
// give 0, not the end of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeatureRangeTest,
    ::testing::Values(RangeCase{"InRangeKept", "3", "2.5", "-1", "405", 3, 2.5, -1, 405},
                      RangeCase{"HugeHeldAtTheTop", "99999", "1e308", "7.5", "70000", 4, 3, 3, 32767},
                      RangeCase{"NegativeHeldAtTheBottom", "-5", "-1e308", "-2", "-7", 0, -1, -1, 0},
                      RangeCase{"WholeFieldsDropTheirFraction", "3.9", "0.25", "1.75", "321.6", 3, 0.25, 1.75,
                                321},
                      RangeCase{"ExponentOnAWholeField", "1e3", "3e0", "-1e-400", "3.21e2", 4, 3, 0, 321},
                      RangeCase{"NoNumberReadsAsZero", "nan", "inf", "-", "e5", 0, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(FeatureFileTest, ThirtyFeaturesFillTheViewAndTheThirtyFirstIsDropped)
{
    QByteArray text = fileOf({"[Views]", "TabCaption=Full|Next|Sum"});
    // arg() replaces every %1 at once, so k = 2 adds "Feature2Name=F2" and "Feature2Tab=1". The
    // 31st feature is one more than view 1 can hold.
    for (int k = 1; k <= 31; ++k)
        text += QStringLiteral("Feature%1Name=F%1\r\nFeature%1Tab=1\r\n").arg(k).toLatin1();
    // This feature comes after the one that finds no room and must still be loaded: a full view
    // drops its surplus but does not end the list.
    text += "Feature32Name=Other view\r\nFeature32Tab=2\r\n";
    dir.write(QStringLiteral("full.qvb"), text);

    const FeatureData data = load(path("full.qvb"));
    const QStringList names = rowNames(data, 1);
    // A view has 30 rows besides its header. Thirty features use them all, which leaves none for
    // the closing row, so code that walks a view must stop at the last row too and not rely on
    // meeting a closing row.
    ASSERT_EQ(names.size(), MAX_FEATURE_ROWS);
    EXPECT_EQ(names.first(), QStringLiteral("F1"));
    EXPECT_EQ(names.last(), QStringLiteral("F30")); // no closing row
    EXPECT_EQ(rowNames(data, 2), expand({"Other view", "@"}));

    // Saved again, the full view keeps its thirty features.
    ASSERT_TRUE(SaveFeatures(data, path("again.qvb")));
    // A save that took the last row for a closing row, or needed one to find the end, would lose
    // F30 here.
    EXPECT_EQ(rowNames(load(path("again.qvb")), 1), names);
}

TEST_F(FeatureFileTest, ParseKeepsScoresOfViewsThatStillExist)
{
    dir.write(QStringLiteral("f.qvb"), fileOf({"[Views]", "TabCaption=A|B|C|Sum"}));
    // "X|Y" has two views, of which view 2 is the summary. The file has four, so parsing must keep
    // the scores of views 1 and 2 by their number, although view 2 turns from the summary into a
    // feature view, and start view 3 with zero.
    FeatureData data = buildFeatureList(QStringLiteral("X|Y"), {});
    data.view(1).PrimaryScore = 4;
    data.view(2).OtherScore = 1.5;
    ASSERT_TRUE(ParseFeatureViews(data, path("f.qvb")));
    ASSERT_EQ(data.viewCount, 4);
    EXPECT_EQ(data.view(1).PrimaryScore, 4.0);
    EXPECT_EQ(data.view(2).OtherScore, 1.5);
    EXPECT_EQ(data.view(3).PrimaryScore, 0.0);
    EXPECT_EQ(data.tabCaption, QStringLiteral("A|B|C|Sum"));
}

TEST_F(FeatureFileTest, WritesKeysInOrderViewsAscending)
{
    // The feature of view 2 is seeded first on purpose. The file numbers the features through all
    // views in ascending order, so "Alpha one" and "Alpha two" become 1 and 2 and "Beta one"
    // becomes 3.
    FeatureData data = buildFeatureList(
        QStringLiteral("&Alpha|&Beta|Su&mmary"),
        {{2, "Beta one", 2, -1, 2}, {1, "Alpha one", 4, 3, 1.999}, {1, "Alpha two", 0, 2.5, 0}});
    data.features[1][1].Help = 301;
    ASSERT_TRUE(SaveFeatures(data, path("new.qvb")));

    QStringList lines = fileLines("new.qvb");
    // Drops whatever stands before the [Views] line, so that only this section and what follows it
    // are compared.
    while (!lines.isEmpty() && lines.first() != u"[Views]")
        lines.removeFirst();
    // Ratings are written as short as they can be: 3 without decimals, 2.5 with one, and 1.999
    // rounded to 2. The empty string at the end stands for the last CR LF and also proves that
    // nothing follows the last feature.
    const QStringList expected = {
        "[Views]",
        "OtherName=Vantry NetControl",
        "PrimaryProduct=Kellwander",
        "TabCaption=&Alpha|&Beta|Su&mmary",
        "Feature1Name=Alpha one",
        "Feature1Importance=4",
        "Feature1Primary=3",
        "Feature1Other=2",
        "Feature1Benefit=Alpha one helps",
        "Feature1Help=301",
        "Feature1Tab=1",
        "Feature2Name=Alpha two",
        "Feature2Importance=0",
        "Feature2Primary=2.5",
        "Feature2Other=0",
        "Feature2Benefit=Alpha two helps",
        "Feature2Help=0",
        "Feature2Tab=1",
        "Feature3Name=Beta one",
        "Feature3Importance=2",
        "Feature3Primary=-1",
        "Feature3Other=2",
        "Feature3Benefit=Beta one helps",
        "Feature3Help=0",
        "Feature3Tab=2",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(FeatureFileTest, RoundTripKeepsEveryFeatureField)
{
    FeatureData data = buildFeatureList(QStringLiteral("One|Two|Sum"),
                                        {{1, "A", 4, 3, -1}, {1, "B", 1, 0, 2}, {2, "C", 3, 1, 3}},
                                        QStringLiteral("Kellwander"), QString());
    data.features[2][1].Help = 77;
    // View 1 holds two features, so row 3 is its closing row. Closing rows are not stored, and
    // loading makes new ones, so this help value cannot come back from the file.
    data.features[1][3].Help = CLOSING_ROW_EDIT_HELP; // closing row made by editing
    ASSERT_TRUE(SaveFeatures(data, path("rt.qvb")));

    const FeatureData back = load(path("rt.qvb"));
    EXPECT_EQ(back.tabCaption, data.tabCaption);
    EXPECT_EQ(back.primaryProduct, data.primaryProduct);
    EXPECT_EQ(back.otherName, QString());
    // Put to the value a fresh load gives, so that the comparison below can cover every row of
    // every view, closing rows and empty rows included.
    data.features[1][3].Help = 0; // loading makes its closing rows with help 0
    EXPECT_EQ(back.features, data.features);
}

TEST_F(FeatureFileTest, SaveIntoExistingFileKeepsOtherSectionsAndDropsRemovedFeatures)
{
    dir.write(QStringLiteral("old.qvb"), fileOf({"[General]",
                                                 "AppName=PLUXO",
                                                 "FBAFile=true",
                                                 "[Views]",
                                                 "OtherName=Old",
                                                 "PrimaryProduct=Kellwander",
                                                 "TabCaption=One|Sum",
                                                 "Feature1Name=A",
                                                 "Feature1Tab=1",
                                                 "Feature2Name=B",
                                                 "Feature2Tab=1",
                                                 "Feature3Name=C",
                                                 "Feature3Tab=1",
                                                 "Feature4Name=D",
                                                 "Feature4Importance=3",
                                                 "Feature4Primary=2",
                                                 "Feature4Other=2",
                                                 "Feature4Benefit=d",
                                                 "Feature4Help=4",
                                                 "Feature4Tab=1",
                                                 "Feature5Name=E",
                                                 "Feature5Tab=1",
                                                 "[Company]",
                                                 "Name=Jo Bramwell"}));
    FeatureData data = load(path("old.qvb"));
    // As the delete dialog leaves it: B and D removed, the closing row after the rest.
    auto &rows = data.features[1];
    // The copies run upwards, each row being read before it is overwritten: C moves from 3 to 2,
    // then E from 5 to 3.
    rows[2] = rows[3];
    rows[3] = rows[5];
    rows[4] = makeClosingRow(1, CLOSING_ROW_EDIT_HELP);
    // Runs up to and including MAX_FEATURE_ROWS because row 0 is the header. A row left filled
    // behind the closing row would be saved again as a feature.
    for (int r = 5; r <= MAX_FEATURE_ROWS; ++r)
        rows[size_t(r)] = FeatureEntry{};

    ASSERT_TRUE(SaveFeatures(data, path("old.qvb")));

    const QByteArray text = dir.read(QStringLiteral("old.qvb"));
    // A, C and E are now features 1 to 3. If the keys of features 4 and 5 stayed in the file, the
    // next load would find Feature4Name right after Feature3Name and bring D and E back.
    EXPECT_FALSE(text.contains("Feature4")) << text.constData();
    EXPECT_FALSE(text.contains("Feature5")) << text.constData();
    // Only [Views] belongs to the feature list; the sections before and after it must keep their
    // keys and their order.
    EXPECT_TRUE(text.contains("[General]\r\nAppName=PLUXO\r\nFBAFile=true\r\n"));
    EXPECT_TRUE(text.contains("[Company]\r\nName=Jo Bramwell\r\n"));
    EXPECT_EQ(rowNames(load(path("old.qvb")), 1), expand({"A", "C", "E", "@"}));
}

TEST_F(FeatureFileTest, HiddenViewZeroAndClosingRowsAreNotWritten)
{
    FeatureData data =
        buildFeatureList(QStringLiteral("One|Sum"), {{0, "Hidden", 4, 3, 3}, {1, "Shown", 4, 3, 3}});
    // A feature literally named as the closing row counts as one.
    data.features[1][2].Name = closingRowName();
    // Stands behind a row with the closing name, to show that saving skips such a row and goes on
    // through the rest of the view instead of stopping there.
    data.features[1][3] = {QStringLiteral("After"), 2, 1, 1, QString(), 0, 1};
    ASSERT_TRUE(SaveFeatures(data, path("h.qvb")));

    const QByteArray text = dir.read(QStringLiteral("h.qvb"));
    EXPECT_FALSE(text.contains("Hidden"));
    EXPECT_FALSE(text.contains(closingRowName().toLatin1()));
    EXPECT_TRUE(text.contains("Feature1Name=Shown\r\n"));
    // Rows that are skipped use up no number. A gap would end the list on the next load, so
    // "After" must become feature 2 although it stands in row 3.
    EXPECT_TRUE(text.contains("Feature2Name=After\r\n"));
    EXPECT_FALSE(text.contains("Feature3"));
}

TEST_F(FeatureFileTest, SaveWritesTheFileOnce)
{
    const FeatureData data = buildFeatureList(QStringLiteral("One|Two|Sum"),
                                              {{1, "A", 4, 3, 1}, {1, "B", 2, 2, 2}, {2, "C", 1, 1, 1}});
    // The counter runs on from one save to the next, so only its difference says anything about
    // this test.
    const uint64_t before = profilestore::savedFileCount();
    ASSERT_TRUE(SaveFeatures(data, path("once.qvb")));
    // Three features of seven keys each and the three head keys make 24 entries, yet they must
    // reach the disk in one write.
    EXPECT_EQ(profilestore::savedFileCount() - before, 1u);
}

TEST_F(FeatureFileTest, SaveInsideTheCallersBatchWritesAtItsCommit)
{
    const FeatureData data = buildFeatureList(QStringLiteral("One|Sum"), {{1, "A", 4, 3, 1}});
    const uint64_t before = profilestore::savedFileCount();
    {
        // The caller's batch is open while SaveFeatures runs, and the save must join it. It then
        // reports success although the file does not exist yet; writing is left to the outer
        // commit.
        ProfileBatch outer;
        IniWriteString(QStringLiteral("General"), QStringLiteral("AppName"), QStringLiteral("PLUXO"),
                       path("b.qvb"));
        ASSERT_TRUE(SaveFeatures(data, path("b.qvb")));
        EXPECT_FALSE(QFile::exists(path("b.qvb")));
        EXPECT_TRUE(outer.commit());
    }
    // The caller's own AppName entry and the whole feature section go out together in a single
    // write.
    EXPECT_EQ(profilestore::savedFileCount() - before, 1u);
    EXPECT_EQ(rowNames(load(path("b.qvb")), 1), expand({"A", "@"}));
}

TEST_F(FeatureFileTest, SaveIntoMissingDirectoryIsSkippedSilently)
{
    ScriptedMessages::current().clear();
    const QString file = path("no-such-dir/x.qvb");
    // The return value is the only sign of the failure: no message appears and no file is made.
    EXPECT_FALSE(SaveFeatures(buildFeatureList(QStringLiteral("One|Sum"), {{1, "A", 4, 3, 1}}), file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

TEST_F(FeatureFileTest, SaveIntoReadOnlyDirectoryLeavesFileUntouched)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories";
    QDir(dir.path()).mkdir(QStringLiteral("ro"));
    const QByteArray before = fileOf({"[Views]", "TabCaption=One|Sum", "Feature1Name=Old", "Feature1Tab=1"});
    dir.write(QStringLiteral("ro/x.qvb"), before);
    // Only the directory loses its write permission, the file keeps its own, and the save has to
    // fail all the same. The execute permission stays because without it the file inside could not
    // be reached.
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
    ScriptedMessages::current().clear();

    // Expected, not asserted, so that the permissions are still restored below if this check
    // fails.
    EXPECT_FALSE(
        SaveFeatures(buildFeatureList(QStringLiteral("One|Sum"), {{1, "New", 4, 3, 1}}), path("ro/x.qvb")));
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
    // Removing a file needs write permission on its directory, so it is given back before the test
    // ends.
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(dir.read(QStringLiteral("ro/x.qvb")), before);
}

// Texts with line breaks are stored on one line; the feature after them stays intact.
struct LineBreakCase {
    // The benefit may hold line breaks of several kinds; the stored form has a space in place of
    // each.
    const char *label;
    const char *benefit;
    const char *stored; // the benefit as it reads back
};

void PrintTo(const LineBreakCase &c, std::ostream *os)
{
    *os << c.label;
}

class LineBreakTest : public ::testing::TestWithParam<LineBreakCase>
{
protected:
    ScratchProgramDir dir;
};

TEST_P(LineBreakTest, BenefitStaysOnOneLine)
{
    const LineBreakCase &c = GetParam();
    FeatureData data =
        buildFeatureList(QStringLiteral("One|Sum"), {{1, "First", 4, 3, 1}, {1, "Second", 2, 2, 2}});
    data.features[1][1].Benefit = QString::fromUtf8(c.benefit);
    // The same text goes into the second feature's name as well, because a line break there would
    // cut the list short or add keys just as one in the benefit would.
    data.features[1][2].Name = QString::fromUtf8(c.benefit).prepend(QStringLiteral("Name "));
    const QString file = dir.file(QStringLiteral("lb.qvb"));
    ASSERT_TRUE(SaveFeatures(data, file));

    const QByteArray text = dir.read(QStringLiteral("lb.qvb"));
    // Feature1Help must follow directly on the benefit line, so no part of the text can have
    // slipped onto a line of its own.
    EXPECT_TRUE(text.contains("\r\nFeature1Benefit=" + QByteArray(c.stored) + "\r\nFeature1Help=0\r\n"))
        << text.constData();
    // Splitting at LF leaves the CR at the end of each proper line, so a line without it ended in
    // a bare LF. Each line must also be a section header or hold a key, which a loose piece of
    // text would fail.
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << "bare line break in the file";
        EXPECT_TRUE(line.startsWith('[') || line.contains('=')) << "stray line: " << line.constData();
    }

    FeatureData back;
    LoadFeatures(back, file);
    ASSERT_EQ(rowNames(back, 1).size(), 3);
    EXPECT_EQ(back.features[1][1].Benefit, QString::fromUtf8(c.stored));
    EXPECT_EQ(back.features[1][1].Importance, 4);
    EXPECT_EQ(back.features[1][2].Name, QStringLiteral("Name ") + QString::fromUtf8(c.stored).trimmed());
    EXPECT_EQ(back.features[1][2].Importance, 2);

    // Saving what was read changes nothing.
    ASSERT_TRUE(SaveFeatures(back, file));
    // The stored text has no breaks left, so a second save must give the same bytes.
    EXPECT_EQ(dir.read(QStringLiteral("lb.qvb")), text);
}

// CR LF counts as one break and gives one space, and so does a lone LF or CR. An empty line is two
// breaks, so "one" and "two" end up two spaces apart. In LooksLikeSection the text "[Views]" must
// stay inside the value, where it cannot open a second section.
INSTANTIATE_TEST_SUITE_P(Cases, LineBreakTest,
                         ::testing::Values(LineBreakCase{"CrLf", "Fewer calls.\r\nShorter calls.",
                                                         "Fewer calls. Shorter calls."},
                                           LineBreakCase{"LfOnly", "one\ntwo\nthree", "one two three"},
                                           LineBreakCase{"CrOnly", "one\rtwo", "one two"},
                                           LineBreakCase{"BlankLine", "one\r\n\r\ntwo", "one  two"},
                                           LineBreakCase{"LooksLikeSection", "one\r\n[Views]\r\nTabCaption=x",
                                                         "one [Views] TabCaption=x"}),
                         [](const auto &info) { return std::string(info.param.label); });

// The shipped list: views, features and benefits in the file's own form.
class ShippedFeatureListTest : public ::testing::Test
{
protected:
    // Returns no bytes if the file cannot be opened; the first test asserts that there are some
    // before it looks at the line ends.
    static QByteArray shippedBytes()
    {
        QFile f(featureFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ShippedFeatureListTest, IsWindowsTextWithCrLf)
{
    const QByteArray bytes = shippedBytes();
    ASSERT_FALSE(bytes.isEmpty()) << qPrintable(featureFilePath());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that no LF stands without a CR before it, and the next line shows the same
    // for a CR without an LF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    // The section must begin at the very first byte, with no blank line, byte order mark or other
    // section before it.
    EXPECT_TRUE(bytes.startsWith("[Views]\r\n"));
}

TEST_F(ShippedFeatureListTest, LoadsAsAComparisonOfKellwander)
{
    FeatureData data;
    // Set beforehand, so that the load has to clear it for the check below to hold.
    data.otherNamed = true;
    LoadShippedFeatures(data);

    EXPECT_FALSE(data.otherNamed);
    EXPECT_EQ(data.primaryProduct, QStringLiteral("Kellwander"));
    EXPECT_FALSE(data.otherName.isEmpty());
    EXPECT_LE(data.otherName.size(), 20); // the product-name dialog's limit
    ASSERT_GE(data.viewCount, 5);
    ASSERT_LE(data.viewCount, 9); // the View menu has room for nine views
    // No shipped feature may have tab 0 or lack its tab, as it would then land in the hidden view
    // and not be shown.
    EXPECT_EQ(rowNames(data, 0), QStringList());

    const QString closing = closingRowName();
    int total = 0;
    // The summary is the last view and has no rows of its own, so the loop stops one short of
    // viewCount.
    for (int v = 1; v < data.viewCount; ++v) {
        EXPECT_FALSE(data.view(v).Caption.isEmpty());
        EXPECT_TRUE(data.view(v).MenuCaption.contains(u'&'));
        const QStringList names = rowNames(data, v);
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(names.last(), closing) << "view " << v;
        // The closing row is taken off the count: 5 to 12 features means 6 to 13 names.
        EXPECT_GE(names.size() - 1, 5) << "view " << v;
        EXPECT_LE(names.size() - 1, 12) << "view " << v;
        // Names count from 0 but rows from 1, so running r from 1 up to one below the number of
        // names visits just the features. With six names it reads rows 1 to 5 and leaves out the
        // closing row in row 6.
        for (int r = 1; r < names.size(); ++r) {
            const FeatureEntry &f = data.features[size_t(v)][size_t(r)];
            EXPECT_GE(f.Importance, 0);
            EXPECT_LE(f.Importance, 4);
            for (double rating : {f.Primary, f.Other}) {
                EXPECT_GE(rating, -1);
                EXPECT_LE(rating, 3);
            }
            EXPECT_FALSE(f.Benefit.isEmpty()) << qPrintable(f.Name);
            EXPECT_LE(f.Benefit.size(), 128) << qPrintable(f.Name);
            EXPECT_GT(f.Help, 0);
            ++total;
        }
    }
    // Every feature in the file was placed.
    EXPECT_FALSE(IniGetString(QStringLiteral("Views"), QStringLiteral("Feature%1Name").arg(total), QString(),
                              featureFilePath())
                     .isEmpty());
    // The file's numbering must end where the count of placed features ends. If loading had
    // dropped one, say for a tab out of range, total would be too small and this name would be
    // found.
    EXPECT_TRUE(IniGetString(QStringLiteral("Views"), QStringLiteral("Feature%1Name").arg(total + 1),
                             QString(), featureFilePath())
                    .isEmpty());

    // Scored on loading: a header per feature view and the total.
    EXPECT_EQ(data.totalRow().Label, QStringLiteral("Total Score:"));
    EXPECT_GT(data.totalRow().PrimaryValue, data.totalRow().OtherValue);
}

TEST_F(ShippedFeatureListTest, SavesAndReloadsUnchanged)
{
    FeatureData data;
    LoadFeatures(data, featureFilePath());
    const QByteArray shipped = shippedBytes();
    ScratchProgramDir dir;
    // The copy is a new file, so its text comes wholly from SaveFeatures and nothing of the
    // shipped file can slip through.
    const QString copy = dir.file(QStringLiteral("copy.qvb"));
    ASSERT_TRUE(SaveFeatures(data, copy));
    FeatureData back;
    LoadFeatures(back, copy);
    EXPECT_EQ(back.features, data.features);
    EXPECT_EQ(back.views, data.views);
    EXPECT_EQ(back.otherName, data.otherName);
    // The saved section is the shipped one, key for key.
    EXPECT_EQ(dir.read(QStringLiteral("copy.qvb")), shipped);
}

} // namespace
