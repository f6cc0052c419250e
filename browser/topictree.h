#pragma once

#include <QString>

// The tree that shows a subject's topics, as the readers fill it: the browser
// window's outline tree, or the print dialog's list that no one sees. Items are
// numbered from 0 in the order they were added; item i is topic i.
class TopicTree
{
public:
    virtual ~TopicTree() = default;

    virtual void clear() = 0;
    // indent 0 is the top level; picture and selectedPicture are entries of the
    // tree's picture table.
    virtual void addItem(const QString &text, int indent, int picture, int selectedPicture) = 0;
    virtual int count() const = 0;
    virtual QString itemText(int index) const = 0;
    // -1 when there is no current item.
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
    // Shows every item, branches opened.
    virtual void expandAll() = 0;
};
