/*
 * Brings the shown view up to date; view 7 gives tab 6.
 */
#include "views/viewposition.h"

std::optional<int> ViewPosition::changeView()
{
    if (m_current == m_shown)
        return std::nullopt;
    m_shown = m_current;
    return m_current - 1;
}
