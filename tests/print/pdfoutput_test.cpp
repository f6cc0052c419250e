// Reports written through Qt's PDF writer and drawn into page images: a valid
// file with the expected pages, the text on the page, and a file that cannot be
// written leaving the old one as it was.

#include "print/graphprinter.h"
#include "print/pdfprintdevice.h"
#include "print/qtprintdevice.h"

#include "tests/print/printfixture.h"
#include "tests/testlib/failingdisk.h"
#include "tests/testlib/pdfwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The page objects of a PDF file ("/Type /Page", not "/Pages").
int pdfPageCount(const QByteArray &pdf)
{
    // The lookahead keeps the page tree's "/Pages" node out of the count, and "\s*" also accepts
    // "/Type/Page" written without a blank.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // Latin-1 maps each byte to one character, so the binary streams in the file cannot upset the
    // conversion.
    return int(QString::fromLatin1(pdf).count(page));
}

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file, so callers compare
    // with content that is not empty.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The share of the image's pixels that are not white.
double inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence "<=". The
    // number of pixels visited then equals width times height, the divisor below. The area must
    // not be empty and must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
        }
    }
    return double(ink) / (area.width() * area.height());
}

class PdfOutputTest : public ExampleAnalysis
{
protected:
    // Draws a report of the analysis views on the given device. Printed only means that the
    // drawing is finished: for a PDF device the file is written by a later deliver(), which the
    // caller has to call.
    PrintReports::Outcome print(PrintDevice &device, PrintChoice choice, bool profileSummary = false)
    {
        // The context is rebuilt for each job from the fixture's present data, and it is a member
        // so that it outlives the PrintReports object that works on it.
        ctx = std::make_unique<PrintReportContext>(context());
        PrintReports reports(device, *ctx, sheet, {});
        return reports.print(PrintMode::Views, choice, profileSummary);
    }

    QTemporaryDir out;
    ReportSheet sheet;
    std::unique_ptr<PrintReportContext> ctx;
};

TEST_F(PdfOutputTest, TheExecutiveSummaryIsAValidPdfOfItsPages)
{
    const QString path = out.filePath(QStringLiteral("summary.pdf"));
    int pages = 0;
    {
        // The device lives in a block of its own, so it is gone before the file is read back. The
        // page count is copied out while the device still exists.
        PdfPrintDevice device(path, QStringLiteral("Tollmere"));
        ASSERT_EQ(print(device, PrintChoice::ExecutiveSummary), PrintReports::Outcome::Printed);
        EXPECT_FALSE(QFile::exists(path)) << "written before the job was over";
        // deliver() returns 0 when the file is in place and otherwise an error number, which the
        // tests below compare with errno values.
        ASSERT_EQ(device.deliver(), 0);
        pages = device.pagesPrinted();
    }
    const QByteArray pdf = readAll(path);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GE(pages, 1);
    EXPECT_LE(pages, 2);
    // The device's own count and the page objects in the file are found independently, so a page
    // lost or added while writing would make them differ.
    EXPECT_EQ(pdfPageCount(pdf), pages);
    EXPECT_TRUE(pdf.contains("Liberation")); // Arial prints in its metric twin
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

TEST_F(PdfOutputTest, TheFullReportHasAPageForEachPartAndNoEmptyLastPage)
{
    const QString path = out.filePath(QStringLiteral("full.pdf"));
    int pages = 0;
    {
        PdfPrintDevice device(path, QStringLiteral("Tollmere"));
        ASSERT_EQ(print(device, PrintChoice::FullReport, true), PrintReports::Outcome::Printed);
        ASSERT_EQ(device.deliver(), 0);
        pages = device.pagesPrinted();
    }
    // The cover sheet; the twelve views, the executive summary's text running
    // onto a second page; appendix A's title page and its list; appendix B's
    // title page and its five pages of parameters.
    EXPECT_EQ(pages, 1 + (12 + 1) + 2 + (1 + 5));
    // The parts add up to 1 + 13 + 2 + 6 = 22 pages. An empty page after the last one would raise
    // the count to 23.
    EXPECT_EQ(pdfPageCount(readAll(path)), pages);
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

TEST_F(PdfOutputTest, AFileInAMissingFolderIsNamedAsNotWrittenAndNothingIsCreated)
{
    const QString path = out.filePath(QStringLiteral("missing/dir/report.pdf"));
    QString problem;
    // canWrite is the check made before a job and gives a readable cause. The rest of the test
    // skips that advice and prints anyway, to see that the failure also comes out of deliver().
    EXPECT_FALSE(PdfPrintDevice::canWrite(path, &problem));
    EXPECT_EQ(problem, u"Path not found");
    PdfPrintDevice device(path, QStringLiteral("Tollmere"));
    // Drawing does not touch the target, so the report counts as printed even though its folder
    // does not exist. The error appears only on delivery.
    EXPECT_EQ(print(device, PrintChoice::CurrentView), PrintReports::Outcome::Printed);
    EXPECT_EQ(device.deliver(), ENOENT);
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty()); // the caller names the file
}

TEST_F(PdfOutputTest, CheckingTheTargetLeavesItAsItWas)
{
    const QString path = oldReportIn(out.path());
    // The caller may pass nullptr when it does not want the cause. The test for writability must
    // neither truncate the old report nor change it.
    EXPECT_TRUE(PdfPrintDevice::canWrite(path, nullptr));
    EXPECT_EQ(readAll(path), QByteArray(kOldReport));
    QString problem;
    // On Linux /dev/full can be opened for writing, but each write to it fails for lack of space.
    // It must be refused all the same, and so must a folder given as the file.
    EXPECT_FALSE(PdfPrintDevice::canWrite(QStringLiteral("/dev/full"), &problem));
    EXPECT_FALSE(PdfPrintDevice::canWrite(out.path(), &problem));
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PdfOnATroubledDisk : public PdfOutputTest, public ::testing::WithParamInterface<DiskTrouble>
{
};

TEST_P(PdfOnATroubledDisk, TheOldFileStaysAsItWasAndNoTemporaryIsLeft)
{
    const QString folder = out.filePath(QStringLiteral("disk"));
    // The old report has to be on the disk before the trouble begins, since afterwards writing to
    // this folder is meant to fail.
    const QString path = oldReportIn(folder);
    const QByteArray before(kOldReport);
    FailingDisk disk(GetParam(), folder);
    SKIP_UNLESS_READY(disk);
    // The three reports run one after another on the same troubled disk. A temporary file left by
    // one job would still be found in the listing after the next.
    for (PrintChoice choice :
         {PrintChoice::ExecutiveSummary, PrintChoice::CurrentView, PrintChoice::FullReport}) {
        SCOPED_TRACE(int(choice));
        PdfPrintDevice device(path, QStringLiteral("Tollmere"));
        ASSERT_EQ(print(device, choice, true), PrintReports::Outcome::Printed);
        const int error = device.deliver();
        EXPECT_NE(error, 0);
        // Only these two troubles are about space and must read "Disk full". For a failed sync or
        // rename any error other than 0 will do.
        if (GetParam() == DiskTrouble::Full || GetParam() == DiskTrouble::WriteFails) {
            EXPECT_EQ(fileProblemText(error), u"Disk full");
        }
        EXPECT_EQ(readAll(path), before);
        // Hidden files are listed as well, because a temporary file may have a name that starts
        // with a dot. The ballast file does not come from the print job and is taken out before
        // the comparison.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral(".ballast"));
        EXPECT_EQ(left, QStringList{QStringLiteral("report.pdf")});
    }
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty()); // no template boxes
}

// The troubles strike at different steps of saving: while the data is written, when it is synced
// and when the new file is renamed over the old one. The old report must survive each of them.
INSTANTIATE_TEST_SUITE_P(Troubles, PdfOnATroubledDisk,
                         ::testing::Values(DiskTrouble::Full, DiskTrouble::WriteFails, DiskTrouble::SyncFails,
                                           DiskTrouble::RenameFails),
                         diskTroubleName);

// 100 characters, words of a usual length.
QString hundredCharacters(const QString &start)
{
    QString text = start;
    // Words are added until the text has at least 100 characters, then it is cut to exactly 100.
    // "Marta" grows by 13 characters a round to 109 after eight words, so the last word is cut
    // down to "Har".
    for (int i = 0; text.size() < 100; ++i)
        text += QStringLiteral(" Harbourside%1").arg(i);
    return text.left(100);
}

TEST_F(PdfOutputTest, ACoverSheetWithLongFieldsHasNoOverlappingWords)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    roi.customer.Name = hundredCharacters(QStringLiteral("Marta"));
    roi.customer.Company = hundredCharacters(QStringLiteral("Brindlemoor"));
    for (int i = 0; i <= 3; ++i)
        roi.customer.Preparer[i] = hundredCharacters(QStringLiteral("Preparer%1").arg(i));
    struct Case {
        const char *name;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
    };
    for (const Case &c : {Case{"letter portrait", QPageSize::Letter, QPageLayout::Portrait},
                          Case{"A4 landscape", QPageSize::A4, QPageLayout::Landscape}}) {
        SCOPED_TRACE(c.name);
        const QString path = out.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        const PrinterSettings paper =
            PrinterSettings{}.withSetup(QString(), QPageSize(c.paper), c.orientation);
        {
            PdfPrintDevice device(path, QStringLiteral("Tollmere"), paper);
            // The cover sheet is printed alone, so the test takes the steps of a print job itself
            // and in this order: initialise the layout, set up the standard page, print, end the
            // document, deliver.
            ctx = std::make_unique<PrintReportContext>(context());
            PrintReports reports(device, *ctx, sheet, {});
            ASSERT_TRUE(reports.layout().InitializePrinter());
            reports.printer().SetupStandardPage();
            ASSERT_TRUE(reports.PrintCoverSheet());
            device.endDoc();
            ASSERT_EQ(device.deliver(), 0);
        }
        const QList<PdfWord> words = pdfWords(path);
        // An empty or nearly empty word list would pass the overlap check without proving
        // anything.
        ASSERT_GT(words.size(), 50);
        EXPECT_EQ(overlappingWords(words), QStringList());
        const QSizeF size = paper.officePageLayout().fullRect(QPageLayout::Point).size();
        const PdfWord *date = nullptr;
        const PdfWord *disclaimer = nullptr;
        for (const PdfWord &w : words) {
            EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(w.box()))
                << "off the paper: " << w.text.toStdString();
            // The pointer moves on with each match and ends at the last date, while the disclaimer
            // keeps its first match. The pointers stay valid because the word list is const.
            if (w.text == u"5/14/96")
                date = &w;
            if (!disclaimer && w.text == u"estimates")
                disclaimer = &w;
        }
        ASSERT_TRUE(date && disclaimer);
        // The disclaimer follows the date, on its page or a later one.
        EXPECT_TRUE(disclaimer->page > date->page || disclaimer->yMin > date->yMax)
            << "date on page " << date->page << " at " << date->yMax << ", disclaimer at "
            << disclaimer->yMin;
    }
}

TEST_F(PdfOutputTest, APageImageShowsHeaderTableGraphAndFooter)
{
    constexpr int kDpi = 100;
    PageImageDevice device(12240, 15840, kDpi);
    ASSERT_EQ(print(device, PrintChoice::ExecutiveSummary), PrintReports::Outcome::Printed);
    ASSERT_EQ(device.images().size(), 1);
    const QImage &page = device.images().first();
    // 12240 twips are 8.5 inches and 15840 are 11, which makes 850 by 1100 pixels at 100 dots an
    // inch.
    EXPECT_EQ(page.width(), 850);
    EXPECT_EQ(page.height(), 1100);
    if (qEnvironmentVariableIsSet("TOLLMERE_PRINT_PNG"))
        page.save(qEnvironmentVariable("TOLLMERE_PRINT_PNG"));
    // The margins stay white; the header, the body and the footer carry ink.
    EXPECT_EQ(inkIn(page, QRect(0, 80, 60, 900)), 0.0);
    // One pixel is 14.4 twips here. The header's rule at 726 twips falls on row 50, so an area
    // ending at row 49 sees the text alone. The footer text at 15304 twips starts near row 1063,
    // inside the last area.
    EXPECT_GT(inkIn(page, QRect(300, 0, 250, 50)), 0.01);   // header text above the rule
    EXPECT_GT(inkIn(page, QRect(100, 80, 650, 300)), 0.01); // title and table
    EXPECT_GT(inkIn(page, QRect(380, 1060, 90, 20)), 0.01); // " Page 1"
}

TEST(QtPrintDevice, ArialMeasuresAsLiberationSans)
{
    PageImageDevice device(12240, 15840, 300);
    device.fontRef().size = 10;
    // Liberation Sans has Arial's advance widths: "0" is 0.556 em, 111 twips at 10 points.
    EXPECT_NEAR(device.textWidth(QStringLiteral("0")), 111, 2);
    // 10 points are 200 twips, so five digits measure 5 * 0.556 * 200 = 556. Measuring a longer
    // text shows an error that rounding each character would add up.
    EXPECT_NEAR(device.textWidth(QStringLiteral("00000")), 556, 6);
    EXPECT_GT(device.textHeight(QStringLiteral("|")), 200);
    EXPECT_LT(device.textHeight(QStringLiteral("|")), 260);
}

TEST(QtPrintDevice, GraphLabelsPrintWholeWhereTheyFit)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graph.pdf"));
    GraphContent content;
    // The number of points has to agree with the labels and the values, six of each here; the
    // single legend entry stands for one series.
    content.numPoints = 6;
    content.labels = {"Inventory",      "Monitoring", "Software Distribution",
                      "Remote Control", "Security",   "Summary"};
    content.legend = {"Kellwander"};
    content.values = {3, 2, 3, 1, 2, 3};
    {
        PdfPrintDevice device(path, QStringLiteral("Tollmere"));
        PageLayout layout(device, 4);
        ASSERT_TRUE(layout.InitializePrinter());
        device.setCurrentY(1440);
        ASSERT_TRUE(GraphPrinter(layout, GraphStyle::Color).PrintFormsGraph(content));
        device.endDoc();
        ASSERT_EQ(device.deliver(), 0);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // A label that was cut off or broken over two lines would not be found as one piece in the
    // extracted text, "Software Distribution" being the longest of them.
    for (const QString &label : content.labels)
        EXPECT_TRUE(printed.contains(label)) << label.toStdString() << " in " << printed.toStdString();
}

TEST(QtPrintDevice, AnUntouchedPageBeforeTheEndIsNotPutOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.pdf"));
    {
        PdfPrintDevice device(path, QStringLiteral("Tollmere"));
        device.begin();
        device.print(QStringLiteral("one"));
        device.newPage();
        device.print(QStringLiteral("two"));
        // Two page breaks follow the last text, which leaves pages with nothing on them. They are
        // neither counted nor written, so the result stays at two pages.
        device.newPage();
        device.newPage();
        device.endDoc();
        EXPECT_EQ(device.pagesPrinted(), 2);
        // Once the document has ended, further printing is ignored and must not start a third
        // page, neither in the count nor in the file.
        device.print(QStringLiteral("after the end"));
        EXPECT_EQ(device.pagesPrinted(), 2);
        ASSERT_EQ(device.deliver(), 0);
    }
    EXPECT_EQ(pdfPageCount(readAll(path)), 2);
}

} // namespace
