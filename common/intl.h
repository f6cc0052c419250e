#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// The international settings: currency, separators and abbreviations.
struct IntlSettings {
    QString sCountry;
    int16_t iCountry = 1;
    double Rate = 1.0;
    double PrevRate = 1.0;
    QString sCurrency;
    int16_t iCurrency = 0;
    QString sThousand;
    QString sDecimal;
    QString Thou;
    QString Mil;
    QString Bil;
    QString Date;

    // The values used when nothing is stored (text 1999 for the country name).
    static IntlSettings defaults();
    bool operator==(const IntlSettings &) const = default;
};

struct Country {
    QString name;
    int16_t code = 0;
};

// Rates a file may hold: currency units per US dollar, a finite number from
// 0.01 (the least the files' two decimals keep) to 1,000,000. Any other rate
// (0, negative, not a number, text, 1e-300) would turn every money figure into
// nonsense, so it is never used.
inline constexpr double kLeastExchangeRate = 0.01;
inline constexpr double kGreatestExchangeRate = 1.0e6;
bool UsableExchangeRate(double rate);

// <program directory>/INTL.INI
QString IntlFilePath();
bool IntlFileExists();
// Sets intl from INTL.INI (country code from [Intl] iCountry). A current
// country whose rate is not usable is not used: intl gets the defaults, after
// a message naming the file (once a run, for this and CountryLoad together).
bool IntlInit(IntlSettings &intl);
// Fills intl from the country's section of file (empty: INTL.INI). False when
// the section's rate is not usable; intl then holds the rate 1.
bool IntlRead(int16_t code, IntlSettings &intl, const QString &file = {});
// Sets intl from an analysis file's own international sections. A rate that is
// not usable gives the rate 1, after one message naming the file.
void IntlReadFromDataFile(const QString &file, IntlSettings &intl);
// Writes intl to file (empty: INTL.INI); false when the file could not be written.
bool IntlWrite(const IntlSettings &intl, const QString &file = {});
// The countries of INTL.INI in file order; a country whose rate is not usable
// is left out, with a message naming the file (once a run).
QList<Country> CountryLoad();
