/*
 * Shows the shell's modal dialogs, each built on the stack for a single showing and given the
 * session and the frame window. setFrame() and setHooks() supply what the dialogs need, so they
 * should be called before the first one opens.
 */
#include "shell/programdialogs.h"

#include "common/files.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/tracedialog.h"
#include "shell/aboutdialog.h"
#include "shell/introdialog.h"
#include "shell/newopendialog.h"
#include "shell/preferencesdialog.h"
#include "shell/session.h"

void ProgramDialogs::showNewOrOpen()
{
    NewOpenDialog dialog(m_session, m_frameWindow);
    dialog.exec();
}

void ProgramDialogs::displayIntroText()
{
    Routine r(TraceLevel::Utilities, "MDI", "DisplayIntroText");
    r.run([&] {
        const QString text =
            GetTextFromFile(QStringLiteral("Files"), QStringLiteral("IntroText"), m_session.program.iniFile);
        // An absent or empty introduction text means that no dialog appears at all.
        if (text.isEmpty())
            return;
        IntroDialog dialog(m_session, m_frameWindow, m_hooks.international);
        dialog.setIntroduction(text);
        dialog.exec();
    });
}

void ProgramDialogs::showTraceSettings()
{
    TraceDialog dialog(m_frameWindow, m_session.dialogOK);
    dialog.exec();
}

void ProgramDialogs::showPreferences()
{
    // The dialog takes the frame by reference to apply the tip settings to it, so nothing can be
    // shown before setFrame() has supplied one.
    if (!m_frame)
        return;
    PreferencesDialog dialog(m_session, *m_frame, m_frameWindow);
    ShowTabbedForm(&dialog, 0, m_session.dialogOK);
}

void ProgramDialogs::showAbout()
{
    AboutDialog dialog(m_session, m_frameWindow);
    dialog.exec();
}
