#include "platform/widgets/unboundgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Room a cell keeps beside its text, in pixels.
constexpr int kCellPadding = 8;

// Draws a cell's picture at its own size, placed by the column's alignment, in
// place of its text: the pictures of a grid are small icons, never stretched.
class PictureCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant decoration = index.data(Qt::DecorationRole);
        if (!decoration.canConvert<QPixmap>()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.features &= ~QStyleOptionViewItem::HasDecoration;
        background.icon = QIcon();
        background.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        const QPixmap picture = decoration.value<QPixmap>();
        const Qt::Alignment alignment =
            Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        const QRect cell = option.rect.adjusted(3, 0, -3, 0);
        QRect place(QPoint(0, 0), picture.deviceIndependentSize().toSize());
        place.moveCenter(cell.center());
        if (alignment & Qt::AlignLeft)
            place.moveLeft(cell.left());
        else if (alignment & Qt::AlignRight)
            place.moveRight(cell.right());
        painter->drawPixmap(place, picture);
    }
};

} // namespace

UnboundGrid::UnboundGrid(QWidget *parent) : QTableView(parent), m_model(new UnboundGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new PictureCellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A long heading wraps onto a second line rather than being cut off.
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateHeadingHeight(); });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setWordWrap(false);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { Q_EMIT rowChanged(current.isValid() ? current.row() + 1 : 0); });
    forwardMouseSignals(this);
}

UnboundGrid::~UnboundGrid() = default;

void UnboundGrid::forwardMouseSignals(QTableView *view)
{
    connect(view, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT cellDoubleClicked(index.row() + 1, index.column() + 1); });
    connect(view, &QTableView::pressed, this, [this](const QModelIndex &index) {
        Q_EMIT cellPressed(index.row() + 1, index.column() + 1, QApplication::mouseButtons());
    });
    connect(view, &QTableView::clicked, this,
            [this](const QModelIndex &index) { Q_EMIT cellClicked(index.row() + 1, index.column() + 1); });
}

void UnboundGrid::setShape(int rows, int columns)
{
    m_model->setShape(rows, columns);
    if (m_frozen) {
        for (int c = 0; c < columns; ++c)
            m_frozen->setColumnHidden(c, c >= m_frozenCount);
        updateFrozenGeometry();
    }
    updateHeadingHeight();
}

void UnboundGrid::setHeading(int column, const QString &text)
{
    m_model->setHeading(column, text);
    updateHeadingHeight();
}

double UnboundGrid::characterWidth() const
{
    // The font's own average is that of all its glyphs, narrower than text:
    // measure letters and digits instead.
    static const QString kSample =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const double sampled = fontMetrics().horizontalAdvance(kSample) / double(kSample.size());
    return std::max({1.0, double(fontMetrics().averageCharWidth()), sampled});
}

void UnboundGrid::setColumnWidthChars(int column, double chars)
{
    if (column < 1 || column > columns())
        return;
    const int pixels = int(std::ceil(std::max(0.0, chars) * characterWidth())) + kCellPadding;
    setColumnWidth(column - 1, pixels);
    if (m_frozen && column <= m_frozenCount) {
        m_frozen->setColumnWidth(column - 1, pixels);
        updateFrozenGeometry();
    }
    updateHeadingHeight();
}

double UnboundGrid::columnWidthChars(int column) const
{
    if (column < 1 || column > columns())
        return 0;
    return std::max(0, columnWidth(column - 1) - kCellPadding) / characterWidth();
}

void UnboundGrid::updateHeadingHeight()
{
    QHeaderView *header = horizontalHeader();
    const QFontMetrics fm(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int height = 0;
    for (int c = 1; c <= columns(); ++c) {
        const int width = std::max(1, columnWidth(c - 1) - 2 * margin);
        const QRect text = fm.boundingRect(QRect(0, 0, width, 1 << 16), Qt::TextWordWrap, heading(c));
        height = std::max(height, text.height() + 2 * margin);
    }
    // One line needs nothing beyond the header's own size.
    const int minimum = height > fm.height() + 2 * margin ? height : 0;
    header->setMinimumHeight(minimum);
    if (m_frozen) {
        m_frozen->horizontalHeader()->setMinimumHeight(minimum);
        updateFrozenGeometry();
    }
}

void UnboundGrid::setFirstColumnFrozen(bool frozen)
{
    setFrozenColumnCount(frozen ? 1 : 0);
}

void UnboundGrid::setFrozenColumnCount(int count)
{
    count = std::max(0, count);
    if (count == frozenColumnCount())
        return;
    if (count == 0) {
        delete m_frozen;
        m_frozen = nullptr;
        m_frozenCount = 0;
        return;
    }
    m_frozenCount = count;
    if (m_frozen) {
        setShape(rows(), columns());
        for (int c = 0; c < count && c < columns(); ++c)
            m_frozen->setColumnWidth(c, columnWidth(c));
        updateFrozenGeometry();
        return;
    }
    // A second view over the same model and selection, showing the fixed
    // columns only, laid over the left edge of this one.
    m_frozen = new QTableView(this);
    m_frozen->setModel(m_model);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setItemDelegate(itemDelegate());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    m_frozen->horizontalHeader()->setMinimumHeight(horizontalHeader()->minimumHeight());
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setWordWrap(false);
    m_frozen->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    for (int c = 0; c < columns(); ++c) {
        m_frozen->setColumnHidden(c, c >= m_frozenCount);
        if (c < m_frozenCount)
            m_frozen->setColumnWidth(c, columnWidth(c));
    }
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (m_frozen && section < m_frozenCount) {
            m_frozen->setColumnWidth(section, size);
            updateFrozenGeometry();
        }
    });
    forwardMouseSignals(m_frozen);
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

int UnboundGrid::frozenWidth() const
{
    int width = 0;
    for (int c = 0; c < m_frozenCount && c < columns(); ++c)
        width += columnWidth(c);
    return width;
}

QModelIndex UnboundGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // Keep the cell the cursor moved to clear of the fixed pane.
    if (m_frozen && cursorAction == MoveLeft && current.column() >= m_frozenCount
        && visualRect(current).topLeft().x() < frozenWidth()) {
        const int newValue =
            horizontalScrollBar()->value() + visualRect(current).topLeft().x() - frozenWidth();
        horizontalScrollBar()->setValue(newValue);
    }
    return current;
}

void UnboundGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!m_frozen || index.column() >= m_frozenCount)
        QTableView::scrollTo(index, hint);
}

void UnboundGrid::updateFrozenGeometry()
{
    if (!m_frozen)
        return;
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                          viewport()->height() + horizontalHeader()->height());
}
