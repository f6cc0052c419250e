/*
 * Draws a report's text, lines and graphs, placed in twips, with one QPainter on either a paged Qt
 * device or a list of page images. Drawing goes through prepareDrawing, which starts the painter
 * when needed and carries out a page change that newPage has only noted. The derived classes
 * supply the paint target and the step to the next page. After endDoc, drawing calls and newPage
 * do nothing.
 */
#include "print/qtprintdevice.h"

#include "common/runtimeerror.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440;
// Pen widths are the old printer's dots, 300 to the inch.
constexpr double kPenDotsPerInch = 300;
// The graph's texts in the size of the report's smallest body text.
constexpr double kGraphFontPoints = 8;

void fail()
{
    throw RuntimeError(RuntimeError::PrinterError);
}

} // namespace

QtPrintDevice::QtPrintDevice(int paperWidthTwips, int paperHeightTwips)
    : m_paperWidth(paperWidthTwips), m_paperHeight(paperHeightTwips)
{
}

QtPrintDevice::~QtPrintDevice()
{
    if (m_painter.isActive())
        m_painter.end();
}

QString QtPrintDevice::familyFor(const QString &name)
{
    // Looked up once, at the first call; fonts installed later are not noticed.
    static const bool haveLiberation = QFontDatabase::families().contains(QStringLiteral("Liberation Sans"));
    if (name.compare(u"Arial", Qt::CaseInsensitive) == 0 && haveLiberation)
        return QStringLiteral("Liberation Sans");
    return name;
}

// Keeps the metrics of one font only. The returned reference shows the next font's values once the
// current font changes and measure runs again.
const QtPrintDevice::Measure &QtPrintDevice::measure() const
{
    const DeviceFont &f = font();
    if (m_measure.metrics && m_measure.font == f)
        return m_measure;
    QFont q(familyFor(f.name));
    // Qt accepts only point sizes above zero.
    q.setPointSizeF(f.size > 0 ? f.size : 1);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    q.setKerning(false); // words are measured and placed one by one
    m_measure.font = f;
    m_measure.qfont = q;
    // Every page of a device has the same resolution.
    m_measure.metrics.emplace(q, target());
    return m_measure;
}

double QtPrintDevice::scaleX() const
{
    // Pixels per twip: a target 2550 pixels wide for 12240 twips of paper gives about 0.208, so
    // 1440 twips become 300 pixels.
    return double(target()->width()) / std::max(1, m_paperWidth);
}

double QtPrintDevice::scaleY() const
{
    return double(target()->height()) / std::max(1, m_paperHeight);
}

QPointF QtPrintDevice::toDevice(double x, double y) const
{
    return {x * scaleX(), y * scaleY()};
}

int QtPrintDevice::textWidth(const QString &text) const
{
    return int(std::lround(measure().metrics->horizontalAdvance(text) / scaleX()));
}

int QtPrintDevice::textHeight(const QString &) const
{
    return int(std::lround(measure().metrics->height() / scaleY()));
}

void QtPrintDevice::begin()
{
    if (m_begun)
        return;
    if (!m_painter.begin(target()))
        fail();
    m_begun = true;
}

void QtPrintDevice::prepareDrawing()
{
    if (!m_begun)
        begin();
    // The painter must already be active here, since advanceTarget works on the running document.
    // The flag is cleared only after the page change has succeeded.
    if (m_pagePending) {
        if (!advanceTarget())
            fail();
        m_pagePending = false;
    }
    // A page counts as printed at its first drawing, not when it is requested.
    if (!m_pageTouched) {
        m_pageTouched = true;
        ++m_pagesPrinted;
    }
}

void QtPrintDevice::drawText(int x, int y, const QString &text)
{
    if (m_ended)
        return;
    prepareDrawing();
    const Measure &m = measure();
    m_painter.setFont(m.qfont);
    m_painter.setPen(Qt::black);
    m_painter.setBackgroundMode(font().transparent ? Qt::TransparentMode : Qt::OpaqueMode);
    m_painter.setBackground(Qt::white);
    const QPointF at = toDevice(x, y);
    // Callers give the top of the line but QPainter expects the baseline, hence the added ascent.
    m_painter.drawText(QPointF(at.x(), at.y() + m.metrics->ascent()), text);
}

void QtPrintDevice::drawLine(int x1, int y1, int x2, int y2)
{
    if (m_ended)
        return;
    prepareDrawing();
    const double dots = std::max(1, penWidth());
    QPen pen(Qt::black);
    // A width of 3 dots at 600 dpi gives 3 * 600 / 300 = 6 pixels.
    pen.setWidthF(dots * target()->logicalDpiY() / kPenDotsPerInch);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void QtPrintDevice::drawGraph(const QRect &rect, const GraphContent &content, GraphStyle style)
{
    if (m_ended)
        return;
    prepareDrawing();
    const QPointF topLeft = toDevice(rect.left(), rect.top());
    // The extent is scaled like a point, which works because toDevice adds no offset.
    const QPointF size = toDevice(rect.width(), rect.height());
    if (size.x() <= 0 || size.y() <= 0)
        return;
    // Laid out in the device's own pixels with texts of a printed size: a graph
    // scaled up from a small layout shortened labels that the page has room for.
    m_painter.save();
    m_painter.setBackgroundMode(Qt::TransparentMode);
    QFont f(familyFor(QStringLiteral("Arial")));
    // In pixels, so that the graph's own measuring agrees with the device.
    f.setPixelSize(std::max(1, int(std::lround(kGraphFontPoints * target()->logicalDpiY() / 72.0))));
    m_painter.setFont(f);
    paintGraph(m_painter, QRectF(topLeft.x(), topLeft.y(), size.x(), size.y()), content, style);
    m_painter.restore();
}

void QtPrintDevice::newPage()
{
    if (m_ended)
        return;
    setCurrentX(0);
    setCurrentY(0);
    // Only a page that received something is ended; the next drawing starts the new one.
    if (m_pageTouched) {
        // Repeated calls without drawing between them give one page change, and a last call before
        // endDoc leaves no blank page.
        m_pageTouched = false;
        m_pagePending = true;
        ++m_page;
    }
}

void QtPrintDevice::endDoc()
{
    if (m_ended)
        return;
    // Set before anything can fail, so a second call returns at once even after an error.
    m_ended = true;
    if (!m_begun)
        return;
    const bool painted = m_painter.end();
    // finishTarget comes first in the condition so that it runs even when the painter failed to
    // end.
    if (!finishTarget() || !painted)
        fail();
}

// A point is 20 twips: A4 at 595 by 842 points becomes 11900 by 16840. The full sheet is taken,
// margins included.
PagedPrintDevice::PagedPrintDevice(QPagedPaintDevice &device)
    : QtPrintDevice(int(std::lround(device.pageLayout().fullRect(QPageLayout::Point).width() * 20)),
                    int(std::lround(device.pageLayout().fullRect(QPageLayout::Point).height() * 20))),
      m_device(device)
{
}

QPaintDevice *PagedPrintDevice::target() const
{
    return &m_device;
}

bool PagedPrintDevice::advanceTarget()
{
    return m_device.newPage();
}

PageImageDevice::PageImageDevice(int paperWidthTwips, int paperHeightTwips, int dotsPerInch)
    : QtPrintDevice(paperWidthTwips, paperHeightTwips), m_dpi(dotsPerInch)
{
    // target() returns the last image, so the list must never be empty.
    m_images.append(blankPage());
}

QImage PageImageDevice::blankPage() const
{
    QImage image(int(std::lround(paperWidth() * m_dpi / kTwipsPerInch)),
                 int(std::lround(paperHeight() * m_dpi / kTwipsPerInch)), QImage::Format_RGB32);
    // Gives the image its logical resolution, on which font sizes and pen widths depend; 300 dpi
    // becomes 11811 dots per metre.
    const int dotsPerMeter = int(std::lround(m_dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

QPaintDevice *PageImageDevice::target() const
{
    return const_cast<QImage *>(&m_images.last());
}

bool PageImageDevice::advanceTarget()
{
    // The painter must let go of the old image before the list grows, as appending may move the
    // images. Starting again resets its font and pen, which the drawing methods set on each call.
    painter().end();
    m_images.append(blankPage());
    return painter().begin(&m_images.last());
}
