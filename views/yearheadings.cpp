/*
 * Builds the column headings of an analysis period from two loaded strings.
 */
#include "views/yearheadings.h"

#include "common/supportlibrary.h"

namespace {

constexpr int32_t kToday = 1067;
constexpr int32_t kYear = 1068;

} // namespace

QStringList yearHeadings(bool withToday, int16_t period)
{
    QStringList headings;
    if (withToday)
        headings << DllLoadString(kToday);
    const QString year = DllLoadString(kYear);
    // The period includes the today column: 5 gives years 1 to 4.
    for (int y = 1; y < period; ++y)
        headings << year + u' ' + QString::number(y);
    return headings;
}
