/*
 * Weights the features' two ratings by importance, sums them per view and in total, and lays the
 * results out as summary rows. BuildSummaryViewContent fills data.summaryRows in one pass, with
 * the feature rows left hidden, and ends by calling BuildVisibleSummaryRows, which copies what is
 * to be seen into data.shownSummaryRows. ToggleSummaryCategory only flips flags in the first list
 * and repeats that copy, so no score is recomputed. Both lists carry an empty entry at index 0;
 * their real rows count from 1.
 */
#include "features/featurescores.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "features/featurecodes.h"

namespace {

constexpr const char *kModule = "FEATURE";
constexpr int32_t kScoreTextId = 2518;      // "Score:"
constexpr int32_t kTotalScoreTextId = 2522; // "Total Score:"
constexpr auto kFeatureIndent = "   ";

SummaryRow blankRow()
{
    SummaryRow row;
    row.Visible = true;
    return row;
}

} // namespace

std::optional<double> importanceWeight(int16_t importance)
{
    for (const ImportanceCode &c : IMPORTANCE_CODES) {
        if (c.code == importance)
            return c.weight;
    }
    return std::nullopt;
}

bool BuildSummaryViewContent(FeatureData &data)
{
    Routine r(TraceLevel::Model, kModule, "BuildSummaryViewContent");
    return r.run([&] {
        data.summaryRows.assign(1, SummaryRow{});
        const QString closingName = closingRowName();
        const QString scoreLabel = u' ' + DllLoadString(kScoreTextId);
        double totalPrimary = 0;
        double totalOther = 0;
        // An unknown importance code keeps the weight of the feature before it, across views.
        double weight = 0;

        // The last view is the summary itself and holds no features, so the loop stops before it;
        // with viewCount 1 only a blank row and a zero total follow.
        for (int v = 1; v < data.viewCount; ++v) {
            if (v > 1)
                data.summaryRows.push_back(blankRow());
            SummaryRow header;
            header.Label = data.view(v).Caption + scoreLabel;
            header.IsCategory = true;
            header.Visible = true;
            data.summaryRows.push_back(header);
            // An index, not a reference: the push_back calls below may move the rows before the
            // sums are written back to this header.
            const size_t headerAt = data.summaryRows.size() - 1;

            double sumPrimary = 0;
            double sumOther = 0;
            const FeatureViewRows &rows = data.features.at(size_t(v));
            // The first empty name ends the view, so rows after a gap are not counted.
            for (int row = 1; row <= MAX_FEATURE_ROWS && !rows[size_t(row)].Name.isEmpty(); ++row) {
                const FeatureEntry &f = rows[size_t(row)];
                if (f.Name == closingName)
                    continue;
                // With code 3 a rating of 8 gives 0.75 * 8 = 6; an unknown code directly after it
                // also counts with 0.75.
                weight = importanceWeight(f.Importance).value_or(weight);
                SummaryRow line;
                line.Label = QLatin1String(kFeatureIndent) + f.Name;
                line.PrimaryValue = weight * f.Primary;
                line.OtherValue = weight * f.Other;
                data.summaryRows.push_back(line);
                sumPrimary += line.PrimaryValue;
                sumOther += line.OtherValue;
            }

            data.view(v).PrimaryScore = sumPrimary;
            data.view(v).OtherScore = sumOther;
            data.summaryRows[headerAt].PrimaryValue = sumPrimary;
            data.summaryRows[headerAt].OtherValue = sumOther;
            totalPrimary += sumPrimary;
            totalOther += sumOther;
        }

        data.summaryRows.push_back(blankRow());
        SummaryRow total = blankRow();
        total.Label = DllLoadString(kTotalScoreTextId);
        total.PrimaryValue = totalPrimary;
        total.OtherValue = totalOther;
        data.summaryRows.push_back(total);
        BuildVisibleSummaryRows(data);
    });
}

void BuildVisibleSummaryRows(FeatureData &data)
{
    data.shownSummaryRows.assign(1, SummaryRow{});
    const std::vector<SummaryRow> &all = data.summaryRows;
    for (size_t i = 1; i < all.size(); ++i) {
        if (!all[i].Visible)
            continue;
        data.shownSummaryRows.push_back(all[i]);
        if (!(all[i].IsCategory && all[i].Expanded))
            continue;
        // A header's features are the hidden rows up to the next visible one, which is the blank
        // row after the view. The outer loop skips those same rows, so none is shown twice.
        for (size_t j = i + 1; j < all.size() && !all[j].Visible; ++j) {
            SummaryRow feature = all[j];
            feature.Visible = true;
            feature.Expanded = false;
            data.shownSummaryRows.push_back(feature);
        }
    }
}

void ToggleSummaryCategory(FeatureData &data, const QString &label)
{
    for (size_t i = 1; i < data.summaryRows.size(); ++i) {
        SummaryRow &row = data.summaryRows[i];
        if (row.IsCategory && row.Label == label)
            row.Expanded = !row.Expanded;
    }
    BuildVisibleSummaryRows(data);
}
