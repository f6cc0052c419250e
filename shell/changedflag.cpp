/*
 * Keeps the changed state and passes each set or clear to the indicator, repeats included.
 */
#include "shell/changedflag.h"

#include "common/trace.h"

void ChangedFlag::SetDirty()
{
    m_dirty = true;
    if (m_indicator)
        m_indicator(true);
}

void ChangedFlag::ClearDirty()
{
    Routine r(TraceLevel::Events, "MDI", "ClearDirty");
    m_dirty = false;
    if (m_indicator)
        m_indicator(false);
}

void ChangedFlag::setIndicator(std::function<void(bool)> indicator)
{
    // A new indicator is told the present state at once; an empty function disconnects it.
    m_indicator = std::move(indicator);
    if (m_indicator)
        m_indicator(m_dirty);
}
