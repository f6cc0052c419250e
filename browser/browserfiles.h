#pragma once

// The browser's files: opening and reading a subject's tree file into its topics
// and a topic tree, and reading a topic's text. Window-free: the browser window
// and printing both use them. None writes trace lines; unexpected errors go to
// the error report.

#include "browser/browserfile.h"
#include "browser/browsertopic.h"

#include <QString>

#include <vector>

class TopicTree;

// The text a created topic file holds.
inline constexpr auto kPlaceholderTopicText = "Add your text here.";

// Opens the section's tree file for reading. A missing file: text 7201 with its
// path, and false; any other that cannot be read (not a regular file, larger than
// the read limit, no permission): one message naming the file and why, and false.
bool BrowserOpen(const QString &settingsFile, const QString &section, BrowserFile &treeFile);

// The next topic of the open tree file: false at its end, and false after the
// error report of a malformed topic (which ends the reading).
bool GetBrowserEntry(BrowserFile &treeFile, BrowserTopic &topic);

// The deepest level a tree file may give a topic; a deeper tree is not loaded.
inline constexpr int kDeepestTreeLevel = 256;

// Reads every topic of the open tree file into topics, fills the tree, makes its
// first item current and closes the file. Topics before a malformed one are kept.
// A topic deeper than kDeepestTreeLevel: a message that says so, no topics, an
// empty tree, false.
bool BrowserLoad(TopicTree &tree, std::vector<BrowserTopic> &topics, BrowserFile &treeFile);

// Refills the tree from topics, expanded, keeping the current item where it can.
void BrowserTreeLoad(TopicTree &tree, const std::vector<BrowserTopic> &topics);

// The topic file's name: the stem, ".d" and the view number in two digits.
QString BrowserTopicFileName(const QString &fileStem, int viewNo);

// The first line of the topic's text file in topicDir. A missing file is announced
// (text 7200) and created with the placeholder text, once. A name taken by
// anything else (a FIFO, a device, a link to nothing) or a file too large for a
// topic shows no text, after one message naming the file and why; it is never
// created again. A stem that is not a
// plain file name is refused with an error report: tree files never name a
// file elsewhere.
QString BrowserLoadText(const QString &topicDir, const QString &fileStem, int viewNo);

// Creates a new topic file holding the placeholder line. Only a plain file name
// inside the program directory is written, and only where no entry of that name
// exists (an existing file is not replaced, a link is not followed); false after
// an error report.
bool BrowserCreatePerspectiveFile(const QString &file);

// A name without any directory part: not empty, no "/", "\", ":" or "..", no
// control character, not starting with ".".
bool IsPlainTopicName(const QString &name);
// The directory exists and is the program directory or lies below it.
bool IsInsideProgramDirectory(const QString &directory);
