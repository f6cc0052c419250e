/*
 * Turns a launcher action into a call on the analysis windows or the file commands. The two
 * analyses exclude each other: each refuses to start while the other's view is open, and brings
 * its own window to the front if that is already open. The session carries the state between the
 * steps: the current action, the file extension and the answers of the New or Open dialog.
 */
#include "shell/actionhandler.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "shell/analysiswindows.h"
#include "shell/commandnumbers.h"
#include "shell/filecommands.h"
#include "shell/session.h"
#include "shell/shellframe.h"

namespace {

enum TextId : int32_t {
    CloseFeatureWindowFirst = 5204,
    CloseResultWindowFirst = 5205,
    OwnershipTitle = 7202,
    ExploreTitle = 7203,
};

// Section names are fixed text, unlike the window titles, which are loaded by number.
constexpr auto kOwnershipSection = "Ownership";
constexpr auto kExploreSection = "Explore";

} // namespace

ActionHandler::ActionHandler(Session &session, AnalysisWindows &windows, FileCommands &files,
                             ShellFrame &frame, ShellDialogs &dialogs)
    : m_session(session), m_windows(windows), m_files(files), m_frame(frame), m_dialogs(dialogs)
{
}

void ActionHandler::mnuActionItemHandler(int16_t index)
{
    Routine r(TraceLevel::None, "MDI", "mnuActionItemHandler");
    r.run([&] {
        // The action is current whatever follows, a refused one too.
        m_session.currentAction = index;
        switch (index) {
        case cmd::action::Ownership:
            m_windows.launchBrowserWindow(DllLoadString(OwnershipTitle),
                                          QString::fromLatin1(kOwnershipSection));
            break;
        case cmd::action::ReturnOnInvestment:
            startReturnOnInvestment();
            break;
        case cmd::action::FeatureBenefit:
            startFeatureBenefit();
            break;
        case cmd::action::Explore:
            m_windows.launchBrowserWindow(DllLoadString(ExploreTitle), QString::fromLatin1(kExploreSection));
            break;
        // An unknown index opens nothing, but it has already been stored as the current action.
        default:
            break;
        }
    });
}

// The refusal comes before openExt is set, so a refused start leaves the extension of the open
// analysis in place.
void ActionHandler::startReturnOnInvestment()
{
    if (m_session.fbaViewOpen) {
        MsgBoxExclaim(DllLoadString(CloseFeatureWindowFirst));
        return;
    }
    m_session.openExt = QStringLiteral("QJL");
    if (m_session.roiViewOpen) {
        m_windows.bringResultWindowToFront();
        return;
    }
    m_dialogs.showNewOrOpen();
    // Waiting events are handled between the dialog and the file command; the answers are read
    // from the session only afterwards. Without dialogOK nothing is opened or created.
    m_frame.processPendingEvents();
    if (m_session.dialogOK)
        m_files.mnuFileItemHandler(m_session.openExisting ? cmd::file::Open : cmd::file::New);
}

// The counterpart of startReturnOnInvestment, but with no New or Open dialog here: featureAction
// is the analysis's own start.
void ActionHandler::startFeatureBenefit()
{
    if (m_session.roiViewOpen) {
        MsgBoxExclaim(DllLoadString(CloseResultWindowFirst));
        return;
    }
    m_session.openExt = QStringLiteral("QVB");
    if (m_session.fbaViewOpen)
        m_windows.bringFeatureWindowToFront();
    else
        m_windows.featureAction();
}
