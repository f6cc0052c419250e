#include "views/viewcalcerror.h"

#include "common/runtimeerror.h"

#include <new>
#include <stdexcept>

void ViewCalcError::record(const std::exception &e)
{
    // The same numbering the error report uses, so the message and the log agree.
    if (const auto *runtime = dynamic_cast<const RuntimeError *>(&e))
        number = runtime->number();
    else if (dynamic_cast<const std::bad_alloc *>(&e))
        number = RuntimeError::OutOfMemory;
    else if (dynamic_cast<const std::out_of_range *>(&e))
        number = RuntimeError::SubscriptOutOfRange;
    else if (dynamic_cast<const std::overflow_error *>(&e))
        number = RuntimeError::Overflow;
    else
        number = RuntimeError::InvalidProcedureCall;
    text = RuntimeError::messageFor(number);
}
