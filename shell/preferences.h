#pragma once

#include <QString>

#include <cstdint>

// The preferences of [Preferences] in the settings file, in memory for the run.
// Each key is read and written here only, with its default beside it.
struct Preferences {
    int16_t alwaysShowIntro = -1; // True (-1) or False (0)
    bool tipHelp = true;
    int16_t tipDelay = 2; // seconds
    bool confirmExit = true;
    bool saveLayout = true;
    bool useFixedColInTGrid = true;
    int16_t displayUnits = 2;
    int16_t displayTableGraph = 3; // 1 table only, 2 graph only, 3 both

    // AlwaysShowIntro, read first at start-up. The analysis period is the
    // model's (ReadAnalysisPeriodPreference), read into the analysis itself.
    void readEarly(const QString &settingsFile);
    // TipHelp, TipDelay, ConfirmExit, SaveLayout, UseFixedColInTGrid, DisplayUnits, DisplayTableGraph.
    void readOthers(const QString &settingsFile);
    // What the exit writes, in this order: TipHelp, TipDelay, ConfirmExit, SaveLayout,
    // UseFixedColInTGrid, DisplayUnits, FirstTime (false), DisplayTableGraph (1 to 3, else 3).
    bool writeAtExit(const QString &settingsFile) const;

    // The tip delay for the tip controls; a stored delay far out of range cannot overflow it.
    int tipDelayMilliseconds() const;
};

namespace prefs {

inline constexpr auto kSection = "Preferences";
inline constexpr auto kWindowKey = "MDI"; // the frame's position

bool readFirstTime(const QString &settingsFile);
bool writeAlwaysShowIntro(const QString &settingsFile, int16_t value);
// 0 grey scale or colour, 1 cross hatch; anything else reads as 0.
int16_t readGraphPrint(const QString &settingsFile);
// Written as " 1" or " 0", the number with a leading blank.
bool writeGraphPrint(const QString &settingsFile, int16_t value);

// The longest tip delay the program waits for.
inline constexpr int kLongestTipDelaySeconds = 60;

} // namespace prefs
