#pragma once

// The print code's short name for a text of the support library's string table.

#include "common/supportlibrary.h"

#include <QString>

#include <cstdint>

namespace printtext {
inline QString t(int32_t id)
{
    return DllLoadString(id);
}
} // namespace printtext
