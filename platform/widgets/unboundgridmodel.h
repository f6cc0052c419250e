#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>

// A table that stores no cell text: it asks the fetch function for each cell the
// view needs. Rows and columns are numbered from 1 for the fetch function.
class UnboundGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Fetch = std::function<QString(int row, int column)>;

    explicit UnboundGridModel(QObject *parent = nullptr);

    void setFetch(Fetch fetch);
    // Defines the table; 0 and 0 empty it. Headings and alignments are kept per column.
    void setShape(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return int(m_headings.size()); }

    void setHeading(int column, const QString &text);
    QString heading(int column) const;
    void setAlignment(int column, Qt::Alignment alignment);

    // The text of a cell as the fetch function gives it (empty outside the table).
    QString cellText(int row, int column) const;

    // Asks for the cells of one row again (0 or a row past the end: every row).
    void refreshRow(int row);
    void refreshAll();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Fetch m_fetch;
    int m_rows = 0;
    QList<QString> m_headings;
    QList<Qt::Alignment> m_alignments;
};
