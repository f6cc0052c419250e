/*
 * Keeps topics as plain list entries; an index outside the list reads as empty text.
 */
#include "browser/topiclist.h"

void TopicList::clear()
{
    m_items.clear();
    m_current = -1;
    m_expanded = false;
}

void TopicList::addItem(const QString &text, int indent, int picture, int selectedPicture)
{
    m_items.append(Item{text, indent, picture, selectedPicture});
}

QString TopicList::itemText(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).text : QString();
}

void TopicList::setCurrentIndex(int index)
{
    // An index out of range, -1 included, leaves the earlier choice standing; only clear()
    // deselects.
    if (index >= 0 && index < m_items.size())
        m_current = index;
}
