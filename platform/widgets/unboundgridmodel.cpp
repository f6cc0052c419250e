/*
 * Answers a view's questions about a table by calling functions the caller supplies, keeping only
 * the row count, headings, alignments and the last cell made. data() turns the view's index from 0
 * into row and column numbers from 1, then asks cellText, cellPicture or rowStyle, which check the
 * range before calling out. With a cell fetch, text and picture come from a one-cell cache that
 * refreshes and shape changes clear. Set the row style after the fetch, since setting a fetch
 * drops it.
 */
#include "platform/widgets/unboundgridmodel.h"

#include <QFont>

UnboundGridModel::UnboundGridModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void UnboundGridModel::setFetch(Fetch fetch)
{
    m_cellFetch = nullptr;
    m_fetch = std::move(fetch);
    m_rowStyle = nullptr;
    refreshAll();
}

void UnboundGridModel::setCellFetch(CellFetch fetch)
{
    // Must come before the assignment below, because setFetch clears the cell fetch as well as the
    // row style.
    setFetch(nullptr);
    m_cellFetch = std::move(fetch);
    refreshAll();
}

const UnboundGridModel::Cell &UnboundGridModel::cachedCell(int row, int column) const
{
    // Callers make sure a cell fetch is set and the cell is in range. The reference returned lasts
    // only until another cell is made or the cache is cleared, so they copy from it at once.
    if (!m_cached || m_cached->row != row || m_cached->column != column)
        m_cached = CachedCell{row, column, m_cellFetch(row, column)};
    return m_cached->cell;
}

void UnboundGridModel::setRowStyle(RowStyleFetch fetch)
{
    m_rowStyle = std::move(fetch);
    refreshAll();
}

void UnboundGridModel::setShape(int rows, int columns)
{
    beginResetModel();
    forgetCell();
    m_rows = std::max(0, rows);
    columns = std::max(0, columns);
    // The length of this list is the column count. Growing from 3 to 5 columns keeps the first
    // three headings and alignments; the two new columns start with no heading, aligned left.
    m_headings.resize(columns);
    m_alignments.resize(columns, Qt::AlignLeft | Qt::AlignVCenter);
    endResetModel();
}

void UnboundGridModel::setHeading(int column, const QString &text)
{
    if (column < 1 || column > columns())
        return;
    m_headings[column - 1] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

QString UnboundGridModel::heading(int column) const
{
    return column >= 1 && column <= columns() ? m_headings.at(column - 1) : QString();
}

void UnboundGridModel::setAlignment(int column, Qt::Alignment alignment)
{
    if (column < 1 || column > columns())
        return;
    m_alignments[column - 1] = alignment | Qt::AlignVCenter;
    // Without rows the last index would be for row -1, so nothing is announced.
    if (m_rows > 0)
        Q_EMIT dataChanged(index(0, column - 1), index(m_rows - 1, column - 1), {Qt::TextAlignmentRole});
}

QString UnboundGridModel::cellText(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > columns())
        return {};
    if (m_cellFetch)
        return cachedCell(row, column).text;
    return m_fetch ? m_fetch(row, column) : QString();
}

QPixmap UnboundGridModel::cellPicture(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > columns())
        return {};
    return m_cellFetch ? cachedCell(row, column).picture : QPixmap();
}

UnboundGridModel::RowStyle UnboundGridModel::rowStyle(int row) const
{
    if (!m_rowStyle || row < 1 || row > m_rows)
        return {};
    return m_rowStyle(row);
}

void UnboundGridModel::refreshRow(int row)
{
    forgetCell();
    if (m_rows == 0 || columns() == 0)
        return;
    if (row < 1 || row > m_rows) {
        refreshAll();
        return;
    }
    Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, columns() - 1));
}

void UnboundGridModel::refreshAll()
{
    forgetCell();
    if (m_rows > 0 && columns() > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columns() - 1));
}

int UnboundGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int UnboundGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant UnboundGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row() + 1, index.column() + 1);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_alignments.value(index.column(), Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::DecorationRole: {
        const QPixmap picture = cellPicture(index.row() + 1, index.column() + 1);
        // A null picture becomes an empty variant: PictureCellDelegate leaves out the text for
        // whatever converts to a pixmap, so a null one would blank the cell.
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    case Qt::ForegroundRole: {
        const QColor colour = rowStyle(index.row() + 1).foreground;
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::FontRole: {
        if (!rowStyle(index.row() + 1).bold)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return {};
    }
}

QVariant UnboundGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return heading(section + 1);
    // The wrap flag is not part of Qt::Alignment, so the two are joined as an int.
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(m_alignments.value(section, Qt::AlignLeft) | Qt::AlignVCenter) |
                        int(Qt::TextWordWrap));
    return {};
}
