/*
 * Shows a full-width tab bar through a clipping viewport and scrolls it by whole tabs. The state
 * is the index of the first tab in sight: the scrolling methods change it, then relayout turns it
 * into geometry and arrow states. Resizes and layout or font changes of the bar lead to relayout
 * too, so positions are not set anywhere else.
 */
#include "platform/widgets/tabstrip.h"

#include <QEvent>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

TabStrip::TabStrip(QWidget *parent) : QWidget(parent)
{
    m_viewport = new QWidget(this);
    m_viewport->setObjectName(QStringLiteral("tabViewport"));
    m_bar = new QTabBar(m_viewport);
    // The strip scrolls; the bar always has room for every tab.
    m_bar->setUsesScrollButtons(false);
    m_bar->setExpanding(false);
    m_bar->setElideMode(Qt::ElideNone);
    m_bar->installEventFilter(this);
    m_left = new QToolButton(this);
    m_left->setObjectName(QStringLiteral("tabScrollLeft"));
    m_left->setArrowType(Qt::LeftArrow);
    m_left->setAutoRepeat(true);
    m_left->setFocusPolicy(Qt::NoFocus);
    m_right = new QToolButton(this);
    m_right->setObjectName(QStringLiteral("tabScrollRight"));
    m_right->setArrowType(Qt::RightArrow);
    m_right->setAutoRepeat(true);
    m_right->setFocusPolicy(Qt::NoFocus);
    connect(m_left, &QToolButton::clicked, this, &TabStrip::scrollLeft);
    connect(m_right, &QToolButton::clicked, this, &TabStrip::scrollRight);
    // A tab chosen by a click or a key comes into sight as a whole.
    connect(m_bar, &QTabBar::currentChanged, this, &TabStrip::scrollToTab);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    relayout();
}

QSize TabStrip::sizeHint() const
{
    return {m_bar->sizeHint().width(), m_bar->sizeHint().height()};
}

QSize TabStrip::minimumSizeHint() const
{
    return {0, m_bar->sizeHint().height()};
}

void TabStrip::setFirstVisibleTab(int tab)
{
    // The inner max keeps the upper bound at 0 for an empty bar, since std::clamp needs its bounds
    // in order.
    m_first = std::clamp(tab, 0, std::max(0, m_bar->count() - 1));
    relayout();
}

void TabStrip::scrollToTab(int tab)
{
    // The bar reports -1 as its current tab when it becomes empty.
    if (tab < 0 || tab >= m_bar->count())
        return;
    if (tab < m_first) {
        m_first = tab;
    } else {
        // Measured as if the arrows were showing, the narrower case, so the result also holds if
        // relayout hides them.
        const int width = viewportWidth(true);
        // With tabs 100 wide, a width of 250 and m_first 0, asking for tab 3 tries 400, then 300,
        // then 200, and stops with m_first 2. A tab wider than the viewport ends the loop as the
        // first tab itself.
        while (m_first < tab && tabLeft(tab) + m_bar->tabRect(tab).width() - tabLeft(m_first) > width)
            ++m_first;
    }
    relayout();
}

bool TabStrip::isTabInSight(int tab) const
{
    if (tab < 0 || tab >= m_bar->count())
        return false;
    // tabRect is in the bar's coordinates; adding the bar's position, negative when scrolled,
    // gives viewport coordinates.
    const QRect rect = m_bar->tabRect(tab).translated(m_bar->pos());
    return rect.left() >= 0 && rect.right() < m_viewport->width();
}

void TabStrip::scrollLeft()
{
    if (m_first > 0)
        setFirstVisibleTab(m_first - 1);
}

void TabStrip::scrollRight()
{
    // Scrolling stops once the end of the last tab is in sight, even if more tabs could become the
    // first.
    if (overflowsRight(m_first, viewportWidth(true)))
        setFirstVisibleTab(m_first + 1);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Must come before the check below, which reads the geometry set here.
    relayout();
    // A narrower strip keeps the current tab in sight.
    if (const int current = m_bar->currentIndex(); current >= 0 && !isTabInSight(current))
        scrollToTab(current);
}

bool TabStrip::eventFilter(QObject *watched, QEvent *event)
{
    // Tabs added, removed or renamed change the bar's width.
    if (watched == m_bar && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange))
        relayout();
    return QWidget::eventFilter(watched, event);
}

int TabStrip::tabLeft(int tab) const
{
    return tab >= 0 && tab < m_bar->count() ? m_bar->tabRect(tab).left() : 0;
}

int TabStrip::viewportWidth(bool arrows) const
{
    const int buttons = arrows ? m_left->sizeHint().width() + m_right->sizeHint().width() : 0;
    return std::max(0, width() - buttons);
}

bool TabStrip::overflowsRight(int first, int width) const
{
    // Compares what remains from the first tab on with the room: a bar 500 wide whose first tab in
    // sight starts at 200 needs 300.
    return m_bar->count() > 0 && m_bar->sizeHint().width() - tabLeft(first) > width;
}

void TabStrip::relayout()
{
    if (m_bar->count() == 0)
        m_first = 0;
    m_first = std::clamp(m_first, 0, std::max(0, m_bar->count() - 1));
    const int height = m_bar->sizeHint().height();
    // The arrows show while some tab is out of sight; without them the row is wider
    // still, so hiding them never puts a tab out of sight.
    const bool arrows = m_first > 0 || overflowsRight(m_first, viewportWidth(true));
    const int width = viewportWidth(arrows);
    m_viewport->setGeometry(0, 0, width, height);
    // The bar keeps its full width and slides left under the viewport, which clips both ends.
    m_bar->setGeometry(-tabLeft(m_first), 0, m_bar->sizeHint().width(), height);
    m_left->setVisible(arrows);
    m_right->setVisible(arrows);
    if (arrows) {
        const int buttonHeight = std::min(height, m_left->sizeHint().height() + 4);
        const int top = (height - buttonHeight) / 2;
        m_left->setGeometry(width, top, m_left->sizeHint().width(), buttonHeight);
        m_right->setGeometry(width + m_left->sizeHint().width(), top, m_right->sizeHint().width(),
                             buttonHeight);
        m_left->setEnabled(m_first > 0);
        m_right->setEnabled(overflowsRight(m_first, width));
    }
    // Setting the height can cause another resize and so another relayout; the test keeps that
    // from repeating.
    if (minimumHeight() != height)
        setFixedHeight(height);
}
