/*
 * Paints scroll bars in two passes with different button shades, and computes where a bar's style
 * places one of its parts. The drawing override takes over scroll bars alone and passes other
 * controls to the base style.
 */
#include "platform/widgets/scrollbarstyle.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

QRect scrollBarPartRect(const QScrollBar &bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    // initFrom copies only general widget state, so the range, position and steps that place the
    // thumb are filled in by hand.
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The track first, in a lighter shade; then the thumb and the arrows over
    // it, in a darker one.
    const SubControls track = SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage;
    const QColor button = bar->palette.color(QPalette::Button);
    QStyleOptionSlider part = *bar;
    part.subControls = bar->subControls & track;
    // Both passes start from the caller's button colour: at a brightness of 200 the track gets
    // about 212 and the thumb about 178.
    part.palette.setColor(QPalette::Button, button.lighter(106));
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
    part.subControls = bar->subControls & ~track;
    part.palette.setColor(QPalette::Button, button.darker(112));
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
}
