#pragma once

// Where the result window stands among its twelve views: the current view, the
// view whose tab and menu check are set, the sets seen since the window opened,
// and what follows from them (previous and next, the tab list of a set, which
// buttons are enabled, the question asked on closing). No window here.

#include "views/viewcatalogue.h"

#include <array>
#include <cstdint>
#include <optional>

// The toolbar buttons of the result window's strip.
namespace resultbutton {
inline constexpr int New = 0;
inline constexpr int Open = 1;
inline constexpr int Save = 2;
inline constexpr int Print = 3;
inline constexpr int Previous = 4;
inline constexpr int Next = 5;
inline constexpr int SetA = 6;
inline constexpr int SetB = 7;
inline constexpr int SetC = 8;
inline constexpr int TableOnly = 9;
inline constexpr int GraphOnly = 10;
inline constexpr int Profile = 11;
inline constexpr int PresentationText = 12;
inline constexpr int Help = 13;
inline constexpr int Close = 14;
inline constexpr int Count = 15;
} // namespace resultbutton

// What a key does while the index tab has the focus.
enum class ViewKey { None, Previous, Next, First, Last };

// How a close reached the window: the user or the program's own code ask about
// unseen sets; the frame closing (or the session ending) does not.
enum class CloseOrigin { User, Code, Frame };

class ViewNavigator
{
public:
    ViewNavigator() { reset(); }

    // The state of a freshly loaded window: view 1 current and shown, no set seen.
    void reset();

    int16_t currentView() const { return m_current; }
    void setCurrentView(int16_t view) { m_current = view; }
    int16_t shownView() const { return m_shown; }

    // Moves the shown view to the current one and marks its set seen. The tab to
    // select when the shown view changed.
    std::optional<int> changeView();

    bool seen(ViewSet set) const { return m_seen.at(int(set) - 1); }
    // The first set (A, B, C) not yet shown since the window loaded.
    std::optional<ViewSet> firstUnseenSet() const;
    // The set asked about when the window closes, if any.
    std::optional<ViewSet> closeQuestion(CloseOrigin origin, bool untitled, bool developerMode) const;

    // Previous and next of the current view; none at either end.
    std::optional<int16_t> previousView() const;
    std::optional<int16_t> nextView() const;

    // Per view: the enabled state of previous (4), next (5) and the profile
    // command (button 11 and Edit item 2).
    static bool previousEnabled(int view) { return view != VIEW_FIRST; }
    static bool nextEnabled(int view) { return view != VIEW_LAST; }
    static bool profileEnabled(int view) { return view != VIEW_EXECUTIVE_SUMMARY; }

    // The tab that starts the tab list of a view's set: 0, 1 or 6.
    static int firstTabOf(int view) { return boundsOf(viewSetOf(view)).first - 1; }
    // The toolbar button latched for a view's set: 6, 7 or 8.
    static int setButtonOf(int view) { return resultbutton::SetA + int(viewSetOf(view)) - 1; }

    static ViewKey keyAction(int qtKey);

private:
    int16_t m_current = VIEW_FIRST;
    int16_t m_shown = VIEW_FIRST;
    std::array<bool, 3> m_seen{};
};
