/*
 * Stacks two auto-repeating arrow buttons into a fixed-size spinner and forwards their clicks as
 * its own signals. Its height comes from the neighbouring field when one is set, otherwise from
 * what the style would give a line edit.
 */
#include "platform/widgets/spinbutton.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton *arrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus); // the field keeps the focus while spinning
    // Ignoring the vertical hint lets the layout split whatever height there is between the
    // arrows; two minimums of 6 make the 12 used as the floor in the size hints.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(16);
    button->setMinimumHeight(6);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent), m_up(arrowButton(Qt::UpArrow, this)), m_down(arrowButton(Qt::DownArrow, this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::spinDown);
}

void SpinButton::standBeside(QWidget *field)
{
    m_field = field;
    // The hint depends on the field, so the surrounding layout must be told to ask again.
    updateGeometry();
}

QSize SpinButton::sizeHint() const
{
    // m_field becomes null when the field is destroyed, and the style's height takes over.
    if (m_field)
        return {16, std::max(12, m_field->sizeHint().height())};
    // The height the style gives a one-line field in this font.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    const QSize text(fontMetrics().averageCharWidth() * 4, fontMetrics().height() + 2);
    const int height = style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, this).height();
    return {16, std::max(12, height)};
}

QSize SpinButton::minimumSizeHint() const
{
    return {16, 12};
}
