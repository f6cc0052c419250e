#pragma once

// The browser reports' source over the information browser's own readers: the
// subject in the browser state, its tree read into a list no one sees, its
// topic texts, and what the open browser window shows.

#include "print/browserreportsource.h"

#include <functional>

struct BrowserState;

class BrowserFilesReportSource : public BrowserReportSource
{
public:
    // The browser window as printing reads it; empty functions read as no window.
    struct Window {
        std::function<int()> selectedTopic;
        // Its tree's items, from the first up to the first empty item text.
        std::function<int()> topicCount;
        std::function<QString()> caption;
    };

    BrowserFilesReportSource(const BrowserState &state, Window window);

    QString section() const override;
    QString topicDirectory(const QString &settingsFile, const QString &section) const override;
    bool loadTopics(const QString &settingsFile, const QString &section,
                    QList<BrowserReportTopic> &topics) override;
    QString loadText(const QString &topicDirectory, const QString &fileStem) override;
    int selectedTopic() const override;
    int topicCount() const override;
    QString windowCaption() const override;

private:
    const BrowserState &m_state;
    Window m_window;
};
