#include "shell/filecommands.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "shell/analysissteps.h"
#include "shell/analysiswindows.h"
#include "shell/commandnumbers.h"
#include "shell/filedialogs.h"
#include "shell/session.h"
#include "shell/shellframe.h"

namespace {

constexpr auto kModule = "MDI";

enum TextId : int32_t {
    HasBeenChanged = 1003,
    EnterCustomerInfo = 1063,
    UnspecifiedUser = 1075,
    RoiFiles = 1076,
    FeatureBenefitFiles = 1077,
    AllFiles = 1078,
};

} // namespace

FileCommands::FileCommands(Session &session, AnalysisSteps &steps, AnalysisWindows &windows,
                           FileDialogs &dialogs, ShellFrame &frame, ShellDialogs &shellDialogs)
    : m_session(session), m_steps(steps), m_windows(windows), m_dialogs(dialogs), m_frame(frame),
      m_shellDialogs(shellDialogs)
{
}

void FileCommands::mnuFileItemHandler(int16_t index)
{
    Routine r(TraceLevel::None, kModule, "mnuFileItemHandler");
    r.run([&] {
        switch (index) {
        case cmd::file::New:
            fileNew();
            break;
        case cmd::file::Open:
            fileOpen();
            break;
        case cmd::file::Close:
            m_frame.closeActiveChild();
            break;
        case cmd::file::Introduction:
            m_shellDialogs.displayIntroText();
            break;
        case cmd::file::Save:
            fileSave();
            break;
        case cmd::file::SaveAs:
            fileSaveAs();
            break;
        case cmd::file::Print:
            m_shellDialogs.printReport();
            break;
        case cmd::file::PrintSetup:
            m_dialogs.printSetup(); // cancelled or not, nothing follows
            break;
        case cmd::file::Trace:
            m_shellDialogs.showTraceSettings();
            break;
        case cmd::file::Exit:
            m_frame.closeFrame();
            break;
        default:
            break; // separators and unknown numbers
        }
    });
}

int FileCommands::DirtyCheck()
{
    return askToSave(true);
}

int FileCommands::askToSave(bool dropOnNo)
{
    Routine r(TraceLevel::None, kModule, "DirtyCheck");
    return r.run(
        [&] {
            if (!m_session.changed.IsDirty())
                return 0;
            const int answer =
                MsgBoxQuestion(m_session.file.displayName + DllLoadString(HasBeenChanged), msg::YesNoCancel);
            if (answer == msg::Yes)
                mnuFileItemHandler(cmd::file::Save);
            else if (answer == msg::No && dropOnNo)
                m_session.changed.ClearDirty();
            return answer;
        },
        0);
}

bool FileCommands::mayDiscardAnalysis()
{
    if (DirtyCheck() == msg::Cancel)
        return false;
    // A Yes whose save was cancelled or failed must not lose the changes.
    return !m_session.changed.IsDirty();
}

bool FileCommands::AskforCustomerInfo()
{
    Routine r(TraceLevel::Utilities, kModule, "AskforCustomerInfo");
    return r.run(
        [&] {
            if (!m_session.roi.customer.Name.isEmpty())
                return true;
            if (MsgBoxQuestion(DllLoadString(EnterCustomerInfo), msg::YesNo) == msg::Yes)
                return m_windows.showCustomerDialog();
            m_session.roi.customer.Name = DllLoadString(UnspecifiedUser);
            return true;
        },
        false);
}

QString FileCommands::fileFilter() const
{
    const int32_t kind =
        m_session.currentAction == cmd::action::ReturnOnInvestment ? RoiFiles : FeatureBenefitFiles;
    return DllLoadString(kind) + QStringLiteral("|*.") + m_session.openExt + u'|' + DllLoadString(AllFiles) +
           QStringLiteral("|*.*");
}

void FileCommands::showFileNameIfAnalysisOpen()
{
    if (m_session.roiViewOpen || m_session.fbaViewOpen)
        m_frame.setFileNamePanel(m_session.file.displayName.toLower());
}

void FileCommands::fileNew()
{
    Session &s = m_session;
    s.openExisting = false;

    // Changes that the user wanted saved but that are not saved stop the command.
    if (!mayDiscardAnalysis())
        return;

    s.changed.ClearDirty();
    if (s.fbaViewOpen)
        m_windows.closeFeatureWindow();

    if (s.currentAction != cmd::action::None) {
        const int16_t action = s.currentAction;
        if (s.roiViewOpen)
            m_windows.unloadResultWindow(); // finds the analysis unchanged: asks nothing
        s.currentAction = action;
        m_frame.repaintLauncher();
    }

    const bool featureBenefit = s.currentAction == cmd::action::FeatureBenefit;
    NewAnalysisSteps steps;
    steps.afterDefaultsLoaded = [this] { m_windows.featureFileNew(); };
    steps.introductionPage = [this](IntroProfile &) { return m_windows.showIntroProfilePage(); };
    const NewOutcome outcome = m_steps.fileNew(
        featureBenefit ? AnalysisKind::FeatureBenefit : AnalysisKind::ReturnOnInvestment, steps);
    if (outcome != NewOutcome::Started)
        return; // the defaults stay loaded, untitled and unchanged

    m_frame.setLauncherPanelVisible(false);
    s.changed.SetDirty();
    m_windows.showActionWindow();
    s.dialogOK = true;
    m_frame.setLauncherPanelVisible(true);
}

// What File Open may replace: a refused file puts it back.
struct FileCommands::ShownAnalysis {
    AnalysisFileState file;
    RoiData roi;
    FeatureData features;
    IntlSettings intl;
};

void FileCommands::refuseOpenedFile(const ShownAnalysis &before, bool changesStillMarked)
{
    Session &s = m_session;
    s.dialogOK = false;
    // The changes were asked about before the file was chosen; with nothing of
    // the chosen file taken, they stay marked.
    if (changesStillMarked)
        s.changed.SetDirty();
    else
        s.changed.ClearDirty();
    if (!s.roiViewOpen && !s.fbaViewOpen) {
        s.file.displayName = s.untitledName;
        return;
    }
    // The window keeps the analysis it shows: closing it would ask about a
    // file the user did not choose, and the refusal has been said once.
    s.file = before.file;
    s.roi = before.roi;
    s.features = before.features;
    s.intl = before.intl;
}

void FileCommands::fileOpen()
{
    Session &s = m_session;
    // A Yes whose save did not complete keeps the analysis: opening another file
    // would drop the unsaved changes. A No drops them only once a file is read
    // in their place: until then they stay marked, so that a cancelled dialog or
    // a refused file loses nothing without a question.
    const int answer = askToSave(false);
    if (answer == msg::Cancel || (answer == msg::Yes && s.changed.IsDirty()))
        return;
    const bool changesStillMarked = s.changed.IsDirty();

    const std::optional<QString> chosen =
        m_dialogs.openFile({QStringLiteral("*.") + s.openExt, fileFilter(), s.openExt});
    if (!chosen) {
        s.dialogOK = false;
        return;
    }
    s.dialogOK = false;

    const ShownAnalysis before{s.file, s.roi, s.features, s.intl};
    const bool roi = s.currentAction == cmd::action::ReturnOnInvestment;
    switch (
        m_steps.fileOpen(roi ? AnalysisKind::ReturnOnInvestment : AnalysisKind::FeatureBenefit, *chosen)) {
    case OpenOutcome::Loaded:
        break;
    case OpenOutcome::NotCommonFile:
    case OpenOutcome::ForeignDataFile:
    case OpenOutcome::NotLoaded:
    case OpenOutcome::DataFileMissing:
    case OpenOutcome::WrongKind:
        refuseOpenedFile(before, changesStillMarked);
        return;
    }

    s.dialogOK = true;
    m_windows.showActionWindow();
    if (s.fbaViewOpen) {
        if (FeatureViewControl *view = m_windows.featureView())
            view->display(); // the window shows the file just loaded
    }
}

void FileCommands::fileSave()
{
    AskforCustomerInfo();
    if (m_session.file.untitled) {
        fileSaveAs();
        return;
    }
    m_session.dialogOK = true;
    // A save that failed is not a completed command.
    if (!m_steps.fileSave())
        m_session.dialogOK = false;
    showFileNameIfAnalysisOpen();
}

void FileCommands::fileSaveAs()
{
    Session &s = m_session;
    const QString initial =
        s.file.commonFile.isEmpty() ? QStringLiteral("*.") + s.openExt : s.file.commonFile;
    const std::optional<QString> chosen = m_dialogs.saveFile({initial, fileFilter(), s.openExt});
    if (!chosen) {
        s.dialogOK = false;
        return;
    }
    if (*chosen == s.file.commonFile) {
        fileSave();
        return;
    }
    s.dialogOK = bool(m_steps.fileSaveAs(*chosen));
    showFileNameIfAnalysisOpen();
}
