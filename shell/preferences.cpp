/*
 * Moves preferences between memory and one section of the settings file. Each key constant pairs a
 * name with the default that a read falls back on, and four small helpers do the reading and
 * writing for both kinds of value. The struct is filled in two steps, readEarly and readOthers,
 * and writeAtExit puts back what readOthers filled; the free functions handle single keys outside
 * that cycle.
 */
#include "shell/preferences.h"

#include "common/ini.h"
#include "platform/core/profilestore.h"

#include <algorithm>

namespace {

// Laid out like IntKey but a type of its own, so the compiler rejects an integer key passed to
// getBool or putBool.
struct BoolKey {
    const char *name;
    int16_t fallback;
};
struct IntKey {
    const char *name;
    int16_t fallback;
};

constexpr BoolKey kAlwaysShowIntro{"AlwaysShowIntro", kTrue};
constexpr BoolKey kTipHelp{"TipHelp", kTrue};
constexpr IntKey kTipDelay{"TipDelay", 2};
constexpr BoolKey kConfirmExit{"ConfirmExit", kTrue};
constexpr BoolKey kSaveLayout{"SaveLayout", kTrue};
constexpr BoolKey kUseFixedColInTGrid{"UseFixedColInTGrid", kTrue};
constexpr IntKey kDisplayUnits{"DisplayUnits", 2};
constexpr IntKey kDisplayTableGraph{"DisplayTableGraph", 3};
constexpr BoolKey kFirstTime{"FirstTime", kTrue};
constexpr IntKey kGraphPrint{"GraphPrint", 0};

QString section()
{
    return QString::fromLatin1(prefs::kSection);
}

// Any stored value other than kFalse counts as true.
bool getBool(const BoolKey &key, const QString &file)
{
    return IniGetBoolean(section(), QString::fromLatin1(key.name), key.fallback, file) != kFalse;
}

int16_t getInt(const IntKey &key, const QString &file)
{
    return IniGetInteger(section(), QString::fromLatin1(key.name), key.fallback, file);
}

bool putBool(const BoolKey &key, bool value, const QString &file)
{
    return IniWriteBoolean(section(), QString::fromLatin1(key.name), value ? kTrue : kFalse, file);
}

bool putInt(const IntKey &key, int16_t value, const QString &file)
{
    return IniWriteInteger(section(), QString::fromLatin1(key.name), value, file);
}

} // namespace

void Preferences::readEarly(const QString &settingsFile)
{
    alwaysShowIntro = getBool(kAlwaysShowIntro, settingsFile) ? kTrue : kFalse;
}

void Preferences::readOthers(const QString &settingsFile)
{
    ProfileBatch batch; // one parse of the settings file for all of them
    tipHelp = getBool(kTipHelp, settingsFile);
    tipDelay = getInt(kTipDelay, settingsFile);
    confirmExit = getBool(kConfirmExit, settingsFile);
    saveLayout = getBool(kSaveLayout, settingsFile);
    useFixedColInTGrid = getBool(kUseFixedColInTGrid, settingsFile);
    displayUnits = getInt(kDisplayUnits, settingsFile);
    displayTableGraph = getInt(kDisplayTableGraph, settingsFile);
}

bool Preferences::writeAtExit(const QString &settingsFile) const
{
    ProfileBatch batch; // the file is written once, with the keys in this order
    putBool(kTipHelp, tipHelp, settingsFile);
    putInt(kTipDelay, tipDelay, settingsFile);
    putBool(kConfirmExit, confirmExit, settingsFile);
    putBool(kSaveLayout, saveLayout, settingsFile);
    putBool(kUseFixedColInTGrid, useFixedColInTGrid, settingsFile);
    putInt(kDisplayUnits, displayUnits, settingsFile);
    // Until this has been written, readFirstTime falls back on its default, true.
    putBool(kFirstTime, false, settingsFile);
    // The value was read without a range check, so it is checked here: a 7 in memory is written as
    // 3.
    const bool known = displayTableGraph >= 1 && displayTableGraph <= 3;
    putInt(kDisplayTableGraph, known ? displayTableGraph : int16_t(3), settingsFile);
    // The results of the single writes are not looked at; the caller learns of success or failure
    // from the commit.
    return batch.commit();
}

// Limited before it is multiplied: 2 gives 2000, -5 gives 0 and 300 gives 60000.
int Preferences::tipDelayMilliseconds() const
{
    return std::clamp<int>(tipDelay, 0, prefs::kLongestTipDelaySeconds) * 1000;
}

namespace prefs {

bool readFirstTime(const QString &settingsFile)
{
    return getBool(kFirstTime, settingsFile);
}

// Reduced to true or false before writing, so 1 and -1 are stored alike.
bool writeAlwaysShowIntro(const QString &settingsFile, int16_t value)
{
    return putBool(kAlwaysShowIntro, value != kFalse, settingsFile);
}

int16_t readGraphPrint(const QString &settingsFile)
{
    const int16_t value = getInt(kGraphPrint, settingsFile);
    return value == 1 ? int16_t(1) : int16_t(0);
}

// Written as a string because an integer write takes no leading blank from the caller. A value
// other than 1 becomes 0, the same rule as in readGraphPrint.
bool writeGraphPrint(const QString &settingsFile, int16_t value)
{
    return IniWriteString(section(), QString::fromLatin1(kGraphPrint.name),
                          value == 1 ? QStringLiteral(" 1") : QStringLiteral(" 0"), settingsFile);
}

} // namespace prefs
