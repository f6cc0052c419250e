/*
 * A tree filled from a flat sequence of texts with indents, whose items are addressed by the order
 * they were added in. Two parallel lists hold the item pointers and their indents; they grow and
 * are emptied together, and the parent of a new item is found from them. Expanding and collapsing
 * by the user can be refused by a filter, while changes made by the code itself are marked with a
 * flag that keeps the filter out.
 */
#include "platform/widgets/outlinetree.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The built-in picture: a page with a folded corner, and its selected look.
QPixmap pagePicture(bool selected)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(selected ? Qt::black : Qt::white);
    QPainter p(&pixmap);
    const QColor paper = selected ? QColor(0, 0, 128) : Qt::white;
    const QColor ink = selected ? Qt::white : QColor(64, 64, 64);
    const QPolygon page({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)});
    p.setPen(ink);
    p.setBrush(paper);
    p.drawPolygon(page);
    p.drawPolyline(QPolygon({QPoint(10, 1), QPoint(10, 4), QPoint(13, 4)}));
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(5, y, 11, y);
    return pixmap;
}

} // namespace

OutlineTree::OutlineTree(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pictures.insert(kBuiltInPicture, pagePicture(false));
    m_pictures.insert(kBuiltInSelectedPicture, pagePicture(true));

    // These signals come for changes made in code as well as by the user, which is why
    // m_changingExpansion exists.
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { userExpandChange(item, false); });
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { userExpandChange(item, true); });
}

// Items already added keep their old icon, as it is put together when the item is added.
void OutlineTree::setPicture(int entry, const QPixmap &picture)
{
    m_pictures.insert(entry, picture);
}

void OutlineTree::setDefaultPictures(int entry, int selectedEntry)
{
    m_defaultPicture = entry;
    m_defaultSelectedPicture = selectedEntry;
}

QIcon OutlineTree::iconFor(int picture, int selectedPicture) const
{
    // An entry missing from the table falls back to the default one; if that is missing too, the
    // picture is empty.
    const auto table = [this](int entry, int fallback) {
        return m_pictures.contains(entry) ? m_pictures.value(entry) : m_pictures.value(fallback);
    };
    QIcon icon;
    icon.addPixmap(table(picture, m_defaultPicture), QIcon::Normal);
    icon.addPixmap(table(selectedPicture, m_defaultSelectedPicture), QIcon::Selected);
    return icon;
}

void OutlineTree::clearItems()
{
    m_changingExpansion = true;
    // This deletes the items, so the pointers in m_items are invalid until that list is emptied as
    // well.
    clear();
    m_items.clear();
    m_indents.clear();
    m_changingExpansion = false;
}

int OutlineTree::addItem(const QString &text, int indent, int picture, int selectedPicture)
{
    indent = std::max(0, indent);
    QTreeWidgetItem *parentItem = nullptr;
    // The parent is the nearest earlier item with a smaller indent. For indents 0, 1, 3, 2 the
    // last item passes over the 3 and goes under the 1, beside it. Indent 0 finds none and lands
    // at the top level.
    for (size_t i = m_items.size(); i-- > 0;) {
        if (m_indents[i] < indent) {
            parentItem = m_items[i];
            break;
        }
    }
    auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setIcon(0, iconFor(picture, selectedPicture));
    m_items.push_back(item);
    m_indents.push_back(indent);
    return int(m_items.size()) - 1;
}

QTreeWidgetItem *OutlineTree::itemAt(int index) const
{
    return index >= 0 && size_t(index) < m_items.size() ? m_items[size_t(index)] : nullptr;
}

QString OutlineTree::itemTextAt(int index) const
{
    const QTreeWidgetItem *item = itemAt(index);
    return item ? item->text(0) : QString();
}

// Gives -1 when no item is current, since a null pointer is not in the list.
int OutlineTree::currentItemIndex() const
{
    const auto it = std::find(m_items.begin(), m_items.end(), currentItem());
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void OutlineTree::setCurrentItemIndex(int index)
{
    // An index out of range leaves the current item as it was.
    if (QTreeWidgetItem *item = itemAt(index)) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

void OutlineTree::expandEverything()
{
    // Without the flag the filter would be asked for each branch and could close it again.
    m_changingExpansion = true;
    expandAll();
    m_changingExpansion = false;
}

void OutlineTree::userExpandChange(QTreeWidgetItem *item, bool expandedNow)
{
    // With no filter set, or one that returns true, the change stands.
    if (m_changingExpansion || !m_expandFilter || m_expandFilter())
        return;
    // Refused: put the branch back as it was.
    m_changingExpansion = true;
    // This sends the opposite signal and enters this function again; the flag makes that call
    // return at once.
    item->setExpanded(!expandedNow);
    m_changingExpansion = false;
}

void OutlineTree::keyReleaseEvent(QKeyEvent *event)
{
    // The base class handles the event first, so listeners of released() find its work done.
    QTreeWidget::keyReleaseEvent(event);
    // A key held down can send a release for each repeat; only the real one is reported.
    if (!event->isAutoRepeat())
        Q_EMIT released();
}

void OutlineTree::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    Q_EMIT released();
}
