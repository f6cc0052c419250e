#include "platform/widgets/scrollbarstyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

namespace {

// The brightness of the middle of a part of a scroll bar as drawn.
int brightness(const QImage &image, const QScrollBar &bar, QStyle::SubControl part)
{
    return qGray(image.pixel(scrollBarPartRect(bar, part).center()));
}

// At either end of the list, and both ways, the thumb is the darker part: it
// reads as the thumb, where the list is, not as the track.
TEST(ScrollBarStyle, TheThumbIsDarkerThanItsTrack)
{
    ScrollBarStyle style;
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar bar(orientation);
        bar.setStyle(&style);
        bar.resize(orientation == Qt::Vertical ? QSize(16, 300) : QSize(300, 16));
        bar.setRange(0, 10);
        bar.setPageStep(10);
        for (const int value : {0, 10}) {
            SCOPED_TRACE(value);
            bar.setValue(value);
            const QImage drawn = bar.grab().toImage();
            const QStyle::SubControl track =
                value == 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage;
            EXPECT_LT(brightness(drawn, bar, QStyle::SC_ScrollBarSlider), brightness(drawn, bar, track));
        }
    }
}

} // namespace
