#pragma once

#include "browser/browserfile.h"
#include "browser/browsertopic.h"

#include <QString>

#include <vector>

class TopicTree;

// What the browser window shows and how it moves, without the window: the
// subject's topics in a topic tree, and the current topic with its text.
class BrowserContent
{
public:
    // What the window shows for the current topic.
    struct Entry {
        int index = -1;
        QString title;
        bool backEnabled = false;
        bool nextEnabled = false;
    };

    // The view number of every topic file.
    static constexpr int kViewNumber = 0;

    explicit BrowserContent(TopicTree &tree) : m_tree(tree) {}

    // Opens the subject's tree file and fills the tree. False when the file could
    // not be opened or read: the tree then shows no topic.
    bool load(const QString &settingsFile, const QString &section);

    // The tree's current topic; an entry with index -1 when there is none.
    Entry currentEntry() const;
    // The text of topic index, read from its file (a missing file is announced and created).
    QString topicText(int index) const;
    // Make the previous or next topic current; false when there is none (the caller beeps).
    bool back();
    bool next();

    const std::vector<BrowserTopic> &topics() const { return m_topics; }
    const QString &topicDirectory() const { return m_topicDir; }
    TopicTree &tree() const { return m_tree; }

private:
    TopicTree &m_tree;
    std::vector<BrowserTopic> m_topics;
    BrowserFile m_treeFile;
    QString m_topicDir;
};
