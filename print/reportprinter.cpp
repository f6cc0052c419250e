/*
 * Prints a report's title, table, graphs and closing text in that order, moving the progress on
 * and checking for a cancel between the steps. The routines work on one PageLayout, which the grid
 * and graph printers share, so fonts and settings made in one step stay in force for the next.
 * Layout calls that report success are passed through requirePrinted inside the body given to
 * Routine::run. New pages are started in two moves, first on the device and then in the layout.
 */
#include "print/reportprinter.h"

#include "common/trace.h"
#include "print/printerror.h"
#include "print/textfit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kModule = "PRINT";
// A table longer than this prints in pages of this many rows.
constexpr int kRowsPerPage = 50;

} // namespace

// The grid and graph printers are built from m_options, since the parameter has been moved from by
// then. This depends on m_options being declared before them in the class. The layout is held by
// reference and must outlive the printer.
ReportPrinter::ReportPrinter(PageLayout &layout, Options options)
    : m_layout(layout), m_options(std::move(options)), m_grids(layout, m_options.featureAnalysis),
      m_graphs(layout, m_options.graphStyle)
{
}

void ReportPrinter::SetupStandardPage()
{
    Routine r(TraceLevel::None, kModule, "SetupStandardPage");
    r.run([&] {
        m_layout.SetMarginInInches(1, 0.5f, 1, 0.5f);
        m_layout.Header(true);
        m_layout.SetHeaderFontSize(16);
        m_layout.SetHeaderGutter(1);
        m_layout.CenterJustifyHeader();
        m_layout.Footer(true);
        m_layout.FooterPage(true);
        m_layout.SetFooterFontSize(8);
        m_layout.CenterJustifyFooter();
        m_layout.SetFooterGutter(1);
    });
}

// Events run before the flag is read, so a click on Cancel still waiting in the queue counts at
// once. The flag stays set until PrintClearCancel, so later calls return true as well. A caller
// that gets true must print nothing more.
bool ReportPrinter::cancelCheck()
{
    m_options.processEvents();
    if (!m_cancel)
        return false;
    m_layout.device().endDoc();
    return true;
}

bool ReportPrinter::PrintReportPageTableAndGraphs(ReportSheet &sheet, float step, bool withTable,
                                                  int graphCount, bool useFormText, const QString &text)
{
    Routine r(TraceLevel::None, kModule, "PrintReportPageTableAndGraphs");
    return r.run(
        [&] {
            // Kept as a double so that fractional steps add up, while the sheet holds whole
            // numbers: from 10 with a step of 2.5 the points are 12.5 and 15, shown as 12 and 15.
            double percent = sheet.progress();
            // A full run passes 3 points plus one per graph, and one more with a table. With a
            // table and two graphs that is 6 points, so a step of 5 adds 30 percent.
            const auto progressPoint = [&] {
                percent = std::clamp(percent + step, 0.0, 100.0);
                sheet.setProgress(int(std::floor(percent)));
            };
            progressPoint();
            if (cancelCheck())
                return true;
            progressPoint();
            if (cancelCheck())
                return true;
            requirePrinted(m_layout.PrintTitle(sheet.title));

            if (withTable) {
                // A band or the rest of a band that goes on to a new page is titled there too.
                m_grids.setContinuedTitle(sheet.title);
                const int rows = sheet.table.rowCount();
                if (rows > kRowsPerPage) {
                    // Rounded up for a part page: 120 rows give 2 + 1 = 3 pages, 100 rows give 2.
                    const int pages = rows / kRowsPerPage + (rows % kRowsPerPage ? 1 : 0);
                    m_grids.PrintFormsGridRowXtoRowY(sheet.table, 0, kRowsPerPage);
                    for (int k = 1; k < pages; ++k) {
                        // The device moves to the fresh page before the layout starts on it, and
                        // the header text is in place by the time StartNewPage runs.
                        m_layout.device().newPage();
                        m_layout.SetHeaderText(m_options.reportTitle);
                        requirePrinted(m_layout.StartNewPage());
                        // Further pages set the title's size and centring themselves; the first
                        // title prints with whatever the caller has set.
                        m_layout.SetTitleFontSize(14);
                        m_layout.CenterJustifyTitle();
                        requirePrinted(m_layout.PrintTitle(sheet.title));
                        // Neighbouring ranges share their bound, and the last one stops at the row
                        // count: 120 rows print as 0 to 50, 50 to 100 and 100 to 120.
                        const int last = k == pages - 1 ? rows : kRowsPerPage * k + kRowsPerPage;
                        m_grids.PrintFormsGridRowXtoRowY(sheet.table, kRowsPerPage * k, last);
                    }
                } else {
                    m_grids.PrintFormsGrid(sheet.table);
                }
                // Cleared before the cancel check, so the early return does not leave this title
                // behind for the next table either.
                m_grids.setContinuedTitle(QString());
                progressPoint();
                if (cancelCheck())
                    return true;
            }

            for (int i = 0; i < graphCount; ++i) {
                // value(i) yields a default GraphContent when graphCount exceeds the list, where
                // at(i) would be out of range.
                requirePrinted(m_graphs.PrintFormsGraph(sheet.graphs.value(i)));
                progressPoint();
                if (cancelCheck())
                    return true;
            }

            // The sheet's text takes precedence and is printed even when empty; the text argument
            // counts only without useFormText and is skipped when empty.
            if (useFormText)
                requirePrinted(m_layout.PrintText(sheet.text));
            else if (!text.isEmpty())
                requirePrinted(m_layout.PrintText(text));
            // A cancel returns true just like a finished page set, so a caller tells the two apart
            // by the cancel flag.
            if (cancelCheck())
                return true;
            progressPoint();
            return true;
        },
        false);
}

bool ReportPrinter::PrintParameterSectionHeader(const QString &title, bool blankLineFirst)
{
    Routine r(TraceLevel::None, kModule, "PrintParameterSectionHeader");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            // Printed ahead of the fit test, so the seven lines are measured from below the blank
            // one.
            if (blankLineFirst)
                requirePrinted(m_layout.PrintText(QStringLiteral(" ")));
            // Asks for more room than the heading needs, so that it does not stand alone at the
            // foot of a page.
            if (!m_layout.PrintTextLinesWillFitOnPage(7)) {
                m_layout.device().newPage();
                requirePrinted(m_layout.StartNewPage());
            }
            m_layout.SetTextFontSize(12);
            m_layout.SetTextFontStyle(FONT_UNDERLINE);
            requirePrinted(m_layout.PrintTextWithLineFeed(title));
            // PrintParameterAndValue sets no font of its own, so the values below would otherwise
            // print in the heading's size and underlined.
            m_layout.SetTextFontSize(10);
            m_layout.SetTextFontStyle(FONT_NORMAL);
            return true;
        },
        false);
}

bool ReportPrinter::PrintParameterAndValue(const QString &label, const QString &value,
                                           const QString &separator, bool multiLine)
{
    Routine r(TraceLevel::None, kModule, "PrintParameterAndValue");
    r.setErrorText(printerErrorText());
    return r.run(
        [&] {
            if (!multiLine) {
                requirePrinted(m_layout.PrintTextWithLineFeed(label + QStringLiteral(": ") + value));
                return true;
            }
            // An empty separator must not reach split, which would cut the value into single
            // characters.
            const QStringList pieces = separator.isEmpty() ? QStringList{value} : value.split(separator);
            // One line for the label and one per piece; a piece that wraps still counts as one.
            const int needed = int(pieces.size()) + 1;
            // With 3 pieces, 4 lines are needed and the block moves to a new page if they do not
            // fit. With 7 pieces, 8 are needed, and it still starts here when 4 lines fit.
            if (!m_layout.PrintTextLinesWillFitOnPage(needed)) {
                // A long block may be split across pages; a short one is kept together.
                const bool newPage = needed >= 6 ? !m_layout.PrintTextLinesWillFitOnPage(4) : true;
                if (newPage) {
                    m_layout.device().newPage();
                    requirePrinted(m_layout.StartNewPage());
                }
            }
            QString text = label + u':';
            for (const QString &piece : pieces)
                text += QStringLiteral("\r\n\t") + piece;
            requirePrinted(m_layout.PrintTextWithLineFeed(text));
            return true;
        },
        false);
}

int ReportPrinter::PrintTextCenteredAtLineY(const QString &text, int line)
{
    Routine r(TraceLevel::None, kModule, "PrintTextCenteredAtLineY");
    return r.run(
        [&] {
            PrintDevice &device = m_layout.device();
            // Wrapped to the body width, yet centred below on the whole paper width.
            const QStringList lines = wrapToWidth(device, text, m_layout.bodyWidth());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                device.setCurrentX((device.paperWidth() - device.textWidth(lines.at(i))) / 2);
                device.setCurrentY((line + int(i)) * device.textHeight(QStringLiteral("|")));
                device.print(lines.at(i));
            }
            // At least 1, since wrapToWidth gives one empty line for an empty text.
            return int(lines.size());
        },
        1);
}
