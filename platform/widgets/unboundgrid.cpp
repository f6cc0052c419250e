#include "platform/widgets/unboundgrid.h"

#include <QHeaderView>
#include <QScrollBar>

UnboundGrid::UnboundGrid(QWidget *parent) : QTableView(parent), m_model(new UnboundGridModel(this))
{
    setModel(m_model);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setWordWrap(false);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { Q_EMIT rowChanged(current.isValid() ? current.row() + 1 : 0); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT cellDoubleClicked(index.row() + 1, index.column() + 1); });
}

UnboundGrid::~UnboundGrid() = default;

void UnboundGrid::setShape(int rows, int columns)
{
    m_model->setShape(rows, columns);
    if (m_frozen) {
        for (int c = 1; c < columns; ++c)
            m_frozen->setColumnHidden(c, true);
        updateFrozenGeometry();
    }
}

void UnboundGrid::setColumnWidthChars(int column, double chars)
{
    if (column < 1 || column > columns())
        return;
    const int pixels = std::max(0, int(chars * fontMetrics().averageCharWidth() + 8));
    setColumnWidth(column - 1, pixels);
    if (m_frozen && column == 1) {
        m_frozen->setColumnWidth(0, pixels);
        updateFrozenGeometry();
    }
}

double UnboundGrid::columnWidthChars(int column) const
{
    if (column < 1 || column > columns())
        return 0;
    return std::max(0, columnWidth(column - 1) - 8) / double(std::max(1, fontMetrics().averageCharWidth()));
}

void UnboundGrid::setFirstColumnFrozen(bool frozen)
{
    if (frozen == isFirstColumnFrozen())
        return;
    if (!frozen) {
        delete m_frozen;
        m_frozen = nullptr;
        return;
    }
    // A second view over the same model and selection, showing column 1 only,
    // laid over the left edge of this one.
    m_frozen = new QTableView(this);
    m_frozen->setModel(m_model);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setWordWrap(false);
    m_frozen->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    for (int c = 1; c < columns(); ++c)
        m_frozen->setColumnHidden(c, true);
    m_frozen->setColumnWidth(0, columnWidth(0));
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0 && m_frozen) {
            m_frozen->setColumnWidth(0, size);
            updateFrozenGeometry();
        }
    });
    connect(m_frozen, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT cellDoubleClicked(index.row() + 1, index.column() + 1); });
    viewport()->stackUnder(m_frozen);
    m_frozen->show();
    updateFrozenGeometry();
}

int UnboundGrid::currentRowNumber() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int UnboundGrid::currentColumnNumber() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void UnboundGrid::setCurrentCell(int row, int column)
{
    if (row < 1 || row > rows() || column < 1 || column > columns())
        return;
    setCurrentIndex(m_model->index(row - 1, column - 1));
}

QString UnboundGrid::currentCellText() const { return cellText(currentRowNumber(), currentColumnNumber()); }

void UnboundGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

QModelIndex UnboundGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // Keep the cell the cursor moved to clear of the fixed pane.
    if (m_frozen && cursorAction == MoveLeft && current.column() > 0
        && visualRect(current).topLeft().x() < m_frozen->columnWidth(0)) {
        const int newValue = horizontalScrollBar()->value() + visualRect(current).topLeft().x()
                             - m_frozen->columnWidth(0);
        horizontalScrollBar()->setValue(newValue);
    }
    return current;
}

void UnboundGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!m_frozen || index.column() > 0)
        QTableView::scrollTo(index, hint);
}

void UnboundGrid::updateFrozenGeometry()
{
    if (!m_frozen)
        return;
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}
