#pragma once

#include "platform/widgets/graph.h"

#include <QWidget>

// A window that shows one graph, redrawn on every resize.
class GraphWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GraphWidget(QWidget *parent = nullptr);

    void setContent(const GraphContent &content);
    const GraphContent &content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GraphContent m_content;
};
