#pragma once

// The result window's place among its twelve views: besides the current and
// shown view, the sets seen since the window opened and what follows from them
// (the tab list of a set, which buttons are enabled, the question asked on
// closing). No window here.

#include "views/viewcatalogue.h"
#include "views/viewposition.h"

#include <array>
#include <cstdint>
#include <optional>

// What a key does while the index tab has the focus.
enum class ViewKey { None, Previous, Next, First, Last };

// How a close reached the window: the user or the program's own code ask about
// unseen sets; the frame closing (or the session ending) does not.
enum class CloseOrigin { User, Code, Frame };

class ViewNavigator : public ViewPosition
{
public:
    ViewNavigator() { reset(); }

    // The state of a freshly loaded window: view 1 current and shown, no set seen.
    void reset();

    // Moves the shown view to the current one and marks its set seen. The tab to
    // select when the shown view changed.
    std::optional<int> changeView();

    bool seen(ViewSet set) const { return m_seen.at(int(set) - 1); }
    // The first set (A, B, C) not yet shown since the window loaded.
    std::optional<ViewSet> firstUnseenSet() const;
    // The set asked about when the window closes, if any.
    std::optional<ViewSet> closeQuestion(CloseOrigin origin, bool untitled, bool developerMode) const;

    std::optional<int16_t> previousView() const override;
    std::optional<int16_t> nextView() const override;
    bool previousEnabled(int16_t view) const override { return view != VIEW_FIRST; }
    bool nextEnabled(int16_t view) const override { return view != VIEW_LAST; }

    // Per view: the enabled state of the profile command (button 11 and Edit item 2).
    static bool profileEnabled(int view) { return view != VIEW_EXECUTIVE_SUMMARY; }

    // The tab that starts the tab list of a view's set: 0, 1 or 6.
    static int firstTabOf(int view) { return boundsOf(viewSetOf(view)).first - 1; }
    // The toolbar button latched for a view's set: 6, 7 or 8.
    static int setButtonOf(int view) { return resultbutton::SetA + int(viewSetOf(view)) - 1; }

    static ViewKey keyAction(int qtKey);

private:
    std::array<bool, 3> m_seen{};
};
