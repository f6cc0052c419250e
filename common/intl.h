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

// <program directory>/INTL.INI
QString IntlFilePath();
bool IntlFileExists();
// Sets intl from INTL.INI (country code from [Intl] iCountry).
bool IntlInit(IntlSettings &intl);
// Fills intl from the country's section of file (empty: INTL.INI).
void IntlRead(int16_t code, IntlSettings &intl, const QString &file = {});
// Sets intl from an analysis file's own international sections.
void IntlReadFromDataFile(const QString &file, IntlSettings &intl);
// Writes intl to file (empty: INTL.INI); false when the file could not be written.
bool IntlWrite(const IntlSettings &intl, const QString &file = {});
// The countries of INTL.INI in file order.
QList<Country> CountryLoad();
