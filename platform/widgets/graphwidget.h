#pragma once

#include "platform/widgets/graph.h"

#include <QWidget>

// A window that shows one graph, redrawn on every resize.
class GraphWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GraphWidget(QWidget *parent = nullptr);

    void setSpec(const GraphSpec &spec);
    const GraphSpec &spec() const { return m_spec; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GraphSpec m_spec;
};
