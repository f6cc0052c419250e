#include "print/printersettings.h"

#include <QPrinter>

PrinterSettings printerSettingsOf(const QPrinter &printer)
{
    PrinterSettings settings;
    settings.printerName = printer.printerName();
    settings.outputFile = printer.outputFileName();
    settings.pageLayout = printer.pageLayout();
    settings.copies = printer.copyCount();
    settings.color = printer.colorMode() == QPrinter::Color;
    return settings;
}

std::unique_ptr<QPrinter> makePrinter(const PrinterSettings &settings)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!settings.printerName.isEmpty())
        printer->setPrinterName(settings.printerName);
    // After the name: choosing a printer clears the output file.
    if (!settings.outputFile.isEmpty())
        printer->setOutputFileName(settings.outputFile);
    if (settings.pageLayout)
        printer->setPageLayout(*settings.pageLayout);
    printer->setCopyCount(settings.copies);
    printer->setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    return printer;
}
