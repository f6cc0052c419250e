#pragma once

// The routines the reports share above the page layout engine (module PRINT):
// the standard page set-up, one page set of a report (title, table, graphs,
// text) with progress and cancel checks, the two routines of the parameter
// report, a line centred on the page, and the print-cancel flag.

#include "print/graphprinter.h"
#include "print/gridprinter.h"
#include "print/pagelayout.h"
#include "print/reportsheet.h"

#include <QString>

#include <functional>

class ReportPrinter
{
public:
    struct Options {
        QString reportTitle; // the header of a table's further pages
        bool featureAnalysis = false;
        GraphStyle graphStyle = GraphStyle::Color;
        // Lets pending window events run (a click on Cancel is handled there).
        std::function<void()> processEvents = [] {};
    };

    ReportPrinter(PageLayout &layout, Options options);

    PageLayout &layout() { return m_layout; }
    GridPrinter &grids() { return m_grids; }
    GraphPrinter &graphs() { return m_graphs; }

    // Margins 1, 0.5, 1, 0.5 inch; header on (16 points, gutter 1, centred);
    // footer on with the page number (8 points, gutter 1, centred).
    void SetupStandardPage();

    // One page set below the current position. step: the progress added per
    // progress point. A cancelled page set ends the document and is no failure.
    bool PrintReportPageTableAndGraphs(ReportSheet &sheet, float step, bool withTable, int graphCount,
                                       bool useFormText, const QString &text);

    bool PrintParameterSectionHeader(const QString &title, bool blankLineFirst);
    // One paragraph "label: value", or the label and one indented line per
    // piece of value (cut at separator).
    bool PrintParameterAndValue(const QString &label, const QString &value, const QString &separator,
                                bool multiLine);
    // Centred on the page width at y = line x the current font's line height;
    // a text wider than the margins goes on over the next lines. Returns the
    // number of lines printed.
    int PrintTextCenteredAtLineY(const QString &text, int line);

    void PrintSetCancel() { m_cancel = true; }
    void PrintClearCancel() { m_cancel = false; }
    bool PrintGetCancel() const { return m_cancel; }

    // Pending events run; when the cancel flag is set the document is ended.
    // True when the report is to stop.
    bool cancelCheck();
    void processEvents() { m_options.processEvents(); }

private:
    PageLayout &m_layout;
    Options m_options;
    GridPrinter m_grids;
    GraphPrinter m_graphs;
    bool m_cancel = false;
};
