/*
 * Keeps the view and gallery numbers in range when the list changes, and works out the targets of
 * the previous and next buttons.
 */
#include "featurewindows/featurenavigator.h"

#include <algorithm>

void FeatureNavigator::reset()
{
    resetPosition();
    m_gallery = FeatureGallery::Table;
    m_shownGallery = -1;
}

void FeatureNavigator::setSummaryView(int16_t view)
{
    m_summaryView = std::max<int16_t>(1, view);
}

void FeatureNavigator::listChanged(int16_t summaryView)
{
    setSummaryView(summaryView);
    if (currentView() < 1 || currentView() > m_summaryView)
        setCurrentView(1);
    forgetShownView();
}

std::optional<int16_t> FeatureNavigator::previousView() const
{
    // From view 12 with nine menu views, 11 is cut to 9; from view 5 the result is 4.
    if (currentView() > 1)
        return std::min(int16_t(currentView() - 1), lastMenuView());
    return std::nullopt;
}

std::optional<int16_t> FeatureNavigator::nextView() const
{
    if (currentView() < lastMenuView())
        return int16_t(currentView() + 1);
    return std::nullopt;
}
