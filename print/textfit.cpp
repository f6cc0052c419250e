/*
 * Fits text by measuring it with the device, so a result holds only for the font set at the time
 * of the call. Cutting with an ellipsis and splitting an overlong word both rest on the same
 * search for the longest fitting start.
 */
#include "print/textfit.h"

#include "platform/core/figurewrap.h"

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

} // namespace

// The first character is never measured: 1 comes back even when it is too wide. wrapToWidth needs
// this to get on, while elideToWidth tests the first character itself.
qsizetype fittingPrefix(const PrintDevice &device, const QString &word, int width)
{
    // The widths grow with the length: the longest fitting start by halving.
    qsizetype low = 1;
    qsizetype high = word.size();
    while (low < high) {
        // Rounded up so that the range shrinks each time: with low 3 and high 4, a mid of 3 that
        // fits would leave low at 3 for ever.
        const qsizetype mid = (low + high + 1) / 2;
        if (device.textWidth(word.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

QString elideToWidth(const PrintDevice &device, const QString &text, int width)
{
    if (device.textWidth(text) <= width)
        return text;
    const int room = width - device.textWidth(kEllipsis);
    if (room <= 0 || device.textWidth(text.left(1)) > room)
        return kEllipsis;
    return text.left(fittingPrefix(device, text, room)) + kEllipsis;
}

QStringList wrapToWidth(const PrintDevice &device, const QString &text, int width)
{
    QStringList lines;
    QString line;
    // A sign, symbol or unit stays on the line of its figure.
    const QStringList words = figurewrap::wrapUnits(text);
    for (QString word : words) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (device.textWidth(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        // Each cut takes at least one character, so the loop ends at any width. The rest of the
        // word opens the next line, and later words may join it.
        while (device.textWidth(word) > width) {
            const qsizetype cut = fittingPrefix(device, word, width);
            lines << word.left(cut);
            word = word.mid(cut);
        }
        line = word;
    }
    // Keeps the result from being empty: without any words it holds one empty line.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}
