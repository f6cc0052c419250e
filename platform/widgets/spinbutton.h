#pragma once

#include <QWidget>

class QToolButton;

// The small up/down spinner beside a numeric field. It only reports the clicks
// (held down they repeat); the field decides what a step means.
class SpinButton : public QWidget
{
    Q_OBJECT
public:
    explicit SpinButton(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

Q_SIGNALS:
    void spinUp();
    void spinDown();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
