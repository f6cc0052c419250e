#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The presentation-text window frmPresentText: the current view's title and its
// presentation text, on its own, until Close.
class PresentTextWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 34;

    explicit PresentTextWindow(QWidget *frame);

    void setTitle(const QString &title);
    void setText(const QString &text);

    QLabel *titleLabel() const { return m_title; }
    QPlainTextEdit *textBox() const { return m_text; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *helpButton() const { return m_help; }

private:
    void LocalizeForm();

    QLabel *m_title;
    QPlainTextEdit *m_text;
    QPushButton *m_close;
    QPushButton *m_help;
};
