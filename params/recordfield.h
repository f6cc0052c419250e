#pragma once

// How a field of a parameter page reaches its record field: read when the page
// loads, written back at OK. Built from one accessor that returns the record
// field by reference, so that reading and writing cannot name different fields:
//
//   recordField([](auto &d) -> auto & { return d.parms.supportParms.Salary; })

#include "model/roidata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

struct RecordField {
    std::function<double(const RoiData &)> read;
    std::function<void(RoiData &, double)> write;
};

namespace recordfield_detail {

inline void store(double &field, double value)
{
    field = value;
}

// A whole-number record field takes the value as a whole number; the bounds of
// the 16 bits keep a value from a file that no rule checked from wrapping.
inline void store(int16_t &field, double value)
{
    const double whole = std::nearbyint(std::clamp(value, double(INT16_MIN), double(INT16_MAX)));
    field = static_cast<int16_t>(whole);
}

} // namespace recordfield_detail

template <class Access> RecordField recordField(Access access)
{
    return {[access](const RoiData &data) { return static_cast<double>(access(data)); },
            [access](RoiData &data, double value) { recordfield_detail::store(access(data), value); }};
}

// A field of one of the parameter records, named as the record names it:
//   parmsField(&ModelParms::supportParms, &SupportParms::Salary)
template <class Record, class Field> RecordField parmsField(Record ModelParms::*record, Field Record::*field)
{
    return recordField([ record, field ](auto &d) -> auto & { return (d.parms.*record).*field; });
}

// The fields of one parameter record, for a page's table of its fields:
//   const auto support = fieldsOf(&ModelParms::supportParms);
//   support(&SupportParms::Salary)
template <class Record> constexpr auto fieldsOf(Record ModelParms::*record)
{
    return [record](auto field) { return parmsField(record, field); };
}
