#include "print/gridprinter.h"

#include "common/trace.h"
#include "print/printerror.h"
#include "print/textfit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kModule = "PRINTER";
constexpr TraceLevel kLevel = TraceLevel::Print;

// A heading's upper and lower line.
QStringList headingParts(const QString &heading)
{
    const qsizetype at = heading.indexOf(QStringLiteral("\r\n"));
    if (at < 0)
        return {heading};
    return {heading.left(at), heading.mid(at + 2)};
}

// The ranged print's font follows the column count, the whole print's the period.
int16_t fontSizeForColumns(int columns)
{
    if (columns <= 4)
        return 10;
    return columns == 5 ? 9 : 8;
}

} // namespace

int GridPrinter::GetWidestGridCellInColumn(int column, const PrintTable &table)
{
    Routine r(kLevel, kModule, "GetWidestGridCellInColumn");
    return r.run(
        [&] {
            PrintDevice &device = m_layout.device();
            int widest = 0;
            for (const QString &part : headingParts(table.heading(column)))
                widest = std::max(widest, device.textWidth(part));
            for (int row = 1; row <= table.rowCount(); ++row)
                widest = std::max(widest, device.textWidth(table.cellText(row, column)));
            return widest;
        },
        0);
}

void GridPrinter::PrintFormsGrid(const PrintTable &table)
{
    Routine r(kLevel, kModule, "PrintFormsGrid");
    r.run([&] {
        m_layout.device().fontRef().size = fontSizeForPeriod(m_layout.analysisPeriod());
        printBands(table, Range{});
    });
}

void GridPrinter::PrintFormsGridRowXtoRowY(const PrintTable &table, int first, int last)
{
    Routine r(TraceLevel::None, kModule, "PrintFormsGridRowXtoRowY");
    r.run([&] {
        m_layout.device().fontRef().size = fontSizeForColumns(table.columnCount());
        printBands(table, Range{true, first, last});
    });
}

GridPrinter::Widths GridPrinter::measure(const PrintTable &table)
{
    PrintDevice &device = m_layout.device();
    const int columns = table.columnCount();
    const int paperWidth = device.paperWidth();
    Widths w;
    w.gap = device.textWidth(QStringLiteral("   "));
    w.limit = int(std::lround(paperWidth - 1.25 * paperWidth / 8.5));
    w.of.fill(0, columns + 1);
    int widestOther = 0;
    for (int c = 1; c <= columns; ++c) {
        w.of[c] = GetWidestGridCellInColumn(c, table);
        if (c > 1)
            widestOther = std::max(widestOther, w.of[c]);
    }
    if (columns < 1)
        return w;
    // Column 1 stands on every band: it keeps room beside it for the widest
    // other column, or for half a band when that one is wider still.
    const int beside = columns > 1 ? std::min(widestOther, w.limit / 2) + w.gap : 0;
    const int natural = w.of[1];
    w.of[1] = std::clamp(w.of[1], 0, std::max(0, w.limit - w.gap - beside - 1));
    w.wrapFirst = w.of[1] < natural;
    // Every other column fits a band beside column 1 and the two gaps.
    const int room = std::max(0, w.limit - w.of[1] - 2 * w.gap - 1);
    for (int c = 2; c <= columns; ++c)
        w.of[c] = std::min(w.of[c], room);
    return w;
}

QList<GridPrinter::Band> GridPrinter::layOutBands(const PrintTable &table, const Widths &widths) const
{
    const int columns = table.columnCount();
    const int w1 = widths.of.value(1);
    QList<Band> bands;
    int f = 1;
    while (f <= columns) {
        Band band{f, columns, 0};
        bool allTaken = true;
        for (int c = f; c <= columns; ++c) {
            if (c == f && f != 1)
                band.used += w1 + widths.gap;
            const int wc = widths.of.value(c);
            if (band.used + wc < widths.limit) {
                band.used += wc;
                if (band.used + widths.gap < widths.limit) {
                    band.used += widths.gap;
                    continue;
                }
            }
            band.last = c - 1;
            allTaken = false;
            break;
        }
        if (allTaken)
            band.used += widths.gap;
        if (band.last < f) {
            // Only a page narrower than the repeated column gets here.
            band.last = f;
            band.used = (f != 1 ? w1 + widths.gap : 0) + widths.of.value(f) + widths.gap;
        }
        bands << band;
        f = band.last + 1;
    }
    return bands;
}

int GridPrinter::newPageLine(const DeviceFont &gridFont)
{
    PrintDevice &device = m_layout.device();
    device.newPage();
    requirePrinted(m_layout.StartNewPage());
    if (!m_continuedTitle.isEmpty())
        requirePrinted(m_layout.PrintTitle(m_continuedTitle));
    device.setFont(gridFont);
    const int th = std::max(1, device.textHeight(QStringLiteral("H")));
    return int(std::lround(double(device.currentY()) / th)) + 1;
}

void GridPrinter::printBands(const PrintTable &table, const Range &range)
{
    PrintDevice &device = m_layout.device();
    const DeviceFont gridFont = device.font();
    const int th = std::max(1, device.textHeight(QStringLiteral("H")));
    int n = int(std::lround(double(device.currentY()) / th)) + 1;
    const int from = range.ranged ? range.first + 1 : 1;
    const int to = range.ranged ? std::min(range.last, table.rowCount()) : table.rowCount();
    // The last line whose text stays above the footer.
    const int lastLine = m_layout.bodyLimit() / th - 1;
    // Rows start two lines below the band's first line after the empty row 1,
    // else four (a blank line under the second rule).
    const auto rowStart = [](int row) { return row <= 1 ? 2 : 4; };

    const Widths widths = measure(table);
    const QList<Band> bands = layOutBands(table, widths);
    // Texts of a cut column 1 wrap onto further lines of their row.
    m_wrapWidth = widths.wrapFirst ? widths.of.value(1) : 0;
    const auto rowsFitting = [&](int row, int lines) {
        int rows = 0;
        for (int r = row; r <= to && lines >= rowSpan(table, r); ++r) {
            lines -= rowSpan(table, r);
            ++rows;
        }
        return rows;
    };
    // Every band starts at one left edge, which centres the widest of them:
    // a later band wider than the first stays within the width limit too.
    int widest = 0;
    for (const Band &band : bands)
        widest = std::max(widest, band.used);
    const int x0 = (device.paperWidth() - widest) / 2;
    bool freshPage = false;
    for (const Band &band : bands) {
        int row = from;
        for (;;) {
            const int fitting = rowsFitting(row, lastLine - (n + rowStart(row)) + 1);
            const int left = std::max(0, to - row + 1);
            if (fitting < std::max(1, left) && !freshPage) {
                // The band does not fit the rest of the page: it starts on the next.
                n = newPageLine(gridFont);
                freshPage = true;
                continue;
            }
            const int end = std::min(to, row + std::max(1, fitting) - 1);
            n = printBandRows(table, range, band, widths, x0, n, row, end) + 3;
            freshPage = false;
            row = end + 1;
            if (row > to)
                break;
            // The rest of a band longer than the page follows on the next.
            n = newPageLine(gridFont);
            freshPage = true;
        }
    }
    m_wrapWidth = 0;
    device.print(QString());
    device.print(QString());
}

int GridPrinter::rowSpan(const PrintTable &table, int row) const
{
    if (m_wrapWidth <= 0)
        return 1;
    return int(wrappedCell(m_layout.device(), table.cellText(row, 1), m_wrapWidth).size());
}

int GridPrinter::printBandRows(const PrintTable &table, const Range &range, const Band &band,
                               const Widths &widths, int x0, int n, int from, int to)
{
    m_layout.PrintLineAtLineYFromX1toX2(n - 1, x0, band.used);
    m_layout.PrintLineAtLineYFromX1toX2(n + 2, x0, band.used);
    // The whole print's own routines for the whole table, the ranged ones for a part of it.
    const bool whole = !range.ranged && from == 1 && to == table.rowCount();
    const Range part{!whole, from - 1, to};
    const int w1 = widths.of.value(1);
    int x = x0;
    for (int c = band.first; c <= band.last; ++c) {
        if (c == 1 || (c == band.first && band.first != 1)) {
            printColumn(table, part, 1, x, n, w1, true);
            x += w1 + widths.gap;
        }
        if (c != 1) {
            const bool headingColumn = c == 2 && (range.ranged || m_featureAnalysis);
            printColumn(table, part, c, x, n, widths.of.value(c), headingColumn);
            x += widths.of.value(c) + widths.gap;
        }
    }
    int lines = 0;
    for (int row = from; row <= to; ++row)
        lines += rowSpan(table, row);
    return lines == 0 ? n + 2 : n + (from <= 1 ? 2 : 4) + lines - 1;
}

void GridPrinter::printColumn(const PrintTable &table, const Range &range, int column, int x, int line,
                              int width, bool headingColumn)
{
    if (headingColumn) {
        if (range.ranged)
            PrintGridRowHeadings1(table, range.first, range.last, x, line, width, column);
        else
            PrintGridRowHeadings(table, x, line, width, column);
    } else {
        if (range.ranged)
            PrintGridRowdata1(table, range.first, range.last, column, x, line, width);
        else
            PrintGridRowdata(table, column, x, line, width);
    }
}

QStringList wrappedCell(const PrintDevice &device, const QString &text, int width)
{
    // The indent of a cell (a part under its year) stays on every line.
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ')
        ++blanks;
    const QString indent = text.left(blanks);
    QStringList lines = wrapToWidth(device, text.mid(blanks), std::max(1, width - device.textWidth(indent)));
    for (QString &line : lines)
        line.prepend(indent);
    return lines;
}

namespace {

// Prints one column; rows from..to from line firstRowLine, one line a row, or
// as many as column 1's text takes when it wraps at wrapWidth.
void printColumnCells(PrintDevice &device, const PrintTable &table, int column, int x, int line, int width,
                      bool dataColumn, int from, int to, int firstRowLine, int wrapWidth)
{
    const int th = device.textHeight(QStringLiteral("H"));
    const QStringList parts = headingParts(table.heading(column));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = elideToWidth(device, parts.at(i), width);
        device.setCurrentY((line + int(i)) * th);
        device.setCurrentX(dataColumn ? x + (width - device.textWidth(part)) / 2 : x);
        device.print(part);
    }
    int lastLine = firstRowLine - 1;
    for (int row = from; row <= to; ++row) {
        const QStringList first =
            wrapWidth > 0 ? wrappedCell(device, table.cellText(row, 1), wrapWidth) : QStringList();
        const QStringList texts = column == 1 && wrapWidth > 0
                                      ? first
                                      : QStringList{elideToWidth(device, table.cellText(row, column), width)};
        const int rowLine = lastLine + 1;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString &text = texts.at(i);
            device.setCurrentY((rowLine + int(i)) * th);
            device.setCurrentX(dataColumn ? x + width - device.textWidth(text) : x);
            device.print(text);
        }
        lastLine = rowLine + std::max(1, int(std::max(first.size(), texts.size()))) - 1;
    }
    device.setCurrentX(0);
    device.setCurrentY((lastLine + 1) * th);
}

// The ranged print's rows: the first page lies like the whole print, later
// pages leave a blank line under the second rule.
int firstRowLineOf(int line, int first)
{
    return first == 0 ? line + 2 : line + 4;
}

} // namespace

void GridPrinter::PrintGridRowHeadings(const PrintTable &table, int x, int line, int width, int column)
{
    Routine r(kLevel, kModule, "PrintGridRowHeadings");
    r.run([&] {
        printColumnCells(m_layout.device(), table, column, x, line, width, false, 1, table.rowCount(),
                         line + 2, m_wrapWidth);
    });
}

void GridPrinter::PrintGridRowHeadings1(const PrintTable &table, int first, int last, int x, int line,
                                        int width, int column)
{
    Routine r(TraceLevel::None, kModule, "PrintGridRowHeadings1");
    r.run([&] {
        printColumnCells(m_layout.device(), table, column, x, line, width, false, first + 1,
                         std::min(last, table.rowCount()), firstRowLineOf(line, first), m_wrapWidth);
    });
}

void GridPrinter::PrintGridRowdata(const PrintTable &table, int column, int x, int line, int width)
{
    Routine r(kLevel, kModule, "PrintGridRowdata");
    r.run([&] {
        printColumnCells(m_layout.device(), table, column, x, line, width, true, 1, table.rowCount(),
                         line + 2, m_wrapWidth);
    });
}

void GridPrinter::PrintGridRowdata1(const PrintTable &table, int first, int last, int column, int x, int line,
                                    int width)
{
    Routine r(TraceLevel::None, kModule, "PrintGridRowdata1");
    r.run([&] {
        printColumnCells(m_layout.device(), table, column, x, line, width, true, first + 1,
                         std::min(last, table.rowCount()), firstRowLineOf(line, first), m_wrapWidth);
    });
}
