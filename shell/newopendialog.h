#pragma once

#include <QDialog>

class QRadioButton;
struct Session;

// "Would you like to:" start a new analysis or open an existing one. Loading
// clears the dialog flag; OK sets it and records the choice.
class NewOpenDialog : public QDialog
{
    Q_OBJECT
public:
    NewOpenDialog(Session &session, QWidget *frame);

    QRadioButton *newOption() const { return m_new; }
    QRadioButton *openOption() const { return m_open; }
    void accept() override;

private:
    Session &m_session;
    QRadioButton *m_new;
    QRadioButton *m_open;
};
