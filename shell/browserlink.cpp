/*
 * Joins the browser launcher to the shell through callbacks. The frame and the file commands are
 * asked for when a callback runs, not stored at construction. The shell is captured by reference
 * and must outlive this link.
 */
#include "shell/browserlink.h"

#include "browser/browserlauncher.h"
#include "shell/analysiswindows.h"
#include "shell/commandnumbers.h"
#include "shell/filecommands.h"
#include "shell/framewindow.h"
#include "shell/session.h"
#include "shell/shell.h"

BrowserLink::BrowserLink(Session &session, Shell &shell, std::function<void(QDialog &)> runModal)
{
    const auto frame = [&shell]() -> QWidget * { return shell.frame(); };
    const auto print = [&shell] {
        // Print does nothing while the shell has no file commands.
        if (FileCommands *files = shell.files())
            files->mnuFileItemHandler(cmd::file::Print);
    };
    m_launcher = std::make_unique<BrowserLauncher>(BrowserLauncher::Context{
        session.program.iniFile, session.browser, frame, print, std::move(runModal)});
}

// Defined here because the header only declares BrowserLauncher, and unique_ptr needs the full
// type to delete it.
BrowserLink::~BrowserLink() = default;

// The hook captures this object, so the link must live as long as the hook can be called.
void BrowserLink::install(AnalysisWindows &windows)
{
    windows.launchBrowserWindow = [this](const QString &title, const QString &section) {
        m_launcher->LaunchBrowserWindow(title, section);
    };
}
