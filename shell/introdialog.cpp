/*
 * Builds the introduction window in code and carries its check box back to the session
 * preferences. The constructor lays out the widgets and gives them general texts; setIntroduction
 * then replaces the title and the close button's text and centres the window. Closing goes through
 * done, which stores the box and writes the settings file.
 */
#include "shell/introdialog.h"

#include "common/intl.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "shell/preferences.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmIntro";

// The introduction is read, never edited: every typed key is dropped.
class ReadOnlyText : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Copy, the up and down arrows and the page keys reach the base class. The key is compared
    // without its modifiers, so Shift with an arrow still extends a selection. Other keys are
    // accepted here and do not travel on to the dialog, so Escape does not close it while the text
    // has the focus.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy) || event->key() == Qt::Key_Up ||
            event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp ||
            event->key() == Qt::Key_PageDown)
            QPlainTextEdit::keyPressEvent(event);
        else
            event->accept();
    }
};

} // namespace

IntroDialog::IntroDialog(Session &session, QWidget *frame, std::function<void()> international)
    : QDialog(frame), m_session(session), m_title(new QLabel(this)), m_text(new ReadOnlyText(this)),
      m_alwaysShow(new QCheckBox(this)), m_close(new QPushButton(this)), m_intl(new QPushButton(this))
{
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmIntro"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlIntro"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(m_text);
    m_text->setObjectName(QStringLiteral("txtIntro"));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFocusPolicy(Qt::ClickFocus); // not in the tab order
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setMinimumSize(440, 220);

    m_alwaysShow->setObjectName(QStringLiteral("chkAlwaysShow"));
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_intl->setObjectName(QStringLiteral("cmdIntl"));
    auto *help = new QPushButton(this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    m_close->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_alwaysShow);
    buttons->addStretch();
    buttons->addWidget(m_intl);
    buttons->addWidget(help);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, [this] {
        // The preference is a number: -1 for ticked, 0 for clear. Reading it back tests for
        // non-zero, so 1 would tick the box too. accept then leads to done.
        m_session.prefs.alwaysShowIntro = m_alwaysShow->isChecked() ? -1 : 0;
        accept();
    });
    connect(help, &QPushButton::clicked, this, [] { HelpButton(kHelpContext); });
    // An empty function is allowed; the button then does nothing.
    connect(m_intl, &QPushButton::clicked, this, [international] {
        if (international)
            international();
    });

    r.run([&] {
        {
            Routine captions(TraceLevel::Utilities, kModule, "LocalizeForm");
            setWindowTitle(DllLoadString(20900));
            m_alwaysShow->setText(DllLoadString(20920));
            m_close->setText(DllLoadString(164));
            m_intl->setText(DllLoadString(178));
            help->setText(DllLoadString(162));
        }
        m_text->clear();
        m_alwaysShow->setChecked(m_session.prefs.alwaysShowIntro != 0);
        m_intl->setVisible(IntlFileExists());
        m_session.dialogOK = false;
        RemoveItemsFromSysmenu(this);
        bindHelpKey(this, kHelpContext);
    });
}

void IntroDialog::setIntroduction(const QString &text)
{
    setWindowTitle(DllLoadString(20900));
    m_title->setText(sPrint(DllLoadString(20960), {m_session.program.msgTitle}));
    m_close->setText(DllLoadString(169));
    m_text->setPlainText(text);
    // The cursor goes behind the last character instead of staying at the start.
    m_text->moveCursor(QTextCursor::End);
    // The size must be settled before centring, because the new texts can change it.
    adjustSize();
    CenterForm(parentWidget(), this);
}

// Close, Escape and the window's own close button all end here, since QDialog turns a rejected or
// closed dialog into a call of done. The preference is stored before the base class hides the
// window and emits finished, so slots on that signal already see the new value.
void IntroDialog::done(int result)
{
    Routine r(TraceLevel::Events, kModule, "Form_Unload");
    r.run([&] {
        m_session.prefs.alwaysShowIntro = m_alwaysShow->isChecked() ? -1 : 0;
        prefs::writeAlwaysShowIntro(m_session.program.iniFile, m_session.prefs.alwaysShowIntro);
    });
    QDialog::done(result);
}
