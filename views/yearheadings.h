#pragma once

#include <QStringList>

#include <cstdint>

// The headings of the year columns of an analysis period, as tables and
// graphs show them: "Today" when asked for, then "Year 1" to "Year P-1".
QStringList yearHeadings(bool withToday, int16_t period);
