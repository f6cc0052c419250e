#pragma once

// What the feature-benefit report borrows from the feature analysis: the
// summary table (set up without fixed columns, and without the window's column
// of "+" and "-" expanders: the labels are column 1), the bar graph of the view
// scores, the comparative text and whether the feature-benefit window shows its
// table (0) or graph (1).

#include "common/intl.h"
#include "features/featuredata.h"
#include "views/resulttable.h"
#include "views/viewcalcerror.h"

#include "platform/widgets/graph.h"

#include <QString>

#include <functional>

class FeatureReportSource
{
public:
    virtual ~FeatureReportSource() = default;
    virtual TableLayout summaryTable() = 0;               // FeatureSummaryTableSetup
    virtual QString summaryCell(int row, int column) = 0; // FeatureSummaryTablePrint
    virtual GraphContent summaryGraph() = 0;              // FeatureSummaryGraphShow
    virtual QString comparativeText() = 0;                // AssembleComparativeText
    virtual int gallery() const = 0;                      // the window's lblGallery: 0 table, 1 graph, 2 both
};

// The feature window's own summary builders on the program's feature data.
class FeatureSummaryPrint : public FeatureReportSource
{
public:
    // gallery: the feature-benefit window's display mode, read when printing.
    FeatureSummaryPrint(FeatureData &data, const IntlSettings &intl, std::function<int()> gallery);

    TableLayout summaryTable() override;
    QString summaryCell(int row, int column) override;
    GraphContent summaryGraph() override;
    QString comparativeText() override;
    int gallery() const override { return m_gallery ? m_gallery() : 0; }

private:
    FeatureData &m_data;
    const IntlSettings &m_intl;
    std::function<int()> m_gallery;
    // The builders record their errors here; printing goes on with what they gave.
    ViewCalcError m_error;
};
