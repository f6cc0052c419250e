/*
 * Records print operations in a list instead of drawing them, with text measured by fixed
 * arithmetic. Every drawing call passes the same steps: ignored after endDoc(), then checked
 * against the planned failure, then the page is marked as used and the operation stored. newPage()
 * relies on that mark to decide whether the page number moves on. toText() turns the list into
 * text for comparison.
 */
#include "tests/testlib/recordingprintdevice.h"

#include "common/runtimeerror.h"

#include <cmath>

namespace {

QString fontText(const DeviceFont &font)
{
    QString flags;
    if (font.bold)
        flags += u'B';
    if (font.italic)
        flags += u'I';
    if (font.underline)
        flags += u'U';
    if (font.strikeOut)
        flags += u'S';
    return QStringLiteral("%1 %2%3").arg(font.name, QString::number(font.size),
                                         flags.isEmpty() ? QString() : u' ' + flags);
}

} // namespace

RecordingPrintDevice::RecordingPrintDevice(int paperWidthTwips, int paperHeightTwips)
    : m_paperWidth(paperWidthTwips), m_paperHeight(paperHeightTwips)
{
}

void RecordingPrintDevice::begin()
{
    if (m_failBegin)
        throw RuntimeError(RuntimeError::PrinterError);
    m_begun = true;
}

// Five characters at 12 points give 5 * 12 * 10 = 600 twips.
int RecordingPrintDevice::textWidth(const QString &text) const
{
    // Half an em (10 twips a point) per character.
    return int(std::lround(text.size() * font().size * 10));
}

int RecordingPrintDevice::textHeight(const QString &) const
{
    // 1.15 times 20 twips a point is 23, so a 10 point font gives 230.
    return int(std::lround(font().size * 23));
}

void RecordingPrintDevice::countDrawing()
{
    // With 2 set, two operations pass and the third throws. The count then stays at 0, so later
    // ones throw too.
    if (m_failDrawIn) {
        if (*m_failDrawIn <= 0)
            throw RuntimeError(RuntimeError::PrinterError);
        --*m_failDrawIn;
    }
}

void RecordingPrintDevice::touchPage()
{
    if (!m_pageTouched) {
        m_pageTouched = true;
        ++m_pagesPrinted;
    }
}

void RecordingPrintDevice::drawText(int x, int y, const QString &text)
{
    if (m_ended)
        return;
    // Comes before touchPage(), so a failed operation neither counts the page as printed nor
    // leaves a record.
    countDrawing();
    touchPage();
    if (!m_ops.isEmpty()) {
        Op &last = m_ops.last();
        // The fonts must be compared first, since textWidth() measures in the current font. At 10
        // points "ab" drawn at 100 is 200 wide, so a text at 300 on the same y is joined to it.
        if (last.kind == Op::Kind::Text && last.page == m_page && last.y == y && last.font == font() &&
            last.x + textWidth(last.text) == x) {
            last.text += text;
            return;
        }
    }
    Op op;
    op.kind = Op::Kind::Text;
    op.page = m_page;
    op.x = x;
    op.y = y;
    op.text = text;
    op.font = font();
    m_ops.append(op);
}

void RecordingPrintDevice::drawLine(int x1, int y1, int x2, int y2)
{
    if (m_ended)
        return;
    countDrawing();
    touchPage();
    Op op;
    op.kind = Op::Kind::Line;
    op.page = m_page;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.penWidth = penWidth();
    m_ops.append(op);
}

void RecordingPrintDevice::drawGraph(const QRect &rect, const GraphContent &content, GraphStyle style)
{
    if (m_ended)
        return;
    countDrawing();
    touchPage();
    Op op;
    op.kind = Op::Kind::Graph;
    op.page = m_page;
    op.x = rect.x();
    op.y = rect.y();
    op.x2 = rect.width();
    op.y2 = rect.height();
    // A graph without a title is recorded under its bottom title.
    op.text = content.title.isEmpty() ? content.bottomTitle : content.title;
    op.graphStyle = style;
    m_ops.append(op);
}

void RecordingPrintDevice::newPage()
{
    if (m_ended)
        return;
    if (m_failNewPageIn) {
        // Counted before the check for an untouched page, so calls that change nothing use up the
        // count as well.
        if (*m_failNewPageIn <= 0)
            throw RuntimeError(RuntimeError::PrinterError);
        --*m_failNewPageIn;
    }
    // An untouched page is never put out: the next page takes its place.
    if (!m_pageTouched && m_pagesPrinted > 0)
        return;
    if (m_pageTouched) {
        ++m_page;
        m_pageTouched = false;
    }
    setCurrentX(0);
    setCurrentY(0);
}

void RecordingPrintDevice::endDoc()
{
    ++m_endDocs;
    m_ended = true;
}

QStringList RecordingPrintDevice::texts() const
{
    QStringList list;
    for (const Op &op : m_ops) {
        if (op.kind == Op::Kind::Text)
            list << op.text;
    }
    return list;
}

QString RecordingPrintDevice::toText() const
{
    QString out;
    // Pages start at 1, so the first operation always writes a page heading.
    int page = 0;
    for (const Op &op : m_ops) {
        if (op.page != page) {
            page = op.page;
            out += QStringLiteral("== page %1\n").arg(page);
        }
        switch (op.kind) {
        case Op::Kind::Text:
            // Font and text go in through one arg() call, so a %1 inside the printed text is not
            // taken for a placeholder.
            out += QStringLiteral("T %1,%2 [%3] %4\n").arg(op.x).arg(op.y).arg(fontText(op.font), op.text);
            break;
        case Op::Kind::Line:
            out += QStringLiteral("L %1,%2-%3,%4 w%5\n")
                       .arg(op.x)
                       .arg(op.y)
                       .arg(op.x2)
                       .arg(op.y2)
                       .arg(op.penWidth);
            break;
        case Op::Kind::Graph:
            out += QStringLiteral("G %1,%2 %3x%4 %5 %6\n")
                       .arg(op.x)
                       .arg(op.y)
                       .arg(op.x2)
                       .arg(op.y2)
                       .arg(op.graphStyle == GraphStyle::Hatched ? QStringLiteral("hatched")
                                                                 : QStringLiteral("color"),
                            op.text);
            break;
        }
    }
    if (m_ended)
        out += QStringLiteral("== end\n");
    return out;
}
