/*
 * Tracks which of the three view sets have been displayed and finds the neighbours of the current
 * view. changeView fills the seen flags, and closeQuestion reads them through firstUnseenSet. Only
 * reset clears them, so they add up while the window is open.
 */
#include "views/viewnavigator.h"

#include <QtCore/qnamespace.h>

void ViewNavigator::reset()
{
    resetPosition();
    m_seen = {};
}

std::optional<int> ViewNavigator::changeView()
{
    const std::optional<int> tab = ViewPosition::changeView();
    // Runs even when tab is empty: after reset view 1 is already shown, yet its first display must
    // mark set A. Without the check, view 0 would count as set A and 13 as set C.
    if (isViewNumber(currentView()))
        m_seen.at(int(viewSetOf(currentView())) - 1) = true;
    return tab;
}

std::optional<ViewSet> ViewNavigator::firstUnseenSet() const
{
    for (ViewSet set : {ViewSet::A, ViewSet::B, ViewSet::C}) {
        if (!seen(set))
            return set;
    }
    return std::nullopt;
}

std::optional<ViewSet> ViewNavigator::closeQuestion(CloseOrigin origin, bool untitled,
                                                    bool developerMode) const
{
    // A saved analysis was looked at when it was made; a closing frame asks nothing.
    if (developerMode || origin == CloseOrigin::Frame || !untitled)
        return std::nullopt;
    return firstUnseenSet();
}

std::optional<int16_t> ViewNavigator::previousView() const
{
    if (currentView() > VIEW_FIRST)
        return int16_t(currentView() - 1);
    return std::nullopt;
}

std::optional<int16_t> ViewNavigator::nextView() const
{
    if (currentView() < VIEW_LAST)
        return int16_t(currentView() + 1);
    return std::nullopt;
}

ViewKey ViewNavigator::keyAction(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return ViewKey::Previous;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return ViewKey::Next;
    case Qt::Key_Home:
        return ViewKey::First;
    case Qt::Key_End:
        return ViewKey::Last;
    default:
        return ViewKey::None;
    }
}
