/*
 * Stores the calls made on a topic tree as plain data that can be read back: the items in the
 * order added, one current index and one flag, which clear() resets together.
 */
#pragma once

#include "browser/topictree.h"

#include <QList>

// A topic tree without a window: what printing reads, and what tests inspect.
class TopicList : public TopicTree
{
public:
    struct Item {
        QString text;
        int indent = 0;
        int picture = 0;
        int selectedPicture = 0;

        bool operator==(const Item &) const = default;
    };

    void clear() override;
    void addItem(const QString &text, int indent, int picture, int selectedPicture) override;
    int count() const override { return int(m_items.size()); }
    QString itemText(int index) const override;
    int currentIndex() const override { return m_current; }
    void setCurrentIndex(int index) override;
    // Only notes the request; items added afterwards leave the flag set.
    void expandAll() override { m_expanded = true; }

    const QList<Item> &items() const { return m_items; }
    bool expanded() const { return m_expanded; }

private:
    QList<Item> m_items;
    // Stays -1 while items are added, until a valid index is set.
    int m_current = -1;
    bool m_expanded = false;
};
