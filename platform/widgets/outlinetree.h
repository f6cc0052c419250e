#pragma once

#include <QHash>
#include <QPixmap>
#include <QTreeWidget>

#include <functional>
#include <vector>

// An outline: items added in order, each indented under the nearest earlier item
// that is indented less, each with two pictures from the tree's picture table
// (one shown normally, the other while the item is selected). Items are numbered
// from 0 in the order they were added.
class OutlineTree : public QTreeWidget
{
    Q_OBJECT
public:
    // The built-in pictures, used for entries the table does not hold.
    static constexpr int kBuiltInPicture = 7;
    static constexpr int kBuiltInSelectedPicture = 8;

    explicit OutlineTree(QWidget *parent = nullptr);

    void setPicture(int entry, const QPixmap &picture);
    QPixmap picture(int entry) const { return m_pictures.value(entry); }
    // The entries shown for an item whose own entries are not in the table.
    void setDefaultPictures(int entry, int selectedEntry);

    void clearItems();
    // Returns the new item's number.
    int addItem(const QString &text, int indent, int picture, int selectedPicture);
    int itemCount() const { return int(m_items.size()); }
    QTreeWidgetItem *itemAt(int index) const;
    QString itemTextAt(int index) const;

    // -1 when there is none.
    int currentItemIndex() const;
    void setCurrentItemIndex(int index);
    void expandEverything();

    // Asked before a branch opens or closes at the user's request; false keeps it
    // as it is. Without a filter every request is allowed.
    void setExpandChangeFilter(std::function<bool()> filter) { m_expandFilter = std::move(filter); }

Q_SIGNALS:
    // A key or a mouse button was released over the tree.
    void released();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QIcon iconFor(int picture, int selectedPicture) const;
    void userExpandChange(QTreeWidgetItem *item, bool expandedNow);

    QHash<int, QPixmap> m_pictures;
    int m_defaultPicture = kBuiltInPicture;
    int m_defaultSelectedPicture = kBuiltInSelectedPicture;
    std::vector<QTreeWidgetItem *> m_items;
    std::vector<int> m_indents;
    std::function<bool()> m_expandFilter;
    bool m_changingExpansion = false;
};
