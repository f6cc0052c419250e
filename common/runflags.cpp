#include "common/runflags.h"

// Constant-initialised: the flags are valid before any other static runs.
RunFlags detail::runFlagsInstance;
