#pragma once

#include <cstdint>
#include <string_view>

namespace pluxol {

// The Windows-1252 text of a string id; empty when the id has none.
std::string_view findString(uint16_t id);

} // namespace pluxol
