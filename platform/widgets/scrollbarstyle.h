#pragma once

#include <QProxyStyle>

class QScrollBar;

// Where a scroll bar draws one of its parts (its thumb, an arrow, its track),
// in its own coordinates.
QRect scrollBarPartRect(const QScrollBar &bar, QStyle::SubControl part);

// The program's style: the platform's own, except that a scroll bar draws its
// thumb darker than the track it runs in. The platform's style draws the thumb
// in the lighter shade, which users of the program's older platform read the
// other way round: a list at its top seemed to have its thumb at the bottom.
class ScrollBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};
