/*
 * Looks a text up by binary search, which relies on the entries ascending by id.
 */
#include "support/stringtable.h"

#include "support/stringtabledata.h"

#include <algorithm>

namespace pluxol {

std::string_view findString(uint16_t id)
{
    const StringEntry *begin = kStringEntries;
    const StringEntry *end = kStringEntries + kStringCount;
    const StringEntry *it = std::lower_bound(
        begin, end, id, [](const StringEntry &entry, uint16_t wanted) { return entry.id < wanted; });
    if (it == end || it->id != id)
        return {};
    // Points into the shared bytes: the length alone ends the text.
    return {kStringBytes + it->offset, it->length};
}

} // namespace pluxol
