#pragma once

#include "platform/core/filereplace.h"

#include <cerrno>

// While one is alive, every file replaced fails at the given step as on a full
// disk (or with the given errno); a failed write has written part of the bytes
// first. The fault goes with the seam.
class FileReplaceSeam
{
public:
    using Step = filereplace::InjectedFault::Step;

    explicit FileReplaceSeam(Step step, int errorNumber = ENOSPC)
    {
        filereplace::InjectedFault::s_step = step;
        filereplace::InjectedFault::s_errorNumber = errorNumber;
    }
    ~FileReplaceSeam()
    {
        filereplace::InjectedFault::s_step.reset();
        filereplace::InjectedFault::s_errorNumber = 0;
    }

    FileReplaceSeam(const FileReplaceSeam &) = delete;
    FileReplaceSeam &operator=(const FileReplaceSeam &) = delete;
};
