#pragma once

#include <QString>

#include <cstdint>
#include <string>

// The two routines bound by name straight from the loaded libpluxol.so, so the tests
// see exactly what the program gets, with nothing in between.
struct PluxolApi {
    using RoundDblFn = double (*)(double, int16_t);
    using LoadStringLongFn = int16_t (*)(void *, int32_t, char *, int16_t);

    void *handle = nullptr;
    RoundDblFn roundDbl = nullptr;
    LoadStringLongFn loadStringLong = nullptr;

    bool isBound() const { return handle && roundDbl && loadStringLong; }

    // The raw Windows-1252 bytes of id, through a buffer of 512 characters.
    std::string rawText(int32_t id) const;
    // The same, decoded to Unicode.
    QString text(int32_t id) const;

    static const PluxolApi &get();
    static QString libraryPath();
};
