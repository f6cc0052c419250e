/*
 * Holds a graph's content and paints it over the widget's whole white-filled area on each paint
 * event; setting new content only schedules such a repaint.
 */
#include "platform/widgets/graphwidget.h"

#include <QPainter>

GraphWidget::GraphWidget(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void GraphWidget::setContent(const GraphContent &content)
{
    m_content = content;
    update();
}

void GraphWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGraph(painter, rect(), m_content, GraphStyle::Color);
}
