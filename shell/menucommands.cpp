/*
 * Turns a chosen menu item into calls on the result window, the feature window, the dialogs or the
 * frame. Windows and dialogs are reached through the hooks of AnalysisWindows, and a window
 * pointer that comes back null ends the command quietly. View commands go to one of two windows by
 * the session's current action; switching a set of views ends by sending the same view through
 * that path. The shared Session supplies the open-window flags and receives the chosen page and
 * display preferences, so a choice outlasts the window it was made in.
 */
#include "shell/menucommands.h"

#include "common/hourglass.h"
#include "common/intl.h"
#include "common/trace.h"
#include "common/windows/helpbutton.h"
#include "featurewindows/featurewindowcontrol.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/toolbarcontrol.h"
#include "shell/analysiswindows.h"
#include "shell/commandnumbers.h"
#include "shell/session.h"
#include "shell/shellframe.h"
#include "views/displaymodebuttons.h"
#include "views/viewbuttons.h"

#include <array>

namespace {

constexpr auto kModule = "MDI";

constexpr int kPrintHelp = 24;
constexpr int kFeaturePrintHelp = 66;

struct ViewSet {
    int firstView;
    int lastView;
    int firstTab;
    int button;
};
// The order matters: the lookup in mnuMultipleViewItemHandler walks forward and stops at the first
// set whose lastView is not below the view.
constexpr std::array<ViewSet, 3> kViewSets = {{
    {views::ExecutiveSummary, views::ExecutiveSummary, 0, resultbutton::SetA},
    {views::FirstBefore, views::LastBefore, 1, resultbutton::SetB},
    {views::FirstAfter, views::Last, 6, resultbutton::SetC},
}};

// The frame may have no toolbar; the view switch then goes on without a pressed button.
void putButtonDown(ShellFrame &frame, int button)
{
    if (ToolbarControl *toolbar = frame.toolbar())
        toolbar->setButtonDown(button, true);
}

} // namespace

MenuCommands::MenuCommands(Session &session, AnalysisWindows &windows, ShellFrame &frame,
                           ShellDialogs &dialogs)
    : m_session(session), m_windows(windows), m_frame(frame), m_dialogs(dialogs)
{
}

// The view minus FirstBefore is the index into the table: view 3 gives index 1 and page 4, view 9
// gives index 7 and page 9. The range test comes first because at() throws on an index outside the
// eleven entries.
int16_t MenuCommands::parmPageForView(int view)
{
    // Views 2 to 12 in order; the pages are not numbered in view order.
    static constexpr std::array<int16_t, 11> pages = {1, 4, 2, 3, 5, 6, 7, 9, 8, 10, 11};
    if (view < views::FirstBefore || view > views::Last)
        return 0;
    return pages.at(view - views::FirstBefore);
}

void MenuCommands::mnuEditItemHandler(int16_t index)
{
    Routine r(TraceLevel::Events, kModule, "mnuEditItemHandler");
    r.run([&] {
        if (index == cmd::edit::CustomerInformation) {
            m_windows.showCustomerDialog(); // marks the analysis changed itself when accepted
            return;
        }
        // The profile pages belong to a view of the result window, so without an open one there is
        // no view to take a page from.
        if (index != cmd::edit::CustomerProfile || !m_session.roiViewOpen)
            return;
        ResultViewControl *result = m_windows.resultView();
        if (!result)
            return;
        const int view = result->currentView();
        const int16_t page = parmPageForView(view);
        if (page == 0)
            return; // the executive summary has no page
        // Stored before the page opens, so the session keeps this page number even when the dialog
        // is cancelled. The models run again only if the hook returns true.
        m_session.parmPage = page;
        if (m_windows.showParameterPage(page, m_windows.viewName(view)))
            m_windows.runAllModels();
    });
}

// With a current action other than these two, the command does nothing.
void MenuCommands::mnuViewItemHandler(int16_t index)
{
    Routine r(TraceLevel::None, kModule, "mnuViewItemHandler");
    r.run([&] {
        if (m_session.currentAction == cmd::action::FeatureBenefit)
            featureView(index);
        else if (m_session.currentAction == cmd::action::ReturnOnInvestment)
            roiView(index);
    });
}

void MenuCommands::featureView(int16_t index)
{
    if (FeatureViewControl *window = m_windows.featureView())
        featureViewCommand(*window, m_frame.toolbar(), index);
}

void MenuCommands::roiView(int16_t index)
{
    ResultViewControl *window = m_windows.resultView();
    // View numbers are handled here and return, so they do not reach the switch below. A view that
    // is already current is not drawn again.
    if (index >= views::FirstBefore && index <= views::Last) {
        if (window && window->currentView() != index) {
            window->setCurrentView(index);
            window->display();
        }
        return;
    }
    const bool resultActive = m_frame.activeWindow() == ShellFrame::ActiveWindow::ResultWindow;
    switch (index) {
    case cmd::view::PresentationText:
        m_windows.showPresentationText();
        break;
    case cmd::view::TableOnly:
        showDisplayModeOnToolbar(m_frame.toolbar(), kResultModeButtons, index);
        // The preference is set whether or not a result window exists, so the choice is kept and
        // Preferences::writeAtExit can store it.
        m_session.prefs.displayTableGraph = 1;
        if (window && resultActive)
            window->setDisplayMode(1);
        break;
    case cmd::view::GraphOnly:
        showDisplayModeOnToolbar(m_frame.toolbar(), kResultModeButtons, index);
        m_session.prefs.displayTableGraph = 2;
        if (window)
            window->setDisplayMode(2);
        break;
    case cmd::view::TableAndGraph:
        showDisplayModeOnToolbar(m_frame.toolbar(), kResultModeButtons, index);
        m_session.prefs.displayTableGraph = 3;
        if (window)
            window->setDisplayMode(3);
        break;
    default:
        break;
    }
}

void MenuCommands::mnuMultipleViewItemHandler(int16_t view)
{
    Routine r(TraceLevel::Model, kModule, "mnuMultipleViewItemHandler");
    r.run([&] {
        ResultViewControl *window = m_windows.resultView();
        if (!window)
            return;
        int set = 0;
        // The last set is taken without a test, so a view above every lastView lands there too.
        // View 2 is past the executive summary and stops at set 1, whose first tab is 1; view 12
        // goes on to set 2, whose first tab is 6.
        while (set + 1 < int(kViewSets.size()) && view > kViewSets.at(set).lastView)
            ++set;
        const ViewSet &viewSet = kViewSets.at(set);
        // The tabs are replaced even in a nested call. The sets count from 0 here but from 1 for
        // viewTabs.
        window->showTabsFrom(viewSet.firstTab, m_windows.viewTabs(set + 1));
        if (m_viewSetSwitching)
            return;
        m_viewSetSwitching = true;
        // The destructor clears the flag on every way out of this block, an exception included. A
        // flag left set would reduce later switches to changing the tabs.
        struct Reset {
            bool &flag;
            ~Reset() { flag = false; }
        } reset{m_viewSetSwitching};
        window->setCurrentView(view);
        putButtonDown(m_frame, viewSet.button);
        window->display();
        // With the return-on-investment action, roiView finds the view already current and does
        // not draw it a second time.
        mnuViewItemHandler(view);
    });
}

void MenuCommands::mnuOptionsItemHandler(int16_t index)
{
    Routine r(TraceLevel::Events, kModule, "mnuOptionsItemHandler");
    r.run([&] {
        switch (index) {
        case cmd::options::Preferences:
            m_dialogs.showPreferences();
            break;
        case cmd::options::International: {
            // The settings are read again only while neither analysis window is open, so the
            // formats behind an open window do not change merely because the dialog was asked for.
            if (!m_session.roiViewOpen && !m_session.fbaViewOpen && IntlFileExists())
                IntlInit(m_session.intl);
            const bool accepted = m_windows.showInternationalDialog();
            if (m_session.roiViewOpen && accepted) {
                if (ResultViewControl *window = m_windows.resultView())
                    window->display();
            }
            break;
        }
        case cmd::options::AnalysisPeriod:
            // The dialog stands first in the condition so that it opens without a result view as
            // well; the view decides only whether the models run afterwards.
            if (m_windows.showAnalysisPeriodDialog() && m_session.roiViewOpen)
                m_windows.runAllModels();
            break;
        case cmd::options::SaveLayout:
            // Changes the value in memory; the settings file receives it from
            // Preferences::writeAtExit.
            m_session.prefs.saveLayout = !m_session.prefs.saveLayout;
            break;
        default:
            break;
        }
    });
}

void MenuCommands::mnuWindowItemHandler(int16_t index)
{
    Routine r(TraceLevel::None, kModule, "mnuWindowItemHandler");
    r.run([&] {
        // The test relies on the window commands being numbered without gaps from Cascade to
        // ArrangeIcons. The number goes to the frame unchanged.
        if (index >= cmd::window::Cascade && index <= cmd::window::ArrangeIcons)
            m_frame.arrangeChildren(index);
    });
}

void MenuCommands::mnuHelpItemHandler(int16_t index)
{
    Routine r(TraceLevel::None, kModule, "mnuHelpItemHandler");
    r.run([&] {
        if (index == cmd::help::Contents) {
            if (HelpViewer *viewer = helpWindow())
                viewer->showContents();
        } else if (index == cmd::help::About) {
            m_dialogs.showAbout();
        }
    });
}

// The active window decides both what is printed and which help number the print dialog gets. With
// no printable window active, no dialog opens.
void MenuCommands::PrintReport()
{
    Routine r(TraceLevel::None, kModule, "PrintReport");
    r.run([&] {
        switch (m_frame.activeWindow()) {
        case ShellFrame::ActiveWindow::Browser:
            m_windows.showPrintDialog(PrintTarget::Browser, kPrintHelp);
            break;
        case ShellFrame::ActiveWindow::ResultWindow:
            m_windows.showPrintDialog(PrintTarget::ResultWindow, kPrintHelp);
            break;
        case ShellFrame::ActiveWindow::FeatureWindow:
            m_windows.showPrintDialog(PrintTarget::FeatureWindow, kFeaturePrintHelp);
            break;
        default:
            break;
        }
    });
}
