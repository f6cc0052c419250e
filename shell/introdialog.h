#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Session;

// The introduction window. However it closes, its always-show box goes to the
// preference and straight into the settings file.
class IntroDialog : public QDialog
{
    Q_OBJECT
public:
    // international runs the International command of the Options menu.
    IntroDialog(Session &session, QWidget *frame, std::function<void()> international);

    // Fills the window for the introduction text (title, text, Continue button).
    void setIntroduction(const QString &text);

    QCheckBox *alwaysShowBox() const { return m_alwaysShow; }
    QLabel *titleLabel() const { return m_title; }
    QPlainTextEdit *textBox() const { return m_text; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *internationalButton() const { return m_intl; }

    void done(int result) override;

    static constexpr int kHelpContext = 71;

private:
    Session &m_session;
    QLabel *m_title;
    QPlainTextEdit *m_text;
    QCheckBox *m_alwaysShow;
    QPushButton *m_close;
    QPushButton *m_intl;
};
