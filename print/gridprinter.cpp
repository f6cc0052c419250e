#include "print/gridprinter.h"

#include "common/trace.h"

#include <QHash>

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

void GridPrinter::printBands(const PrintTable &table, const Range &range)
{
    PrintDevice &device = m_layout.device();
    const int columns = table.columnCount();
    const int paperWidth = device.paperWidth();
    const int gap = device.textWidth(QStringLiteral("   "));
    const int limit = int(std::lround(paperWidth - 1.25 * paperWidth / 8.5));
    const int th = device.textHeight(QStringLiteral("H"));
    int n = int(std::lround(double(device.currentY()) / std::max(1, th))) + 1;
    const int rowsPrinted = range.ranged ? range.last - range.first + 1 : table.rowCount();

    const int w1 = columns >= 1 ? GetWidestGridCellInColumn(1, table) : 0;
    int x0 = 0;
    int f = 1;
    while (f <= columns) {
        QHash<int, int> widths{{1, w1}};
        int used = 0;
        int bandLast = columns;
        bool allTaken = true;
        for (int c = f; c <= columns; ++c) {
            if (c == f && f != 1)
                used += w1 + gap;
            const int wc = c == 1 ? w1 : GetWidestGridCellInColumn(c, table);
            widths.insert(c, wc);
            if (used + wc < limit) {
                used += wc;
                if (used + gap < limit) {
                    used += gap;
                    continue;
                }
            }
            bandLast = c - 1;
            allTaken = false;
            break;
        }
        if (allTaken)
            used += gap;
        if (bandLast < f) {
            // A column too wide for any band gets one of its own and runs past the limit.
            bandLast = f;
            used = (f != 1 ? w1 + gap : 0) + widths.value(f) + gap;
        }
        if (f == 1)
            x0 = (paperWidth - used) / 2;

        m_layout.PrintLineAtLineYFromX1toX2(n - 1, x0, used);
        m_layout.PrintLineAtLineYFromX1toX2(n + 2, x0, used);

        int x = x0;
        for (int c = f; c <= bandLast; ++c) {
            if (c == 1 || (c == f && f != 1)) {
                printColumn(table, range, 1, x, n, w1, true);
                x += w1 + gap;
            }
            if (c != 1) {
                const bool headingColumn = c == 2 && (range.ranged || m_featureAnalysis);
                printColumn(table, range, c, x, n, widths.value(c), headingColumn);
                x += widths.value(c) + gap;
            }
        }
        f = bandLast + 1;
        if (f <= columns)
            n += rowsPrinted + 4;
    }
    device.print(QString());
    device.print(QString());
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

namespace {

// Prints one column; rows from..to, row `from + k` on line firstRowLine + k.
void printColumnCells(PrintDevice &device, const PrintTable &table, int column, int x, int line, int width,
                      bool dataColumn, int from, int to, int firstRowLine)
{
    const int th = device.textHeight(QStringLiteral("H"));
    const QStringList parts = headingParts(table.heading(column));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        device.setCurrentY((line + int(i)) * th);
        device.setCurrentX(dataColumn ? x + (width - device.textWidth(part)) / 2 : x);
        device.print(part);
    }
    int lastLine = firstRowLine - 1;
    for (int row = from; row <= to; ++row) {
        const QString text = table.cellText(row, column);
        lastLine = firstRowLine + (row - from);
        device.setCurrentY(lastLine * th);
        device.setCurrentX(dataColumn ? x + width - device.textWidth(text) : x);
        device.print(text);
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
                         line + 2);
    });
}

void GridPrinter::PrintGridRowHeadings1(const PrintTable &table, int first, int last, int x, int line,
                                        int width, int column)
{
    Routine r(TraceLevel::None, kModule, "PrintGridRowHeadings1");
    r.run([&] {
        printColumnCells(m_layout.device(), table, column, x, line, width, false, first + 1,
                         std::min(last, table.rowCount()), firstRowLineOf(line, first));
    });
}

void GridPrinter::PrintGridRowdata(const PrintTable &table, int column, int x, int line, int width)
{
    Routine r(kLevel, kModule, "PrintGridRowdata");
    r.run([&] {
        printColumnCells(m_layout.device(), table, column, x, line, width, true, 1, table.rowCount(),
                         line + 2);
    });
}

void GridPrinter::PrintGridRowdata1(const PrintTable &table, int first, int last, int column, int x, int line,
                                    int width)
{
    Routine r(TraceLevel::None, kModule, "PrintGridRowdata1");
    r.run([&] {
        printColumnCells(m_layout.device(), table, column, x, line, width, true, first + 1,
                         std::min(last, table.rowCount()), firstRowLineOf(line, first));
    });
}
