#pragma once

#include <QObject>

class QWidget;

// Gives the keyboard back to the window that opened a dialog, a message box or
// the help window when that window goes (to the main window when none opened
// it, as for the splash screen). Without it, on a display without a
// window manager the keyboard falls to the root window and no key works until
// the user clicks a window. One per program, watching every window.
class FocusReturn : public QObject
{
public:
    explicit FocusReturn(QObject *parent = nullptr);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowShown(QWidget *window);
    void windowHidden(QWidget *window);
};
