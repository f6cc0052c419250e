#pragma once

#include <QLibrary>
#include <QString>

#include <cstdint>

// The loaded support library (libpluxol.so): its handle and its two routines.
// The start-up loads it once from the program directory and frees it at the
// very end of shutdown.
class SupportLibrary
{
public:
    using RoundDblFn = double (*)(double, int16_t);
    using LoadStringLongFn = int16_t (*)(void *, int32_t, char *, int16_t);

    static SupportLibrary &instance();

    // Loads the library at path; false (and an error text) when it cannot be loaded
    // or lacks one of its routines.
    bool load(const QString &path);
    void unload();
    bool isLoaded() const { return m_loadStringLong != nullptr; }
    QString errorText() const { return m_error; }

    // The value handed to the library as its module handle: the loaded library itself.
    void *module() const { return isLoaded() ? const_cast<QLibrary *>(&m_library) : nullptr; }
    double roundDbl(double value, int16_t decimals) const;
    int16_t loadStringLong(int32_t id, char *buffer, int16_t size) const;
    // The text of a string id, decoded, up to its first zero character; empty when
    // the library is not loaded or holds no text under the id. Reports nothing.
    QString text(int32_t id) const;

    // <program directory>/libpluxol.so
    static QString defaultPath();

private:
    friend class SupportLibrarySeam; // the tests' way to stand in for a lookup

    QLibrary m_library;
    RoundDblFn m_roundDbl = nullptr;
    LoadStringLongFn m_loadStringLong = nullptr;
    QString m_error;
};

// Round through the support library's RoundDbl.
double Round(double value, int16_t decimals);

// The text of a string id, or an empty text after an error report.
QString DllLoadString(int32_t id);

// The text of a string id, or fallback (the program's own wording) when the library
// lacks it, without any message or report: for the error report's own texts, which
// must not report themselves.
QString DllLoadStringOr(int32_t id, const QString &fallback);
