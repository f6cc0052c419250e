/*
 * Shows the rows of a TaskGrid in a read-only grid and hands one row at a time to the row editor.
 * The grid fetches its texts from m_rows, which is filled from the parameters and written back to
 * them by the load and save overrides. The rows must be filled before pageSpecificLoading runs,
 * since it derives the column widths from them. An accepted edit changes the working row, marks
 * the page as changed and refreshes the grid.
 */
#include "params/taskgridpage.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "model/seeding.h"
#include "params/gridroweditor.h"
#include "params/pagegeometry.h"
#include "params/pagewidgets.h"
#include "platform/widgets/unboundgrid.h"
#include "views/resultgrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Offsets in each task page's block of texts.
enum TextOffset : int32_t {
    Tabs = 2,
    EditNote = 60,
    Intro = 61,
};

constexpr int32_t kEditText = 176; // "&Edit"

} // namespace

// m_rows keeps a reference to m_format, so m_format must stay declared before it in the class. The
// definition is held by reference too and must outlive the page.
TaskGridPage::TaskGridPage(const PageContext &context, const TaskPageDefinition &definition,
                           GridPageOptions options)
    : ParameterPage(context, definition.sourceName, definition.textBase, definition.helpId),
      m_definition(definition), m_options(std::move(options)), m_format(context.intl),
      m_rows(definition, m_format)
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    m_intro = namedLabel(panel, "lbl(17)", LabelWrap::Yes);
    layout->addWidget(m_intro);

    m_grid = new UnboundGrid(panel);
    m_grid->setObjectName(QStringLiteral("tgrd0(0)"));
    m_grid->setFetch([this](int row, int column) { return m_rows.DisplayTableTasks(row, column); });
    layout->addWidget(m_grid, 1);

    auto *below = new QHBoxLayout;
    m_editNote = namedLabel(panel, "lbl(19)", LabelWrap::Yes);
    m_edit = new QPushButton(DllLoadString(kEditText), panel);
    m_edit->setObjectName(QStringLiteral("cmdEdit"));
    // Keeps the Enter key in a dialog from pressing Edit.
    m_edit->setAutoDefault(false);
    below->addWidget(m_editNote, 1);
    below->addWidget(m_edit);
    layout->addLayout(below);

    // The grid has no entry field of its own, so this line edit carries the changed mark that
    // onEditClicked sets.
    m_dirty = addChangeCarrier(panel);

    connect(m_edit, &QPushButton::clicked, this, &TaskGridPage::onEditClicked);
    connect(m_grid, &UnboundGrid::rowChanged, this, &TaskGridPage::tgrd0_RowChange);
    connect(m_grid, &UnboundGrid::cellDoubleClicked, this, &TaskGridPage::onGridDoubleClicked);
}

bool TaskGridPage::LocalizeForm()
{
    setTabCaptions(pageText(Tabs));
    m_editNote->setText(pageText(EditNote));
    m_intro->setText(pageText(Intro));
    return true;
}

void TaskGridPage::LoadCtlsFromParms()
{
    m_rows.load(roi().parms);
}

void TaskGridPage::SaveParmsFromCtls()
{
    m_rows.save(roi().parms);
}

void TaskGridPage::pageSpecificLoading()
{
    m_layout = m_rows.SetupTableTasks(m_options.fixedFirstColumn);
    applyTableLayout(*m_grid, m_layout);
    sizeGridToLayout(*m_grid, m_layout, TaskGrid::kRows);
    // Row 1 is current, as the grid starts, but a blank row shows no selection.
    m_grid->setCurrentCell(1, 1);
    m_grid->clearSelection();
    // Called directly, so that Edit starts disabled on row 1 whether or not setCurrentCell
    // reported a row change.
    tgrd0_RowChange();
}

void TaskGridPage::tgrd0_RowChange()
{
    Routine r(TraceLevel::Events, m_definition.sourceName, "tgrd0_RowChange");
    r.run([&] { m_edit->setEnabled(m_grid->currentRowNumber() > 1); });
}

void TaskGridPage::onGridDoubleClicked()
{
    // Going through the button gives a double click the same path as Edit, and none while the
    // blank row is current.
    if (m_edit->isEnabled())
        m_edit->click();
}

void TaskGridPage::onEditClicked()
{
    Routine r(TraceLevel::Events, m_definition.sourceName, "cmdEdit_Click");
    r.run([&] {
        const int row = m_grid->currentRowNumber();
        // onEditClicked is public and can be called without the button, so the row is checked
        // again here before it becomes a task index.
        if (!TaskGrid::isTaskRow(row))
            return;
        const int task = row - 1;
        // The editor works on this copy. If it is not accepted, the return below leaves m_rows and
        // the changed mark untouched.
        m_gridRowEdit = m_rows.row(task);
        GridRowEditor editor(context(), this,
                             m_rows.editorLayout(m_grid->cellText(row, 1), m_grid->heading(2),
                                                 m_grid->heading(3),
                                                 sGetParmTaskDescr(task, context().settingsFile)),
                             m_gridRowEdit);
        if (!showRowEditor(editor, m_options.runEditor))
            return;
        SetChangedMark(m_dirty);
        m_rows.row(task) = m_gridRowEdit;
        // A new value can need more room than the old one, as when 5 becomes 1,500, so the widths
        // are worked out again after the row is stored and then applied to the grid.
        m_rows.tgrdParmSetColumnWidths(m_layout, false);
        applyColumnWidths(*m_grid, m_layout, TaskGrid::kRows);
        m_grid->refreshRow(0);
    });
}
