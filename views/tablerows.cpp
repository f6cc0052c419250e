/*
 * Turns the row definitions of a view's table into the text of single cells. The layout fixes how
 * many columns there are and which year element a column reads; the row's cell rule then decides
 * between a label, a blank, dashes and a figure. Figures are read from the context's results on
 * each call, and nothing is cached here.
 */
#include "views/tablerows.h"

#include "common/strings.h"
#include "common/supportlibrary.h"
#include "views/figureformat.h"
#include "views/resulttable.h"

#include <algorithm>

namespace tablerows {

const TableDefinition *definitionOf(int16_t view)
{
    if (const TableDefinition *before = tableBeforeKellwander(view))
        return before;
    return tableAfterKellwander(view);
}

// The period counts "Today" as element 1. A period of 5 gives 6 columns with "Today" (label,
// elements 1 to 5) and 5 without it (label, elements 2 to 5).
int16_t columnCount(const TableDefinition &table, int16_t period)
{
    switch (table.layout) {
    case GRID_TODAY_AND_YEARS:
        return int16_t(period + 1);
    case GRID_YEARS_ONLY:
        return period;
    case GRID_TODAY_ONLY:
        return 2;
    default:
        return 3; // TABLE_TODAY_HOURS_AND_SHARE
    }
}

namespace {

QString labelText(const RowDefinition &definition, const IntlSettings &intl)
{
    if (definition.labelId == 0)
        return {};
    QString label = DllLoadString(definition.labelId);
    // Labels that name a rate carry the currency symbol ("Support staff salary (%s/hr)").
    if (label.contains(QStringLiteral("%s")))
        label = sPrint(label, {intl.sCurrency});
    return definition.indent ? QStringLiteral("   ") + label : label;
}

QString formatted(const RowDefinition &definition, const FigureFormat &f, const RoiResults &results,
                  int element, int16_t period)
{
    // Calling an empty field throws, so each figure row needs one; heading rows have none and must
    // be turned away before this point.
    const double value = definition.field(results, element);
    switch (definition.form) {
    case Form::N0:
        return f.n0(value);
    case Form::N1:
        return f.n1(value);
    case Form::Money:
        return f.money(value);
    case Form::Money2:
        return f.money2(value);
    case Form::Hours0:
        return f.hours0(value);
    case Form::Hours1:
        return f.hours1(value);
    case Form::Minutes1:
        return f.minutes1(value);
    case Form::UsersAndShare:
        return f.n0(value) + QStringLiteral(" (") + f.n1(definition.second(results, element)) +
               QStringLiteral("%)");
    case Form::Irr:
        return f.irrCell(value);
    case Form::Payback:
        // The cast drops any fraction, so the field must yield a number that fits 16 bits.
        return f.paybackCell(int16_t(value), period);
    }
    return {};
}

// The year column a grid column shows; 0 for the label column.
int elementOfColumn(int16_t layout, int16_t column)
{
    if (column <= 1)
        return 0;
    // Without a "Today" column, column 2 shows element 2; with one, column 2 is element 1 and
    // column 3 is element 2.
    return layout == GRID_YEARS_ONLY ? column : column - 1;
}

} // namespace

RowDefinition heading(int32_t row, int32_t label)
{
    // The form is only a filler, since cellText returns before it formats a heading.
    return {row, label, false, Cells::Heading, Form::N0, {}, {}};
}

RowDefinition figure(int32_t row, int32_t label, Cells cells, Form form, Field field, Field second)
{
    return {row, label, false, cells, form, std::move(field), std::move(second)};
}

RowDefinition subItem(RowDefinition definition)
{
    definition.indent = true;
    return definition;
}

QString cellText(const TableDefinition &table, const ViewContext &context, int32_t row, int16_t column)
{
    const int16_t period = context.period();
    if (column < 1 || column > columnCount(table, period))
        return {};
    // Rows are matched by their number, not their place in the list, so gaps show as blank rows
    // and the first of two equal numbers wins.
    const auto found = std::find_if(table.rowDefinitions.begin(), table.rowDefinitions.end(),
                                    [row](const RowDefinition &s) { return s.row == row; });
    if (found == table.rowDefinitions.end())
        return {};
    if (column == 1)
        return labelText(*found, context.intl);
    if (found->cells == Cells::Heading)
        return {};

    const FigureFormat f(context.intl);
    const RoiResults &results = context.results();
    if (table.layout == TABLE_TODAY_HOURS_AND_SHARE) {
        // Hours per year and share of all staff hours, both of "Today".
        return column == 2 ? formatted(*found, f, results, 1, period) : f.percent1(found->second(results, 1));
    }

    // In a years-only table column 2 is already a year, so a DashesToday row shows its figure
    // there.
    const bool todayColumn = table.layout == GRID_TODAY_AND_YEARS && column == 2;
    switch (found->cells) {
    case Cells::DashesToday:
        if (todayColumn)
            return FigureFormat::noValue();
        break;
    case Cells::TodayOnly:
        return todayColumn ? formatted(*found, f, results, 1, period) : FigureFormat::noValue();
    default:
        break;
    }
    return formatted(*found, f, results, elementOfColumn(table.layout, column), period);
}

} // namespace tablerows
