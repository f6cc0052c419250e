/*
 * Loads and saves the currency, separator and exchange rate settings that profile files keep per
 * country. The [Intl] section holds the current country code and the section named by that code
 * holds the values, so a load reads iCountry first and then calls IntlRead, and IntlWrite stores
 * both. Rates read from a file pass through readRate, which swaps an unusable one for 1 and tells
 * its caller. The callers differ in what follows: INTL.INI gives way to the defaults, an analysis
 * file keeps its other settings, and the country list drops the entry.
 */
#include "common/intl.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "platform/core/profilestore.h"

#include <QFileInfo>

#include <cmath>

namespace {

constexpr auto kModule = "FORMAT";
constexpr auto kIntlFileName = "INTL.INI";
constexpr auto kIntlSection = "Intl";
constexpr int32_t kDefaultCountryNameId = 1999;
constexpr int32_t kTextRateNotUsableInAnalysis = 1083;
constexpr int32_t kTextCountriesLeftOut = 1084;

void reportUnusableRate(int32_t text, const QString &file)
{
    MsgBoxExclaim(DllLoadString(text) + file);
}

// INTL.INI is read at start-up, at every File New and whenever the dialog opens:
// its unusable rates are told once a run.
void reportSettingsFileRates(const QString &path)
{
    static QStringList told;
    if (told.contains(path))
        return;
    // The path is noted before the box opens, so a call that arrives while the box is up returns
    // at once.
    told.append(path);
    reportUnusableRate(kTextCountriesLeftOut, path);
}

// A rate that is not usable gives the rate 1; false then.
bool readRate(const QString &section, const char *key, double &rate, const QString &path)
{
    // A missing or empty key reads as the default 1.0 and so counts as usable, which lets a
    // section without a rate load quietly.
    rate = IniGetDouble(section, QString::fromLatin1(key), 1.0, path);
    if (UsableExchangeRate(rate))
        return true;
    rate = 1.0;
    return false;
}

// Only sections named by a whole number are countries.
std::optional<int16_t> countryCode(const QString &sectionName)
{
    bool ok = false;
    const int code = sectionName.trimmed().toInt(&ok);
    // The range is tested before the cast: a section [40000] is skipped here, where the cast alone
    // would turn it into country -25536. A name such as "Intl" already fails the conversion.
    if (!ok || code < INT16_MIN || code > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(code);
}

bool isIntlFile(const QString &file)
{
    if (file.isEmpty())
        return true;
    const QFileInfo given(file);
    const QFileInfo intl(IntlFilePath());
    // Absolute paths are compared first because INTL.INI may not exist yet. Canonical paths see
    // through links, but QFileInfo gives an empty one for a missing file, so without the exists
    // tests two missing files would count as the same.
    return given.absoluteFilePath() == intl.absoluteFilePath() ||
           (given.exists() && intl.exists() && given.canonicalFilePath() == intl.canonicalFilePath());
}

} // namespace

IntlSettings IntlSettings::defaults()
{
    IntlSettings s;
    s.sCountry = DllLoadString(kDefaultCountryNameId);
    s.iCountry = 1;
    s.Rate = 1.0;
    s.PrevRate = 1.0;
    s.sCurrency = QStringLiteral("$");
    s.iCurrency = 0;
    s.sThousand = QStringLiteral(",");
    s.sDecimal = QStringLiteral(".");
    s.Thou = QStringLiteral("K");
    s.Mil = QStringLiteral("M");
    s.Bil = QStringLiteral("B");
    s.Date = QStringLiteral("Short Date");
    return s;
}

bool UsableExchangeRate(double rate)
{
    // Both limits are themselves usable: 0.01 passes and 0.009 does not.
    return std::isfinite(rate) && rate >= kLeastExchangeRate && rate <= kGreatestExchangeRate;
}

QString IntlFilePath()
{
    const QString found = findProgramFile(QString::fromLatin1(kIntlFileName));
    // A path comes back even when the file was not found, so that IntlWrite has a place to create
    // it; a returned path does not mean that the file is there.
    return found.isEmpty() ? CreateFileName(program::directory(), QString::fromLatin1(kIntlFileName)) : found;
}

bool IntlFileExists()
{
    Routine r(TraceLevel::Utilities, kModule, "IntlFileExists");
    return r.run([] { return FileExists(IntlFilePath()); }, false);
}

bool IntlInit(IntlSettings &intl)
{
    Routine r(TraceLevel::Utilities, kModule, "IntlInit");
    return r.run(
        [&] {
            const QString path = IntlFilePath();
            // Without a word the international settings would just be gone.
            ReportUnreadableProgramFile(QString::fromLatin1(kIntlFileName));
            ProfileBatch batch; // one parse of the file for all the keys below
            // Without the file the code is 0, a section that normally does not exist, and IntlRead
            // then settles on country 1. With the file but no iCountry key the code is 1.
            const int16_t code = FileExists(path) ? IniGetInteger(QString::fromLatin1(kIntlSection),
                                                                  QStringLiteral("iCountry"), 1, path)
                                                  : int16_t(0);
            if (!IntlRead(code, intl, path)) {
                // The whole set is replaced, symbols and country code included, so the rate 1 left
                // by IntlRead does not stand beside another country's currency symbol.
                intl = IntlSettings::defaults();
                reportSettingsFileRates(path);
            }
            // Falling back to the defaults still counts as success.
            return true;
        },
        false);
}

bool IntlRead(int16_t code, IntlSettings &intl, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IntlRead");
    bool usable = true;
    r.run([&] {
        const QString path = file.isEmpty() ? IntlFilePath() : file;
        const QString section = QString::number(code);
        const IntlSettings def = IntlSettings::defaults();
        ProfileBatch batch;
        auto text = [&](const char *key, const QString &fallback) {
            return IniGetString(section, QString::fromLatin1(key), fallback, path);
        };

        // An empty name is taken as a missing country. With code 49 and no name under [49],
        // iCountry becomes 1, and a later IntlWrite saves under [1].
        intl.sCountry = text("sCountry", QString());
        if (intl.sCountry.isEmpty()) {
            intl.sCountry = def.sCountry;
            intl.iCountry = 1;
        } else {
            intl.iCountry = code;
        }
        usable = readRate(section, "Rate", intl.Rate, path);
        // The previous rate is only kept for the next save; a bad one is not worth a message.
        readRate(section, "PrevRate", intl.PrevRate, path);
        // Keys fall back one by one, so a section holding just a name and a rate is completed from
        // the defaults.
        intl.sCurrency = text("sCurrency", def.sCurrency);
        intl.iCurrency = IniGetInteger(section, QStringLiteral("iCurrency"), def.iCurrency, path);
        intl.sThousand = text("sThousand", def.sThousand);
        intl.sDecimal = text("sDecimal", def.sDecimal);
        intl.Thou = text("Thou", def.Thou);
        intl.Mil = text("Mil", def.Mil);
        intl.Bil = text("Bil", def.Bil);
        intl.Date = text("Date", def.Date);

        // Numbers typed and shown need a decimal separator that differs from the
        // thousands separator; otherwise keep both defaults.
        if (intl.sDecimal.isEmpty() || intl.sDecimal == intl.sThousand) {
            intl.sThousand = def.sThousand;
            intl.sDecimal = def.sDecimal;
        }
    });
    return usable;
}

void IntlReadFromDataFile(const QString &file, IntlSettings &intl)
{
    Routine r(TraceLevel::FileIO, kModule, "IntlReadFromDataFile");
    r.run([&] {
        ProfileBatch batch;
        const int16_t code =
            IniGetInteger(QString::fromLatin1(kIntlSection), QStringLiteral("iCountry"), 1, file);
        // Unlike in IntlInit, the file's country and symbols stay and only the rate becomes 1. No
        // list of told files is consulted, so the message can come again at the next read.
        if (!IntlRead(code, intl, file))
            reportUnusableRate(kTextRateNotUsableInAnalysis, file);
    });
}

bool IntlWrite(const IntlSettings &intl, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IntlWrite");
    return r.run(
        [&] {
            // An analysis file also gets iCountry inside the country section and the previous
            // rate; INTL.INI gets neither.
            const bool analysisFile = !isIntlFile(file);
            const QString path = file.isEmpty() ? IntlFilePath() : file;
            const QString section = QString::number(intl.iCountry);
            auto text = [&](const char *key, const QString &value) {
                return IniWriteString(section, QString::fromLatin1(key), value, path);
            };

            ProfileBatch batch; // the file is written once, at the commit
            bool ok = IniWriteInteger(QString::fromLatin1(kIntlSection), QStringLiteral("iCountry"),
                                      intl.iCountry, path);
            // The &= does not short-circuit, so the remaining keys are still tried after one
            // fails, and the result is true only if the writes and the commit all succeeded.
            ok &= text("sCountry", intl.sCountry);
            if (analysisFile)
                ok &= IniWriteInteger(section, QStringLiteral("iCountry"), intl.iCountry, path);
            // The file keeps two decimals while intl keeps its full value: a rate of 1.237 is read
            // back as 1.24.
            ok &= IniWriteDouble(section, QStringLiteral("Rate"), intl.Rate, 2, path);
            if (analysisFile)
                ok &= IniWriteDouble(section, QStringLiteral("PrevRate"), intl.PrevRate, 2, path);
            ok &= text("sCurrency", intl.sCurrency);
            ok &= IniWriteInteger(section, QStringLiteral("iCurrency"), intl.iCurrency, path);
            ok &= text("sThousand", intl.sThousand);
            ok &= text("sDecimal", intl.sDecimal);
            ok &= text("Thou", intl.Thou);
            ok &= text("Mil", intl.Mil);
            ok &= text("Bil", intl.Bil);
            ok &= text("Date", intl.Date);
            ok &= batch.commit();
            return ok;
        },
        false);
}

QList<Country> CountryLoad()
{
    Routine r(TraceLevel::Utilities, kModule, "CountryLoad");
    return r.run(
        [] {
            QList<Country> countries;
            const QString path = IntlFilePath();
            if (!FileExists(path))
                return countries;
            ProfileBatch batch;
            bool leftOut = false;
            for (const QString &name : IniGetSectionNames(path)) {
                const auto code = countryCode(name);
                if (!code)
                    continue;
                double rate = 1.0;
                if (!readRate(name, "Rate", rate, path)) {
                    leftOut = true;
                    continue;
                }
                // Reading goes by the section's own name. A country without sCountry is listed
                // with an empty name.
                countries.append({IniGetString(name, QStringLiteral("sCountry"), QString(), path), *code});
            }
            // Told after the loop, so several bad rates give one message and the other countries
            // still load.
            if (leftOut)
                reportSettingsFileRates(path);
            return countries;
        },
        QList<Country>());
}
