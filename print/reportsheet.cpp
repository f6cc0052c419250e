/*
 * Stores the held percentage before calling the listener, which hears repeated values too.
 */
#include "print/reportsheet.h"

#include <algorithm>

void ReportSheet::setProgress(int percent)
{
    m_progress = std::clamp(percent, 0, 100);
    if (m_listener)
        m_listener(m_progress);
}
