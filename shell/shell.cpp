/*
 * Runs the start-up in one fixed sequence and builds the objects the running program is made of.
 * Main wraps runMain, which checks for a running copy, loads the support library, fills the
 * session's program values, finds the defaults files and then has createFrame build the window and
 * its commands. A failed check shows its message and ends the run there. The splash screen lives
 * alongside this sequence, so the steps that deal with it have to work whether it is up, closed or
 * was never shown.
 */
#include "shell/shell.h"

#include "common/cmdline.h"
#include "common/fileproblem.h"
#include "common/files.h"
#include "common/intl.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/runtimeerror.h"
#include "common/settingsplace.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/textmark.h"
#include "common/trace.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "model/analysisfiles.h"
#include "model/defaultsfile.h"
#include "platform/widgets/helpviewer.h"
#include "shell/actionhandler.h"
#include "shell/analysissteps.h"
#include "shell/analysiswindows.h"
#include "shell/filecommands.h"
#include "shell/filedialogs.h"
#include "shell/framewindow.h"
#include "shell/menucommands.h"
#include "shell/programdialogs.h"
#include "shell/session.h"
#include "shell/singleinstance.h"
#include "shell/splashwindow.h"
#include "shell/testseam.h"
#include "shell/toolbarcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// Numbers handed to DllLoadString, so they have to match the texts in the support library.
// Language differs from the rest: its text is converted to a number and not shown.
enum TextId : int32_t {
    Language = 1,
    Back = 165,
    Close = 168,
    CouldNotFindFile = 1012,
    FatalError = 1021,
    MissingDefaultsEntry = 1044,
    Untitled = 1080,
    HelpContents = 1110,
    ProgramPathUnusable = 5207,
    LegalNotice = 20265,
};

// The old run time's numbers for a library that could not be loaded.
constexpr int kFileNotFound = 2;
constexpr int kNotALibrary = 11;

// lowerSplash takes no arguments, so it finds the window here. Shell owns the window; the QPointer
// turns null when it is destroyed, so a late call does nothing.
QPointer<SplashWindow> g_splash;

void lowerSplash()
{
    if (g_splash)
        g_splash->sendBehind();
}

// The program directory must be a directory the system can name; the old
// check for a network path without a drive letter has no meaning here.
bool directoryResolves(const QString &dir)
{
    // Turned down first, because QFileInfo would resolve a relative path against the current
    // directory, which may be a different place.
    if (dir.isEmpty() || QDir::isRelativePath(dir))
        return false;
    // canonicalFilePath is empty for a path that does not exist, links included.
    const QFileInfo info(dir);
    return info.isDir() && !info.canonicalFilePath().isEmpty();
}

// A RuntimeError is shown by its number and the text for that number; for other exceptions, what()
// is read as text in the local encoding.
QString runtimeErrorText(const std::exception &e)
{
    if (const auto *runtime = dynamic_cast<const RuntimeError *>(&e))
        return QStringLiteral("Run-time error '%1':\n\n%2")
            .arg(runtime->number())
            .arg(RuntimeError::messageFor(runtime->number()));
    return QStringLiteral("Run-time error:\n\n%1").arg(QString::fromLocal8Bit(e.what()));
}

} // namespace

// The dialogs are built without a frame, which createFrame hands them later. Session, steps and
// windows are kept as references and must outlive this object.
Shell::Shell(Session &session, AnalysisSteps &steps, AnalysisWindows &windows, Options options)
    : m_session(session), m_steps(steps), m_windows(windows), m_options(std::move(options)),
      m_dialogs(std::make_unique<ProgramDialogs>(session))
{
}

Shell::~Shell()
{
    // Both registrations lead to windows this object owns, so they are withdrawn before either
    // window is destroyed.
    setSplashLowerer(nullptr);
    setHelpWindow(nullptr);
    // The frame's windows go first: they may still call the commands.
    m_frame.reset();
    // m_frame is null by now, so splashClosed would leave the frame alone if it were called from
    // here on.
    m_splash.reset();
}

const PrinterSettings *Shell::printerSettings() const
{
    return m_fileDialogs ? &m_fileDialogs->printerSettings() : nullptr;
}

Shell::Outcome Shell::Main(const QStringList &arguments)
{
    // No error report here: trapping is off until the command line is read, and
    // an unexpected error ends the run with a plain message.
    try {
        return runMain(arguments);
    } catch (const std::exception &e) {
        msg::show(runtimeErrorText(e), msg::Icon::Stop, msg::OkOnly);
        return end();
    }
}

// The way out for checks that fail once the library is loaded. Call it after the message, since it
// unloads the library the texts come from. Hiding the splash screen sends no close event, so
// splashClosed does not run.
Shell::Outcome Shell::end()
{
    SupportLibrary::instance().unload();
    if (m_splash)
        m_splash->hide(); // it goes with the run
    return Outcome::Ended;
}

Shell::Outcome Shell::runMain(const QStringList &arguments)
{
    ProgramValues &p = m_session.program;
    const QString dir = program::directory();

    // Done before anything else, so that a second copy leaves without loading the library or
    // showing a window.
    if (m_options.singleInstance) {
        // Owned through its QObject parent, which is why the member is a bare pointer.
        m_instance = new SingleInstance(dir, this);
        if (m_instance->activateRunningCopy())
            return Outcome::AnotherCopy;
        m_instance->listen();
        // A request can arrive while a start-up message is still open and there is no frame yet;
        // the event is reported even then.
        connect(m_instance, &SingleInstance::activationRequested, this, [this] {
            testseam::event(QStringLiteral("activated"));
            if (m_frame)
                m_frame->activateFromSecondCopy();
        });
    }

    SupportLibrary &library = SupportLibrary::instance();
    const QString libraryPath = SupportLibrary::defaultPath();
    if (!library.isLoaded() && !library.load(libraryPath)) {
        // A library file that is there but fails to load gives "Error 11", a missing one "Error
        // 2".
        const int number = QFileInfo::exists(libraryPath) ? kNotALibrary : kFileNotFound;
        // Spelled out here, because the library that holds the other texts is the one that failed
        // to load.
        msg::show(QStringLiteral("Error %1 while loading resource DLL: ").arg(number) + libraryPath,
                  msg::Icon::None, msg::OkOnly);
        return Outcome::Ended;
    }

    // Checked after the library is loaded, since the message text comes from it.
    if (!directoryResolves(dir)) {
        MsgBoxExclaim(DllLoadString(ProgramPathUnusable));
        return end();
    }

    p.makerName = QString::fromLatin1(program::kDefaultPreparedBy);
    p.msgTitle = program::title();
    p.reportTitle = program::title();
    m_session.openExt = QStringLiteral("QJL");
    m_session.dataExt = QString::fromLatin1(DATA_FILE_EXT);
    p.iniFile = program::settingsFile();
    p.featureFile = QStringLiteral("FEATURE.DAT");
    p.exeStem = QString::fromLatin1(program::kFileBaseName);
    p.version = QString::fromLatin1(program::kVersion);

    settingsplace::recheck(); // a new run: the program folder may have changed since
    TraceInit(p.iniFile);
    // Fills the run flags, so it has to come before developerMode is read below.
    ParseCmdLine(commandLineText(arguments), runFlags());

    // toInt gives 0 when the text is not a number, so the language is then 0.
    p.language = static_cast<int16_t>(unmarkedText(DllLoadString(Language)).toInt());

    TraceOpen(p.version);
    IntlInit(m_session.intl);
    p.programDirReadOnly = settingsplace::isReadOnlyFolder(dir);

    // Preferences are read in two rounds: these before the splash screen and the search for the
    // defaults files, the others once that search has succeeded.
    m_session.prefs.readEarly(p.iniFile);
    m_session.roi.analysisPeriod = ReadAnalysisPeriodPreference(p.iniFile);
    p.disclaimer = GetTextFromFile(QStringLiteral("Files"), QStringLiteral("DisclaimerText"), p.iniFile);
    // The splash screen copies this text, the version and the title into its labels when it is
    // built, so all three must be set before showSplash.
    p.legalNotice = DllLoadString(LegalNotice);

    // In developer mode m_splash stays null, hence the tests for it elsewhere.
    if (!runFlags().developerMode)
        showSplash();

    const DefaultsFilesLookup lookup = FindDefaultsFiles(p.iniFile);
    switch (lookup.problem) {
    case DefaultsFilesLookup::Problem::MissingEntry:
        // A settings file that cannot be read lacks no entry: say what is wrong with it.
        if (const QString problem = UnusableFileText(p.iniFile); !problem.isEmpty()) {
            MsgBoxExclaim(DllLoadString(FatalError) + p.crLf + problem);
            return end();
        }
        MsgBoxExclaim(DllLoadString(FatalError) + p.crLf + DllLoadString(MissingDefaultsEntry) + p.iniFile);
        return end();
    case DefaultsFilesLookup::Problem::MissingLocalizedFile:
        MsgBoxExclaim(sPrint(DllLoadString(CouldNotFindFile), {lookup.missingPath}));
        return end();
    case DefaultsFilesLookup::Problem::None:
        break;
    }
    p.defaultsFile = lookup.files.defaultsFile;
    p.localizedDefaultsFile = lookup.files.localizedDefaultsFile;

    // From here on relative file names resolve against the program directory.
    QDir::setCurrent(dir);

    const QString helpName = p.exeStem + QStringLiteral(".HLP");
    const QString helpFile = findFileNoCase(dir, helpName);
    // When no file matches in any letter case, the expected name is used, so the help viewer still
    // gets a path.
    p.helpFile = helpFile.isEmpty() ? CreateFileName(dir, helpName) : helpFile;
    m_help = std::make_unique<HelpViewer>();
    m_help->setHelpFile(p.helpFile);
    m_help->setButtonTexts(DllLoadString(HelpContents), DllLoadString(Back), DllLoadString(Close));
    setHelpWindow(m_help.get());

    m_session.prefs.readOthers(p.iniFile);
    m_windows.indexViewTexts();

    m_session.untitledName = DllLoadString(Untitled);
    SetUntitled(m_session.file);

    createFrame();
    // createFrame has already connected the handlers and signals, so nothing the frame emits while
    // loading is lost.
    m_frame->loadAndShow();
    // The new frame may cover the splash screen, so it is brought forward again. m_splash stays
    // set after the window closes; splashUp tells whether it is still showing.
    if (m_splash && m_session.splashUp) {
        m_splash->raise();
        m_splash->activateWindow();
    }
    return Outcome::Running;
}

void Shell::showSplash()
{
    m_session.splashUp = true;
    m_splash = std::make_unique<SplashWindow>(m_session, m_options.timers(TimerKind::SingleShot));
    // The callback and the lowerer are in place before the window is shown, so even an early close
    // clears splashUp.
    m_splash->setOnClosed([this] { splashClosed(); });
    g_splash = m_splash.get();
    setSplashLowerer(&lowerSplash);
    m_splash->showSplash();
}

// Runs inside the splash window's own close event, so it must not destroy m_splash.
void Shell::splashClosed()
{
    m_session.splashUp = false;
    // The splash screen may go before the frame exists (a start-up message kept
    // the start waiting): then there is nothing to enable.
    if (m_frame)
        m_frame->splashFinished();
}

// The order follows the constructor arguments: the dialogs need the frame, the file commands need
// both, and the toolbar commands need the file and menu commands.
void Shell::createFrame()
{
    m_frame = std::make_unique<FrameWindow>(m_session, m_steps, m_windows, *m_dialogs, m_options.timers);
    // The function passed to the Qt dialogs looks at the session on each call, so it follows the
    // current file; an untitled one gives an empty name.
    m_fileDialogs = m_options.fileDialogs
                        ? m_options.fileDialogs(m_frame.get())
                        : std::make_unique<QtFileDialogs>(m_frame.get(), execModal(), [this] {
                              return m_session.file.untitled ? QString() : m_session.file.commonFile;
                          });
    m_dialogs->setFrame(m_frame.get(), m_frame.get());
    if (m_help) {
        m_help->setWindowIcon(m_frame->windowIcon());
        m_help->setHomeWindow(m_frame.get());
        // Holds a bare pointer to the frame, which ~Shell destroys before the help viewer, so the
        // placement must not run after that.
        m_help->setPlacement([frame = m_frame.get()](QWidget &help) { CenterForm(frame, &help); });
    }
    m_files =
        std::make_unique<FileCommands>(m_session, m_steps, m_windows, *m_fileDialogs, *m_frame, *m_dialogs);
    m_actions = std::make_unique<ActionHandler>(m_session, m_windows, *m_files, *m_frame, *m_dialogs);
    m_menus = std::make_unique<MenuCommands>(m_session, m_windows, *m_frame, *m_dialogs);
    m_toolbar = std::make_unique<ToolbarCommands>(*m_files, *m_menus, m_windows, *m_frame);

    // Set only now because the dialogs are older than the menu commands they call back into.
    ProgramDialogs::Hooks dialogHooks;
    dialogHooks.international = [this] { m_menus->mnuOptionsItemHandler(cmd::options::International); };
    dialogHooks.printReport = [this] { m_menus->PrintReport(); };
    m_dialogs->setHooks(std::move(dialogHooks));

    // These functions look up the command objects through this when called, so the frame must not
    // outlive the Shell; ~Shell destroys it first.
    CommandHandlers handlers;
    handlers.file = [this](int16_t index) { m_files->mnuFileItemHandler(index); };
    handlers.action = [this](int16_t index) { m_actions->mnuActionItemHandler(index); };
    handlers.edit = [this](int16_t index) { m_menus->mnuEditItemHandler(index); };
    handlers.view = [this](int16_t index) { m_menus->mnuViewItemHandler(index); };
    handlers.multipleView = [this](int16_t view) { m_menus->mnuMultipleViewItemHandler(view); };
    handlers.options = [this](int16_t index) { m_menus->mnuOptionsItemHandler(index); };
    handlers.window = [this](int16_t index) { m_menus->mnuWindowItemHandler(index); };
    handlers.help = [this](int16_t index) { m_menus->mnuHelpItemHandler(index); };
    handlers.toolbarClick = [this](int button, int state) { m_toolbar->tbrMDI_ButtonClick(button, state); };
    m_frame->setHandlers(std::move(handlers));

    // The frame's signals are passed on as the Shell's own, so listeners need not know the frame.
    connect(m_frame.get(), &FrameWindow::ready, this, &Shell::ready);
    connect(m_frame.get(), &FrameWindow::closed, this, &Shell::closed);
}
