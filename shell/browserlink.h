#pragma once

// The information browser joined to the shell: the hook that opens it for a
// subject, over the frame, with the shell's Print command behind its Print button.

#include <QDialog>

#include <functional>
#include <memory>

class BrowserLauncher;
class Shell;
struct AnalysisWindows;
struct Session;

class BrowserLink
{
public:
    // runModal shows the browser window until it closes (tests look at it instead).
    BrowserLink(Session &session, Shell &shell, std::function<void(QDialog &)> runModal = {});
    ~BrowserLink();

    void install(AnalysisWindows &windows);

    BrowserLauncher &launcher() { return *m_launcher; }

private:
    std::unique_ptr<BrowserLauncher> m_launcher;
};
