#pragma once

// frmParmNumericEdit and frmParmCurrencyEdit: the modal editor of one grid
// row. It shows one numeric field per value its RowEditorLayout names (the rest of its
// fields hidden), loads them from the hand-over row and writes them back into
// it only at OK. It never marks the analysis changed: the page that opened it
// does, when it takes the row back.

#include "params/gridrow.h"
#include "params/parameterpage.h"
#include "params/roweditorlayout.h"
#include "views/modalrunner.h"

class QGroupBox;
class QLabel;

class GridRowEditor : public ParameterPage
{
    Q_OBJECT
public:
    // owner: the page the editor is modal over; buffer: the hand-over row.
    GridRowEditor(const PageContext &context, QWidget *owner, RowEditorLayout editorLayout, GridRow &buffer);

    // Field i (0 based) edits v[i + 1].
    NumericField *field(int i) const { return m_entries.value(i).field; }
    SpinButton *spinner(int i) const { return m_entries.value(i).spinner; }
    QLabel *label(int i) const { return m_labels.value(i); }
    QGroupBox *frame() const { return m_frame; }
    QLabel *description() const { return m_description; }

protected:
    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void pageSpecificLoading() override;
    void SaveParmsFromCtls() override;

private:
    void ConfigureForm();

    RowEditorLayout m_editorLayout;
    GridRow &m_buffer;
    QGroupBox *m_frame = nullptr;
    QList<NumericEntry> m_entries;
    QList<QLabel *> m_labels;
    QLabel *m_description = nullptr;
};

// Loads the editor, shows it modally through runModal and returns whether it
// was accepted.
bool showRowEditor(ParameterPage &editor, const ModalRunner &runModal);
