/*
 * Copies a page's task record into working rows, turns those rows into cell texts and a grid
 * layout, and copies them back. The page definition decides which record is used, whether the
 * values are percentages, and which headings and starting widths apply. Rows must be loaded before
 * the layout is built, because the column widths are measured from their texts. A changed row
 * reaches the record only through save().
 */
#include "params/taskgrid.h"

#include "common/format.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "params/gridcolumnwidths.h"

#include <cmath>

namespace {

// Offsets in each task page's block of texts.
enum TextOffset : int32_t {
    FirstHeading = 62, // columns 1 to 3 at 62, 63, 64
};

constexpr int32_t kNumericEditorBase = 21800;
constexpr auto kEditorSource = "PRMNUMED";

// These entries live as long as the program, so the pointers from taskPageDefinition and the
// references kept by TaskGrid stay valid.
constexpr std::array<TaskPageDefinition, 3> kPages = {{
    {2, "PRMMGTTM", 22500, 74, {46, 26, 18}, false},
    {3, "PRMMGTCO", 22300, 75, {46, 28, 18}, true},
    {8, "PRMMGTSV", 22400, 80, {50, 20, 20}, true},
}};

// The const overload serves load(), the other one save(); both must pick the same table, or a page
// would write to a different record than it read. Any page but 3 gets mgmtTaskChange, so callers
// test percent first: page 2 keeps its values in mgmtTasks.
const TaskTable<TaskPcntParms> &percentRecord(const TaskPageDefinition &definition, const ModelParms &parms)
{
    return definition.page == 3 ? parms.mgmtTaskGrowth : parms.mgmtTaskChange;
}

TaskTable<TaskPcntParms> &percentRecord(const TaskPageDefinition &definition, ModelParms &parms)
{
    return definition.page == 3 ? parms.mgmtTaskGrowth : parms.mgmtTaskChange;
}

// lround rounds halves away from zero, so 12.5 becomes 13 and -12.5 becomes -13, where a bare cast
// would cut both to 12 and -12. The cast checks no range, so the value must fit Percent.
Percent wholePercent(double value)
{
    return static_cast<Percent>(std::lround(value));
}

} // namespace

const TaskPageDefinition *taskPageDefinition(int16_t page)
{
    for (const TaskPageDefinition &definition : kPages) {
        if (definition.page == page)
            return &definition;
    }
    return nullptr;
}

TaskGrid::TaskGrid(const TaskPageDefinition &definition, const NumberFormat &format)
    : m_definition(definition), m_format(format)
{
}

void TaskGrid::load(const ModelParms &parms)
{
    for (int task = 1; task <= NUM_ALL_TASKS; ++task) {
        GridRow &r = m_rows[task];
        if (m_definition.percent) {
            const TaskPcntParms &entry = percentRecord(m_definition, parms).entry(task);
            r.v[1] = entry.TaskTimePcnt;
            r.v[2] = entry.FrequencyPcnt;
        } else {
            const MgmtTaskParms &entry = parms.mgmtTasks.entry(task);
            r.v[1] = entry.TaskTime;
            r.v[2] = entry.Frequency;
        }
    }
}

// Writes all the tasks, edited or not. On the percent pages an untouched row keeps its value,
// since a whole number rounds to itself.
void TaskGrid::save(ModelParms &parms) const
{
    for (int task = 1; task <= NUM_ALL_TASKS; ++task) {
        const GridRow &r = m_rows[task];
        if (m_definition.percent) {
            TaskPcntParms &entry = percentRecord(m_definition, parms).entry(task);
            entry.TaskTimePcnt = wholePercent(r.v[1]);
            entry.FrequencyPcnt = wholePercent(r.v[2]);
        } else {
            MgmtTaskParms &entry = parms.mgmtTasks.entry(task);
            entry.TaskTime = r.v[1];
            entry.Frequency = r.v[2];
        }
    }
}

QString TaskGrid::DisplayTableTasks(int row, int column) const
{
    Routine r(TraceLevel::Events, m_definition.sourceName, "DisplayTableTasks");
    return r.run(
        [&] {
            // Tested before m_rows is indexed: the blank row 1 and rows outside the grid give an
            // empty text, and rows 2 to 11 give tasks 1 to 10.
            if (!isTaskRow(row))
                return QString();
            const int task = row - 1;
            const QString suffix = m_definition.percent ? QStringLiteral("%") : QString();
            switch (column) {
            case 1:
                return DllLoadString(taskNameId(task));
            case 2:
                return m_format.Fmt(m_rows[task].v[1], 0, true) + suffix;
            case 3:
                return m_format.Fmt(m_rows[task].v[2], 0, true) + suffix;
            default:
                return QString();
            }
        },
        QString());
}

TableLayout TaskGrid::SetupTableTasks(bool fixedFirstColumn) const
{
    Routine r(TraceLevel::Events, m_definition.sourceName, "SetupTableTasks");
    TableLayout layout;
    r.run([&] {
        layout.rows = kRows;
        layout.fixedFirstColumn = fixedFirstColumn;
        for (int c = 1; c <= kColumns; ++c) {
            TableColumn column;
            // Column c takes text textBase + 62 + c - 1; for page 2 the second heading is 22500 +
            // 63 = 22563.
            column.heading = DllLoadString(m_definition.textBase + FirstHeading + c - 1);
            column.width = m_definition.widths[c - 1];
            column.alignment = c == 1 ? Qt::AlignLeft : Qt::AlignRight;
            column.style = c == 1 ? COLUMN_STYLE_LABEL : COLUMN_STYLE_LABEL + 2;
            layout.columns << column;
        }
        // Comes after the loop because it adjusts the columns just added, starting from the widths
        // of the definition.
        tgrdParmSetColumnWidths(layout, false);
    });
    return layout;
}

void TaskGrid::tgrdParmSetColumnWidths(TableLayout &layout, bool includeHeadings) const
{
    Routine r(TraceLevel::Views, m_definition.sourceName, "tgrdParmSetColumnWidths");
    r.run([&] {
        // The texts are measured through DisplayTableTasks, so the widths allow for exactly what
        // the cells show, "%" included.
        widenColumnsToFit(layout, includeHeadings, 2,
                          [this](int row, int column) { return DisplayTableTasks(row, column); });
    });
}

// The caller passes the texts the grid already shows, so the editor and the grid use the same
// words. A heading "Time" becomes the label "Time (%): " on a percent page and "Time: " on page 2.
RowEditorLayout TaskGrid::editorLayout(const QString &taskName, const QString &heading2,
                                       const QString &heading3, const QString &description) const
{
    RowEditorLayout editor;
    editor.sourceName = kEditorSource;
    editor.textBase = kNumericEditorBase;
    editor.helpId = m_definition.helpId;
    editor.fieldCount = 4;
    editor.frameCaption = taskName + u' ';
    editor.hasDescription = true;
    editor.description = description;
    if (m_definition.percent) {
        const QString rule = QStringLiteral("tnm|0|-100|500|1|0|:");
        editor.fields << RowEditorField{heading2 + QStringLiteral(" (%): "), rule, 4}
                      << RowEditorField{heading3 + QStringLiteral(" (%): "), rule, 4};
    } else {
        editor.fields << RowEditorField{heading2 + QStringLiteral(": "), QStringLiteral("tnm|0|0|480|1|0|:"),
                                        3}
                      << RowEditorField{heading3 + QStringLiteral(": "),
                                        QStringLiteral("tnm|0|0|999999|1|0|:"), 6};
    }
    return editor;
}
