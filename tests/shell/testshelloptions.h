#pragma once

// The options of a shell under test: manual timers, no single-instance check,
// and fake file dialogs, handed back through made once the frame makes them.

#include "shell/shell.h"
#include "tests/shell/manualtimer.h"
#include "tests/shell/shellfakes.h"

inline Shell::Options testShellOptions(ManualTimers &timers, FakeFileDialogs **made)
{
    Shell::Options o;
    o.timers = timers.factory();
    o.singleInstance = false;
    o.fileDialogs = [made](QWidget *) {
        auto dialogs = std::make_unique<FakeFileDialogs>();
        *made = dialogs.get();
        return std::unique_ptr<FileDialogs>(std::move(dialogs));
    };
    return o;
}
