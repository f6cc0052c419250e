#pragma once

// The feature benefit analysis's data: the views (tabs) of the feature list,
// the rows of each view, both product names and the summary table built from
// them. One instance for the whole run, owned by the shell and passed by
// reference to whoever loads, edits, scores, shows or prints the list.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// Rows per view, the closing row included (rows 1..30; row 0 is never used).
inline constexpr int MAX_FEATURE_ROWS = 30;

// The closing row's codes; its name is the text of CLOSING_ROW_TEXT_ID.
inline constexpr int16_t CLOSING_ROW_CODE = -2;
inline constexpr int32_t CLOSING_ROW_TEXT_ID = 20561; // "Add New Feature/Benefit..."
// Help context of a closing row made by adding or deleting features (0 when made by loading).
inline constexpr int16_t CLOSING_ROW_EDIT_HELP = 252;

// The shipped feature list in the program directory.
inline constexpr auto FEATURE_FILE_NAME = "FEATURE.DAT";

// The two products the analysis compares.
enum class FeatureProduct { Primary, Other };

// One row of the list. Name "" marks an unused row.
struct FeatureEntry {
    QString Name;
    int16_t Importance = 0; // 4 Mandatory, 3 Important, 2 Would use, 1 Extra, 0 Not required
    double Primary = 0;     // rating: 3 Excellent, 2 Satisfactory, 1 Poor, 0 Unspecified, -1 Not Supported
    double Other = 0;       // the compared product's rating, same codes
    QString Benefit;
    int16_t Help = 0; // help context of the feature's topic; 0 none
    int16_t Tab = 0;  // the view the row belongs to; 0 in an unused row

    bool operator==(const FeatureEntry &) const = default;
};

// One view, shown as one tab of the feature window.
struct FeatureView {
    QString Caption;     // without "&"
    QString MenuCaption; // as stored, "&" marking the access key
    double PrimaryScore = 0;
    double OtherScore = 0;

    bool operator==(const FeatureView &) const = default;
};

// One row of the summary table: a view header, a feature, a blank row or the total.
struct SummaryRow {
    QString Label;
    double PrimaryValue = 0;
    double OtherValue = 0;
    bool IsCategory = false; // a view header
    bool Expanded = false;   // a header whose features are shown below it
    bool Visible = false;    // shown while its header is collapsed (all but feature rows)

    bool operator==(const SummaryRow &) const = default;
};

// The rows of one view, indexed by row number 0..MAX_FEATURE_ROWS.
using FeatureViewRows = std::array<FeatureEntry, MAX_FEATURE_ROWS + 1>;

struct FeatureData {
    // The rows by view number 0..viewCount-1, then row number: features[v][r].
    // View 0 holds the rows a file assigned to it: kept, but never shown, scored or saved.
    std::vector<FeatureViewRows> features = std::vector<FeatureViewRows>(1);
    // The views 1..viewCount, stored from index 0: use view(v). The last is the
    // summary view, which holds no features of its own.
    std::vector<FeatureView> views = std::vector<FeatureView>(1);

    QString primaryProduct; // "PrimaryProduct"; changed only by loading
    QString otherName;      // "OtherName"; the product-name dialog sets it too
    QString tabCaption;     // "TabCaption" exactly as read; written back unchanged
    int16_t viewCount = 1;
    int16_t summaryView = 1; // reset from viewCount whenever the window is prepared
    bool otherNamed = false; // the compared product was named for this analysis
    // Why the shipped feature list loaded last is missing or incomplete (the
    // message that names it); empty for a complete list or a list from a file
    // of an analysis. A feature analysis is not started from such a list.
    QString shippedListProblem;

    // The summary table and the rows its grid shows. Element 0 is always an empty
    // row (the grids' blank first row): grid row r shows element r - 1.
    std::vector<SummaryRow> summaryRows = std::vector<SummaryRow>(1);
    std::vector<SummaryRow> shownSummaryRows = std::vector<SummaryRow>(1);

    // The unmet mandatory features of each product, as the comparative text
    // found them; the last element is always empty.
    QStringList unmetPrimary = QStringList(QString());
    QStringList unmetOther = QStringList(QString());

    FeatureView &view(int v) { return views.at(v - 1); }
    const FeatureView &view(int v) const { return views.at(v - 1); }
    int featureViewCount() const { return viewCount - 1; }
    // The total row of the summary table (the last element); its values are the totals.
    const SummaryRow &totalRow() const { return summaryRows.back(); }
};

// The closing row's name (text 20561); any row of that name is a closing row.
QString closingRowName();
bool isClosingRow(const FeatureEntry &row);
// The row holds a feature: it is neither unused nor the closing row.
bool holdsFeature(const FeatureEntry &row);
// A closing row for view v.
FeatureEntry makeClosingRow(int16_t view, int16_t help);
