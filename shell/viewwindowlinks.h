#pragma once

// What the result window's and the feature window's links to the shell share:
// the host's forwarding to the shell and the session, the window as a child of
// the frame, and showing it there.

#include "shell/childwindow.h"
#include "shell/filecommands.h"
#include "shell/framewindow.h"
#include "shell/session.h"
#include "shell/shellmenuforwarding.h"
#include "shell/toolbarcommands.h"

#include <functional>

class QWidget;

// The part of a view window's host (HostInterface derives from ViewWindowHost)
// that is the same for every view window; strip() is the window's toolbar strip.
template <class HostInterface> class ViewHostForwarding : public ShellMenuForwarding<HostInterface>
{
public:
    ViewHostForwarding(Session &session, Shell &shell, PictureStrip (*strip)())
        : ShellMenuForwarding<HostInterface>(shell), m_session(session), m_strip(strip)
    {
    }

    void loadToolbarStrip() override
    {
        if (ToolbarControl *bar = this->toolbar())
            ChangeToolbar(*bar, m_strip());
    }
    void setFileNamePanel(const QString &text) override
    {
        if (FrameWindow *frame = this->m_shell.frame())
            frame->setFileNamePanel(text);
    }
    bool mayDiscardAnalysis() override
    {
        FileCommands *files = this->m_shell.files();
        return !files || files->mayDiscardAnalysis();
    }
    void clearDirty() override { m_session.changed.ClearDirty(); }

    QString displayName() const override { return m_session.file.displayName; }
    bool saveLayout() const override { return m_session.prefs.saveLayout; }
    bool fixedColumns() const override { return m_session.prefs.useFixedColInTGrid; }
    int16_t language() const override { return m_session.program.language; }
    void analysisClosed() override
    {
        m_session.file.commonFile.clear();
        setFileNamePanel(QString());
    }

protected:
    Session &m_session;

private:
    PictureStrip (*m_strip)();
};

// A view window as a child of the frame: the frame shows its menus and tells
// it when it becomes the active child.
template <class Window> class ViewChild : public Window, public ChildWindow
{
public:
    using Window::Window;

    QList<QMenu *> childMenus() const override { return Window::childMenus(); }
    void childActivated() override { this->activated(); }
};

// Shows the window in the frame, maximized in a sub-window of its own the first
// time, and makes it the active child. Nothing without a frame.
void showInFrame(FrameWindow *frame, QWidget &window);
