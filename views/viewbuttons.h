#pragma once

// The toolbar buttons of the view windows' strips, from 0. Both strips start
// with the same six buttons.

namespace viewbutton {
inline constexpr int New = 0;
inline constexpr int Open = 1;
inline constexpr int Save = 2;
inline constexpr int Print = 3;
inline constexpr int Previous = 4;
inline constexpr int Next = 5;
} // namespace viewbutton

// The result window's strip.
namespace resultbutton {
using namespace viewbutton;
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

// The feature window's strip.
namespace featurebutton {
using namespace viewbutton;
inline constexpr int Table = 6;
inline constexpr int Graph = 7;
inline constexpr int Help = 8;
inline constexpr int Close = 9;
inline constexpr int Count = 10;
} // namespace featurebutton
