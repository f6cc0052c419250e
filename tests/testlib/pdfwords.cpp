/*
 * Runs pdftotext on a PDF, turns its bounding box output into a flat list of words with page
 * numbers, and finds words that lie over each other. The overlap check compares each pair on the
 * same page once.
 */
#include "tests/testlib/pdfwords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QList<PdfWord> pdfWords(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing tool gives an empty list.
    if (!process.waitForFinished(120000))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A page tag carries no number that is read here; counting the tags in order numbers the
        // words that follow.
        if (m.captured(0).startsWith(u"<page")) {
            ++page;
            continue;
        }
        words.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

QStringList overlappingWords(const QList<PdfWord> &words)
{
    constexpr double kSlack = 0.5; // points
    QStringList found;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Both boxes lose half a point on each side, so they must overlap by more than one point.
        // A box ending at 100 and one starting at 99.2 become 99.5 and 99.7 and do not meet.
        const QRectF a = words.at(i).box().adjusted(kSlack, kSlack, -kSlack, -kSlack);
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            if (words.at(j).page != words.at(i).page)
                continue;
            if (a.intersects(words.at(j).box().adjusted(kSlack, kSlack, -kSlack, -kSlack)))
                found << QStringLiteral("page %1: %2 / %3")
                             .arg(words.at(i).page)
                             .arg(words.at(i).text, words.at(j).text);
        }
    }
    return found;
}
