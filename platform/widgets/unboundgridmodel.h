#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

// A table that stores no cell text: it asks the fetch function for each cell the
// view needs. Rows and columns are numbered from 1 for the fetch function.
class UnboundGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Fetch = std::function<QString(int row, int column)>;
    // How a whole row is drawn: its text colour (invalid: the grid's own) and weight.
    struct RowStyle {
        QColor foreground;
        bool bold = false;
    };
    using RowStyleFetch = std::function<RowStyle(int row)>;
    // A cell's text and picture (shown in place of the text; null for none), made together.
    struct Cell {
        QString text;
        QPixmap picture;
    };
    using CellFetch = std::function<Cell(int row, int column)>;

    explicit UnboundGridModel(QObject *parent = nullptr);

    // A new fetch starts a new table: the pictures and row styles of the last
    // one are dropped, so a grid shared by several tables never shows stale ones.
    void setFetch(Fetch fetch);
    // In place of both: a table whose cells are costly to make. A cell is made
    // once for all that the view asks of it in turn (text, picture), and made
    // again after a refresh or a new shape.
    void setCellFetch(CellFetch fetch);
    void setRowStyle(RowStyleFetch fetch);
    // Defines the table; 0 and 0 empty it. Headings and alignments are kept per column.
    void setShape(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return int(m_headings.size()); }

    void setHeading(int column, const QString &text);
    QString heading(int column) const;
    void setAlignment(int column, Qt::Alignment alignment);

    // The text of a cell as the fetch function gives it (empty outside the table).
    QString cellText(int row, int column) const;
    QPixmap cellPicture(int row, int column) const;
    RowStyle rowStyle(int row) const;

    // Asks for the cells of one row again (0 or a row past the end: every row).
    void refreshRow(int row);
    void refreshAll();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Cell &cachedCell(int row, int column) const;
    void forgetCell() const { m_cached.reset(); }

    struct CachedCell {
        int row;
        int column;
        Cell cell;
    };
    CellFetch m_cellFetch;
    mutable std::optional<CachedCell> m_cached;
    Fetch m_fetch;
    RowStyleFetch m_rowStyle;
    int m_rows = 0;
    QList<QString> m_headings;
    QList<Qt::Alignment> m_alignments;
};
