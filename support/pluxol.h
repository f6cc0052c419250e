#pragma once

#include <cstdint>

// The two routines libpluxol exports; the program binds them by name at run time.
extern "C" {

// value rounded to decimals places, halves away from zero; negative decimals
// leave the value as it is. Never returns -0.
[[gnu::visibility("default")]] double RoundDbl(double value, int16_t decimals);

// Copies the Windows-1252 text of id into buffer (size characters, terminating zero
// included) and returns the characters copied; 0, and an empty buffer, when the id
// is outside 0 to 65535 or has no text. module is the handle of the loaded library
// that the program passes; the table is built in, so it only keeps the call's shape.
[[gnu::visibility("default")]] int16_t LoadStringLong(void *module, int32_t id, char *buffer, int16_t size);
}
