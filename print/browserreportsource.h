#pragma once

// What the browser reports borrow from the information browser: its tree and
// topic readers, the subject being browsed and the browser window's tree.
// BrowserFilesReportSource reads through the browser's own readers; without a
// source the browser reports print nothing.

#include <QList>
#include <QString>

#include <cstdint>

struct BrowserReportTopic {
    QString Caption;
    int16_t Level = 1;
    int16_t PictureNo = 0;
    QString FileStem;
};

class BrowserReportSource
{
public:
    virtual ~BrowserReportSource() = default;
    // The settings-file section of the subject being browsed.
    virtual QString section() const = 0;
    // The subject's directory of topic files.
    virtual QString topicDirectory(const QString &settingsFile, const QString &section) const = 0;
    // Opens and reads the subject's tree file (it shows its own message when
    // the file is missing); false when it could not be read.
    virtual bool loadTopics(const QString &settingsFile, const QString &section,
                            QList<BrowserReportTopic> &topics) = 0;
    // The first line of a topic's text file (its stem, ".d" and "00") in the
    // directory; a missing file is created with its placeholder, after its message.
    virtual QString loadText(const QString &topicDirectory, const QString &fileStem) = 0;
    // The browser window: its selected tree item, its items up to the first
    // empty one, its caption.
    virtual int selectedTopic() const = 0;
    virtual int topicCount() const = 0;
    virtual QString windowCaption() const = 0;
};

// No browser: nothing can be read, so nothing is printed.
class NoBrowserReportSource : public BrowserReportSource
{
public:
    QString section() const override { return {}; }
    QString topicDirectory(const QString &, const QString &) const override { return {}; }
    bool loadTopics(const QString &, const QString &, QList<BrowserReportTopic> &) override { return false; }
    QString loadText(const QString &, const QString &) override { return {}; }
    int selectedTopic() const override { return 0; }
    int topicCount() const override { return 0; }
    QString windowCaption() const override { return {}; }
};
