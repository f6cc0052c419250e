#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;

// The small up/down spinner beside a numeric field. It only reports the clicks
// (held down they repeat); the field decides what a step means.
class SpinButton : public QWidget
{
    Q_OBJECT
public:
    explicit SpinButton(QWidget *parent = nullptr);

    // As tall as the one-line field it stands beside, the two arrows sharing
    // that height: a column of fields must fit a small screen.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The field it stands beside, whose height it takes.
    void standBeside(QWidget *field);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

Q_SIGNALS:
    void spinUp();
    void spinDown();

private:
    QToolButton *m_up;
    QToolButton *m_down;
    QPointer<QWidget> m_field;
};
