// INTL.INI comes from disk: the country list and every country's settings are
// read from whatever it holds.
#include "common/intl.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    scene().write(QStringLiteral("INTL.INI"), bytesOf(data, size));
    if (!IntlFileExists())
        return 0;
    const QList<Country> countries = CountryLoad();
    for (qsizetype i = 0; i < countries.size() && i < 8; ++i) {
        IntlSettings intl = IntlSettings::defaults();
        IntlRead(countries[i].code, intl);
    }
    IntlSettings current = IntlSettings::defaults();
    IntlInit(current);
    return 0;
}
