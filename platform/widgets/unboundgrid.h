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
    void setHeading(int column, const QString &text) { m_model->setHeading(column, text); }
    QString heading(int column) const { return m_model->heading(column); }
    void setAlignment(int column, Qt::Alignment alignment) { m_model->setAlignment(column, alignment); }

    // Width of a column in characters of the grid's font.
    void setColumnWidthChars(int column, double chars);
    double columnWidthChars(int column) const;

    // Keeps column 1 in a pane of its own on the left.
    void setFirstColumnFrozen(bool frozen);
    bool isFirstColumnFrozen() const { return m_frozen != nullptr; }

    int currentRowNumber() const;     // 0 when none
    int currentColumnNumber() const;  // 0 when none
    void setCurrentCell(int row, int column);
    QString currentCellText() const;
    QString cellText(int row, int column) const { return m_model->cellText(row, column); }

    void refreshRow(int row) { m_model->refreshRow(row); }
    void refreshAll() { m_model->refreshAll(); }

Q_SIGNALS:
    void rowChanged(int row);
    void cellDoubleClicked(int row, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    void updateFrozenGeometry();

    UnboundGridModel *m_model;
    QTableView *m_frozen = nullptr;
};
