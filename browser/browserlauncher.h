#pragma once

#include <QString>

#include <functional>

class BrowserWindow;
class QDialog;
class QWidget;
struct BrowserState;

// Opens the browser window modally for one subject (LaunchBrowserWindow).
class BrowserLauncher
{
public:
    struct Context {
        const QString &settingsFile; // filled by the start-up, read at each launch
        BrowserState &state;
        // Each may be left empty: no parent, no printing, the window's own exec().
        std::function<QWidget *()> parent; // the frame
        std::function<void()> print;       // the shell's Print command
        // Shows the window and returns when it has closed; tests look at it instead.
        std::function<void(QDialog &)> runModal;
    };

    // The help contexts of the two subjects.
    static constexpr int kOwnershipHelp = 64;
    static constexpr int kOtherSubjectHelp = 4;

    explicit BrowserLauncher(Context context);

    // The subject's section must name a tree file that exists; otherwise the error
    // report with text 7204 and the window is not opened.
    void LaunchBrowserWindow(const QString &title, const QString &section);

    // The window while it is open.
    BrowserWindow *window() const { return m_window; }

private:
    Context m_context;
    BrowserWindow *m_window = nullptr;
};
