/*
 * Turns the help text into topics and renders them as HTML pages. Parsing is a single pass that
 * keeps a pointer to the list now receiving body lines; the lines are stored raw, and their list
 * and link markup is read only when a page is built. Loading hands the bytes to the same parser,
 * or returns an empty object that carries the refusal. Links are written with the context number
 * after a fixed scheme, and linkContext reads that number back.
 */
#include "platform/widgets/helpfile.h"

#include "platform/core/cp1252.h"
#include "platform/core/regularfile.h"

#include <QRegularExpression>

namespace {

constexpr QStringView kTopicMark = u"@topic";
constexpr QStringView kContentsMark = u"@contents";
constexpr QStringView kLinkScheme = u"topic:";

// Escapes a line and turns its "{N words}" into links.
QString lineHtml(const QString &line)
{
    // "{18 Preferences}" captures 18 and Preferences. Braces without a number and a blank in front
    // do not match and stay ordinary text.
    static const QRegularExpression link(QStringLiteral(R"(\{(\d+)\s+([^}]*)\})"));
    QString html;
    qsizetype last = 0;
    for (auto it = link.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        html += line.mid(last, m.capturedStart() - last).toHtmlEscaped();
        // Both values go in with one arg call, so a "%1" or "%2" within the link's words is not
        // taken for a place to fill.
        html +=
            QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(m.captured(1), m.captured(2).toHtmlEscaped());
        last = m.capturedEnd();
    }
    html += line.mid(last).toHtmlEscaped();
    return html;
}

QString heading(const QString &title)
{
    return QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
}

} // namespace

// Only marks in the first column count. Lines before the first mark belong to nothing and are
// dropped.
HelpFile HelpFile::parse(const QByteArray &bytes)
{
    HelpFile help;
    QStringList *current = nullptr;
    const QStringList lines = cp1252::withLfLineEnds(cp1252::decode(bytes)).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(u';'))
            continue;
        if (line.startsWith(kTopicMark)) {
            const QString rest = line.mid(kTopicMark.size()).trimmed();
            // "17 Using graphs" splits at index 2 into context 17 and the title; a number alone
            // gives an empty title.
            const qsizetype blank = rest.indexOf(u' ');
            bool ok = false;
            const int context = rest.left(blank < 0 ? rest.size() : blank).toInt(&ok);
            if (!ok) {
                current = nullptr; // a malformed heading: its lines are dropped
                continue;
            }
            help.m_topics.append({context, blank < 0 ? QString() : rest.mid(blank + 1).trimmed(), {}});
            // Appending can move the topics in memory, so the pointer is taken anew after each
            // append.
            current = &help.m_topics.last().lines;
            continue;
        }
        if (line.startsWith(kContentsMark)) {
            // A second contents mark replaces the title, but its lines are added to those already
            // there.
            help.m_contentsTitle = line.mid(kContentsMark.size()).trimmed();
            current = &help.m_contentsLines;
            continue;
        }
        if (current)
            current->append(line);
    }
    return help;
}

HelpFile HelpFile::load(const QString &path)
{
    const regularfile::Contents read = regularfile::readRegularFile(path);
    if (!read.ok()) {
        HelpFile refused;
        refused.m_refusal = read.refusal;
        return refused;
    }
    return parse(read.bytes);
}

// The first topic wins when two share a context.
std::optional<HelpFile::Topic> HelpFile::topic(int context) const
{
    for (const Topic &t : m_topics) {
        if (t.context == context)
            return t;
    }
    return std::nullopt;
}

// At most one of paragraph and list is open at a time: each kind of line closes the other first.
// The lines "a", "b", "- c" give one paragraph "a b", then a list with the item c.
QString HelpFile::bodyHtml(const QStringList &lines)
{
    QString html;
    QString paragraph;
    bool inList = false;
    auto endParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>").arg(paragraph);
        paragraph.clear();
    };
    auto endList = [&] {
        if (inList)
            html += QStringLiteral("</ul>");
        inList = false;
    };
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            endParagraph();
            endList();
        } else if (trimmed.startsWith(QStringLiteral("- "))) {
            endParagraph();
            if (!inList)
                html += QStringLiteral("<ul>");
            inList = true;
            html += QStringLiteral("<li>%1</li>").arg(lineHtml(trimmed.mid(2)));
        } else {
            endList();
            if (!paragraph.isEmpty())
                paragraph += u' ';
            paragraph += lineHtml(trimmed);
        }
    }
    // Text that ends without a blank line still has its last paragraph or list open here.
    endParagraph();
    endList();
    return html;
}

QString HelpFile::contentsHtml() const
{
    QString html = heading(m_contentsTitle) + bodyHtml(m_contentsLines) + QStringLiteral("<ul>");
    // The title is filled in last, so a percent mark in it cannot catch the number.
    for (const Topic &t : m_topics)
        html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>")
                    .arg(t.context)
                    .arg(t.title.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

QString HelpFile::topicHtml(int context) const
{
    const std::optional<Topic> t = topic(context);
    if (!t) {
        return QStringLiteral("<p><i>There is no help topic numbered %1.</i></p>").arg(context) +
               contentsHtml();
    }
    return heading(t->title) + bodyHtml(t->lines) +
           QStringLiteral("<hr><p><a href=\"topic:0\">Contents</a></p>");
}

// "topic:18" gives 18; another scheme, or anything but a whole number after it, gives nullopt.
std::optional<int> HelpFile::linkContext(const QString &href)
{
    if (!href.startsWith(kLinkScheme))
        return std::nullopt;
    bool ok = false;
    const int context = QStringView(href).mid(kLinkScheme.size()).toInt(&ok);
    return ok ? std::optional<int>(context) : std::nullopt;
}
