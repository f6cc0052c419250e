#pragma once

#include <cstddef>
#include <cstdint>

// The compiled string table, generated at build time from strings.txt.
namespace pluxol {

struct StringEntry {
    uint16_t id;
    uint16_t length; // characters, without a terminating zero
    uint32_t offset; // into kStringBytes
};

// Sorted by id, ascending.
extern const StringEntry kStringEntries[];
extern const std::size_t kStringCount;
// Every text back to back in Windows-1252, not zero-terminated one by one.
extern const char kStringBytes[];

} // namespace pluxol
