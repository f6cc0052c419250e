/*
 * Lays out three tabs of numeric fields and binds each field to a member of isStaffParms. Small
 * local tables pair label names and text offsets with pointers to members, and loops turn them
 * into labels, fields and year rows. No record is read or written while the page is built: the
 * bindings are handed to RecordPage, which uses them at loading and at OK. Field names, grid cells
 * and record columns are all computed from the same loop counters, so a change to one formula or
 * table order has to be matched in the others.
 */
#include "params/staffpage.h"

#include "params/pagerules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace pagerules;

using Years = YearArray<double> ISStaffParms::*;
using Group = StaffCategoryParms ISStaffParms::*;
using Expense = ExpenseParms ISStaffParms::*;

// The first number is the tab, the second the field's place on it: fieldName(1, 23) gives
// "tnm1(23)".
QString fieldName(int array, int index)
{
    return QStringLiteral("tnm%1(%2)").arg(array).arg(index);
}

RecordField yearField(Years years, int column)
{
    // The generic parameter lets one accessor take the constant records when reading and the
    // changeable ones when writing. The reference return type is needed because the value is
    // stored through it. Both captures are copies, so the binding outlives the table it was built
    // from.
    return recordField(
        [ years, column ](auto &d) -> auto & { return (d.parms.isStaffParms.*years)[column]; });
}

RecordField headCountField(Group group, int column)
{
    // Columns are passed as 1 to 6, one more than the field's index in its row.
    return recordField(
        [ group, column ](auto &d) -> auto & { return (d.parms.isStaffParms.*group).HeadCountYr[column]; });
}

} // namespace

StaffPage::StaffPage(const PageContext &context) : RecordPage(context, "PRMSTAFF", kTextBase, kHelpId)
{
    // The order matters: tabs get their captions by position, and the first field of the first tab
    // built gets the focus at loading.
    buildComputingTab();
    buildStaffTab();
    buildExpensesTab();
}

void StaffPage::addYearHeads(QGroupBox *frame, int row, int firstColumn,
                             const QList<std::pair<const char *, int32_t>> &heads)
{
    QGridLayout *grid = gridOf(frame);
    for (int i = 0; i < heads.size(); ++i) {
        // Each head carries its own text offset, because the offsets run downwards on some frames
        // (82 to 77) and upwards on another (85 to 90) and cannot be counted from the first.
        QLabel *head = addLabel(frame, QString::fromLatin1(heads[i].first), heads[i].second);
        grid->addWidget(head, row, firstColumn + i, Qt::AlignHCenter | Qt::AlignBottom);
    }
}

void StaffPage::buildComputingTab()
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(18)"), 83));

    QGroupBox *frame = addFrame(panel, QStringLiteral("fra0(0)"), 7);
    addYearHeads(frame, 0, 1,
                 {{"lblHead(17)", 82},
                  {"lblHead(15)", 81},
                  {"lblHead(14)", 80},
                  {"lblHead(13)", 79},
                  {"lblHead(12)", 78},
                  {"lblHead(11)", 77}});
    struct Row {
        const char *label;
        int32_t offset;
        Years years;
    };
    const Row rows[] = {{"lbl0(11)", 76, &ISStaffParms::NumServersYr},
                        {"lbl0(12)", 75, &ISStaffParms::NumClientsYr}};
    QGridLayout *grid = gridOf(frame);
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(addLabel(frame, QString::fromLatin1(rows[r].label), rows[r].offset), r + 1, 0);
        QList<NumericEntry> row;
        for (int year = 0; year < 6; ++year) {
            // Two rows share one numbering, six to a row: r = 1 and year = 2 give tnm0(8), bound
            // to column 3 of NumClientsYr and placed in grid row 2, column 3.
            row.append(
                addBoundField(frame, fieldName(0, 6 * r + year), kCount, yearField(rows[r].years, year + 1)));
            place(grid, r + 1, year + 1, row.last());
        }
        // Each row is handed over by itself, since the years to disable are counted from index 0
        // of a row. With a period of 4, the fields at index 4 and 5 are disabled in both rows.
        addYearRow(row);
    }
    layout->addWidget(frame);
    layout->addStretch(1);
}

void StaffPage::buildStaffTab()
{
    QWidget *panel = addTab(QStringLiteral("pnl(1)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(17)"), 98));

    struct GroupRow {
        const char *salaryLabel;
        int32_t salaryOffset;
        const char *headCountLabel;
        int32_t headCountOffset;
        Group group;
    };
    // One table serves both frames below, so the salary row and the head count row of a group
    // always refer to the same member. The label names follow no sequence and are therefore
    // spelled out.
    const GroupRow groups[] = {
        {"lbl(6)", 94, "lbl0(1)", 91, &ISStaffParms::LANMgr},
        {"lbl(7)", 93, "lbl0(0)", 92, &ISStaffParms::SupportMgr},
        {"lbl(3)", 97, "lbl0(3)", 84, &ISStaffParms::SupportStaff},
    };

    QGroupBox *salaries = addFrame(panel, QStringLiteral("fra1(0)"), 9);
    QGridLayout *salaryGrid = gridOf(salaries);
    salaryGrid->addWidget(addLabel(salaries, QStringLiteral("lbl(5)"), 95, Caption::WithCurrency), 0, 1,
                          Qt::AlignHCenter);
    salaryGrid->addWidget(addLabel(salaries, QStringLiteral("lbl(4)"), 96), 0, 2, Qt::AlignHCenter);
    for (int g = 0; g < 3; ++g) {
        // A local copy, because the lambdas below capture it by value and are called long after
        // the table is gone.
        const Group group = groups[g].group;
        salaryGrid->addWidget(
            addLabel(salaries, QString::fromLatin1(groups[g].salaryLabel), groups[g].salaryOffset), g + 1, 0);
        // Salary and growth take the even and odd numbers: g = 2 gives tnm1(4) and tnm1(5), so
        // this frame uses up 0 to 5.
        place(salaryGrid, g + 1, 1,
              addBoundField(salaries, fieldName(1, 2 * g), kSalary, recordField([group](auto &d) -> auto & {
                                return (d.parms.isStaffParms.*group).Salary;
                            })));
        place(
            salaryGrid, g + 1, 2,
            addBoundField(salaries, fieldName(1, 2 * g + 1), kGrowth, recordField([group](auto &d) -> auto & {
                              return (d.parms.isStaffParms.*group).SalaryGrowthPcnt;
                          })));
    }
    // The empty column 3 takes the spare width and keeps labels and fields together on the left.
    salaryGrid->setColumnStretch(3, 1);
    layout->addWidget(salaries);

    QGroupBox *headCounts = addFrame(panel, QStringLiteral("fra1(1)"), 8);
    addYearHeads(headCounts, 0, 1,
                 {{"lblHead(5)", 85},
                  {"lblHead(4)", 86},
                  {"lblHead(3)", 87},
                  {"lblHead(2)", 88},
                  {"lblHead(1)", 89},
                  {"lblHead(0)", 90}});
    QGridLayout *countGrid = gridOf(headCounts);
    for (int g = 0; g < 3; ++g) {
        countGrid->addWidget(
            addLabel(headCounts, QString::fromLatin1(groups[g].headCountLabel), groups[g].headCountOffset),
            g + 1, 0);
        QList<NumericEntry> row;
        for (int year = 0; year < 6; ++year) {
            // Numbering goes on after the six salary fields: g = 2 and year = 5 give 6 + 12 + 5,
            // so tnm1(23), bound to column 6 of the support staff's head count.
            row.append(addBoundField(headCounts, fieldName(1, 6 + 6 * g + year), kHeadCount,
                                     headCountField(groups[g].group, year + 1)));
            place(countGrid, g + 1, year + 1, row.last());
        }
        addYearRow(row);
    }
    layout->addWidget(headCounts);
    layout->addStretch(1);
}

void StaffPage::buildExpensesTab()
{
    QWidget *panel = addTab(QStringLiteral("pnl(2)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("lbl(32)"), 74));

    QGroupBox *expenses = addFrame(panel, QStringLiteral("fra2(0)"), 6);
    QGridLayout *grid = gridOf(expenses);
    grid->addWidget(addLabel(expenses, QStringLiteral("lbl(30)"), 71, Caption::WithCurrency), 0, 1,
                    Qt::AlignHCenter);
    grid->addWidget(addLabel(expenses, QStringLiteral("lbl(31)"), 70), 0, 2, Qt::AlignHCenter);
    struct Row {
        const char *label;
        int32_t offset;
        Expense expense;
    };
    const Row rows[] = {
        {"lbl(29)", 72, &ISStaffParms::EquipmentExpense},
        {"lbl(28)", 73, &ISStaffParms::TrainingExpense},
        {"lbl(21)", 69, &ISStaffParms::SupportExpense},
        {"lbl(22)", 68, &ISStaffParms::ISMgrTravelExpense},
        {"lbl(23)", 67, &ISStaffParms::ISSupportStaffTravelExpense},
    };
    for (int r = 0; r < 5; ++r) {
        // Copied for the same reason as the staff groups: the bindings outlast the rows table.
        const Expense expense = rows[r].expense;
        grid->addWidget(addLabel(expenses, QString::fromLatin1(rows[r].label), rows[r].offset), r + 1, 0);
        // Amount and growth alternate as on the staff tab; the last row, r = 4, gives tnm2(8) and
        // tnm2(9), which is why the year fields below start at 10.
        place(
            grid, r + 1, 1,
            addBoundField(expenses, fieldName(2, 2 * r), kExpense, recordField([expense](auto &d) -> auto & {
                              return (d.parms.isStaffParms.*expense).Expense;
                          })));
        place(grid, r + 1, 2,
              addBoundField(expenses, fieldName(2, 2 * r + 1), kGrowth,
                            recordField([expense](auto &d) -> auto & {
                                return (d.parms.isStaffParms.*expense).ExpenseGrowthPcnt;
                            })));
    }
    grid->setColumnStretch(3, 1);
    layout->addWidget(expenses);

    // Six year fields in two rows of three, each row under its own heads.
    QGroupBox *system = addFrame(panel, QStringLiteral("fra2(1)"), 5);
    QGridLayout *systemGrid = gridOf(system);
    QLabel *label = addLabel(system, QStringLiteral("lbl(33)"), 60, Caption::WithCurrency);
    label->setWordWrap(true);
    // The one label spans all four grid rows, two of heads and two of fields.
    systemGrid->addWidget(label, 0, 0, 4, 1, Qt::AlignVCenter);
    addYearHeads(system, 0, 1, {{"lblHead(6)", 66}, {"lblHead(7)", 65}, {"lblHead(8)", 64}});
    addYearHeads(system, 2, 1, {{"lblHead(9)", 63}, {"lblHead(10)", 62}, {"lblHead(16)", 61}});
    QList<NumericEntry> row;
    for (int year = 0; year < 6; ++year) {
        row.append(addBoundField(system, fieldName(2, 10 + year), kExpense,
                                 yearField(&ISStaffParms::CurMgmtSystemExpenseYr, year + 1)));
        // Years 0 to 2 go to grid row 1 and years 3 to 5 to row 3, below the heads in rows 0 and
        // 2. For year = 4 that is row 3, column 2, under lblHead(10).
        place(systemGrid, year < 3 ? 1 : 3, 1 + year % 3, row.last());
    }
    // Although shown in two lines, the six fields are one year row; split into two lists, the
    // second would be counted from index 0 again and the wrong years would stay enabled.
    addYearRow(row);
    systemGrid->setColumnStretch(0, 1);
    layout->addWidget(system);
    layout->addStretch(1);
}
