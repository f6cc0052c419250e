#pragma once

// The customer profile summary: every parameter of the analysis grouped by
// the view it belongs to, then the customer information, printed through the
// report routines on the page that is open.

#include "common/intl.h"
#include "model/roidata.h"
#include "print/reportprinter.h"

#include <QString>
#include <QStringList>

class ParameterReport
{
public:
    ParameterReport(ReportPrinter &printer, const RoiData &data, const IntlSettings &intl);

    // The eleven parameter sections and the customer section, stopping at the
    // first that fails. True when all twelve were printed.
    bool PrintAllModelParms();

    bool PrintISStaffParms();
    bool PrintSupportParms();
    bool PrintMgmtTimeParms();
    bool PrintMgmtCostsParms();
    bool PrintDowntimeParms();
    bool PrintKellwanderCostsParms();
    bool PrintISStaffSavingsParms();
    bool PrintSupportSavingsParms();
    bool PrintMgmtSavingsParms();
    bool PrintDowntimeSavingsParms();
    bool PrintSummaryParms();
    bool PrintCustomerParms();

    // The items of one value are joined with the character of code 1.
    static QString separator();

private:
    template <class Body> bool section(const char *routine, int16_t view, Body &&body);
    void lines(int32_t labelId, const QStringList &items);
    void single(int32_t labelId, const QString &value);

    QString whole(double value) const;
    QString tenths(double value) const;
    QString percent(double value) const;
    QString money(double value) const;
    QString cents(double value) const;
    template <class Format> QStringList yearSeries(const YearArray<double> &values, Format &&format) const;
    template <class Value> QStringList taskList(Value &&value) const;

    ReportPrinter &m_printer;
    const RoiData &m_data;
    const IntlSettings &m_intl;
};
