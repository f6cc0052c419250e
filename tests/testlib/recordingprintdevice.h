#pragma once

// A print device that draws nothing and records everything: text runs, lines
// and graph rectangles with their positions, page by page. Its font metrics
// are synthetic (every character half an em wide, a line 1.15 em high), so
// what it records is the same on every machine: the report tests compare it
// with golden text.

#include "print/printdevice.h"

#include <QList>
#include <QStringList>

#include <optional>

class RecordingPrintDevice : public PrintDevice
{
public:
    struct Op {
        enum class Kind { Text, Line, Graph };
        Kind kind = Kind::Text;
        int page = 1;
        int x = 0;
        int y = 0;
        int x2 = 0; // lines: the end; graphs: width and height
        int y2 = 0;
        int penWidth = 0;
        QString text; // a graph: its title
        DeviceFont font;
        GraphStyle graphStyle = GraphStyle::Color;
    };

    // Letter paper, portrait unless said otherwise.
    explicit RecordingPrintDevice(int paperWidthTwips = 12240, int paperHeightTwips = 15840);

    void begin() override;
    int paperWidth() const override { return m_paperWidth; }
    int paperHeight() const override { return m_paperHeight; }
    int textWidth(const QString &text) const override;
    int textHeight(const QString &text) const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawGraph(const QRect &rect, const GraphContent &content, GraphStyle style) override;
    void newPage() override;
    int page() const override { return m_page; }
    void endDoc() override;
    bool ended() const override { return m_ended; }

    // What was drawn; adjoining texts on one line in one font form one run.
    const QList<Op> &ops() const { return m_ops; }
    // The pages put out: those on which something was drawn.
    int pagesPrinted() const { return m_pagesPrinted; }
    bool begun() const { return m_begun; }
    int endDocCount() const { return m_endDocs; }
    // The texts drawn, one run each, in order.
    QStringList texts() const;
    // Every op as one line of text, pages marked: the golden form.
    QString toText() const;

    // Makes the device fail: begin() at once, or the n-th newPage() from now.
    void failBegin(bool fail) { m_failBegin = fail; }
    void failNewPageAfter(int calls) { m_failNewPageIn = calls; }
    // Makes every drawing operation fail once n more have succeeded.
    void failDrawingAfter(int operations) { m_failDrawIn = operations; }

protected:
    void drawText(int x, int y, const QString &text) override;

private:
    void touchPage();
    void countDrawing();

    int m_paperWidth;
    int m_paperHeight;
    int m_page = 1;
    int m_pagesPrinted = 0;
    bool m_pageTouched = false;
    bool m_begun = false;
    bool m_ended = false;
    int m_endDocs = 0;
    bool m_failBegin = false;
    std::optional<int> m_failNewPageIn;
    std::optional<int> m_failDrawIn;
    QList<Op> m_ops;
};
