#pragma once

#include "shell/timer.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class ActionHandler;
class AnalysisSteps;
class FileCommands;
class FileDialogs;
class FrameWindow;
class HelpViewer;
class MenuCommands;
struct PrinterSettings;
class ProgramDialogs;
class SingleInstance;
class SplashWindow;
class ToolbarCommands;
class QWidget;
struct AnalysisWindows;
struct Session;

// The program's start (Main) and the objects it wires together: the frame with
// its commands, the splash screen, the help window and the single-copy check.
class Shell : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Running,     // the frame is up: the event loop takes over
        AnotherCopy, // a running copy was asked to come forward
        Ended,       // a start-up check failed after its message
    };

    struct Options {
        TimerFactory timers = eventLoopTimers();
        // The file dialogs over the frame (the real ones by default).
        std::function<std::unique_ptr<FileDialogs>(QWidget *frame)> fileDialogs;
        bool singleInstance = true;
    };

    Shell(Session &session, AnalysisSteps &steps, AnalysisWindows &windows, Options options);
    ~Shell() override;

    // The start-up. The support library is loaded from the program directory
    // here; whatever the outcome, the caller unloads it last of all.
    Outcome Main(const QStringList &arguments);

    FrameWindow *frame() const { return m_frame.get(); }
    SplashWindow *splash() const { return m_splash.get(); }
    HelpViewer *help() const { return m_help.get(); }
    FileCommands *files() const { return m_files.get(); }
    ActionHandler *actions() const { return m_actions.get(); }
    MenuCommands *menus() const { return m_menus.get(); }
    ToolbarCommands *toolbarCommands() const { return m_toolbar.get(); }
    ProgramDialogs *dialogs() const { return m_dialogs.get(); }
    // The file and printer dialogs over the frame.
    FileDialogs *fileDialogs() const { return m_fileDialogs.get(); }
    // The printer choices as Print Setup (File command 14 or the print dialog's
    // set-up button) left them; nullptr before the frame exists.
    const PrinterSettings *printerSettings() const;

Q_SIGNALS:
    void ready();
    void closed();

private:
    Outcome runMain(const QStringList &arguments);
    Outcome end();
    void showSplash();
    void splashClosed();
    void createFrame();

    Session &m_session;
    AnalysisSteps &m_steps;
    AnalysisWindows &m_windows;
    Options m_options;

    std::unique_ptr<ProgramDialogs> m_dialogs;
    std::unique_ptr<HelpViewer> m_help;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<FrameWindow> m_frame;
    std::unique_ptr<FileDialogs> m_fileDialogs;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<ActionHandler> m_actions;
    std::unique_ptr<MenuCommands> m_menus;
    std::unique_ptr<ToolbarCommands> m_toolbar;
    SingleInstance *m_instance = nullptr;
};
