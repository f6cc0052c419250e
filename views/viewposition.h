#pragma once

// Where a tabbed view window stands: the view other parts set (the hidden view
// label), the view whose tab and menu check are set, and the rules for previous
// and next. The result window's and the feature window's navigators add their
// own; no window here.

#include "views/viewbuttons.h"

#include <cstdint>
#include <optional>

class ViewPosition
{
public:
    virtual ~ViewPosition() = default;

    int16_t currentView() const { return m_current; }
    void setCurrentView(int16_t view) { m_current = view; }
    int16_t shownView() const { return m_shown; }

    // Moves the shown view to the current one: the tab to select when it changed.
    std::optional<int> changeView();

    // The neighbouring view of the current one; none at either end (a beep).
    virtual std::optional<int16_t> previousView() const = 0;
    virtual std::optional<int16_t> nextView() const = 0;
    // The enabled state of the toolbar's previous and next buttons on a view.
    virtual bool previousEnabled(int16_t view) const = 0;
    virtual bool nextEnabled(int16_t view) const = 0;

protected:
    // View 1 current and shown.
    void resetPosition() { m_current = m_shown = 1; }
    // No view shown: the next display sets tab and menu check afresh.
    void forgetShownView() { m_shown = 0; }

private:
    int16_t m_current = 1;
    int16_t m_shown = 1;
};
