#pragma once

// The numeric rules the simple parameter pages share.

#include "params/recordpage.h"

namespace pagerules {

inline constexpr FieldRule kCount{"tnm|0|0|999999|10|0|:", 6};
inline constexpr FieldRule kGrowth{"tnm|0|-100|500|1|0|:", 4};
inline constexpr FieldRule kSalary{"tnm|0|0|999999999999|1000|0|:", 12};
inline constexpr FieldRule kExpense{"tnm|0|0|999999999999|10|0|:", 12};
inline constexpr FieldRule kHeadCount{"tnm|1|0|99999|1|1|:", 7};
inline constexpr FieldRule kShare{"tnm|0|0|100|1|0|:", 3}; // a share of users, percent

} // namespace pagerules
