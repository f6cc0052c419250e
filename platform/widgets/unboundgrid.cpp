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
// Every cell is drawn in its own rectangle whatever part of it is in sight: the
// view scrolls by moving the pixels already drawn, so a cell drawn relative to
// the viewport would leave its text behind, shifted, at every step. A cell cut
// off at an edge shows what of it is in sight, as the column aligns it.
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
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->drawPixmap(place, picture);
        painter->restore();
    }
};

// Once a scroll bar reaches its end, the table view lines the last row or
// column up with the far edge, which cuts the first one in sight: a figure
// would show only its last digits. Here every position starts with a whole row
// and a whole column at the top left, the end as well (room is left after the
// last instead). `scrolled`: the view has just moved its pixels for a step, and
// moves them on by the difference; otherwise it is drawn again.
void startWithWholeRowAndColumn(QTableView &view, bool scrolled)
{
    const auto align = [](QHeaderView *header, const QScrollBar *bar, QAbstractItemView::ScrollMode mode) {
        if (mode != QAbstractItemView::ScrollPerItem || bar->maximum() <= 0 || bar->value() != bar->maximum())
            return 0;
        const int before = header->offset();
        header->setOffsetToSectionPosition(bar->value());
        return before - header->offset();
    };
    const int dx = align(view.horizontalHeader(), view.horizontalScrollBar(), view.horizontalScrollMode());
    const int dy = align(view.verticalHeader(), view.verticalScrollBar(), view.verticalScrollMode());
    if (dx == 0 && dy == 0)
        return;
    if (scrolled)
        view.viewport()->scroll(dx, dy);
    else
        view.viewport()->update();
}

// The pane of the fixed columns: it scrolls up and down with the grid, and
// must place its rows exactly where the grid places its own.
class FixedPaneView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        startWithWholeRowAndColumn(*this, true);
    }
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        startWithWholeRowAndColumn(*this, false);
    }
};

// The fixed pane's heading row: a style draws no separator after a header's
// last section, but here the scrolling headings ("Today", ...) follow it.
class FixedPaneHeader : public QHeaderView
{
public:
    explicit FixedPaneHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QHeaderView::paintEvent(event);
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::Mid));
        const int x = viewport()->width() - 1;
        painter.drawLine(x, 0, x, viewport()->height() - 1);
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
    // By whole rows and columns: the first column in sight always starts at the
    // left edge (see startWithWholeRowAndColumn), so no figure ever shows
    // without its leading digits.
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerItem);
    setWordWrap(false);

    connect(
        selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) { Q_EMIT rowChanged(current.isValid() ? current.row() + 1 : 0); });
    forwardMouseSignals(this);
}

UnboundGrid::~UnboundGrid() = default;

void UnboundGrid::forwardMouseSignals(QTableView *view)
{
    connect(view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        Q_EMIT cellDoubleClicked(index.row() + 1, index.column() + 1);
    });
    connect(view, &QTableView::pressed, this, [this](const QModelIndex &index) {
        Q_EMIT cellPressed(index.row() + 1, index.column() + 1, QApplication::mouseButtons());
    });
    connect(view, &QTableView::clicked, this,
            [this](const QModelIndex &index) { Q_EMIT cellClicked(index.row() + 1, index.column() + 1); });
}

void UnboundGrid::setShape(int rows, int columns)
{
    m_model->setShape(rows, columns);
    applyFrozenColumns();
    updateHeadingHeight();
}

void UnboundGrid::applyFrozenColumns()
{
    const int count = frozenColumnCount();
    for (int c = 0; c < columns(); ++c) {
        setColumnHidden(c, c < count);
        if (m_frozen)
            m_frozen->setColumnHidden(c, c >= count);
    }
    updateGeometries();
}

int UnboundGrid::columnWidth(int column) const
{
    // The fixed columns live in their own pane; this view keeps them hidden.
    if (m_frozen && column >= 0 && column < m_frozenCount)
        return m_frozen->columnWidth(column);
    return QTableView::columnWidth(column);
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
        updateGeometries();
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
        // The fixed widths go back to the columns of this view.
        for (int c = 0; c < m_frozenCount && c < columns(); ++c)
            setColumnWidth(c, m_frozen->columnWidth(c));
        delete m_frozen;
        m_frozen = nullptr;
        m_frozenCount = 0;
        applyFrozenColumns();
        return;
    }
    const int previous = frozenColumnCount();
    m_frozenCount = count;
    if (!m_frozen)
        createFrozenPane();
    // A column that joins the pane takes its width along; one that leaves it gets it back.
    for (int c = previous; c < count && c < columns(); ++c)
        m_frozen->setColumnWidth(c, QTableView::columnWidth(c));
    for (int c = count; c < previous && c < columns(); ++c)
        setColumnWidth(c, m_frozen->columnWidth(c));
    applyFrozenColumns();
}

// A second view over the same model and selection, showing the fixed columns
// only, in the room the viewport margin leaves left of the scrolling cells: a
// cell that scrolls sideways ends at the pane's edge, never under it.
void UnboundGrid::createFrozenPane()
{
    m_frozen = new FixedPaneView(this);
    m_frozen->setHorizontalHeader(new FixedPaneHeader(m_frozen));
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
    m_frozen->setVerticalScrollMode(verticalScrollMode());
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setWordWrap(false);
    m_frozen->setFrameShape(QFrame::NoFrame);
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    forwardMouseSignals(m_frozen);
    m_frozen->show();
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

QString UnboundGrid::currentCellText() const
{
    return cellText(currentRowNumber(), currentColumnNumber());
}

void UnboundGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

int UnboundGrid::frozenWidth() const
{
    int width = 0;
    for (int c = 0; m_frozen && c < m_frozenCount && c < columns(); ++c)
        width += m_frozen->columnWidth(c);
    return width;
}

void UnboundGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // A fixed column is always in sight; scrolling towards it would only move the rows sideways.
    if (!m_frozen || index.column() >= m_frozenCount)
        QTableView::scrollTo(index, hint);
}

void UnboundGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    startWithWholeRowAndColumn(*this, true);
}

void UnboundGrid::updateGeometries()
{
    QTableView::updateGeometries();
    startWithWholeRowAndColumn(*this, false);
    if (!m_frozen)
        return;
    // The table view sets its margins for its own headers; the fixed pane's width
    // joins the left one, and the heading row starts where the scrolling cells do.
    const QHeaderView *header = horizontalHeader();
    const int headingHeight = header->isHidden() ? 0 : header->height();
    setViewportMargins(frozenWidth(), headingHeight, 0, 0);
    const QRect cells = viewport()->geometry();
    horizontalHeader()->setGeometry(cells.left(), cells.top() - headingHeight, cells.width(), headingHeight);
    updateFrozenGeometry();
}

void UnboundGrid::updateFrozenGeometry()
{
    if (!m_frozen)
        return;
    const QRect cells = viewport()->geometry();
    m_frozen->setGeometry(cells.left() - frozenWidth(), frameWidth(), frozenWidth(),
                          cells.bottom() + 1 - frameWidth());
}
