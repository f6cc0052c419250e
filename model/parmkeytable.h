#pragma once

// A table of profile keys that fill parameter fields: one entry per key with
// its section, its default and the field it stands for. The same entries are
// read and written, so a file format's writing order and its defaults live in
// one place.

#include "model/roidata.h"

#include <QString>

#include <functional>
#include <variant>
#include <vector>

// A Percent field is an integer key; a double is written with the entry's decimals.
using ParmFieldRef = std::variant<double *, Percent *>;
using ParmFieldValue = std::variant<const double *, const Percent *>;

struct ParmKey {
    // locate is a generic callable, (auto &data) -> pointer to the field, so
    // one entry finds both the field a reader fills and the value a writer
    // writes.
    template <class Locate>
    ParmKey(QString section, QString key, double def, int16_t decimals, Locate locate)
        : section(std::move(section)), key(std::move(key)), def(def), decimals(decimals),
          field([locate](RoiData &d) -> ParmFieldRef { return locate(d); }),
          value([locate](const RoiData &d) -> ParmFieldValue { return locate(d); })
    {
    }

    QString section;
    QString key;
    double def = 0;       // the built-in default, where the format has one
    int16_t decimals = 0; // doubles only
    std::function<ParmFieldRef(RoiData &)> field;
    std::function<ParmFieldValue(const RoiData &)> value;
};

using ParmTable = std::vector<ParmKey>;

enum class MissingKey {
    BuiltInDefault, // the entry's default
    KeepValue,      // the value in memory stays
};

void readParmKeys(const ParmTable &table, RoiData &data, const QString &file, MissingKey missing);
// False when a key could not be written.
bool writeParmKeys(const ParmTable &table, const RoiData &data, const QString &file);
