/*
 * Fills the text templates of the views with formatted figures from the current results. A display
 * call fetches the template of its section, has valuesOf collect the figures of its view, and
 * joins the two with sPrint. valuesOf sizes the list from a count table, presets each element to
 * the unavailable mark and lets a writer function overwrite them in template order. Count table,
 * writer and template therefore have to agree for each view. The two indexes must be built before
 * the templates can be found.
 */
#include "views/viewtexts.h"

#include "common/strings.h"
#include "common/trace.h"
#include "views/figureformat.h"
#include "views/viewcatalogue.h"

#include <array>

namespace {

constexpr auto kModule = "VIEW";

constexpr TextFileIndex::Kind kViewTextFile{"ViewText", "ViewTextInit", "ViewTextSetCurrentEntry", 12009};
constexpr TextFileIndex::Kind kResultsTextFile{"ResultsText", "ViewResultsInit", "ViewResultsSetCurrentEntry",
                                               12008};

// Indexed by view - 1. Each count equals the number of values the writer streams for that view:
// view 3 has 6 in the presentation and 4 in the results. Change a count together with its writer:
// a count too low drops the last figures, one too high leaves unavailable marks at the end.
constexpr std::array<int, VIEW_LAST> kPresentationCounts = {19, 3, 6, 1, 2, 3, 2, 2, 6, 2, 2, 5};
constexpr std::array<int, VIEW_LAST> kResultsCounts = {5, 3, 4, 1, 4, 2, 2, 2, 6, 2, 2, 5};

// Writes the values in order; an error leaves the later ones as they were.
class ValueWriter
{
public:
    // Keeps a reference, so the list must outlive the writer.
    explicit ValueWriter(QStringList &values) : m_values(values) {}
    ValueWriter &operator<<(const QString &value)
    {
        // The position advances even past the end, where the value is dropped instead of growing
        // the list.
        if (m_next < m_values.size())
            m_values[m_next] = value;
        ++m_next;
        return *this;
    }

private:
    QStringList &m_values;
    qsizetype m_next = 0;
};

// Result arrays are read by column: 1 is today, 2 is year 1 and p is the last year, so with p = 5
// the last column is year 4. NPV, IRR and payback are taken from the today column, while the
// savings come from year 1 and the cumulative total of the last year.
void returnOnInvestment(ValueWriter &out, const FigureFormat &f, const RoiResults &r, int16_t p)
{
    const SummaryResults &today = r.summaryResults[1];
    out << f.moneyK(r.summaryResults[2].TotalSavings) << f.moneyK(r.summaryResults[p].CumTotalSavings)
        << f.moneyK(today.NPV) << f.irrValue(today.IRR) << f.paybackValue(today.PaybackMonth, p);
}

// The order of the << operands is the order of the "%s" marks in the template. Since C++17 the
// left operand of << is evaluated before the right one, so figures ahead of a failing one are
// already stored.
void writePresentation(int16_t view, ValueWriter &out, const FigureFormat &f, const RoiResults &r, int16_t p)
{
    switch (view) {
    case VIEW_EXECUTIVE_SUMMARY: {
        const SummaryResults &y1 = r.summaryResults[2];
        const SummaryResults &last = r.summaryResults[p];
        // Today's staff and machine counts come first, then the year 1 costs before, then savings
        // mostly as pairs of year 1 and cumulative figure. These 16 values and the three below
        // make up the 19 of the count table.
        out << f.n1(r.isStaffResults[1].Total.HeadCount) << f.n0(r.isStaffResults[1].NumServers)
            << f.n0(r.isStaffResults[1].NumClients) << f.moneyK(y1.Before.MgmtEfficiency)
            << f.moneyK(y1.Before.MgmtProductivity) << f.moneyK(y1.Before.UserProductivity)
            << f.moneyK(r.productCostsResults[1].Total) << f.moneyK(y1.MgmtEfficiencySavings)
            << f.moneyK(last.CumMgmtEfficiencySavings) << f.moneyK(y1.MgmtProductivitySavings)
            << f.moneyK(last.CumMgmtProductivitySavings) << f.moneyK(y1.UserProductivitySavings)
            << f.moneyK(last.CumUserProductivitySavings) << f.moneyK(last.CumCostAvoidance)
            << f.moneyK(y1.TotalSavings) << f.moneyK(last.CumTotalSavings);
        const SummaryResults &today = r.summaryResults[1];
        out << f.moneyK(today.NPV) << f.irrValue(today.IRR) << f.paybackValue(today.PaybackMonth, p);
        break;
    }
    case VIEW_ISSTAFF:
        out << f.moneyK(r.isStaffResults[2].TotalCost) << f.moneyK(r.isStaffResults[p].CumTotalCost)
            << f.moneyK(r.isStaffResults[p].CumCurMgmtSystemExp);
        break;
    case VIEW_SUPPORT:
        out << f.n0(r.supportResults[1].CallsPerYear) << f.n1(r.supportResults[1].AvgCallLength)
            << f.moneyK(r.supportResults[2].StaffCost) << f.moneyK(r.supportResults[p].CumStaffCost)
            << f.moneyK(r.supportResults[2].UserLoss) << f.moneyK(r.supportResults[p].CumUserLoss);
        break;
    case VIEW_MGMT_TIME:
        out << f.n0(r.mgmtTimeResults[1].Total.HoursPerYear);
        break;
    case VIEW_MGMT_COSTS:
        out << f.moneyK(r.mgmtCostsResults[2].Total.Cost) << f.moneyK(r.mgmtCostsResults[p].CumTotal.Cost);
        break;
    case VIEW_DOWNTIME:
        out << f.n1(r.downtimeResults[1].DowntimeHrsPerWeek) << f.moneyK(r.downtimeResults[2].UserLoss)
            << f.moneyK(r.downtimeResults[p].CumUserLoss);
        break;
    case VIEW_IMPLEMENTATION:
        out << f.moneyK(r.productCostsResults[1].Total) << f.moneyK(r.productCostsResults[p].CumTotal);
        break;
    case VIEW_ISSTAFF_SAVINGS:
        out << f.moneyK(r.isStaffSavingsResults[2].TotalSavings)
            << f.moneyK(r.isStaffSavingsResults[p].CumSavings);
        break;
    case VIEW_SUPPORT_SAVINGS: {
        const SupportSavingsResults &y1 = r.supportSavingsResults[2];
        const SupportSavingsResults &last = r.supportSavingsResults[p];
        out << f.moneyK(y1.StaffSavings) << f.moneyK(last.CumStaffSavings) << f.moneyK(y1.UserSavings)
            << f.moneyK(last.CumUserSavings) << f.moneyK(y1.TotalSavings) << f.moneyK(last.CumSavings);
        break;
    }
    case VIEW_MGMT_SAVINGS:
        out << f.moneyK(r.mgmtSavingsResults[2].TotalSavings) << f.moneyK(r.mgmtSavingsResults[p].CumSavings);
        break;
    case VIEW_DOWNTIME_SAVINGS:
        out << f.moneyK(r.downtimeSavingsResults[2].Savings)
            << f.moneyK(r.downtimeSavingsResults[p].CumSavings);
        break;
    case VIEW_SUMMARY:
        returnOnInvestment(out, f, r, p);
        break;
    default:
        break;
    }
}

void writeResults(int16_t view, ValueWriter &out, const FigureFormat &f, const RoiResults &r, int16_t p)
{
    switch (view) {
    case VIEW_EXECUTIVE_SUMMARY:
        // View 1 gives the same five figures here as view 12, not the 19 of its presentation text.
        returnOnInvestment(out, f, r, p);
        break;
    case VIEW_SUPPORT:
        out << f.moneyK(r.supportResults[2].StaffCost) << f.moneyK(r.supportResults[p].CumStaffCost)
            << f.moneyK(r.supportResults[2].UserLoss) << f.moneyK(r.supportResults[p].CumUserLoss);
        break;
    case VIEW_MGMT_COSTS:
        // Unlike the presentation text, this one also gives the cost of the last year alone and
        // the number of years: p = 5 writes 4, as the today column is not a year.
        out << f.moneyK(r.mgmtCostsResults[2].Total.Cost) << f.moneyK(r.mgmtCostsResults[p].Total.Cost)
            << f.n0(p - 1) << f.moneyK(r.mgmtCostsResults[p].CumTotal.Cost);
        break;
    case VIEW_DOWNTIME:
        out << f.moneyK(r.downtimeResults[2].UserLoss) << f.moneyK(r.downtimeResults[p].CumUserLoss);
        break;
    default:
        // The remaining views share their figures with the presentation text, so a value added
        // there for one of them needs both count tables changed.
        writePresentation(view, out, f, r, p);
        break;
    }
}

using Writer = void (*)(int16_t, ValueWriter &, const FigureFormat &, const RoiResults &, int16_t);

QStringList valuesOf(int16_t view, int count, Writer write, const ViewContext &context, ViewCalcError &error,
                     const char *routine)
{
    QStringList values(count);
    // Must come before the writer runs: whatever an error keeps it from reaching then still shows
    // the unavailable mark.
    InitializePresentationStrings(values);
    Routine r(TraceLevel::Views, kModule, routine);
    // The formatter is also built inside the guarded call, so the list is returned with the
    // figures written up to an error.
    runRecordingErrors(r, error, [&] {
        ValueWriter out(values);
        write(view, out, FigureFormat(context.intl), context.results(), context.period());
    });
    return values;
}

} // namespace

int presentationValueCount(int16_t view)
{
    // The check keeps the table index within 0 to 11; any other view gets an empty value list.
    return isViewNumber(view) ? kPresentationCounts[view - 1] : 0;
}
int resultsValueCount(int16_t view)
{
    return isViewNumber(view) ? kResultsCounts[view - 1] : 0;
}

// Overwrites the elements in place and keeps the size, so the caller sizes the list first.
void InitializePresentationStrings(QStringList &values)
{
    Routine r(TraceLevel::Views, kModule, "InitializePresentationStrings");
    const QString unavailable = FigureFormat::unavailable();
    for (QString &value : values)
        value = unavailable;
}

QStringList presentationValues(int16_t view, const ViewContext &context, ViewCalcError &error)
{
    return valuesOf(view, presentationValueCount(view), writePresentation, context, error, "DisplayViewText");
}

QStringList resultsValues(int16_t view, const ViewContext &context, ViewCalcError &error)
{
    return valuesOf(view, resultsValueCount(view), writeResults, context, error, "DisplayResultsText");
}

ViewTexts::ViewTexts() : m_viewText(kViewTextFile), m_resultsText(kResultsTextFile)
{
}

bool ViewTexts::ViewTextInit(const QString &settingsFile)
{
    return m_viewText.build(settingsFile);
}
bool ViewTexts::ViewResultsInit(const QString &settingsFile)
{
    return m_resultsText.build(settingsFile);
}

QString ViewTexts::ViewTextSetCurrentEntry(const QString &section) const
{
    return m_viewText.templateFor(section);
}
QString ViewTexts::ViewResultsSetCurrentEntry(const QString &section) const
{
    return m_resultsText.templateFor(section);
}

// Section and view are passed separately and not checked against each other; the caller must give
// the pair that belongs together, or the figures land in another view's template.
QString ViewTexts::DisplayViewText(const QString &section, int16_t view, const ViewContext &context,
                                   ViewCalcError &error) const
{
    const QString format = ViewTextSetCurrentEntry(section);
    return sPrint(format, presentationValues(view, context, error));
}

QString ViewTexts::DisplayResultsText(const QString &section, int16_t view, const ViewContext &context,
                                      ViewCalcError &error) const
{
    const QString format = ViewResultsSetCurrentEntry(section);
    return sPrint(format, resultsValues(view, context, error));
}
