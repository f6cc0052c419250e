/*
 * Tracks the view wanted against the view shown, and keeps previous and next among the views the
 * menu reaches.
 */
#include "features/windows/featurenavigator.h"

#include <algorithm>

void FeatureNavigator::reset()
{
    m_view = 1;
    m_gallery = FeatureGallery::Table;
    m_shownView = 1;
    m_shownGallery = -1;
}

void FeatureNavigator::setSummaryView(int16_t view)
{
    m_summaryView = std::max<int16_t>(1, view);
}

void FeatureNavigator::listChanged(int16_t summaryView)
{
    setSummaryView(summaryView);
    if (m_view < 1 || m_view > m_summaryView)
        m_view = 1;
    // Differs from m_view, which is at least 1 here, so changeView will return a tab.
    m_shownView = 0;
}

std::optional<int> FeatureNavigator::changeView()
{
    if (m_view == m_shownView)
        return std::nullopt;
    m_shownView = m_view;
    // Tabs count from 0: view 3 is tab 2.
    return m_view - 1;
}

std::optional<int16_t> FeatureNavigator::previousView() const
{
    // From view 12 of 12, 11 is capped to 9.
    if (m_view > 1)
        return std::min(int16_t(m_view - 1), lastMenuView());
    return std::nullopt;
}

std::optional<int16_t> FeatureNavigator::nextView() const
{
    if (m_view < lastMenuView())
        return int16_t(m_view + 1);
    return std::nullopt;
}
