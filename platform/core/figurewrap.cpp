/*
 * Decides which neighbouring words must share a line, testing characters and not meaning. Both
 * outputs rest on the same pair test: wrapUnits returns a list of unbreakable pieces, while
 * withFiguresJoined returns one string with special characters in it. Neither keeps state between
 * calls.
 */
#include "platform/core/figurewrap.h"

namespace figurewrap {

namespace {

constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kWordJoiner = u'\u2060';

bool isSign(QChar c)
{
    return c == u'-' || c == u'+';
}

} // namespace

bool isLoneSymbol(QStringView word)
{
    // Without this an empty word would pass the loop and count as a symbol.
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        if (c.isLetterOrNumber() || c.isSpace())
            return false;
    }
    return true;
}

bool keptTogether(QStringView before, QStringView after)
{
    return isLoneSymbol(before) || isLoneSymbol(after);
}

QStringList wrapUnits(const QString &text)
{
    QStringList units;
    QString previous;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!units.isEmpty() && keptTogether(previous, word))
            units.last() += u' ' + word;
        else
            units << word;
        // Holds the bare word, not the joined unit: in "is > 60." the test of "60." must see ">",
        // as "is >" has letters and would let it split off.
        previous = word;
    }
    return units;
}

QString withFiguresJoined(const QString &text)
{
    QString joined;
    joined.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ') {
            // The words either side of this run of blanks.
            qsizetype start = i;
            while (start > 0 && text.at(start - 1) != u' ' && !text.at(start - 1).isSpace())
                --start;
            qsizetype end = i;
            while (end < text.size() && text.at(end) == u' ')
                ++end;
            qsizetype after = end;
            while (after < text.size() && !text.at(after).isSpace())
                ++after;
            const QStringView before = QStringView(text).mid(start, i - start);
            const QStringView next = QStringView(text).mid(end, after - end);
            // Blanks at either end of the text or beside a line feed have an empty neighbour and
            // stay breakable. A non-empty before also means i > 0, which the look back at i - 1
            // needs.
            const bool together = !before.isEmpty() && !next.isEmpty() && keptTogether(before, next);
            // A line breaker may still break between a hyphen and a no-break space.
            if (together && isSign(text.at(i - 1)))
                joined += QChar(kWordJoiner);
            joined += QString(end - i, together ? QChar(kNoBreakSpace) : QChar(u' '));
            // The loop's ++i then lands on the next word's first character.
            i = end - 1;
            continue;
        }
        joined += c;
        // A sign that starts a word and leads a currency symbol: "-$14.97M".
        const bool startsWord = i == 0 || text.at(i - 1).isSpace() || text.at(i - 1) == u'(';
        if (isSign(c) && startsWord && i + 1 < text.size() && !text.at(i + 1).isLetterOrNumber() &&
            !text.at(i + 1).isSpace() && !isSign(text.at(i + 1)))
            joined += QChar(kWordJoiner);
    }
    return joined;
}

} // namespace figurewrap
