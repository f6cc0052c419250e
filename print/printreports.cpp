/*
 * Prints the reports: a single view, the full report with cover sheet and appendices, or browser
 * topics. print() starts the layout engine and calls one report routine, which fills the shared
 * sheet with title, text, table layout and graphs and has m_printer or m_layout put it on the
 * device. Table cells come through the fetchViewCell callback, which knows the current table only
 * from m_fetchTable, so that field is set before a view or the parts list is printed. A failed
 * printing step is thrown as a printer error, and the Routine guard of the report turns it into
 * false.
 */
#include "print/printreports.h"

#include "common/files.h"
#include "common/format.h"
#include "common/program.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "print/parameterreport.h"
#include "print/printerror.h"
#include "print/printtext.h"
#include "print/textfit.h"
#include "views/viewcatalogue.h"
#include "views/viewtexts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kModule = "frmPrint";
// The parts list is not a view, so it needs a number that no view uses: fetchViewCell compares
// m_fetchTable with it to choose DisplayTableParts over the view tables.
constexpr int16_t kPartsTable = 99;

namespace text {
constexpr int32_t LegalNotice = 20265;
constexpr int32_t Today = 21566;
constexpr int32_t Year = 21567;
constexpr int32_t PrintingCoverSheet = 21569;
constexpr int32_t NetworkAnalysis = 21570;
constexpr int32_t PreparedFor = 21571;
constexpr int32_t PreparedBy = 21572;
constexpr int32_t PreparedOn = 21573;
constexpr int32_t FeatureSummary = 21576;
constexpr int32_t Printing = 21577;
constexpr int32_t PrintingProfileSummary = 21578;
constexpr int32_t Appendix = 21579;
constexpr int32_t CustomerProfileSummary = 21580;
constexpr int32_t PrintingPartsList = 21581;
constexpr int32_t PartsList = 21582;
constexpr int32_t PartsListEmpty = 21583;
constexpr int32_t AppendixA = 21584;
constexpr int32_t AppendixB = 21585;
constexpr int32_t PartDescription = 21590;
constexpr int32_t Quantity = 21591;
constexpr int32_t UnitListPrice = 21592;
constexpr int32_t TotalCost = 21593;
} // namespace text

// Each report's share of the progress, divided among its progress points.
constexpr float kCurrentViewShare = 90;
constexpr float kFullReportShare = 92;

DeviceFont arial(double size, bool bold, bool underline = false)
{
    DeviceFont font;
    font.name = QStringLiteral("Arial");
    font.size = size;
    font.bold = bold;
    font.underline = underline;
    return font;
}

} // namespace

using printtext::t;

// Fills in what can be read from the program and its settings file. The sources for the window's
// current view, the feature analysis and the browser are not set here; a caller that prints those
// reports adds them.
PrintReportContext programReportContext(const RoiData &roi, const IntlSettings &intl, const ViewTexts *texts)
{
    PrintReportContext context{roi, intl};
    context.texts = texts;
    context.reportTitle = program::title();
    // Set before the disclaimer, which is looked up in this file.
    context.settingsFile = program::settingsFile();
    context.disclaimer =
        GetTextFromFile(QStringLiteral("Files"), QStringLiteral("DisclaimerText"), context.settingsFile);
    return context;
}

// Only the name "Long Date", in upper or lower case, selects the long format. Any other setting, a
// custom pattern or an empty one included, gives the short format of the default locale.
QString formatReportDate(const QDate &date, const QString &dateFormat)
{
    const bool longDate = dateFormat.compare(u"Long Date", Qt::CaseInsensitive) == 0;
    return QLocale().toString(date, longDate ? QLocale::LongFormat : QLocale::ShortFormat);
}

// The options take processEvents from m_hooks because the hooks parameter has been moved from by
// then. This relies on m_hooks being declared before m_printer, as members are initialized in the
// order of their declaration.
PrintReports::PrintReports(PrintDevice &device, const PrintReportContext &context, ReportSheet &sheet,
                           Hooks hooks)
    : m_device(device), m_context(context), m_sheet(sheet), m_hooks(std::move(hooks)),
      m_layout(device, context.roi.analysisPeriod),
      m_printer(m_layout,
                // The printed feature summary has its labels in column 1, as every
                // other table: no column 2 of labels behind an expander column.
                ReportPrinter::Options{context.reportTitle, false, graphPrintStyle(context.settingsFile),
                                       m_hooks.processEvents}),
      m_viewContext{context.roi, context.intl}, m_tables(m_viewContext, m_viewError),
      m_graphs(m_viewContext, m_viewError)
{
    // The callback captures this, while the sheet belongs to the caller: the table may ask for
    // cells only as long as this object lives.
    m_sheet.table.setFetch([this](int row, int column) { return fetchViewCell(row, column); });
}

void PrintReports::setStatus(int32_t textId)
{
    m_hooks.status(t(textId));
}

void PrintReports::printingStatus()
{
    m_hooks.status(sPrint(t(text::Printing), {QString()}));
}

PrintReports::Outcome PrintReports::print(PrintMode mode, PrintChoice choice, bool profileSummary)
{
    // A failure here means NotStarted, as opposed to Failed for a report that breaks off later.
    // The view reports initialize again for their own pages; the cover sheet and the browser
    // reports rely on this call.
    if (!m_layout.InitializePrinter())
        return Outcome::NotStarted;
    m_printer.SetupStandardPage();
    bool printed = false;
    if (mode == PrintMode::Views) {
        switch (choice) {
        case PrintChoice::ExecutiveSummary:
            printed = PrintExecutiveSummaryOnly();
            break;
        case PrintChoice::CurrentView:
            printed = PrintViewCurrent();
            break;
        case PrintChoice::FullReport:
            printed = PrintViewReport(profileSummary);
            break;
        }
    } else {
        m_layout.SetMarginInInches(1, 0.6f, 1, 0.6f);
        // The browser knows only two reports, so every choice other than the current view prints
        // all topics.
        if (choice == PrintChoice::CurrentView)
            printed = PrintBrowserCurrent();
        else
            printed = PrintBrowserReport();
    }
    // A cancelled page set ends the document and lets its report go on to a true end.
    if (m_printer.PrintGetCancel() || m_hooks.abortRequested())
        return Outcome::Cancelled;
    // A true result alone is not enough: a report also has to have ended its document, so a new
    // report routine must call endDoc before it returns true.
    return printed && m_device.ended() ? Outcome::Printed : Outcome::Failed;
}

// With fromWindow the text is the one the window supplies; otherwise it is produced for the given
// view, whatever is on the screen. Without a text source it is cleared, so that the text of the
// view printed before does not appear under the new title.
void PrintReports::fillView(int16_t view, bool fromWindow)
{
    m_sheet.title = sGetViewNameFromType(view);
    if (fromWindow)
        m_sheet.text = m_context.presentationText();
    else if (m_context.texts)
        m_sheet.text = m_context.texts->DisplayViewText(sGetViewSectionNameForPresText(view), view,
                                                        m_viewContext, m_viewError);
    else
        m_sheet.text.clear();
}

bool PrintReports::PrintViewCurrent()
{
    Routine r(TraceLevel::Print, kModule, "PrintViewCurrent");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            requirePrinted(m_layout.InitializePrinter());
            m_printer.SetupStandardPage();
            const bool feature = m_context.featureAnalysis && m_context.feature;
            // View 0 is only a filler for the feature analysis: SetupPrintTable and fetchViewCell
            // test for the feature source first and then ignore the view number. That is also why
            // m_fetchTable is not set on that path.
            const int16_t view = feature ? 0 : int16_t(m_context.currentView());
            if (feature) {
                m_sheet.title = t(text::FeatureSummary);
                m_sheet.text = m_context.feature->comparativeText();
            } else {
                fillView(view, true);
            }
            printingStatus();
            m_layout.SetHeaderText(m_context.reportTitle);
            requirePrinted(m_layout.StartNewPage());
            m_layout.SetTitleFontSize(14);
            m_layout.CenterJustifyTitle();
            if (feature) {
                // The feature page divides the 90 percent into steps of 22.5, the view page below
                // into steps of 18.
                const float step = kCurrentViewShare / 4;
                // What the window shows: 0 the table, 1 the graph, 2 both.
                const int gallery = m_context.feature->gallery();
                const bool withTable = gallery != 1;
                const bool withGraph = gallery != 0;
                if (withGraph)
                    m_sheet.graphs = {m_context.feature->summaryGraph()};
                if (withTable)
                    SetupPrintTable(0);
                requirePrinted(m_printer.PrintReportPageTableAndGraphs(m_sheet, step, withTable,
                                                                       withGraph ? 1 : 0, true, {}));
            } else {
                // The cell callback receives just a row and a column, so the view has to be noted
                // here before the table is printed.
                m_fetchTable = view;
                SetupPrintTable(view);
                m_sheet.graphs = {m_graphs.DisplayGraph(view)};
                requirePrinted(m_printer.PrintReportPageTableAndGraphs(m_sheet, kCurrentViewShare / 5, true,
                                                                       1, true, {}));
            }
            m_device.newPage();
            m_sheet.raiseProgressTo(97);
            m_device.endDoc();
            m_sheet.setProgress(100);
            return true;
        },
        false);
}

bool PrintReports::PrintExecutiveSummaryOnly()
{
    Routine r(TraceLevel::Print, kModule, "PrintExecutiveSummaryOnly");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            requirePrinted(m_layout.InitializePrinter());
            m_printer.SetupStandardPage();
            // The text is generated, not taken from the window, since the window may be showing
            // another view.
            fillView(VIEW_EXECUTIVE_SUMMARY, false);
            printingStatus();
            m_layout.SetHeaderText(m_context.reportTitle);
            requirePrinted(m_layout.StartNewPage());
            m_layout.SetTitleFontSize(14);
            m_layout.CenterJustifyTitle();
            m_fetchTable = VIEW_EXECUTIVE_SUMMARY;
            SetupPrintTable(VIEW_EXECUTIVE_SUMMARY);
            m_sheet.graphs = {m_graphs.DisplayGraph(VIEW_EXECUTIVE_SUMMARY)};
            requirePrinted(
                m_printer.PrintReportPageTableAndGraphs(m_sheet, kCurrentViewShare / 5, true, 1, true, {}));
            m_device.newPage();
            m_device.endDoc();
            m_sheet.setProgress(100);
            return true;
        },
        false);
}

// Prints the cover sheet, one page set for each view, appendix A with the parts list and, on
// request, appendix B with the customer profile. False stands for a cancelled report as well as
// for a failed one; print() tells them apart by looking at the cancel state first.
bool PrintReports::PrintViewReport(bool profileSummary)
{
    Routine r(TraceLevel::Print, kModule, "PrintViewReport");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            requirePrinted(PrintCoverSheet());
            m_sheet.setProgress(2);
            if (m_printer.cancelCheck())
                return false;
            m_sheet.setProgress(5);
            if (m_printer.cancelCheck())
                return false;

            // The cover sheet works with margins of its own, so the page is set up anew for the
            // views.
            requirePrinted(m_layout.InitializePrinter());
            m_printer.SetupStandardPage();
            m_layout.SetTitleFontSize(14);
            m_layout.CenterJustifyTitle();
            // The share is a float, so the step keeps its fraction; it is split over the views
            // first and then over five progress points in each.
            const float step = (kFullReportShare / VIEW_LAST) / 5;
            for (int16_t view = VIEW_FIRST; view <= VIEW_LAST; ++view) {
                // SetupPrintTable returns nothing, so a failure in it does not stop this loop.
                // Clearing first keeps such a view from being printed with the table of the view
                // before it.
                m_sheet.table.clear();
                m_layout.SetHeaderText(m_context.reportTitle);
                requirePrinted(m_layout.StartNewPage());
                fillView(view, false);
                printingStatus();
                m_fetchTable = view;
                SetupPrintTable(view);
                m_sheet.graphs = {m_graphs.DisplayGraph(view)};
                requirePrinted(m_printer.PrintReportPageTableAndGraphs(m_sheet, step, true, 1, true, {}));
                m_device.newPage();
                m_printer.processEvents();
                // The events just processed may include a click on Cancel, which is seen here
                // through the hook. The document is ended before leaving, and print() then reports
                // Cancelled.
                if (m_hooks.abortRequested()) {
                    m_device.endDoc();
                    return false;
                }
            }
            m_sheet.raiseProgressTo(96);
            if (m_printer.cancelCheck())
                return false;

            // Both appendices return nothing: an error inside one is handled by its own guard, and
            // the report goes on to its end. A cancel inside this one is picked up by the
            // cancelCheck that follows.
            PrintPartsList(t(text::AppendixA));
            m_device.newPage();
            m_sheet.raiseProgressTo(97);
            if (m_printer.cancelCheck())
                return false;

            if (profileSummary) {
                // No check follows this appendix. If it is cancelled, the routine still returns
                // true, and print() reports Cancelled because it tests for that before it looks at
                // the result.
                PrintParameterSummary(t(text::AppendixB));
                m_device.newPage();
            }
            m_device.endDoc();
            m_sheet.setProgress(100);
            return true;
        },
        false);
}

bool PrintReports::PrintCoverSheet()
{
    Routine r(TraceLevel::Print, kModule, "PrintCoverSheet");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            m_layout.SetMarginInInches(1, 0.5f, 1, 0.5f);
            setStatus(text::PrintingCoverSheet);
            requirePrinted(m_layout.PrintText(QString()));

            m_device.setFont(arial(24, true));
            m_printer.PrintTextCenteredAtLineY(m_context.reportTitle, 4);
            m_printer.PrintTextCenteredAtLineY(t(text::NetworkAnalysis), 6);

            m_device.setFont(arial(14, false));
            const CustomerInfo &customer = m_context.roi.customer;
            int line = 16;
            // A line that wraps pushes the lines below it down; one that would
            // pass the bottom margin goes on the next page.
            const auto centred = [&](const QString &text) {
                const int line14 = m_device.textHeight(QStringLiteral("|"));
                const int count = int(wrapToWidth(m_device, text, m_layout.bodyWidth()).size());
                if ((line + count) * line14 > m_layout.page().Bottom) {
                    m_device.newPage();
                    requirePrinted(m_layout.StartNewPage());
                    // Set again because starting a page may leave another font on the device, and
                    // both wrapping and line height depend on it.
                    m_device.setFont(arial(14, false));
                    line = (m_device.currentY() + line14 - 1) / line14;
                }
                // Adds just the extra lines of a wrapped text: one line adds 0, three lines add 2.
                // The ordinary step to the next line is left to the code that calls this, and line
                // ends on the last line drawn.
                line += m_printer.PrintTextCenteredAtLineY(text, line) - 1;
            };
            // Without a name the whole block is dropped, the company too, and the next block moves
            // up into its place.
            if (!customer.Name.isEmpty()) {
                centred(t(text::PreparedFor));
                line += 2;
                centred(customer.Name);
                line += 1;
                if (!customer.Company.isEmpty()) {
                    centred(customer.Company);
                    line += 1;
                }
                line += 3;
            }
            if (!customer.Preparer[0].isEmpty()) {
                centred(t(text::PreparedBy));
                line += 2;
                centred(customer.Preparer[0]);
                line += 1;
                // Empty preparer lines are skipped without a gap, but they print only when the
                // first one is filled in.
                for (int i = 1; i <= 3; ++i) {
                    if (!customer.Preparer[i].isEmpty()) {
                        centred(customer.Preparer[i]);
                        line += 1;
                    }
                }
                line += 3;
            }
            centred(t(text::PreparedOn));
            line += 2;
            // A date text supplied by the context is printed as it comes; the date setting matters
            // only for the fallback to the current day.
            centred(m_context.today ? m_context.today()
                                    : formatReportDate(QDate::currentDate(), m_context.intl.Date));

            // Near the foot of the page, yet always below the last line drawn,
            // after a blank line (the body's page break takes it on when needed).
            const int line14 = m_device.textHeight(QStringLiteral("|"));
            m_layout.SetTextFontSize(8);
            // With the bottom at 1000 and a line height of 20, the usual place is 880. A last line
            // at 30 gives 640, so 880 holds; a last line at 45 gives 940, and the notice moves
            // down to there.
            m_device.setCurrentY(std::max(m_layout.page().Bottom - 6 * line14, (line + 2) * line14));
            requirePrinted(m_layout.PrintText(m_context.disclaimer));
            m_device.print(QString());
            requirePrinted(m_layout.PrintText(t(text::LegalNotice)));
            m_layout.SetTextFontSize(10);
            m_device.newPage();
            return true;
        },
        false);
}

void PrintReports::appendixTitlePage(const QString &letter, int32_t titleId)
{
    m_device.setFont(arial(24, true, true));
    m_printer.PrintTextCenteredAtLineY(t(text::Appendix) + u' ' + letter, 9);
    // Changes the device's current font in place, so the second line keeps size and weight and
    // loses only the underline.
    m_device.fontRef().underline = false;
    m_printer.PrintTextCenteredAtLineY(t(titleId), 11);
}

// Has to run before SetupTableParts and DisplayTableParts, which work from this copy and its
// counts for each year. The counts restart at zero, so a second call does not add to the first.
void PrintReports::copyParts()
{
    m_parts = m_context.roi.licenseParts;
    std::fill(m_yearPartCount.begin(), m_yearPartCount.end(), int16_t(0));
    for (const LicensePart &part : m_parts) {
        // A part with a year outside 1 to 6 stays in the copy but is counted nowhere, so it gets
        // no row in the table.
        if (part.YrIndex >= 1 && part.YrIndex <= 6)
            ++m_yearPartCount[size_t(part.YrIndex)];
    }
}

int PrintReports::partsInYear(int year) const
{
    // Parts belong to the year columns 1 to 6, whatever the analysis period says.
    return year >= 1 && year < int(m_yearPartCount.size()) ? m_yearPartCount[size_t(year)] : 0;
}

void PrintReports::PrintPartsList(const QString &letter)
{
    Routine r(TraceLevel::Events, kModule, "PrintPartsList");
    r.setErrorText(printerErrorText());
    r.run([&] {
        setStatus(text::PrintingPartsList);
        m_sheet.title = t(text::PartsList);
        // The engine has reported a failure to begin: the appendix just ends.
        if (!m_layout.InitializePrinter())
            return;
        m_printer.SetupStandardPage();
        m_layout.SetTitleFontSize(14);
        m_layout.CenterJustifyTitle();
        m_layout.SetHeaderText(m_context.reportTitle);
        if (!m_layout.StartNewPage())
            return;
        appendixTitlePage(letter, text::PartsList);
        if (m_printer.cancelCheck())
            return;

        // The appendix title has a page to itself; the list begins on the next one.
        m_device.newPage();
        m_layout.SetHeaderText(m_context.reportTitle);
        if (!m_layout.StartNewPage())
            return;
        copyParts();
        if (!m_parts.isEmpty()) {
            m_fetchTable = kPartsTable;
            m_sheet.table.clear();
            m_sheet.table.setLayout(SetupTableParts(false));
            m_printer.processEvents();
            // The progress step is 0 because PrintViewReport moves the bar itself, to 97, after
            // this appendix.
            requirePrinted(m_printer.PrintReportPageTableAndGraphs(m_sheet, 0, true, 0, false, {}));
        } else {
            requirePrinted(m_layout.PrintTitle(m_sheet.title));
            requirePrinted(m_layout.PrintText(t(text::PartsListEmpty)));
        }
    });
}

void PrintReports::PrintParameterSummary(const QString &letter)
{
    Routine r(TraceLevel::Print, kModule, "PrintParameterSummary");
    r.setErrorText(printerErrorText());
    r.run([&] {
        setStatus(text::PrintingProfileSummary);
        // Here, unlike in PrintPartsList, a failure to begin is raised as a printer error, which
        // ends this appendix through its guard.
        requirePrinted(m_layout.InitializePrinter());
        m_printer.SetupStandardPage();
        m_layout.SetTitleFontSize(14);
        m_layout.CenterJustifyTitle();
        m_layout.SetHeaderText(m_context.reportTitle);
        requirePrinted(m_layout.StartNewPage());
        appendixTitlePage(letter, text::CustomerProfileSummary);
        if (m_printer.cancelCheck())
            return;

        m_device.newPage();
        m_layout.SetHeaderText(m_context.reportTitle);
        requirePrinted(m_layout.StartNewPage());
        ParameterReport report(m_printer, m_context.roi, m_context.intl);
        requirePrinted(report.PrintAllModelParms());
    });
}

// The common start of both browser reports: loads the topics into m_topics, starts the first page
// and sets the title style. False means that there is no browser or no readable topic tree, and no
// page has been started. It has no guard of its own, so a page that cannot start throws into the
// guard of the calling report.
bool PrintReports::beginBrowserReport(bool withProgress, QString &directory)
{
    BrowserReportSource *browser = m_context.browser;
    printingStatus();
    if (withProgress)
        m_sheet.setProgress(10);
    directory = browser ? browser->topicDirectory(m_context.settingsFile, browser->section()) : QString();
    m_topics.clear();
    // The browser has shown its own message for a tree it could not read.
    if (!browser || !browser->loadTopics(m_context.settingsFile, browser->section(), m_topics))
        return false;
    if (withProgress)
        m_sheet.setProgress(20);
    // With an empty topic tree the header stays as it was, but the page is still started.
    if (!m_topics.isEmpty())
        m_layout.SetHeaderText(browser->windowCaption());
    requirePrinted(m_layout.StartNewPage());
    m_layout.SetTitleFontStyle(FONT_BOLD | FONT_UNDERLINE);
    m_layout.SetTitleFontSize(10);
    return true;
}

bool PrintReports::PrintBrowserCurrent()
{
    Routine r(TraceLevel::Print, kModule, "PrintBrowserCurrent");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            QString directory;
            if (!beginBrowserReport(true, directory))
                return false;
            BrowserReportSource *browser = m_context.browser;
            m_sheet.setProgress(30);
            // The index comes from the browser, while m_topics has just been loaded, so it is
            // checked against that list. No selection, as -1, raises a run-time error for the
            // guard instead of reading outside the list.
            const int index = browser->selectedTopic();
            if (index < 0 || index >= m_topics.size())
                throw RuntimeError(RuntimeError::SubscriptOutOfRange);
            const BrowserReportTopic &topic = m_topics.at(index);
            m_sheet.text = browser->loadText(directory, topic.FileStem);
            m_sheet.setProgress(50);
            requirePrinted(m_layout.PrintTitleAndText(topic.Caption, m_sheet.text));
            m_sheet.setProgress(90);
            m_device.endDoc();
            m_sheet.setProgress(100);
            return true;
        },
        false);
}

bool PrintReports::PrintBrowserReport()
{
    Routine r(TraceLevel::Print, kModule, "PrintBrowserReport");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            QString directory;
            if (!beginBrowserReport(false, directory))
                return false;
            BrowserReportSource *browser = m_context.browser;
            // The smaller count keeps the index inside m_topics even when the browser gives a
            // higher number of topics.
            const int count = std::min<int>(browser->topicCount(), int(m_topics.size()));
            for (int i = 0; i < count; ++i) {
                const BrowserReportTopic &topic = m_topics.at(i);
                m_sheet.text = browser->loadText(directory, topic.FileStem);
                printingStatus();
                // Four topics show 0, 25, 50 and 75; 100 comes only after the document has ended.
                // With no topics the loop does not run, so there is no division by zero.
                m_sheet.setProgress(int(double(i) / count * 100));
                requirePrinted(m_layout.PrintTitleAndText(topic.Caption, m_sheet.text));
                requirePrinted(m_layout.PrintText(QString()));
                if (m_printer.cancelCheck())
                    return false;
            }
            m_device.endDoc();
            m_sheet.setProgress(100);
            return true;
        },
        false);
}

void PrintReports::SetupPrintTable(int16_t view)
{
    Routine r(TraceLevel::Print, kModule, "SetupPrintTable");
    r.run([&] {
        // The same test stands first in fetchViewCell. The two must stay alike, or the columns
        // would come from one source and the cells from the other.
        if (m_context.featureAnalysis && m_context.feature)
            m_sheet.table.setLayout(m_context.feature->summaryTable());
        else
            m_sheet.table.setLayout(m_tables.setupTable(view, false));
        m_printer.processEvents();
    });
}

// Answers the table's request for one cell: from the feature analysis if it is active, else from
// the parts list or the view named by m_fetchTable. An error leaves that cell empty and does not
// stop the page.
QString PrintReports::fetchViewCell(int row, int column)
{
    Routine r(TraceLevel::None, kModule, "tgrdView_Fetch");
    return r.run(
        [&]() -> QString {
            if (m_context.featureAnalysis && m_context.feature)
                return m_context.feature->summaryCell(row, column);
            if (m_fetchTable == kPartsTable)
                return DisplayTableParts(row, column);
            return m_tables.tgrdLoad(row, int16_t(column), m_fetchTable);
        },
        QString());
}

TableLayout PrintReports::SetupTableParts(bool fixedFirstColumn)
{
    Routine r(TraceLevel::Events, kModule, "SetupTableParts");
    return r.run(
        [&] {
            TableLayout layout;
            layout.view = kPartsTable;
            layout.fixedFirstColumn = fixedFirstColumn;
            // Each year that has parts takes two rows more than its parts, an empty one and a
            // heading. Three parts in year 1 and two in year 3 make 5 + 4 = 9 rows.
            // DisplayTableParts walks the same groups, so a change here has to be made there too.
            for (int year = 1; year <= m_context.roi.analysisPeriod; ++year) {
                if (partsInYear(year) > 0)
                    layout.rows += partsInYear(year) + 2;
            }
            constexpr int kNumberStyle = COLUMN_STYLE_LABEL + 8192;
            layout.columns = {
                {t(text::PartDescription), 24, Qt::AlignLeft, COLUMN_STYLE_LABEL},
                {t(text::Quantity), 20, Qt::AlignRight, kNumberStyle},
                {t(text::UnitListPrice), 20, Qt::AlignRight, kNumberStyle},
                {t(text::TotalCost), 16, Qt::AlignRight, kNumberStyle},
            };
            return layout;
        },
        TableLayout{});
}

// Finds the n-th part of a year in list order, with n and index both counted from 1. For parts of
// the years 1, 3, 1, asking for n = 2 in year 1 gives index 3. When there is no such part, index
// is left untouched.
bool PrintReports::GetNthEntryForYr(const LicensePartList &parts, int n, int year, int &index)
{
    Routine r(TraceLevel::Events, kModule, "GetNthEntryForYr");
    return r.run(
        [&] {
            int seen = 0;
            for (int k = 1; k <= parts.highestIndex(); ++k) {
                if (parts[k].YrIndex == year && ++seen == n) {
                    index = k;
                    return true;
                }
            }
            return false;
        },
        false);
}

// Translates a table row into a part by walking the year groups laid out by SetupTableParts. With
// three parts in year 1 and two in year 3, year 1 fills rows 1 to 5 and year 3 starts at row 6.
// Row 8 then has offset 2, past the empty row and the heading, and shows the first part of year 3.
// A row behind the last group gives an empty text.
QString PrintReports::DisplayTableParts(int row, int column)
{
    Routine r(TraceLevel::Events, kModule, "DisplayTableParts");
    return r.run(
        [&]() -> QString {
            const NumberFormat format(m_context.intl);
            int groupStart = 1;
            for (int year = 1; year <= m_context.roi.analysisPeriod; ++year) {
                const int count = partsInYear(year);
                if (count == 0)
                    continue;
                if (row < groupStart + count + 2) {
                    const int offset = row - groupStart;
                    if (offset == 0)
                        return QString(); // the empty row before each year
                    if (offset == 1) {
                        if (column != 1)
                            return QString();
                        // The number shown is one less than the year column, as column 1 is today:
                        // column 3 is headed with the number 2.
                        return year == 1 ? t(text::Today)
                                         : t(text::Year) + u' ' + format.Fmt(year - 1, 0, false);
                    }
                    int index = 0;
                    // Offsets 0 and 1 are the empty row and the heading, so offset 2 asks for part
                    // 1 of the year.
                    if (!GetNthEntryForYr(m_parts, offset - 1, year, index))
                        return QString();
                    const LicensePart &part = m_parts[index];
                    switch (column) {
                    case 1:
                        return QStringLiteral("   ") + part.Category;
                    case 2:
                        return format.Fmt(part.Quantity, 0, true);
                    case 3:
                        return format.FmtCurrency(part.UnitCost, 2);
                    case 4:
                        return format.FmtCurrency(part.Quantity * part.UnitCost, 2);
                    default:
                        return QString();
                    }
                }
                groupStart += count + 2;
            }
            return QString();
        },
        QString());
}
