#pragma once

#include "common/supportlibrary.h"

#include <utility>

// Stands in for the loaded library's text lookup, so that a test can hand the
// program texts the shipped table does not hold (or lose some it does). The
// replaced lookup comes back when the seam goes.
class SupportLibrarySeam
{
public:
    explicit SupportLibrarySeam(SupportLibrary::LoadStringLongFn lookup)
        : m_replaced(std::exchange(SupportLibrary::instance().m_loadStringLong, lookup))
    {
    }
    ~SupportLibrarySeam() { SupportLibrary::instance().m_loadStringLong = m_replaced; }

    SupportLibrarySeam(const SupportLibrarySeam &) = delete;
    SupportLibrarySeam &operator=(const SupportLibrarySeam &) = delete;

    // The lookup the seam stands in for, to pass on the ids a test leaves alone.
    SupportLibrary::LoadStringLongFn replaced() const { return m_replaced; }

private:
    SupportLibrary::LoadStringLongFn m_replaced;
};
