#pragma once

// The printer as the page layout engine sees it: a page measured in twips
// (1/1440 inch) from the top-left corner of its drawing area, a current
// position, a font, text and lines, graphs, and the page and document ends.
// The program prints through a Qt backend (printer, PDF file, page images);
// tests record what is drawn.
//
// A failing device throws RuntimeError(PrinterError); the engine's routine
// guards turn that into the printer error report.

#include "platform/widgets/graph.h"

#include <QRect>
#include <QString>

struct DeviceFont {
    QString name = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool transparent = false; // false: the text's background is filled

    bool operator==(const DeviceFont &) const = default;
};

class PrintDevice
{
public:
    virtual ~PrintDevice() = default;

    // Opens the print job unless it is open; a job that was ended stays ended.
    virtual void begin() = 0;
    // The paper in twips.
    virtual int paperWidth() const = 0;
    virtual int paperHeight() const = 0;
    bool portrait() const { return paperHeight() > paperWidth(); }

    int currentX() const { return m_x; }
    int currentY() const { return m_y; }
    void setCurrentX(int x) { m_x = x; }
    void setCurrentY(int y) { m_y = y; }

    const DeviceFont &font() const { return m_font; }
    void setFont(const DeviceFont &font) { m_font = font; }
    DeviceFont &fontRef() { return m_font; }

    // The extent of a text in the current font, in twips.
    virtual int textWidth(const QString &text) const = 0;
    virtual int textHeight(const QString &text) const = 0;

    // Prints at the current position, then moves to the start of the next line
    // (an empty text is a bare line break).
    void print(const QString &text)
    {
        if (!text.isEmpty())
            drawText(m_x, m_y, text);
        m_x = 0;
        m_y += textHeight(QStringLiteral("|"));
    }
    // Prints at the current position and stays on the line after the text.
    void printOnLine(const QString &text)
    {
        if (!text.isEmpty())
            drawText(m_x, m_y, text);
        m_x += textWidth(text);
    }

    void setPenWidth(int width) { m_penWidth = width; }
    int penWidth() const { return m_penWidth; }
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;

    // Draws a graph into a rectangle of the page.
    virtual void drawGraph(const QRect &rect, const GraphContent &content, GraphStyle style) = 0;

    // Ends the page: the next output goes to a new page. A page on which
    // nothing was drawn is never put out, so a new page right before the end of
    // the document leaves no empty last page.
    virtual void newPage() = 0;
    // The number of the current page, from 1.
    virtual int page() const = 0;
    // Finishes the job and releases it; later output is dropped.
    virtual void endDoc() = 0;
    virtual bool ended() const = 0;
    // After a job that succeeded: a device that holds its pages back (a file)
    // puts them in place now. 0 when done or nothing was held back, else the
    // errno of the failure. A job that failed or was cancelled is never delivered.
    virtual int deliver() { return 0; }

protected:
    // Draws text with its top-left corner at (x, y) in the current font.
    virtual void drawText(int x, int y, const QString &text) = 0;

private:
    int m_x = 0;
    int m_y = 0;
    int m_penWidth = 1;
    DeviceFont m_font;
};
