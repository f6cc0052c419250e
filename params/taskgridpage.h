#pragma once

// frmParmMgmtTime, frmParmMgmtCosts and frmParmMgmtSavings: one window built
// three times. A read-only grid of the ten management tasks with two values
// each; the user edits one task at a time in the numeric row editor (Edit or
// a double click on its row). The record is written only at the page's OK.

#include "common/format.h"
#include "params/gridpageoptions.h"
#include "params/parameterpage.h"
#include "params/taskgrid.h"

class QLabel;
class QLineEdit;
class UnboundGrid;

class TaskGridPage : public ParameterPage
{
    Q_OBJECT
public:
    // page: 2, 3 or 8 (see taskPageDefinition).
    TaskGridPage(const PageContext &context, const TaskPageDefinition &definition,
                 GridPageOptions options = {});

    UnboundGrid *grid() const { return m_grid; }
    QPushButton *editButton() const { return m_edit; }
    QLabel *introLabel() const { return m_intro; }
    QLabel *editNote() const { return m_editNote; }
    const TaskGrid &rows() const { return m_rows; }

    void onEditClicked();

protected:
    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void SaveParmsFromCtls() override;
    void pageSpecificLoading() override;

private:
    void tgrd0_RowChange();
    void onGridDoubleClicked();

    const TaskPageDefinition &m_definition;
    GridPageOptions m_options;
    NumberFormat m_format;
    TaskGrid m_rows;
    TableLayout m_layout;
    GridRow m_gridRowEdit; // the hand-over row of the editor
    UnboundGrid *m_grid = nullptr;
    QPushButton *m_edit = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_editNote = nullptr;
    QLineEdit *m_dirty = nullptr;
};
