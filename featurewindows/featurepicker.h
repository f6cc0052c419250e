#pragma once

// A picker grid that floats over the feature grid: a double click, Enter or
// Space chooses its current row; Escape or losing the focus dismisses it. Other
// keys are the grid's.

#include "featurewindows/pickertable.h"
#include "platform/widgets/unboundgrid.h"

class FeaturePicker : public UnboundGrid
{
    Q_OBJECT
public:
    FeaturePicker(PickerKind kind, QWidget *parent = nullptr);

    PickerKind kind() const { return m_kind; }
    // Lays the five rows out; the size then fits them exactly.
    void prepare();
    // Shows the picker at its place with row current (1..5; others leave the first row).
    void open(const QPoint &place, int row);

Q_SIGNALS:
    void chosen(int row);
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    PickerKind m_kind;
};
