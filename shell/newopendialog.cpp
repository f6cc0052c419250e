/*
 * Puts the question with two radio buttons and leaves the answer in the session. A caller must
 * look at dialogOK before openExisting, because a cancelled dialog leaves openExisting at its
 * earlier value.
 */
#include "shell/newopendialog.h"

#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/windowplacement.h"
#include "shell/session.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr auto kModule = "frmNewOld";
}

NewOpenDialog::NewOpenDialog(Session &session, QWidget *frame)
    : QDialog(frame), m_session(session), m_new(new QRadioButton(this)), m_open(new QRadioButton(this))
{
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmNewOld"));
    // The index in the object name does not follow the order on screen: the first button has 1,
    // the second 0.
    m_new->setObjectName(QStringLiteral("optQuestion(1)"));
    m_open->setObjectName(QStringLiteral("optQuestion(0)"));
    auto *question = new QLabel(this);
    question->setObjectName(QStringLiteral("Label1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_new);
    layout->addWidget(m_open);
    // The question has no help topic.
    const DialogButtons buttons = addDialogButtons(this, layout, kNoHelp);
    connect(buttons.ok, &QPushButton::clicked, this, &NewOpenDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &NewOpenDialog::reject);

    r.run([&] {
        {
            Routine captions(TraceLevel::Utilities, kModule, "LocalizeForm");
            setWindowTitle(m_session.program.msgTitle);
            question->setText(DllLoadString(21360));
            m_new->setText(DllLoadString(21340));
            m_open->setText(DllLoadString(21341));
        }
        // Developers mostly open the example analyses.
        (runFlags().developerMode ? m_open : m_new)->setChecked(true);
        RemoveItemsFromSysmenu(this);
        // The size is fixed after the texts are set, since the size hint depends on them, and
        // before centring, which needs the final size.
        setFixedSize(sizeHint());
        CenterForm(frame, this);
        m_session.dialogOK = false;
    });
}

void NewOpenDialog::accept()
{
    Routine r(TraceLevel::Events, kModule, "cmdOK_Click");
    r.run([&] {
        // Both buttons share a parent, so Qt keeps them exclusive and reading one is enough. The
        // session is written before QDialog::accept closes the dialog, so whoever waits for it
        // finds the answer in place.
        m_session.openExisting = m_open->isChecked();
        m_session.dialogOK = true;
    });
    QDialog::accept();
}
