#pragma once

// The grid of a management-task page: the ten tasks with two values each, as a
// working copy of the page's record, and the cell texts, layout and widths the
// page's grid shows. The three task pages differ only in what this table of
// page definitions says.

#include "model/parameters.h"
#include "params/gridrow.h"
#include "params/roweditorlayout.h"
#include "views/resulttable.h"

#include <QStringList>

#include <array>
#include <cstdint>

class NumberFormat;

struct TaskPageDefinition {
    int16_t page;           // the Edit command's page number
    const char *sourceName; // PRMMGTTM ...
    int32_t textBase;
    int helpId;                   // the page's and its row editor's
    std::array<double, 3> widths; // characters
    bool percent;                 // whole percents in 16-bit integers, shown with "%"
};

// Pages 2 (times and frequencies), 3 (their annual changes) and 8 (the changes
// with Kellwander); nullptr for any other number.
const TaskPageDefinition *taskPageDefinition(int16_t page);

class TaskGrid
{
public:
    static constexpr int kRows = 11;
    static constexpr int kColumns = 3;

    TaskGrid(const TaskPageDefinition &definition, const NumberFormat &format);

    const TaskPageDefinition &definition() const { return m_definition; }

    // The page's record into the rows and back: task k into row k, Desktop into
    // 9, Proactive into 10; the percent pages round to whole numbers on the way back.
    void load(const ModelParms &parms);
    void save(ModelParms &parms) const;

    // Row task (1 to 10) of the working copy.
    GridRow &row(int task) { return m_rows[task]; }
    const GridRow &row(int task) const { return m_rows[task]; }

    // The cell of grid row 1 to 11 (row 1 blank, row r shows task r - 1) and column 1 to 3.
    QString DisplayTableTasks(int row, int column) const;
    // Grid rows 2 to 11 hold a task.
    static bool isTaskRow(int row) { return row > 1 && row <= kRows; }

    // The grid: headings, widths and alignments, widened to fit every cell.
    TableLayout SetupTableTasks(bool fixedFirstColumn) const;
    void tgrdParmSetColumnWidths(TableLayout &layout, bool includeHeadings) const;

    // The row editor of a task: its labels follow the grid's headings of
    // columns 2 and 3; the frame names the task (column 1 of its row).
    RowEditorLayout editorLayout(const QString &taskName, const QString &heading2, const QString &heading3,
                                 const QString &description) const;

private:
    const TaskPageDefinition &m_definition;
    const NumberFormat &m_format;
    IndexedArray<GridRow, 1, NUM_ALL_TASKS> m_rows;
};
