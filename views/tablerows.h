#pragma once

// The row-by-row definitions of the view tables and the one routine that turns
// a definition into cell texts. Internal to the views.

#include "common/trace.h"
#include "model/results.h"
#include "views/viewcontext.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// View 4's own layout: the labels, then hours and share of "Today".
inline constexpr int16_t TABLE_TODAY_HOURS_AND_SHARE = 0;

namespace tablerows {

// Which cells of a row hold a value.
enum class Cells {
    Heading,     // the label only
    EveryColumn, // "Today" (where shown) and every year
    DashesToday, // "----------" under "Today", values in the years
    TodayOnly,   // the value of "Today" in its column, "----------" under the years
};

enum class Form {
    N0,
    N1,
    Money,
    Money2,
    Hours0,
    Hours1,
    Minutes1,
    UsersAndShare, // "1,234 (12.5%)": field, then second
    Irr,           // the rate rule
    Payback,       // the payback rule
};

// A figure of the result tables in one year column (element 1 is "Today").
using Field = std::function<double(const RoiResults &, int element)>;

struct RowDefinition {
    int32_t row;
    int32_t labelId; // support-library text; 0 for a row without a label
    bool indent;     // the label is a sub-item: three blanks before it
    Cells cells;
    Form form;
    Field field;
    Field second; // the share of UsersAndShare; view 4's percentage
};

struct TableDefinition {
    int16_t headingView; // whose title heads column 1
    const char *setupRoutine;
    const char *cellRoutine;
    TraceLevel level;
    int16_t layout; // GRID_TODAY_AND_YEARS, GRID_YEARS_ONLY or TABLE_TODAY_HOURS_AND_SHARE
    int32_t rows;
    double firstWidth;
    std::vector<RowDefinition> rowDefinitions;
};

// The rows the table files are written in: a heading row (its label only), a
// figure row, and a figure row whose label is a sub-item.
RowDefinition heading(int32_t row, int32_t label);
RowDefinition figure(int32_t row, int32_t label, Cells cells, Form form, Field field, Field second = {});
RowDefinition subItem(RowDefinition definition);

// The definition of a view's table; nullptr outside 1..12.
const TableDefinition *definitionOf(int16_t view);

// The tables of views 1 to 6 and of views 7 to 11.
const TableDefinition *tableBeforeKellwander(int16_t view);
const TableDefinition *tableAfterKellwander(int16_t view);

// The number of grid columns of a definition for the analysis period.
int16_t columnCount(const TableDefinition &table, int16_t period);

// The cell text; throws a run-time error where a figure cannot be read or formatted.
QString cellText(const TableDefinition &table, const ViewContext &context, int32_t row, int16_t column);

} // namespace tablerows
