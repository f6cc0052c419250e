/*
 * Carries the printer choices between a plain settings value and Qt's printer objects, and asks
 * the system for its printers and papers. Choices are read off a QPrinter or set from a name, a
 * paper and an orientation, and makePrinter puts them on a new QPrinter. Settings without a page
 * layout count as letter portrait when a report is laid out, while makePrinter then leaves the new
 * printer's own paper alone.
 */
#include "print/printersettings.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// A quarter inch in from each edge: the drawing area of a usual office printer.
constexpr double kEdge = 18; // points

} // namespace

QPageSize PrinterSettings::paper() const
{
    return pageLayout && pageLayout->pageSize().isValid() ? pageLayout->pageSize()
                                                          : QPageSize(QPageSize::Letter);
}

QPageLayout::Orientation PrinterSettings::orientation() const
{
    return pageLayout ? pageLayout->orientation() : QPageLayout::Portrait;
}

QPageLayout PrinterSettings::officePageLayout() const
{
    return QPageLayout(paper(), orientation(), QMarginsF(kEdge, kEdge, kEdge, kEdge), QPageLayout::Point);
}

PrinterSettings PrinterSettings::withSetup(const QString &printer, const QPageSize &paperSize,
                                           QPageLayout::Orientation pageOrientation) const
{
    // Starting from a copy keeps the output file, the copies and the colour as they were.
    PrinterSettings settings = *this;
    settings.printerName = printer;
    // This layout only carries the paper and orientation to the next line, which reads both back;
    // an invalid paper size comes out of it as Letter.
    settings.pageLayout = QPageLayout(paperSize, pageOrientation, QMarginsF());
    settings.pageLayout = settings.officePageLayout(); // the same paper, with the office edge
    return settings;
}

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
    if (settings.pageLayout) {
        // The paper and orientation chosen; the printer keeps margins it cannot print in.
        printer->setPageSize(settings.pageLayout->pageSize());
        printer->setPageOrientation(settings.pageLayout->orientation());
    }
    printer->setCopyCount(settings.copies);
    printer->setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    return printer;
}

QStringList installedPrinters()
{
    QStringList printers = QPrinterInfo::availablePrinterNames();
    const QString standard = QPrinterInfo::defaultPrinterName();
    // removeAll also tells whether the default is in the list: A, B, C with default C becomes C,
    // A, B, and a default that is not listed is not added.
    if (printers.removeAll(standard) > 0)
        printers.prepend(standard);
    return printers;
}

QList<QPageSize> paperSizesOf(const QString &printer)
{
    const QPrinterInfo info =
        printer.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printer);
    // An unknown printer name, or a system without a default printer, gives a null info and so the
    // list of usual sizes below.
    QList<QPageSize> sizes = info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
    if (sizes.isEmpty()) {
        for (QPageSize::PageSizeId id :
             {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid, QPageSize::A3,
              QPageSize::A4, QPageSize::A5, QPageSize::B5})
            sizes.append(QPageSize(id));
    }
    return sizes;
}
