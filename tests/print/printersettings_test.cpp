// The printer choices kept between print jobs: a printer made from them holds
// them, and a job that could not start leaves the next job a working printer.

#include "print/printerprintdevice.h"
#include "print/printersettings.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PrinterSettings, APrinterMadeFromTheChoicesHoldsThemAll)
{
    QTemporaryDir dir;
    PrinterSettings chosen;
    chosen.outputFile = dir.filePath(QStringLiteral("out.pdf"));
    chosen.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                    QMarginsF(10, 12, 10, 12), QPageLayout::Millimeter);
    chosen.copies = 3;
    chosen.color = false;

    const std::unique_ptr<QPrinter> printer = makePrinter(chosen);
    const PrinterSettings kept = printerSettingsOf(*printer);
    EXPECT_EQ(kept.outputFile, chosen.outputFile);
    ASSERT_TRUE(kept.pageLayout);
    EXPECT_TRUE(kept.pageLayout->pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
    EXPECT_EQ(kept.pageLayout->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(kept.copies, 3);
    EXPECT_FALSE(kept.color);
}

TEST(PrinterSettings, AJobThatCouldNotStartLeavesTheNextJobAWorkingPrinter)
{
    QTemporaryDir dir;
    PrinterSettings chosen;
    chosen.outputFile = dir.filePath(QStringLiteral("later/report.pdf"));

    PrinterPrintDevice failed(chosen);
    EXPECT_ANY_THROW(failed.begin()); // its folder is not there yet

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("later")));
    PrinterPrintDevice next(chosen);
    next.begin();
    next.setCurrentX(1440);
    next.setCurrentY(1440);
    next.print(QStringLiteral("Quarterly figures"));
    next.endDoc();
    EXPECT_EQ(next.pagesPrinted(), 1);
    QFile file(chosen.outputFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

} // namespace
