/*
 * Loads the topics of one browser section and provides the current entry, its text and the steps
 * back and forward. Loading fills the tree and the topic list, and one index then serves both. The
 * steps move only the tree's current index and stop at either end.
 */
#include "browser/browsercontent.h"

#include "browser/browserfiles.h"
#include "browser/browsersubject.h"
#include "browser/topictree.h"

bool BrowserContent::load(const QString &settingsFile, const QString &section)
{
    // Set before the tree file is opened, so it changes even if loading fails.
    m_topicDir = BrowserSubjectFiles(settingsFile, section).directory;
    if (!BrowserOpen(settingsFile, section, m_treeFile))
        return false;
    return BrowserLoad(m_tree, m_topics, m_treeFile);
}

BrowserContent::Entry BrowserContent::currentEntry() const
{
    Entry entry;
    const int i = m_tree.currentIndex();
    if (i < 0 || i >= m_tree.count())
        return entry;
    entry.index = i;
    entry.title = m_tree.itemText(i);
    // Of three topics, index 2 allows back but not next.
    entry.backEnabled = i > 0;
    entry.nextEnabled = i + 1 < m_tree.count();
    return entry;
}

QString BrowserContent::topicText(int index) const
{
    // Item i is topic i: the tree is never reordered, and stays expanded.
    if (index < 0 || size_t(index) >= m_topics.size())
        return QString();
    return BrowserLoadText(m_topicDir, m_topics[size_t(index)].FileStem, kViewNumber);
}

bool BrowserContent::back()
{
    const int i = m_tree.currentIndex();
    if (i <= 0)
        return false;
    m_tree.setCurrentIndex(i - 1);
    return true;
}

bool BrowserContent::next()
{
    const int i = m_tree.currentIndex();
    if (i < 0 || i + 1 >= m_tree.count())
        return false;
    m_tree.setCurrentIndex(i + 1);
    return true;
}
