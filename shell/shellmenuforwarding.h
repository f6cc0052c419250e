#pragma once

// The menus a child window shares with the frame: every window host that
// hands its File, Edit, View, Options, Window and Help items (and the frame's
// toolbar) to the shell derives from this instead of spelling them out again.

#include "platform/widgets/toolbarcontrol.h"
#include "shell/filecommands.h"
#include "shell/framewindow.h"
#include "shell/menucommands.h"
#include "shell/shell.h"

#include <cstdint>

template <class HostInterface> class ShellMenuForwarding : public HostInterface
{
public:
    explicit ShellMenuForwarding(Shell &shell) : m_shell(shell) {}

    void fileCommand(int16_t index) override
    {
        if (FileCommands *files = m_shell.files())
            files->mnuFileItemHandler(index);
    }
    void editCommand(int16_t index) override
    {
        if (MenuCommands *menus = m_shell.menus())
            menus->mnuEditItemHandler(index);
    }
    void viewCommand(int16_t index) override
    {
        if (MenuCommands *menus = m_shell.menus())
            menus->mnuViewItemHandler(index);
    }
    void optionsCommand(int16_t index) override
    {
        if (MenuCommands *menus = m_shell.menus())
            menus->mnuOptionsItemHandler(index);
    }
    void windowCommand(int16_t index) override
    {
        if (MenuCommands *menus = m_shell.menus())
            menus->mnuWindowItemHandler(index);
    }
    void helpCommand(int16_t index) override
    {
        if (MenuCommands *menus = m_shell.menus())
            menus->mnuHelpItemHandler(index);
    }
    ToolbarControl *toolbar() override { return m_shell.frame() ? m_shell.frame()->toolbar() : nullptr; }

protected:
    Shell &m_shell;
};
