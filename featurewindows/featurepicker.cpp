/*
 * Sizes, opens and closes a picker grid, turning mouse, keyboard and focus events into its two
 * signals; the owner must call prepare() before open() and hides the picker itself.
 */
#include "featurewindows/featurepicker.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

FeaturePicker::FeaturePicker(PickerKind kind, QWidget *parent) : UnboundGrid(parent), m_kind(kind)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &UnboundGrid::cellDoubleClicked, this, [this](int row, int) { Q_EMIT chosen(row); });
    hide();
}

void FeaturePicker::prepare()
{
    applyFeatureGridLayout(*this, pickerLayout(m_kind));
    gridModel()->setCellFetch([kind = m_kind](int row, int column) { return pickerCell(kind, row, column); });
    // The whole description shows: the narrow third column grows to its texts.
    resizeColumnToContents(2);
    // Frame, heading, columns and rows are added up because both scroll bars are off: a cell
    // outside this size could not be reached. The third column must have its final width by now.
    int width = 2 * frameWidth();
    for (int c = 0; c < columns(); ++c)
        width += columnWidth(c);
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int r = 0; r < rows(); ++r)
        height += rowHeight(r);
    setFixedSize(width, height);
}

void FeaturePicker::open(const QPoint &place, int row)
{
    move(place);
    setCurrentCell(row >= 1 && row <= rows() ? row : 1, 1);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void FeaturePicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT chosen(currentRowNumber());
        return;
    case Qt::Key_Escape:
        Q_EMIT dismissed();
        return;
    default:
        UnboundGrid::keyPressEvent(event);
    }
}

void FeaturePicker::focusOutEvent(QFocusEvent *event)
{
    UnboundGrid::focusOutEvent(event);
    // Hiding a picker also takes its focus away; the test keeps a picker that is already hidden
    // from reporting a dismissal.
    if (isVisible())
        Q_EMIT dismissed();
}
