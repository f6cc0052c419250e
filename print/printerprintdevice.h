#pragma once

// A report printed on a printer made for this job alone from the user's
// choices: when the job cannot start, the next one starts from a new printer.

#include "print/printersettings.h"
#include "print/qtprintdevice.h"

#include <QPrinter>

namespace printerdevice {
// Holds the printer so that it exists before the device that draws on it.
struct PrinterHolder {
    explicit PrinterHolder(const PrinterSettings &settings) : printer(makePrinter(settings)) {}
    std::unique_ptr<QPrinter> printer;
};
} // namespace printerdevice

class PrinterPrintDevice : private printerdevice::PrinterHolder, public PagedPrintDevice
{
public:
    explicit PrinterPrintDevice(const PrinterSettings &settings)
        : printerdevice::PrinterHolder(settings), PagedPrintDevice(*printer)
    {
    }
};
