// The reports of the print dialog on the example analysis: golden text of the
// executive summary, a view and the parameter report; the cover sheet, the
// appendices, progress, cancel, printer errors, the feature-benefit view and
// the browser reports.

#include "print/parameterreport.h"
#include "print/printerror.h"

#include "tests/print/printfixture.h"

#include "features/featurefile.h"
#include "features/featurescores.h"
#include "views/viewcatalogue.h"

namespace {

using Op = RecordingPrintDevice::Op;
// Height in twips of a line of 14-point text: 23 twips a point, not the bare 20, gives 14 * 23 =
// 322. The cover sheet tests divide by it to turn a y position into a line number.
constexpr int kLine14 = 14 * 23;

// Runs PrintReports against the recording device. A test sets customise, events or abortRequested
// first, calls print(), and then reads the outcome from device, sheet, statuses and messages().
class PrintReportsTest : public ExampleAnalysis
{
protected:
    PrintReports::Outcome print(PrintMode mode, PrintChoice choice, bool profileSummary = false)
    {
        // The context is built at the moment of printing, so it reflects what the test has changed
        // in roi by then. customise runs after the defaults are filled in and can therefore
        // override them.
        ctx = std::make_unique<PrintReportContext>(context());
        customise(*ctx);
        reports = std::make_unique<PrintReports>(device, *ctx, sheet, hooks());
        return reports->print(mode, choice, profileSummary);
    }
    // The hooks capture the fixture and look up events and abortRequested at each call, not when
    // they are made. A test can thus change both while a report is running, as the cancel test
    // does.
    PrintReports::Hooks hooks()
    {
        PrintReports::Hooks h;
        h.status = [this](const QString &text) { statuses << text; };
        h.processEvents = [this] { events(); };
        h.abortRequested = [this] { return abortRequested; };
        return h;
    }
    int lineOf(const QString &text, int lineHeight) const
    {
        for (const Op &op : device.ops()) {
            if (op.kind == Op::Kind::Text && op.text == text)
                return op.y / lineHeight;
        }
        return -1;
    }
    // Matches a whole recorded text, not a part of it; a heading printed together with other words
    // in one call would not be found.
    bool printed(const QString &text) const { return device.texts().contains(text); }
    QStringList messages()
    {
        QStringList texts;
        for (const auto &shown : ScriptedMessages::current().takeShown())
            texts << shown.text;
        return texts;
    }

    // Starts as a function that does nothing, since print() calls it without a check and an empty
    // std::function would throw. The same holds for events.
    std::function<void(PrintReportContext &)> customise = [](PrintReportContext &) {};
    std::function<void()> events = [] {};
    bool abortRequested = false;
    QStringList statuses;
    RecordingPrintDevice device;
    ReportSheet sheet;
    // Declared before reports, so that reports, which is built on the context, the device and the
    // sheet, is destroyed first.
    std::unique_ptr<PrintReportContext> ctx;
    std::unique_ptr<PrintReports> reports;
};

TEST_F(PrintReportsTest, ExecutiveSummaryGolden)
{
    EXPECT_EQ(print(PrintMode::Views, PrintChoice::ExecutiveSummary), PrintReports::Outcome::Printed);
    EXPECT_TRUE(device.ended());
    EXPECT_EQ(device.pagesPrinted(), device.ops().last().page); // the closing new page leaves no empty page
    EXPECT_EQ(sheet.progress(), 100);
    // One status in all, ending in a blank with no part name after it; the full report does name
    // its parts, as in "Printing Cover Sheet".
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Printing ")});
    EXPECT_TRUE(messages().isEmpty());
    expectGolden(QStringLiteral("executive-summary"), device.toText());
}

// The current view comes from the window in the program, so the test supplies both things the
// window would: the number of the view and its presentation text.
TEST_F(PrintReportsTest, CurrentViewGolden)
{
    customise = [this](PrintReportContext &c) {
        c.currentView = [] { return 4; };
        // Looks the text up only when the report asks for it, for the same view 4 that currentView
        // returns; the two numbers must agree or the page would mix two views.
        c.presentationText = [this] {
            ViewCalcError error;
            return texts.DisplayViewText(sGetViewSectionNameForPresText(4), 4, ViewContext{roi, intl}, error);
        };
    };
    EXPECT_EQ(print(PrintMode::Views, PrintChoice::CurrentView), PrintReports::Outcome::Printed);
    EXPECT_TRUE(printed(sGetViewNameFromType(4)));
    EXPECT_EQ(sheet.progress(), 100);
    EXPECT_TRUE(messages().isEmpty());
    expectGolden(QStringLiteral("view-4"), device.toText());
}

TEST_F(PrintReportsTest, TheExecutiveSummaryIsViewOneWhateverTheWindowShows)
{
    // The window shows a view other than 1, so a summary that followed the window would print the
    // name of view 7 and fail both checks.
    customise = [](PrintReportContext &c) { c.currentView = [] { return 7; }; };
    print(PrintMode::Views, PrintChoice::ExecutiveSummary);
    EXPECT_TRUE(printed(sGetViewNameFromType(1)));
    EXPECT_FALSE(printed(sGetViewNameFromType(7)));
}

// Prints the parameter report by itself, without PrintReports, so the recorded texts hold no cover
// sheet or views and the tests can compare what follows a heading exactly.
class ParameterReportTest : public PrintReportsTest
{
protected:
    // The period is handed to the layout here, so a test must set roi.analysisPeriod before the
    // call. The header text is set before the first page is started. The checks are EXPECT ones
    // because ASSERT cannot be used in a function that returns a value.
    bool printReport()
    {
        PageLayout layout(device, roi.analysisPeriod);
        EXPECT_TRUE(layout.InitializePrinter());
        ReportPrinter printer(layout, {});
        printer.SetupStandardPage();
        layout.SetHeaderText(QStringLiteral("Tollmere"));
        EXPECT_TRUE(layout.StartNewPage());
        return ParameterReport(printer, roi, intl).PrintAllModelParms();
    }
};

TEST_F(ParameterReportTest, Golden)
{
    ASSERT_TRUE(printReport());
    EXPECT_TRUE(messages().isEmpty());
    expectGolden(QStringLiteral("parameter-report"), device.toText());
}

TEST_F(ParameterReportTest, YearSeriesFollowTheAnalysisPeriod)
{
    // The first year of the period is labelled Today, not Year 1, so a period of 4 runs from Today
    // to Year 3 and no Year 4 may appear.
    roi.analysisPeriod = 4;
    ASSERT_TRUE(printReport());
    const QString all = device.texts().join(u'\n');
    EXPECT_TRUE(all.contains(u"Year 3: ")) << all.toStdString();
    EXPECT_FALSE(all.contains(u"Year 4: "));
    // The rate is the one that SetUp left in roi; the changed period must not affect it.
    EXPECT_TRUE(printed(QStringLiteral("Cost of funds: 9.5%")));
}

struct PreparerCase {
    const char *name;
    // May be shorter than the four preparer lines: QStringList::value returns an empty string past
    // the end, so the remaining lines are cleared.
    QStringList preparers;
    QStringList expected; // the texts after the phone and fax lines
};

class PreparerTest : public ParameterReportTest, public ::testing::WithParamInterface<PreparerCase>
{
};

TEST_P(PreparerTest, PreparedByIsOneLineOneBlockOrNothing)
{
    CustomerInfo &c = roi.customer;
    // Starts from an empty customer, so that no phone, fax or contact line of the example stands
    // between the company and the preparer lines.
    c = CustomerInfo{};
    c.Company = QStringLiteral("Brindlemoor Logistics");
    for (int i = 0; i < 4; ++i)
        c.Preparer[i] = GetParam().preparers.value(i);
    ASSERT_TRUE(printReport());
    QStringList texts = device.texts();
    // Keeps what follows the company name. If the name were not printed, indexOf would give -1 and
    // the whole list would be kept, so the comparison would still fail instead of passing by
    // accident.
    texts = texts.mid(texts.indexOf(QStringLiteral("Brindlemoor Logistics")) + 1);
    // Page numbers and the report header are recorded among the body texts wherever a page begins
    // or ends, so they are taken out before the comparison. A third page would show up as a
    // difference.
    texts.removeAll(QStringLiteral(" Page 1"));
    texts.removeAll(QStringLiteral(" Page 2"));
    texts.removeAll(QStringLiteral("Tollmere"));
    EXPECT_EQ(texts, GetParam().expected);
}

// A single line is printed behind the label. With more lines the label stands alone and the filled
// lines follow, the empty second one being skipped. An empty first line suppresses the whole part,
// even though the second line is filled.
INSTANTIATE_TEST_SUITE_P(
    Customer, PreparerTest,
    ::testing::Values(PreparerCase{"FirstLineOnly", {"Quorle, Inc"}, {"Report prepared by: Quorle, Inc"}},
                      PreparerCase{"TwoLines",
                                   {"Quorle, Inc", "", "Jonah Vell"},
                                   {"Report prepared by:", "Quorle, Inc", "Jonah Vell"}},
                      PreparerCase{"FirstEmpty", {"", "Jonah Vell"}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

struct CustomerCase {
    const char *name;
    CustomerInfo customer;
    QStringList expected; // the non-blank texts after the section heading
};

class CustomerSectionTest : public ParameterReportTest, public ::testing::WithParamInterface<CustomerCase>
{
};

// Compares everything from the section heading to the end of the report, so it also fails if
// anything else is printed after the customer section.
TEST_P(CustomerSectionTest, EmptyFieldsPrintNothingButHeadingAndAddressAlwaysPrint)
{
    roi.customer = GetParam().customer;
    ASSERT_TRUE(printReport());
    QStringList texts = device.texts();
    const qsizetype heading = texts.indexOf(QStringLiteral("Customer Information"));
    // Fatal, because with a heading of -1 the loop below would collect the texts of the whole
    // report.
    ASSERT_GE(heading, 0);
    QStringList after;
    for (const QString &text : texts.mid(heading + 1)) {
        // Blank texts are left out, so an empty address line that is still printed does not count
        // as a difference.
        if (!text.trimmed().isEmpty() && !text.startsWith(QStringLiteral(" Page ")) && text != u"Tollmere")
            after << text;
    }
    EXPECT_EQ(after, GetParam().expected);
}

// Lets a case of the parameter list below set just the fields it is about, inside an expression,
// and leave the others as a new CustomerInfo has them.
CustomerInfo customerWith(std::function<void(CustomerInfo &)> fill)
{
    CustomerInfo c;
    fill(c);
    return c;
}

// The address case fills only the second line: it must print although the first one is empty,
// unlike the preparer lines, where an empty first line ends the matter. The last case shows that
// each label is printed only with its own field.
INSTANTIATE_TEST_SUITE_P(Customer, CustomerSectionTest,
                         ::testing::Values(CustomerCase{"AllEmpty", CustomerInfo{}, {}},
                                           CustomerCase{"AddressLineOnly",
                                                        customerWith([](CustomerInfo &c) {
                                                            c.Adr[1] = QStringLiteral("12 Quay Road");
                                                        }),
                                                        {"12 Quay Road"}},
                                           CustomerCase{"ContactAndFax",
                                                        customerWith([](CustomerInfo &c) {
                                                            c.Name = QStringLiteral("Marta Quillen");
                                                            c.Fax = QStringLiteral("555-0199");
                                                        }),
                                                        {"Contact: Marta Quillen", "Fax: 555-0199"}}),
                         [](const auto &info) { return std::string(info.param.name); });

// The two separators are changed together, so that the decimal and the thousands separator are
// never the same character in a case.
struct CostOfFundsCase {
    const char *name;
    const char *decimal;
    const char *thousand;
    const char *expected;
};

class CostOfFundsTest : public ParameterReportTest, public ::testing::WithParamInterface<CostOfFundsCase>
{
};

TEST_P(CostOfFundsTest, PrintsOneDecimalWithTheSettingsSeparator)
{
    // A whole number, so the test shows that the decimal is printed even when it is zero: 12
    // becomes "12.0%" or "12,0%".
    roi.parms.summaryParms.CostOfFunds = 12;
    intl.sDecimal = QString::fromLatin1(GetParam().decimal);
    intl.sThousand = QString::fromLatin1(GetParam().thousand);
    ASSERT_TRUE(printReport());
    EXPECT_TRUE(printed(QString::fromLatin1(GetParam().expected)))
        << device.texts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Summary, CostOfFundsTest,
                         ::testing::Values(CostOfFundsCase{"Point", ".", ",", "Cost of funds: 12.0%"},
                                           CostOfFundsCase{"Comma", ",", ".", "Cost of funds: 12,0%"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The title lines are counted in 24-point lines of 552 twips, the rest in 14-point lines of 322,
// so the two sets of numbers cannot be compared directly. Within the blocks the first text stands
// two lines below its label, and the next label four lines below the last text: 16, 18, 19, then
// 23, 25, 26, then 30, 32.
TEST_F(PrintReportsTest, CoverSheetPlacesEachPartOnItsLine)
{
    roi.customer.Preparer[2].clear(); // a customer with a company and two preparer lines
    print(PrintMode::Views, PrintChoice::FullReport);
    EXPECT_EQ(lineOf(QStringLiteral("Tollmere"), 24 * 23), 4);
    EXPECT_EQ(lineOf(QStringLiteral("Network Analysis"), 24 * 23), 6);
    EXPECT_EQ(lineOf(QStringLiteral("Prepared for:"), kLine14), 16);
    EXPECT_EQ(lineOf(QStringLiteral("Marta Quillen"), kLine14), 18);
    EXPECT_EQ(lineOf(QStringLiteral("Brindlemoor Logistics"), kLine14), 19);
    EXPECT_EQ(lineOf(QStringLiteral("Prepared by:"), kLine14), 23);
    EXPECT_EQ(lineOf(QStringLiteral("Quorle, Inc"), kLine14), 25);
    EXPECT_EQ(lineOf(QStringLiteral("Jonah Vell, Systems Engineer"), kLine14), 26);
    EXPECT_EQ(lineOf(QStringLiteral("Prepared on:"), kLine14), 30);
    EXPECT_EQ(lineOf(QStringLiteral("5/14/96"), kLine14), 32);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PrintReportsTest, ALongCoverLineWrapsWithinTheMarginsAndPushesTheRestDown)
{
    // 14 points: 140 twips a character, 66 of them between the 1-inch margins.
    roi.customer.Company = QStringLiteral("Brindlemoor Logistics Regional Distribution and Cold Storage "
                                          "Holdings of the Northern Counties");
    print(PrintMode::Views, PrintChoice::FullReport);
    EXPECT_EQ(lineOf(QStringLiteral("Brindlemoor Logistics Regional Distribution and Cold Storage"), kLine14),
              19);
    EXPECT_EQ(lineOf(QStringLiteral("Holdings of the Northern Counties"), kLine14), 20);
    EXPECT_EQ(lineOf(QStringLiteral("Prepared by:"), kLine14), 24);
    for (const RecordingPrintDevice::Op &op : device.ops()) {
        // Only the cover sheet on page 1 is measured; the views and appendices after it have
        // layouts of their own.
        if (op.page != 1 || op.kind != RecordingPrintDevice::Op::Kind::Text)
            continue;
        // The margins are one inch, 1440 twips, on a page 12240 wide, so text must lie between
        // 1440 and 10800.
        EXPECT_GE(op.x, 1440) << op.text.toStdString();
        // A blank after the last word may stand past the margin, as blanks never wrap.
        EXPECT_LE(op.x + device.textWidth(op.text.trimmed()), 12240 - 1440) << op.text.toStdString();
    }
}

TEST_F(PrintReportsTest, ACoverSheetWithoutCustomerOrPreparerHasOnlyTheDate)
{
    roi.customer = CustomerInfo{};
    print(PrintMode::Views, PrintChoice::FullReport);
    EXPECT_FALSE(printed(QStringLiteral("Prepared for:")));
    EXPECT_FALSE(printed(QStringLiteral("Prepared by:")));
    EXPECT_EQ(lineOf(QStringLiteral("Prepared on:"), kLine14), 16);
    EXPECT_EQ(lineOf(QStringLiteral("5/14/96"), kLine14), 18);
}

TEST_F(PrintReportsTest, TheFullReportHasEveryViewAndBothAppendices)
{
    QList<int> progress;
    // The listener captures a local list, so it may only be called while this test runs; printing
    // happens entirely inside the print() call below.
    sheet.setProgressListener([&](int p) { progress << p; });
    print(PrintMode::Views, PrintChoice::FullReport, true);
    EXPECT_TRUE(messages().isEmpty());
    for (int16_t view = VIEW_FIRST; view <= VIEW_LAST; ++view)
        EXPECT_TRUE(printed(sGetViewNameFromType(view))) << view;
    EXPECT_TRUE(printed(QStringLiteral("Appendix A")));
    EXPECT_TRUE(printed(QStringLiteral("Kellwander Parts List")));
    EXPECT_TRUE(printed(QStringLiteral("Appendix B")));
    EXPECT_TRUE(printed(QStringLiteral("Customer Profile Summary")));
    EXPECT_TRUE(device.ended());
    // Fatal, because last() below must not be called on an empty list.
    ASSERT_GE(progress.size(), 4);
    EXPECT_EQ(progress.mid(0, 2), (QList<int>{2, 5}));
    EXPECT_TRUE(progress.contains(96));
    EXPECT_TRUE(progress.contains(97));
    EXPECT_EQ(progress.last(), 100);
    // Progress may repeat a value but must not go back, even where the report passes from the
    // views to the appendices.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Printing Cover Sheet")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Printing Parts List")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Printing Profile Summary")));
    // Each view starts a page of its own, under the report header.
    EXPECT_GE(device.pagesPrinted(), 1 + 12 + 2 + 2);
}

// The parts list is printed in any case and keeps the letter A; the last argument of print()
// decides only about the profile summary.
TEST_F(PrintReportsTest, WithoutTheProfileSummaryThereIsNoAppendixB)
{
    print(PrintMode::Views, PrintChoice::FullReport, false);
    EXPECT_TRUE(printed(QStringLiteral("Appendix A")));
    EXPECT_FALSE(printed(QStringLiteral("Appendix B")));
}

// Cancels from inside the event hook, as a click on the button would arrive while the report is
// being printed. The eighth call falls after the start but before the appendices, which the
// missing "Appendix A" confirms. Should the report call the hook at other moments, this number may
// have to be chosen anew.
TEST_F(PrintReportsTest, CancelDuringTheFullReportEndsItWithoutAMessage)
{
    int checks = 0;
    events = [&] {
        // Equality, not "at least", makes the cancel happen once although the hook keeps being
        // called. reports is already set here, because print() assigns it before it starts the
        // report.
        if (++checks == 8) {
            reports->cancel();
            abortRequested = true;
        }
    };
    print(PrintMode::Views, PrintChoice::FullReport, true);
    EXPECT_TRUE(device.ended());
    EXPECT_EQ(device.endDocCount(),
              1 + 1); // the check ends it; the view loop ends it again, printing nothing
    EXPECT_FALSE(printed(QStringLiteral("Appendix A")));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PrintReportsTest, EveryPageOfThePartsListHasItsTitle)
{
    // Long names and 15-digit figures: the table needs a second band, which
    // starts a page of its own.
    roi.licenseParts.clear();
    // The expression 1 + k % 3 spreads the parts over the years 1 to 3: k = 1, 2, 3 give 2, 3, 1.
    for (int k = 1; k <= 40; ++k)
        roi.licenseParts.append(
            {int16_t(1 + k % 3),
             QStringLiteral("Kellwander Distribution Agent licence, regional depot %1").arg(k, 3),
             123456789012345.0, 987654321098.0});
    print(PrintMode::Views, PrintChoice::FullReport);
    EXPECT_TRUE(messages().isEmpty());
    // One set holds the pages with the column heading, the other the pages with the title; every
    // page of the first must be in the second.
    QSet<int> tablePages;
    QSet<int> titled;
    for (const Op &op : device.ops()) {
        if (op.kind == Op::Kind::Text && op.text == u"Part Description")
            tablePages.insert(op.page);
        if (op.kind == Op::Kind::Text && op.text == u"Kellwander Parts List")
            titled.insert(op.page);
    }
    // Without at least two table pages the loop below would prove nothing about a page that
    // continues the table.
    EXPECT_GE(tablePages.size(), 2);
    for (int page : tablePages)
        EXPECT_TRUE(titled.contains(page)) << "page " << page << " of the parts list has no title";
}

// Each year that has parts takes a blank row, a row with its label and one row for each part, and
// year 2, which has none, takes no rows. That makes (2 + 2) + (1 + 2) = 7 rows. Console was added
// last but stands under Today, behind the other part of year 1. The total uses the exact price: 10
// * 89.5 is $895, although the price itself is shown as $90.
TEST_F(PrintReportsTest, ThePartsTableGroupsThePartsByYear)
{
    roi.licenseParts.clear();
    roi.licenseParts.append({1, QStringLiteral("Server licence"), 3, 1495});
    roi.licenseParts.append({3, QStringLiteral("Client pack"), 10, 89.5});
    roi.licenseParts.append({1, QStringLiteral("Console"), 1, 250});
    const QStringList expected[] = {
        {"", "", "", ""},
        {"Today", "", "", ""},
        {"   Server licence", "3", "$1,495", "$4,485"},
        {"   Console", "1", "$250", "$250"},
        {"", "", "", ""},
        {"Year 2", "", "", ""},
        {"   Client pack", "10", "$90", "$895"},
    };
    // A period past the six year columns (a damaged file) reads no further column.
    for (const int16_t period : {int16_t(6), int16_t(9)}) {
        SCOPED_TRACE(period);
        roi.analysisPeriod = period;
        // Built anew in each round, after the period has been set. print() is not used here, so
        // the test itself calls copyParts before it asks for the table.
        ctx = std::make_unique<PrintReportContext>(context());
        PrintReports parts(device, *ctx, sheet, hooks());
        parts.copyParts();
        const TableLayout layout = parts.SetupTableParts(false);
        // Fatal, because the row count is used to index the seven expected rows.
        ASSERT_EQ(layout.rows, (2 + 2) + (1 + 2));
        ASSERT_EQ(layout.columns.size(), 4);
        EXPECT_EQ(layout.columns[0].heading, u"Part Description");
        // Rows and columns are counted from 1 as the table does, while the expected lists start at
        // 0, hence the two subtractions.
        for (int row = 1; row <= layout.rows; ++row) {
            for (int column = 1; column <= 4; ++column)
                EXPECT_EQ(parts.DisplayTableParts(row, column), expected[row - 1].value(column - 1))
                    << "row " << row << " column " << column;
        }
        // A row past the end gives an empty text instead of reading beyond the parts.
        EXPECT_EQ(parts.DisplayTableParts(layout.rows + 1, 1), QString());
    }
    int index = 0;
    // Asks for the second part of year 1. That is Console, the third entry of the list, and the
    // index is counted from 1. Year 3 has a single part, so asking for its second one returns
    // false.
    EXPECT_TRUE(PrintReports::GetNthEntryForYr(roi.licenseParts, 2, 1, index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(PrintReports::GetNthEntryForYr(roi.licenseParts, 2, 3, index));
}

// Calls PrintPartsList directly, and the letter passed in becomes the "Appendix A" heading. Even
// with no parts the appendix is printed, with a sentence in place of the table.
TEST_F(PrintReportsTest, AnEmptyPartsListSaysSo)
{
    roi.licenseParts.clear();
    ctx = std::make_unique<PrintReportContext>(context());
    PrintReports parts(device, *ctx, sheet, hooks());
    parts.PrintPartsList(QStringLiteral("A"));
    EXPECT_TRUE(printed(QStringLiteral("Appendix A")));
    EXPECT_TRUE(printed(QStringLiteral("The parts list is currently empty.")));
    EXPECT_EQ(device.pagesPrinted(), 2);
}

// A failure at the start is kept apart from one during printing: the outcome is NotStarted, not
// Failed, and the user sees one message, not one from every level.
TEST_F(PrintReportsTest, APrinterThatCannotStartLeavesTheCommandUnstarted)
{
    device.failBegin(true);
    EXPECT_EQ(print(PrintMode::Views, PrintChoice::CurrentView), PrintReports::Outcome::NotStarted);
    EXPECT_EQ(messages().size(), 1); // the engine's own report
}

// A printer failure at a chosen page, and the procedure that the last message must name.
struct PrinterErrorCase {
    const char *name;
    PrintChoice choice;
    int failingNewPage; // the device fails from this new page on
    const char *report;
};

class PrinterErrorTest : public PrintReportsTest, public ::testing::WithParamInterface<PrinterErrorCase>
{
};

TEST_P(PrinterErrorTest, EveryLevelReportsThePrinterError)
{
    const PrinterErrorCase &c = GetParam();
    device.failNewPageAfter(c.failingNewPage);
    EXPECT_EQ(print(PrintMode::Views, c.choice, true), PrintReports::Outcome::Failed);
    // Kept in a variable because the checks below need the list more than once.
    const QStringList shown = messages();
    ASSERT_GE(shown.size(), 1);
    // The report itself adds the printer error text to its own report.
    const QString &last = shown.last();
    // Only the last message is checked, since inner levels may have reported before it. It must
    // name the procedure of the whole report and end with the printer error text.
    EXPECT_TRUE(last.contains(QStringLiteral("Procedure: ") + QString::fromLatin1(c.report)))
        << last.toStdString();
    EXPECT_TRUE(last.endsWith(u"A printer error occurred.")) << last.toStdString();
    EXPECT_TRUE(last.contains(u"Module: frmPrint"));
}

// With 0 the first new page already fails; with 3 the full report gets some pages further before
// it breaks off. Both full reports must name PrintViewReport, while the current view names
// PrintViewCurrent.
INSTANTIATE_TEST_SUITE_P(
    Reports, PrinterErrorTest,
    ::testing::Values(PrinterErrorCase{"CoverSheet", PrintChoice::FullReport, 0, "PrintViewReport"},
                      PrinterErrorCase{"ThirdView", PrintChoice::FullReport, 3, "PrintViewReport"},
                      PrinterErrorCase{"CurrentViewEnd", PrintChoice::CurrentView, 0, "PrintViewCurrent"}),
    [](const auto &info) { return std::string(info.param.name); });

// Unlike a printer error, a failure in the data of one appendix is reported and then passed over:
// the outcome is still Printed, the document is ended and progress reaches 100.
TEST_F(PrintReportsTest, AFailedAppendixDoesNotStopTheFullReport)
{
    roi.analysisPeriod = 9; // the parameter report's year series cannot be read
    EXPECT_EQ(print(PrintMode::Views, PrintChoice::FullReport, true), PrintReports::Outcome::Printed);
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    // Searches all messages, because the failing appendix may be reported at more than one level.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString &m) {
        return m.contains(u"Procedure: PrintParameterSummary");
    }));
    EXPECT_TRUE(device.ended());
    EXPECT_EQ(sheet.progress(), 100);
}

// Prints the feature view in place of the numbered views. Its SetUp assigns customise, so a test
// of this class that assigns customise again loses the feature source.
class FeatureReportTest : public PrintReportsTest
{
protected:
    void SetUp() override
    {
        // Comes first, because it fills the scratch directory that FEATURE.DAT is loaded from. The
        // summary is built last, from the loaded features and the other product's name.
        PrintReportsTest::SetUp();
        LoadFeatures(features, dir.file(QStringLiteral("FEATURE.DAT")));
        features.otherName = QStringLiteral("Tarnwick Console");
        ASSERT_TRUE(BuildSummaryViewContent(features));
        ASSERT_GT(features.featureViewCount(), 1);
        // The gallery is read through the fixture when the report asks for it, so a test can still
        // choose it after SetUp.
        source = std::make_unique<FeatureSummaryPrint>(features, intl, [this] { return gallery; });
        customise = [this](PrintReportContext &c) {
            c.featureAnalysis = true;
            c.feature = source.get();
        };
    }
    // Selects what the view prints: 0 the table, 1 the graph, 2 both.
    int gallery = 0;
    std::unique_ptr<FeatureSummaryPrint> source;
};

TEST_F(FeatureReportTest, TheTableViewPrintsTheSummaryTableAndTheComparativeText)
{
    print(PrintMode::Views, PrintChoice::CurrentView);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(printed(QStringLiteral("Feature/Benefit Summary")));
    // The window's expanders stay on the screen: the labels are the table's first column.
    EXPECT_FALSE(printed(QStringLiteral("+")));
    EXPECT_FALSE(printed(QStringLiteral("-")));
    ASSERT_FALSE(features.shownSummaryRows.empty());
    const QString firstLabel = features.shownSummaryRows.front().Label;
    // -1 means not found yet; the loop keeps the position of the first match only, as the names
    // may occur again further on.
    int labelX = -1;
    int productX = -1;
    for (const Op &op : device.ops()) {
        if (op.kind == Op::Kind::Text && op.text.trimmed() == firstLabel.trimmed() && labelX < 0)
            labelX = op.x;
        if (op.kind == Op::Kind::Text && op.text == features.primaryProduct && productX < 0)
            productX = op.x;
    }
    // Also proves that the label was found. The next check then proves the same for the product,
    // as its position must be greater, and shows that the product column stands to the right of
    // the labels.
    EXPECT_GT(labelX, 0) << firstLabel.toStdString();
    EXPECT_GT(productX, labelX);
    for (const Op &op : device.ops())
        EXPECT_NE(op.kind, Op::Kind::Graph);
    EXPECT_EQ(sheet.progress(), 100);
}

TEST_F(FeatureReportTest, TheGraphViewPrintsTheGraphInsteadOfTheTable)
{
    gallery = 1;
    print(PrintMode::Views, PrintChoice::CurrentView);
    EXPECT_TRUE(messages().isEmpty());
    // Exactly one graph; a second one, say from a repeated page, would fail too.
    EXPECT_EQ(std::count_if(device.ops().begin(), device.ops().end(),
                            [](const Op &op) { return op.kind == Op::Kind::Graph; }),
              1);
    EXPECT_FALSE(printed(QStringLiteral("+")));
}

TEST_F(FeatureReportTest, TheTableAndGraphViewPrintsBoth)
{
    gallery = 2;
    print(PrintMode::Views, PrintChoice::CurrentView);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(std::count_if(device.ops().begin(), device.ops().end(),
                            [](const Op &op) { return op.kind == Op::Kind::Graph; }),
              1);
    ASSERT_FALSE(features.shownSummaryRows.empty());
    const QString firstLabel = features.shownSummaryRows.front().Label.trimmed();
    // Compares trimmed texts, so blanks around the printed label do not matter.
    EXPECT_TRUE(std::any_of(device.ops().begin(), device.ops().end(), [&](const Op &op) {
        return op.kind == Op::Kind::Text && op.text.trimmed() == firstLabel;
    })) << "the summary table too";
}

// Puts the fake browser into the context. The context holds a pointer, so a test may still change
// the browser after SetUp, as the one with the unreadable tree does.
class BrowserReportTest : public PrintReportsTest
{
protected:
    void SetUp() override
    {
        PrintReportsTest::SetUp();
        customise = [this](PrintReportContext &c) { c.browser = &browser; };
    }
    FakeBrowser browser;
};

// The selection 1 leads to Staff, its stem STAFF and so to the path "/subject/STAFF". One recorded
// path shows that the texts of the other topics were not even loaded.
TEST_F(BrowserReportTest, TheCurrentTopicIsTheBrowsersSelection)
{
    print(PrintMode::Browser, PrintChoice::CurrentView);
    EXPECT_EQ(browser.asked, u"Ownership");
    EXPECT_TRUE(printed(QStringLiteral("Reducing LAN Cost of Ownership")));
    EXPECT_TRUE(printed(QStringLiteral("Staff")));
    EXPECT_TRUE(printed(QStringLiteral("Text of STAFF")));
    EXPECT_FALSE(printed(QStringLiteral("Costs")));
    ASSERT_EQ(browser.paths.size(), 1);
    EXPECT_EQ(browser.paths[0], u"/subject/STAFF");
    // The topic title: 10 points bold and underlined at the left margin.
    for (const Op &op : device.ops()) {
        // The check above has already shown that this text was printed, so the loop does find
        // something to examine.
        if (op.text == u"Staff") {
            EXPECT_EQ(op.x, 1440);
            EXPECT_TRUE(op.font.bold);
            EXPECT_TRUE(op.font.underline);
            EXPECT_EQ(op.font.size, 10);
        }
    }
    EXPECT_EQ(sheet.progress(), 100);
    EXPECT_TRUE(device.ended());
}

TEST_F(BrowserReportTest, AllTopicsWithTheirProgress)
{
    QList<int> progress;
    sheet.setProgressListener([&](int p) { progress << p; });
    print(PrintMode::Browser, PrintChoice::FullReport);
    // Starts at 0 and rises after each of the three topics, with the fraction dropped: 100 / 3 is
    // 33, 200 / 3 is 66, 300 / 3 is 100.
    EXPECT_EQ(progress, (QList<int>{0, 33, 66, 100}));
    for (const char *topic : {"Costs", "Staff", "Tools"})
        EXPECT_TRUE(printed(QString::fromLatin1(topic)));
    EXPECT_EQ(device.pagesPrinted(), 1); // a new page only when fewer than five lines are left
}

// A source that returns false from loadTopics leaves the device without a single operation, and
// the report itself shows no message about it.
TEST_F(BrowserReportTest, AnUnreadableTreePrintsNothing)
{
    browser.available = false;
    print(PrintMode::Browser, PrintChoice::FullReport);
    EXPECT_TRUE(device.ops().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

TEST(ReportDate, ShortAndLongFormats)
{
    // The default locale belongs to the whole process, so it is fixed for these texts and set back
    // to the system's afterwards. The checks between are EXPECT ones, which let the test go on to
    // the reset even when they fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatReportDate(QDate(1996, 5, 14), QStringLiteral("Short Date")), u"5/14/96");
    EXPECT_EQ(formatReportDate(QDate(1996, 5, 14), QStringLiteral("Long Date")), u"Tuesday, May 14, 1996");
    QLocale::setDefault(QLocale::system());
}

} // namespace
