#pragma once

#include "platform/widgets/unboundgridmodel.h"

#include <QTableView>

// The program's grid: an unbound table whose first column can stay fixed while
// the others scroll, with column widths given in characters. Rows and columns
// count from 1 in this interface.
class UnboundGrid : public QTableView
{
    Q_OBJECT
public:
    explicit UnboundGrid(QWidget *parent = nullptr);
    ~UnboundGrid() override;

    UnboundGridModel *gridModel() const { return m_model; }

    void setFetch(UnboundGridModel::Fetch fetch) { m_model->setFetch(std::move(fetch)); }
    void setShape(int rows, int columns);
    int rows() const { return m_model->rows(); }
    int columns() const { return m_model->columns(); }
    void setHeading(int column, const QString &text);
    QString heading(int column) const { return m_model->heading(column); }
    void setAlignment(int column, Qt::Alignment alignment) { m_model->setAlignment(column, alignment); }

    // Width of a column in characters of the grid's font: a column n characters
    // wide shows a text of n letters and digits. A width below 0 is taken as 0.
    void setColumnWidthChars(int column, double chars);
    double columnWidthChars(int column) const;
    // Width in pixels of a column from 0, the fixed ones included.
    int columnWidth(int column) const;
    // The width of one such character, in pixels.
    double characterWidth() const;

    // Keeps column 1 in a pane of its own on the left.
    void setFirstColumnFrozen(bool frozen);
    bool isFirstColumnFrozen() const { return m_frozen != nullptr; }
    // Keeps columns 1 to count in that pane (0: no fixed pane). Set the column count first.
    void setFrozenColumnCount(int count);
    int frozenColumnCount() const { return m_frozen ? m_frozenCount : 0; }

    int currentRowNumber() const;    // 0 when none
    int currentColumnNumber() const; // 0 when none
    void setCurrentCell(int row, int column);
    QString currentCellText() const;
    QString cellText(int row, int column) const { return m_model->cellText(row, column); }

    void refreshRow(int row) { m_model->refreshRow(row); }
    void refreshAll() { m_model->refreshAll(); }

Q_SIGNALS:
    void rowChanged(int row);
    void cellDoubleClicked(int row, int column);
    // A mouse button went down on a cell (buttons: those held), and a click ended there;
    // from the fixed pane too.
    void cellPressed(int row, int column, Qt::MouseButtons buttons);
    void cellClicked(int row, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void createFrozenPane();
    // Hides the fixed columns here and shows only them in the pane.
    void applyFrozenColumns();
    void updateFrozenGeometry();
    // A heading wider than its column wraps: the heading row grows to fit it.
    void updateHeadingHeight();
    void forwardMouseSignals(QTableView *view);
    int frozenWidth() const; // of the fixed columns, in pixels

    UnboundGridModel *m_model;
    QTableView *m_frozen = nullptr;
    int m_frozenCount = 0;
};
