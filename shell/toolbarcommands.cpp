/*
 * Fills the frame's toolbar from a picture strip and turns clicks on it into file, menu and help
 * commands. A click enters at tbrMDI_ButtonClick: a latched button that came up goes to
 * buttonReleased, any other click to MDIToolbarHandler, which chooses by the frame's active child.
 * Both windows' handlers try viewWindowButton first, then their own buttons. Buttons are known by
 * position alone, so the strip loaded must be that of the active child.
 */
#include "shell/toolbarcommands.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/helpbutton.h"
#include "platform/widgets/toolbarcontrol.h"
#include "shell/analysiswindows.h"
#include "shell/commandnumbers.h"
#include "shell/filecommands.h"
#include "shell/menucommands.h"
#include "shell/shellframe.h"
#include "shell/toolbaricons.h"
#include "views/displaymodebuttons.h"
#include "views/viewbuttons.h"

namespace {

// Nothing is put between the texts, so the ":" that ends a field has to be in the texts
// themselves, also where one text meets the next.
QString joinedTexts(int32_t first, int32_t last)
{
    QString tag;
    for (int32_t id = first; id <= last; ++id)
        tag += DllLoadString(id);
    return tag;
}

} // namespace

PictureStrip resultWindowStrip()
{
    // ChangeToolbar pairs pictures and tips by position, so a picture added or moved needs the
    // same change in the tag's texts.
    return {toolbaricons::resultWindowPictures(), joinedTexts(21001, 21005)};
}

PictureStrip featureWindowStrip()
{
    return {toolbaricons::featureWindowPictures(), joinedTexts(21006, 21009)};
}

void ChangeToolbar(ToolbarControl &toolbar, const PictureStrip &strip)
{
    Routine r(TraceLevel::None, "MDI", "ChangeToolbar");
    r.run([&] {
        toolbar.setPictures(strip.cells);
        // The fields of the tag, each ended by ":".
        QStringList fields = strip.tag.split(u':');
        // "New:Open:" splits into "New", "Open" and an empty rest. Just that rest is dropped;
        // empty fields further in mark groups and must stay.
        if (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        int next = 0;
        // Once the fields run out this yields empty texts, so a short tag leaves the remaining
        // buttons without tips instead of reading past the list.
        const auto take = [&] { return next < fields.size() ? fields.at(next++) : QString(); };
        int group = 0;
        for (int button = 0; button < toolbar.buttonCount(); ++button) {
            toolbar.setButtonStyle(button, ToolbarControl::ButtonStyle::Push);
            toolbar.setButtonEnabled(button, true);
            QString tip = take();
            if (button > 0) {
                // With "New:Open::Save:" button 1 takes "Open" in group 0; button 2 meets the
                // empty field, takes "Save" and starts group 1. Button 0 skips this check, so an
                // empty first field is simply its tip.
                if (tip.isEmpty()) {
                    tip = take();
                    ++group;
                }
                toolbar.setButtonGroup(button, group);
            }
            toolbar.setButtonTip(button, tip);
            toolbar.setButtonStatusText(button, tip);
        }
        toolbar.show();
    });
}

ToolbarCommands::ToolbarCommands(FileCommands &files, MenuCommands &menus, AnalysisWindows &windows,
                                 ShellFrame &frame)
    : m_files(files), m_menus(menus), m_windows(windows), m_frame(frame)
{
}

void ToolbarCommands::tbrMDI_ButtonClick(int button, int state)
{
    Routine r(TraceLevel::Events, "frmMDI", "tbrMDI_ButtonClick");
    r.run([&] {
        ToolbarControl *toolbar = m_frame.toolbar();
        // ChangeToolbar makes every button a push button, so a latching style is set after it and
        // has to be read from the toolbar at the click.
        if (toolbar && toolbar->buttonStyle(button) == ToolbarControl::ButtonStyle::Group && state == 0) {
            buttonReleased(*toolbar, button);
            return;
        }
        MDIToolbarHandler(button);
    });
}

void ToolbarCommands::buttonReleased(ToolbarControl &toolbar, int button)
{
    const ShellFrame::ActiveWindow active = m_frame.activeWindow();
    const DisplayModeButtons *pair = active == ShellFrame::ActiveWindow::ResultWindow ? &kResultModeButtons
                                     : active == ShellFrame::ActiveWindow::FeatureWindow
                                         ? &kFeatureModeButtons
                                         : nullptr;
    if (pair) {
        // A released button of the window's display mode pair can have a command of its own; that
        // command then decides the display, and the button is not pressed again here.
        if (const std::optional<int16_t> command = displayModeCommand(*pair, button, false)) {
            m_menus.mnuViewItemHandler(*command);
            return;
        }
    }
    // Any other latched button stays down: what it chose is still shown.
    toolbar.setButtonDown(button, true);
}

void ToolbarCommands::MDIToolbarHandler(int button)
{
    Routine r(TraceLevel::None, "MDI", "MDIToolbarHandler");
    r.run([&] {
        switch (m_frame.activeWindow()) {
        case ShellFrame::ActiveWindow::ResultWindow:
            resultWindowButton(button);
            break;
        case ShellFrame::ActiveWindow::FeatureWindow:
            featureWindowButton(button);
            break;
        // With any other active child a click does nothing.
        default:
            break;
        }
    });
}

// True means the button is dealt with, even if nothing happened: Previous and Next without a
// window still count, so the caller looks no further.
bool ToolbarCommands::viewWindowButton(ViewWindowControl *window, int button)
{
    switch (button) {
    case viewbutton::New:
        m_files.mnuFileItemHandler(cmd::file::New);
        return true;
    case viewbutton::Open:
        m_files.mnuFileItemHandler(cmd::file::Open);
        return true;
    case viewbutton::Save:
        m_files.mnuFileItemHandler(cmd::file::Save);
        return true;
    case viewbutton::Print:
        m_files.mnuFileItemHandler(cmd::file::Print);
        return true;
    case viewbutton::Previous:
        if (window)
            window->pressPrevious();
        return true;
    case viewbutton::Next:
        if (window)
            window->pressNext();
        return true;
    default:
        return false;
    }
}

void ToolbarCommands::resultWindowButton(int button)
{
    ResultViewControl *window = m_windows.resultView();
    if (viewWindowButton(window, button))
        return;
    switch (button) {
    // These three hand over a view, whereas the other menu calls here pass command numbers.
    case resultbutton::SetA:
        m_menus.mnuMultipleViewItemHandler(views::ExecutiveSummary);
        break;
    case resultbutton::SetB:
        m_menus.mnuMultipleViewItemHandler(views::FirstBefore);
        break;
    case resultbutton::SetC:
        m_menus.mnuMultipleViewItemHandler(views::FirstAfter);
        break;
    case resultbutton::TableOnly:
        m_menus.mnuViewItemHandler(cmd::view::TableOnly);
        break;
    case resultbutton::GraphOnly:
        m_menus.mnuViewItemHandler(cmd::view::GraphOnly);
        break;
    case resultbutton::Profile:
        m_menus.mnuEditItemHandler(cmd::edit::CustomerProfile);
        break;
    case resultbutton::PresentationText:
        m_menus.mnuViewItemHandler(cmd::view::PresentationText);
        break;
    case resultbutton::Help:
        // Help works without a window too, with context 0.
        HelpButton(window ? window->helpContext() : 0);
        break;
    case resultbutton::Close:
        m_files.mnuFileItemHandler(cmd::file::Close);
        break;
    default:
        break;
    }
}

void ToolbarCommands::featureWindowButton(int button)
{
    FeatureViewControl *window = m_windows.featureView();
    if (viewWindowButton(window, button))
        return;
    // Table and Graph have command numbers apart from the result window's TableOnly and GraphOnly,
    // though both sets go through the same menu handler.
    switch (button) {
    case featurebutton::Table:
        m_menus.mnuViewItemHandler(cmd::view::FeatureTableOnly);
        break;
    case featurebutton::Graph:
        m_menus.mnuViewItemHandler(cmd::view::FeatureGraphOnly);
        break;
    case featurebutton::Help:
        HelpButton(window ? window->helpContext() : 0);
        break;
    case featurebutton::Close:
        m_files.mnuFileItemHandler(cmd::file::Close);
        break;
    default:
        break;
    }
}
