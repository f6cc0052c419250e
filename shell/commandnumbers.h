#pragma once

#include <cstdint>

// The command numbers of the menus: a menu item's index is the number its
// menu's handler dispatches on. 10, 20, 30 and 40 are separators everywhere.
namespace cmd {

inline constexpr int16_t Separator1 = 10;
inline constexpr int16_t Separator2 = 20;
inline constexpr int16_t Separator3 = 30;
inline constexpr int16_t Separator4 = 40;

namespace file {
inline constexpr int16_t New = 1;
inline constexpr int16_t Open = 2;
inline constexpr int16_t Close = 3;
inline constexpr int16_t Introduction = 4;
inline constexpr int16_t Save = 11;
inline constexpr int16_t SaveAs = 12;
inline constexpr int16_t Print = 13;
inline constexpr int16_t PrintSetup = 14;
inline constexpr int16_t Trace = 98;
inline constexpr int16_t Exit = 99;
} // namespace file

namespace action {
inline constexpr int16_t None = 0;
inline constexpr int16_t Ownership = 1; // the first browser subject
inline constexpr int16_t ReturnOnInvestment = 2;
inline constexpr int16_t FeatureBenefit = 3;
inline constexpr int16_t Explore = 4; // the second browser subject
} // namespace action

namespace edit {
inline constexpr int16_t CustomerInformation = 1;
inline constexpr int16_t CustomerProfile = 2;
} // namespace edit

namespace view {
inline constexpr int16_t FeatureTableOnly = 11; // feature-benefit window
inline constexpr int16_t FeatureGraphOnly = 12;
inline constexpr int16_t FeatureTableAndGraph = 13;
inline constexpr int16_t PresentationText = 21; // result window
inline constexpr int16_t TableOnly = 31;
inline constexpr int16_t GraphOnly = 32;
inline constexpr int16_t TableAndGraph = 33;
} // namespace view

namespace options {
inline constexpr int16_t Preferences = 1;
inline constexpr int16_t International = 2;
inline constexpr int16_t AnalysisPeriod = 3;
inline constexpr int16_t SaveLayout = 9;
inline constexpr int16_t DisplayUnits = 11; // the frame's own menu only
} // namespace options

namespace window {
inline constexpr int16_t Cascade = 1;
inline constexpr int16_t Tile = 2;
inline constexpr int16_t ArrangeIcons = 3;
} // namespace window

namespace help {
inline constexpr int16_t Contents = 1;
inline constexpr int16_t About = 99;
} // namespace help

} // namespace cmd

// The views of the result window and their sets.
namespace views {
inline constexpr int16_t ExecutiveSummary = 1;
inline constexpr int16_t FirstBefore = 2; // the costs before Kellwander: 2 to 6
inline constexpr int16_t LastBefore = 6;
inline constexpr int16_t FirstAfter = 7; // implementation and savings: 7 to 12
inline constexpr int16_t Last = 12;
} // namespace views
