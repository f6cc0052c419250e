/*
 * Loads the support library, binds its two routines by name and offers its texts as raw bytes or
 * decoded.
 */
#include "tests/support/pluxolapi.h"

#include "platform/core/cp1252.h"

#include <QFile>

#include <array>

#include <dlfcn.h>

QString PluxolApi::libraryPath()
{
    return QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so");
}

const PluxolApi &PluxolApi::get()
{
    // Binding happens once, at the first call, and the handle is never closed, so the pointers
    // stay valid for all tests. If loading fails they stay null and isBound() is false.
    static const PluxolApi api = [] {
        PluxolApi a;
        // Bound apart from the program's own loading (dlopen hands back the same
        // library when the test main has it loaded already).
        a.handle = dlopen(QFile::encodeName(libraryPath()).constData(), RTLD_NOW | RTLD_LOCAL);
        if (a.handle) {
            a.roundDbl = reinterpret_cast<RoundDblFn>(dlsym(a.handle, "RoundDbl"));
            a.loadStringLong = reinterpret_cast<LoadStringLongFn>(dlsym(a.handle, "LoadStringLong"));
        }
        return a;
    }();
    return api;
}

std::string PluxolApi::rawText(int32_t id) const
{
    std::array<char, 512> buffer{};
    // The count leaves out the closing zero, so at most 511 bytes come back.
    const int16_t n = loadStringLong(handle, id, buffer.data(), static_cast<int16_t>(buffer.size()));
    return std::string(buffer.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
}

QString PluxolApi::text(int32_t id) const
{
    const std::string raw = rawText(id);
    return cp1252::decode(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())));
}
