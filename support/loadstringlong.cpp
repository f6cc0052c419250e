#include "support/pluxol.h"

#include "support/stringtable.h"

#include <algorithm>
#include <cstring>

int16_t LoadStringLong(void * /*module*/, int32_t id, char *buffer, int16_t size)
{
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    if (id < 0 || id > 65535)
        return 0;
    const std::string_view text = pluxol::findString(static_cast<uint16_t>(id));
    // A text longer than the buffer is cut, always leaving room for the zero.
    const std::size_t count = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    if (count > 0)
        std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int16_t>(count);
}
