/*
 * Lets the browser reports read topics through the browser's own file functions and the open
 * window through three callbacks. The section comes from the browser state at each call, so a
 * change of subject is seen at once. A report passes that section back in to find the topic
 * directory and load the tree, then loads each text by its file stem.
 */
#include "print/browserfilessource.h"

#include "browser/browserfile.h"
#include "browser/browserfiles.h"
#include "browser/browserstate.h"
#include "browser/browsersubject.h"
#include "browser/topiclist.h"

#include <vector>

namespace {

// The browser has one view number, 0, in every topic file name.
constexpr int kTopicViewNumber = 0;

} // namespace

// The state is held by reference and must outlive this source.
BrowserFilesReportSource::BrowserFilesReportSource(const BrowserState &state, Window window)
    : m_state(state), m_window(std::move(window))
{
}

QString BrowserFilesReportSource::section() const
{
    return m_state.Section;
}

QString BrowserFilesReportSource::topicDirectory(const QString &settingsFile, const QString &section) const
{
    return BrowserSubjectFiles(settingsFile, section).directory;
}

bool BrowserFilesReportSource::loadTopics(const QString &settingsFile, const QString &section,
                                          QList<BrowserReportTopic> &topics)
{
    BrowserFile treeFile;
    if (!BrowserOpen(settingsFile, section, treeFile))
        return false;
    TopicList tree;
    std::vector<BrowserTopic> read;
    if (!BrowserLoad(tree, read, treeFile))
        return false;
    // Cleared only once both steps have succeeded, so a failed load leaves the caller's list as it
    // was.
    topics.clear();
    for (const BrowserTopic &topic : read)
        topics.append({topic.Caption, topic.Level, topic.PictureNo, topic.FileStem});
    return true;
}

QString BrowserFilesReportSource::loadText(const QString &topicDirectory, const QString &fileStem)
{
    return BrowserLoadText(topicDirectory, fileStem, kTopicViewNumber);
}

int BrowserFilesReportSource::selectedTopic() const
{
    // Calling an empty std::function throws, hence the test first.
    return m_window.selectedTopic ? m_window.selectedTopic() : 0;
}

int BrowserFilesReportSource::topicCount() const
{
    return m_window.topicCount ? m_window.topicCount() : 0;
}

QString BrowserFilesReportSource::windowCaption() const
{
    return m_window.caption ? m_window.caption() : QString();
}
