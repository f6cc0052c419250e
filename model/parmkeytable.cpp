/*
 * Moves parameter fields between RoiData and a profile file in table order. The pointer type an
 * entry's callable returns selects the double or the integer call, so neither function names a
 * field.
 */
#include "model/parmkeytable.h"

#include "common/ini.h"

namespace {

// Joins the lambdas into one visitor; the using declaration lets their call operators overload
// each other.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelt out for compilers without aggregate deduction (clang before 17).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

void readParmKeys(const ParmTable &table, RoiData &data, const QString &file, MissingKey missing)
{
    // KeepValue passes the field's current value as the default for its key.
    const bool keep = missing == MissingKey::KeepValue;
    for (const ParmKey &k : table) {
        std::visit(
            Overloaded{
                [&](double *value) { *value = IniGetDouble(k.section, k.key, keep ? *value : k.def, file); },
                [&](Percent *value) {
                    *value = IniGetInteger(k.section, k.key, keep ? *value : Percent(k.def), file);
                },
            },
            k.field(data));
    }
}

bool writeParmKeys(const ParmTable &table, const RoiData &data, const QString &file)
{
    bool ok = true;
    for (const ParmKey &k : table) {
        // &= does not short-circuit, so the keys after a failed one are still written.
        ok &= std::visit(
            Overloaded{
                [&](const double *value) {
                    return IniWriteDouble(k.section, k.key, *value, k.decimals, file);
                },
                [&](const Percent *value) { return IniWriteInteger(k.section, k.key, *value, file); },
            },
            k.value(data));
    }
    return ok;
}
