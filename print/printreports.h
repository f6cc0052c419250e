#pragma once

// The reports of the print dialog, without the dialog: the executive summary,
// the current view, the full report with its cover sheet and appendices, the
// feature-benefit view and the browser's current topic or all topics. They
// fill the dialog's working controls (a ReportSheet) with the builders of the
// result views, the feature analysis and the browser, and print them through
// the report routines.

#include "common/intl.h"
#include "model/roidata.h"
#include "print/browserreportsource.h"
#include "print/featurereportsource.h"
#include "print/pagelayout.h"
#include "print/reportprinter.h"
#include "print/reportsheet.h"
#include "views/resultgraphs.h"
#include "views/resulttable.h"
#include "views/viewcalcerror.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

class ViewTexts;

// The dialog's mode: the result or feature-benefit window, or the browser.
enum class PrintMode { Views = 1, Browser = 2 };
// The report option buttons opt(0) to opt(2). In browser mode CurrentView is
// the current topic and FullReport all topics.
enum class PrintChoice { ExecutiveSummary = 0, CurrentView = 1, FullReport = 2 };

// What the reports read.
struct PrintReportContext {
    PrintReportContext(const RoiData &roiData, const IntlSettings &intlSettings)
        : roi(roiData), intl(intlSettings)
    {
    }

    const RoiData &roi;
    const IntlSettings &intl;
    const ViewTexts *texts = nullptr; // the presentation texts; none: empty texts
    QString reportTitle;
    QString disclaimer;
    QString settingsFile;
    bool featureAnalysis = false; // the current action is the feature benefit analysis
    std::function<int()> currentView = [] { return 1; };
    std::function<QString()> presentationText = [] { return QString(); };
    FeatureReportSource *feature = nullptr;
    BrowserReportSource *browser = nullptr;
    // Today's date in the international settings' date format.
    std::function<QString()> today;
};

// The context of the program's own files: its title, the disclaimer and the
// settings file of the program directory.
PrintReportContext programReportContext(const RoiData &roi, const IntlSettings &intl, const ViewTexts *texts);

// A date in the date format of the international settings ("Short Date" or "Long Date").
QString formatReportDate(const QDate &date, const QString &dateFormat);

class PrintReports
{
public:
    struct Hooks {
        std::function<void(const QString &)> status = [](const QString &) {};
        std::function<void()> processEvents = [] {};
        // The dialog's Cancel was pressed while printing.
        std::function<bool()> abortRequested = [] { return false; };
    };

    enum class Outcome {
        NotStarted, // the printer could not be initialised
        Printed,    // the report ran to its end (an appendix may have failed on the way)
        Failed,     // the report stopped at an error, which it has reported
        Cancelled,  // Cancel stopped the report
    };

    PrintReports(PrintDevice &device, const PrintReportContext &context, ReportSheet &sheet, Hooks hooks);

    // The print command after its customer question: the printer set up and
    // the chosen report printed.
    Outcome print(PrintMode mode, PrintChoice choice, bool profileSummary);
    // Asks the running report to stop at its next check.
    void cancel() { m_printer.PrintSetCancel(); }

    bool PrintViewCurrent();
    bool PrintExecutiveSummaryOnly();
    bool PrintViewReport(bool profileSummary);
    bool PrintCoverSheet();
    void PrintPartsList(const QString &letter);
    void PrintParameterSummary(const QString &letter);
    bool PrintBrowserCurrent();
    bool PrintBrowserReport();

    // The hidden grid's set-up for a view (the feature summary in the feature
    // analysis) and its cell routine.
    void SetupPrintTable(int16_t view);
    QString fetchViewCell(int row, int column);

    // The licence parts table (fetch table 99).
    TableLayout SetupTableParts(bool fixedFirstColumn);
    QString DisplayTableParts(int row, int column);
    // The position (from 1) of the n-th part (from 1) of a year column; false
    // when the year has fewer parts.
    static bool GetNthEntryForYr(const LicensePartList &parts, int n, int year, int &index);
    // Copies the chosen parts and counts them per year column (before SetupTableParts).
    void copyParts();
    // The parts of a year column (1 = today); none outside the columns.
    int partsInYear(int year) const;

    PageLayout &layout() { return m_layout; }
    ReportPrinter &printer() { return m_printer; }

private:
    void setStatus(int32_t textId);
    void printingStatus();
    void fillView(int16_t view, bool fromWindow);
    void appendixTitlePage(const QString &letter, int32_t titleId);
    // The browser reports' start: the subject's topics read, the topic
    // directory found and the page begun; false when the tree cannot be read.
    bool beginBrowserReport(bool withProgress, QString &directory);

    PrintDevice &m_device;
    const PrintReportContext &m_context;
    ReportSheet &m_sheet;
    Hooks m_hooks;
    PageLayout m_layout;
    ReportPrinter m_printer;
    ViewCalcError m_viewError;
    ViewContext m_viewContext;
    ResultTables m_tables;
    ResultGraphs m_graphs;
    int16_t m_fetchTable = 0;
    LicensePartList m_parts;
    std::vector<int16_t> m_yearPartCount = std::vector<int16_t>(7, 0); // year columns 1..6
    QList<BrowserReportTopic> m_topics;
};
