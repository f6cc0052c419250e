/*
 * Turns the command's arguments into a printed report and delivers it to a file. The paper options
 * are taken out first, because the kind of report is recognised by an exact argument count. The
 * output path and the presentation texts are then checked before any printing starts. The
 * parameter report drives the page layout itself, while the other kinds go through
 * PrintReports::print. Delivery comes last and only after a successful print; each failure sets
 * the message and returns 1.
 */
#include "tests/tools/reportcommand.h"

#include "common/program.h"
#include "print/parameterreport.h"
#include "print/pdfprintdevice.h"
#include "print/printreports.h"
#include "views/viewcatalogue.h"
#include "views/viewtexts.h"

#include <algorithm>
#include <optional>

namespace {

struct Kind {
    PrintChoice choice = PrintChoice::FullReport;
    int view = 1;
    bool parameters = false;
};

// args holds the output path at 0 and the kind at 1. value(1) yields an empty string for a shorter
// list, which matches no kind. Surplus arguments are refused too: "summary 3" gives nullopt, and
// so does "view" without a number.
std::optional<Kind> kindOf(const QStringList &args)
{
    const QString name = args.value(1);
    if (name == u"summary" && args.size() == 2)
        return Kind{PrintChoice::ExecutiveSummary, 1, false};
    if (name == u"full" && args.size() == 2)
        return Kind{PrintChoice::FullReport, 1, false};
    if (name == u"parameters" && args.size() == 2)
        return Kind{PrintChoice::FullReport, 1, true};
    if (name == u"view" && args.size() == 3) {
        bool ok = false;
        const int view = args.at(2).toInt(&ok);
        if (ok && view >= VIEW_FIRST && view <= VIEW_LAST)
            return Kind{PrintChoice::CurrentView, view, false};
    }
    return std::nullopt;
}

// The paper Print Setup would have kept: --paper=KEY (Letter, A4, Legal, ...)
// and --landscape, taken out of args; false for a paper nobody offers.
bool takePaper(QStringList &args, PrinterSettings &settings, QString *error)
{
    QPageSize paper(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Walks backwards so that removeAt does not shift arguments still to be visited. It also means
    // that of two --paper options the first on the line wins, being handled last.
    for (qsizetype i = args.size() - 1; i >= 0; --i) {
        const QString arg = args.at(i);
        if (arg == u"--landscape") {
            orientation = QPageLayout::Landscape;
        } else if (arg.startsWith(u"--paper=")) {
            // The prefix --paper= is 8 characters long, so --paper=a4 leaves a4, which matches the
            // key A4 regardless of case.
            const QString key = arg.mid(8);
            const QList<QPageSize> sizes = paperSizesOf(QString());
            const auto found = std::find_if(sizes.begin(), sizes.end(), [&](const QPageSize &size) {
                return size.key().compare(key, Qt::CaseInsensitive) == 0;
            });
            if (found == sizes.end()) {
                *error = QStringLiteral("no paper called ") + key;
                return false;
            }
            paper = *found;
        } else {
            continue;
        }
        args.removeAt(i);
    }
    // Reached only when every paper name was found, so a failure leaves settings unchanged.
    // Without options the result is Letter in portrait.
    settings = settings.withSetup(QString(), paper, orientation);
    return true;
}

// The parameter report on pages of its own, as the profile summary prints it.
bool printParameters(PrintReports &reports, PrintDevice &device, const PrintReportContext &context)
{
    PageLayout &layout = reports.layout();
    if (!layout.InitializePrinter())
        return false;
    reports.printer().SetupStandardPage();
    layout.SetTitleFontSize(14);
    layout.CenterJustifyTitle();
    layout.SetHeaderText(context.reportTitle);
    if (!layout.StartNewPage())
        return false;
    // The result is kept rather than returned at once, because the last page and the document are
    // to be closed even when printing failed.
    const bool printed = ParameterReport(reports.printer(), context.roi, context.intl).PrintAllModelParms();
    device.newPage();
    device.endDoc();
    return printed;
}

} // namespace

int printReportCommand(const RoiData &roi, const IntlSettings &intl, QStringList args, QString *error)
{
    PrinterSettings printer;
    if (!takePaper(args, printer, error))
        return 1;
    const std::optional<Kind> kind = kindOf(args);
    if (!kind) {
        *error = QStringLiteral("KIND is summary, view N (1 to 12), full or parameters");
        return 1;
    }
    // kindOf accepts only lists of two or three arguments, so the path exists here.
    const QString path = args.at(0);
    QString problem;
    if (!PdfPrintDevice::canWrite(path, &problem)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, problem);
        return 1;
    }
    ViewTexts texts;
    if (!texts.ViewTextInit(program::settingsFile())) {
        *error = QStringLiteral("cannot read the presentation texts");
        return 1;
    }
    PrintReportContext context = programReportContext(roi, intl, &texts);
    // The result window's view and its presentation text, as the dialog reads them.
    ViewCalcError viewError;
    const ViewContext viewContext{roi, intl};
    context.currentView = [view = kind->view] { return view; };
    // This callback captures texts, viewContext, viewError and kind by reference; they are locals
    // of this function, so the callback must not be used after it returns.
    context.presentationText = [&] {
        return texts.DisplayViewText(sGetViewSectionNameForPresText(int16_t(kind->view)), int16_t(kind->view),
                                     viewContext, viewError);
    };

    PdfPrintDevice device(path, context.reportTitle, printer);
    ReportSheet sheet;
    PrintReports reports(device, context, sheet, {});
    bool printed = false;
    if (kind->parameters) {
        printed = printParameters(reports, device, context);
    } else {
        // Both conditions count: the outcome must be Printed and the device must have seen the end
        // of the document.
        printed = reports.print(PrintMode::Views, kind->choice, true) == PrintReports::Outcome::Printed &&
                  device.ended();
    }
    if (!printed) {
        *error = QStringLiteral("the report did not print to ") + path;
        return 1;
    }
    // Zero means success; any other number is a file problem that fileProblemText puts into words.
    if (const int written = device.deliver()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, fileProblemText(written));
        return 1;
    }
    return 0;
}
