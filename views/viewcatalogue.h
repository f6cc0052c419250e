#pragma once

// The twelve result views: their numbers, the three view sets, titles, tab
// captions and the section names of their texts.

#include <QString>

#include <cstdint>

inline constexpr int16_t VIEW_FIRST = 1;
inline constexpr int16_t VIEW_LAST = 12;

inline constexpr int16_t VIEW_EXECUTIVE_SUMMARY = 1;
inline constexpr int16_t VIEW_ISSTAFF = 2;
inline constexpr int16_t VIEW_SUPPORT = 3;
inline constexpr int16_t VIEW_MGMT_TIME = 4;
inline constexpr int16_t VIEW_MGMT_COSTS = 5;
inline constexpr int16_t VIEW_DOWNTIME = 6;
inline constexpr int16_t VIEW_IMPLEMENTATION = 7;
inline constexpr int16_t VIEW_ISSTAFF_SAVINGS = 8;
inline constexpr int16_t VIEW_SUPPORT_SAVINGS = 9;
inline constexpr int16_t VIEW_MGMT_SAVINGS = 10;
inline constexpr int16_t VIEW_DOWNTIME_SAVINGS = 11;
inline constexpr int16_t VIEW_SUMMARY = 12;

// A: the executive summary; B: the costs before Kellwander; C: after Kellwander.
enum class ViewSet { A = 1, B = 2, C = 3 };

struct ViewSetBounds {
    int16_t first;
    int16_t last;
};

inline constexpr ViewSetBounds VIEW_SET_A{1, 1};
inline constexpr ViewSetBounds VIEW_SET_B{2, 6};
inline constexpr ViewSetBounds VIEW_SET_C{7, 12};

constexpr bool isViewNumber(int view)
{
    return view >= VIEW_FIRST && view <= VIEW_LAST;
}

// The set of a view number 1..12 (C for anything past set B).
constexpr ViewSet viewSetOf(int view)
{
    return view <= VIEW_SET_A.last ? ViewSet::A : view <= VIEW_SET_B.last ? ViewSet::B : ViewSet::C;
}

constexpr ViewSetBounds boundsOf(ViewSet set)
{
    return set == ViewSet::A ? VIEW_SET_A : set == ViewSet::B ? VIEW_SET_B : VIEW_SET_C;
}

// The title of a view; empty outside 1..12.
QString sGetViewNameFromType(int16_t view);

// The section of a view in the presentation and results text files; empty outside 1..12.
QString sGetViewSectionNameForPresText(int16_t view);

// The tab captions of the result window's index tab, "|" between tabs.
struct ViewTabCaptions {
    QString a;   // view 1
    QString ab;  // views 1 to 6
    QString all; // views 1 to 12

    // The list that shows the set of view (A: a, B: ab, C: all).
    const QString &forView(int view) const;
};

ViewTabCaptions BuildViewTabCaptions();
