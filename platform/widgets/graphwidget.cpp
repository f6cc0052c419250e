#include "platform/widgets/graphwidget.h"

#include <QPainter>

GraphWidget::GraphWidget(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void GraphWidget::setSpec(const GraphSpec &spec)
{
    m_spec = spec;
    update();
}

void GraphWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGraph(painter, rect(), m_spec, GraphStyle::Color);
}
