#pragma once

// The summary grid: the views' headers with both products' scores, which
// expand to their features, and the total. Grid row r shows the shown summary
// row r - 1; the row after the last is empty.

#include "common/intl.h"
#include "features/featuredata.h"
#include "featurewindows/featuregridlayout.h"
#include "views/viewcalcerror.h"

#include <cstdint>

class SummaryTable
{
public:
    // Errors met while cells are made go to error; the cell then reads "{unavailable}".
    SummaryTable(const FeatureData &data, const IntlSettings &intl, ViewCalcError &error)
        : m_data(data), m_intl(intl), m_error(error)
    {
    }

    // Four columns ("+/-", the labels, each product's score), one row more than
    // the shown rows, current row 2. An error is reported and gives an empty layout.
    FeatureGridLayout FeatureSummaryTableSetup(bool fixedColumns) const;

    // The window's cell: a header's "+/-" column as the minus or plus box.
    FeatureCell FeatureSummaryTableShow(int32_t row, int16_t column) const;
    // The printed cell: a header's "+/-" column as "-" or "+".
    QString FeatureSummaryTablePrint(int32_t row, int16_t column) const;

    // The grid row is drawn bold: a header or the total, whose labels end with ":".
    bool isBoldRow(int32_t row) const;

    // The heading of column 1, which the window's click tests for.
    static QString expandHeading();

private:
    enum class Marks { Pictures, Signs };
    FeatureCell cell(int32_t row, int16_t column, Marks marks, const char *routine) const;

    const FeatureData &m_data;
    const IntlSettings &m_intl;
    ViewCalcError &m_error;
};
