/*
 * Prints a graph into a block 44 "H" wide and 14 lines high, centred on the paper at the current
 * position. When the block would reach Bottom it first begins a new page through the shared
 * PageLayout, then leaves the position one line below the graph.
 */
#include "print/graphprinter.h"

#include "common/ini.h"
#include "common/trace.h"
#include "print/printerror.h"

namespace {

constexpr auto kModule = "PRINTER";
constexpr int kGraphWidthInH = 44; // widths of "H" in 16 points
constexpr int kGraphHeightInLines = 14;
constexpr int16_t kGraphFontSize = 16;
constexpr int16_t kHatched = 1;

} // namespace

GraphStyle graphPrintStyle(const QString &settingsFile)
{
    const int16_t value =
        IniGetInteger(QStringLiteral("Preferences"), QStringLiteral("GraphPrint"), 0, settingsFile);
    return value == kHatched ? GraphStyle::Hatched : GraphStyle::Color;
}

bool GraphPrinter::PrintFormsGraph(const GraphContent &graph)
{
    Routine r(TraceLevel::Print, kModule, "PrintFormsGraph");
    return r.run(
        [&] {
            PrintDevice &device = m_layout.device();
            device.fontRef().size = kGraphFontSize;
            // Both measures follow the size just set. They are taken before a page break, whose
            // header and footer may change the font.
            const int th = device.textHeight(QStringLiteral("|"));
            const int widthH = device.textWidth(QStringLiteral("H"));
            // With Bottom at 6000 and lines of 100, a graph starting at 4600 already moves to the
            // next page.
            if (device.currentY() + kGraphHeightInLines * th >= m_layout.page().Bottom) {
                device.newPage();
                requirePrinted(m_layout.StartNewPage());
            }
            const int width = kGraphWidthInH * widthH;
            const QRect target((device.paperWidth() - width) / 2, device.currentY(), width,
                               kGraphHeightInLines * th);
            device.drawGraph(target, graph, m_style);
            device.setCurrentY(device.currentY() + (kGraphHeightInLines + 1) * th);
            return true;
        },
        false);
}
