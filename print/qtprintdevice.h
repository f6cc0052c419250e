#pragma once

// The print device on Qt's paint devices: a printer or a PDF file (both paged
// devices), or page images for a preview. The page is measured in twips: the
// drawing area is scaled so that it measures as many units as the paper has
// twips. "Arial" prints in Liberation Sans, its metric twin.

#include "print/printdevice.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPainter>

#include <optional>

class QPagedPaintDevice;

class QtPrintDevice : public PrintDevice
{
public:
    ~QtPrintDevice() override;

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

    // The pages put out so far.
    int pagesPrinted() const { return m_pagesPrinted; }

    // The family a font name prints in.
    static QString familyFor(const QString &name);

protected:
    QtPrintDevice(int paperWidthTwips, int paperHeightTwips);

    void drawText(int x, int y, const QString &text) override;

    // The device the current page draws on.
    virtual QPaintDevice *target() const = 0;
    // Moves the target to a fresh page; false when the device refuses.
    virtual bool advanceTarget() = 0;
    // The job's end after the painter has ended; false when it failed.
    virtual bool finishTarget() { return true; }

    QPainter &painter() { return m_painter; }

private:
    // The current font and its metrics on the target, made once per font.
    struct Measure {
        DeviceFont font;
        QFont qfont;
        std::optional<QFontMetricsF> metrics;
    };
    const Measure &measure() const;
    QFont qfont() const { return measure().qfont; }
    QPointF toDevice(double x, double y) const;
    void prepareDrawing();
    double scaleX() const;
    double scaleY() const;

    int m_paperWidth;
    int m_paperHeight;
    mutable Measure m_measure;
    QPainter m_painter;
    int m_page = 1;
    int m_pagesPrinted = 0;
    bool m_begun = false;
    bool m_ended = false;
    bool m_pageTouched = false;
    bool m_pagePending = false; // a new page was asked for and nothing drawn since
};

// A printer or a PDF writer. The paper size is the device's own.
class PagedPrintDevice : public QtPrintDevice
{
public:
    explicit PagedPrintDevice(QPagedPaintDevice &device);

protected:
    QPaintDevice *target() const override;
    bool advanceTarget() override;

private:
    QPagedPaintDevice &m_device;
};

// Pages drawn into images at a resolution, white paper; for previews and tests.
class PageImageDevice : public QtPrintDevice
{
public:
    PageImageDevice(int paperWidthTwips, int paperHeightTwips, int dotsPerInch);

    const QList<QImage> &images() const { return m_images; }

protected:
    QPaintDevice *target() const override;
    bool advanceTarget() override;

private:
    QImage blankPage() const;

    int m_dpi;
    QList<QImage> m_images;
};
