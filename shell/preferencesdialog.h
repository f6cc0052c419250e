#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTabWidget;
class ShellFrame;
struct Session;

// The Preferences dialog: tip delay, exit confirmation, the introduction at start
// and graph printing. OK applies the tips to the frame at once and writes
// GraphPrint and AlwaysShowIntro; the rest reaches the settings file at exit.
class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    PreferencesDialog(Session &session, ShellFrame &frame, QWidget *parent);

    QComboBox *tipDelayList() const { return m_tipDelay; }
    QCheckBox *confirmExitBox() const { return m_confirmExit; }
    QCheckBox *alwaysShowIntroBox() const { return m_alwaysShowIntro; }
    QRadioButton *graphPrintOption(int index) const { return index == 1 ? m_crossHatch : m_greyScale; }
    QTabWidget *tabs() const { return m_tabs; }

    void accept() override;

    static constexpr int kHelpContext = 18;

private:
    Session &m_session;
    ShellFrame &m_frame;
    QTabWidget *m_tabs;
    QComboBox *m_tipDelay;
    QCheckBox *m_confirmExit;
    QCheckBox *m_alwaysShowIntro;
    QRadioButton *m_greyScale;
    QRadioButton *m_crossHatch;
};
