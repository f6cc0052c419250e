#pragma once

#include "platform/core/regularfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The program's help file: a Windows-1252 text of our own making.
//
//   ; a comment line
//   @contents Title of the contents page
//   lines of the contents page's introduction
//   @topic 17 Title of the topic
//   lines of the topic
//
// A blank line ends a paragraph; a line starting with "- " is a list item; in any
// line "{18 Preferences}" links to the topic of context 18 with the words shown.
class HelpFile
{
public:
    struct Topic {
        int context = 0;
        QString title;
        QStringList lines;
    };

    static HelpFile parse(const QByteArray &bytes);
    // An empty help file when the file cannot be read; refusal() says why.
    static HelpFile load(const QString &path);
    regularfile::Refusal refusal() const { return m_refusal; }

    bool isEmpty() const { return m_topics.isEmpty() && m_contentsLines.isEmpty(); }
    QString contentsTitle() const { return m_contentsTitle; }
    const QList<Topic> &topics() const { return m_topics; }
    std::optional<Topic> topic(int context) const;

    // The pages as HTML for a text browser; links are "topic:<context>".
    QString contentsHtml() const;
    QString topicHtml(int context) const; // the contents with a note for an unknown context

    // The context of a link made by these pages, or nullopt.
    static std::optional<int> linkContext(const QString &href);

private:
    static QString bodyHtml(const QStringList &lines);
    QString m_contentsTitle;
    QStringList m_contentsLines;
    QList<Topic> m_topics;
    regularfile::Refusal m_refusal = regularfile::Refusal::None;
};
