/*
 * Loads the support library and passes rounding and text lookups to it. load sets both function
 * pointers or neither, and unload clears them; the calls test these pointers, so without the
 * library rounding uses the program's own code and lookups give empty texts. DllLoadString reports
 * a missing text, while DllLoadStringOr quietly takes the fallback.
 */
#include "common/supportlibrary.h"

#include "common/messages.h"
#include "common/program.h"
#include "common/textmark.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"
#include "support/roundhalfaway.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace {

// The library's buffer size for one text; its longest text has 232 characters.
constexpr int16_t kTextBufferSize = 512;

} // namespace

SupportLibrary &SupportLibrary::instance()
{
    static SupportLibrary library;
    return library;
}

bool SupportLibrary::load(const QString &path)
{
    // A failed load therefore leaves no library in use, not the previous one.
    unload();
    // Always by its full path: a bare name would let the loader search elsewhere.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    m_library.setFileName(fullPath);
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    auto roundDbl = reinterpret_cast<RoundDblFn>(m_library.resolve("RoundDbl"));
    auto loadString = reinterpret_cast<LoadStringLongFn>(m_library.resolve("LoadStringLong"));
    // The pointers stay in locals until both are found, because isLoaded looks at one of them
    // only.
    if (!roundDbl || !loadString) {
        m_error = fullPath + QStringLiteral(" lacks ") +
                  QLatin1StringView(!roundDbl ? "RoundDbl" : "LoadStringLong");
        m_library.unload();
        return false;
    }
    m_roundDbl = roundDbl;
    m_loadStringLong = loadString;
    m_error.clear();
    return true;
}

void SupportLibrary::unload()
{
    if (m_library.isLoaded())
        m_library.unload();
    // Cleared because the addresses are no longer valid once the library's code is gone.
    m_roundDbl = nullptr;
    m_loadStringLong = nullptr;
}

double SupportLibrary::roundDbl(double value, int16_t decimals) const
{
    return m_roundDbl ? m_roundDbl(value, decimals) : rounding::roundHalfAway(value, decimals);
}

int16_t SupportLibrary::loadStringLong(int32_t id, char *buffer, int16_t size) const
{
    if (!m_loadStringLong) {
        // Leaves the caller a terminated empty string, provided there is room for the zero.
        if (size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return m_loadStringLong(module(), id, buffer, size);
}

QString SupportLibrary::text(int32_t id) const
{
    std::array<char, kTextBufferSize> buffer{};
    // Zero or a negative length means no text.
    if (loadStringLong(id, buffer.data(), kTextBufferSize) <= 0)
        return QString();
    // Up to the first zero character, as the library may leave more behind it.
    return cp1252::decode(QByteArrayView(buffer.data(), qstrnlen(buffer.data(), buffer.size())));
}

QString SupportLibrary::defaultPath()
{
    return program::directory() + QStringLiteral("/libpluxol.so");
}

double Round(double value, int16_t decimals)
{
    Routine r(TraceLevel::Utilities, "FORMAT", "Round");
    return r.run([&] { return SupportLibrary::instance().roundDbl(value, decimals); }, 0.0);
}

QString DllLoadString(int32_t id)
{
    Routine r(TraceLevel::Utilities, "MDI", "DllLoadString");
    return r.run(
        [&] {
            const SupportLibrary &library = SupportLibrary::instance();
            // Only a plain box here; an id the library does not know goes to ErrorHandler below,
            // with number 0 because no run-time error took place.
            if (!library.isLoaded()) {
                msg::show(QStringLiteral("Resource DLL not loaded."), msg::Icon::None);
                return QString();
            }
            const QString text = library.text(id);
            if (text.isEmpty()) {
                ErrorHandler(0, 0, QStringLiteral("Invalid Resource ID: ") + QString::number(id),
                             "DllLoadString", "MDI", true);
                return QString();
            }
            return markLookedUpText(text);
        },
        QString());
}

QString DllLoadStringOr(int32_t id, const QString &fallback)
{
    // Asks the library directly, without a Routine guard, since ErrorHandler gets its texts
    // through here. Only a text from the library is marked; the fallback stays bare.
    const QString text = SupportLibrary::instance().text(id);
    return text.isEmpty() ? fallback : markLookedUpText(text);
}
