/*
 * Stands in for the shell in tests of the result window: it records the commands and calls it
 * receives and answers the window's queries from public fields that a test can set. Until a test
 * sets the window pointer, view changes are recorded and go no further. A view command changes the
 * window directly, while showView also moves the tabs and presses the set button. A flag shared by
 * nested showView calls keeps a redisplay from starting another one.
 */
#pragma once

// The program around the result window, as the shell behaves toward it: the
// view-set road (tabs, set button, redisplay), the View commands, the toolbar of
// 15 buttons in their groups, the save prompt and the program-wide values.

#include "platform/widgets/toolbarcontrol.h"
#include "views/resultwindow.h"
#include "views/resultwindowhost.h"
#include "views/viewcatalogue.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class FakeResultHost : public ResultWindowHost
{
public:
    // The load in the constructor counts too, so stripLoads is already 1 when a test gets the
    // host.
    FakeResultHost() { loadToolbarStrip(); }

    // The window the commands act on.
    QPointer<ResultWindow> window;

    // What the window did.
    QList<int16_t> shownViews; // every showView call
    // Holds each command as it arrives, including those that change nothing because no window is
    // set or the view is already current.
    QList<int16_t> viewCommands;
    QList<int16_t> fileCommands;
    QList<int16_t> editCommands;
    int stripLoads = 0;
    QString fileNamePanel = QStringLiteral("(unset)");
    bool resultWindowOpen = false;
    bool actionIsResults = false;
    bool analysisOpen = true; // cleared when the window closes the analysis
    bool dirty = false;

    // What the program says.
    bool untitled = true;
    // View commands 31, 32 and 33 store 1, 2 and 3 here; 1 goes with the table-only button and 2
    // with the graph-only button.
    int16_t mode = 3;
    bool fixedColumn = true;
    bool layoutSaved = true;
    int16_t lang = 1;
    QString name = QStringLiteral("New analysis");
    // The save prompt: the answer to "may the analysis go?"; a save that completes clears dirty.
    std::function<bool()> savePrompt = [this] {
        dirty = false;
        return true;
    };
    // Counts the prompts shown, whatever the answer; an analysis without changes adds none.
    int savePrompts = 0;

    ToolbarControl toolbarControl;

    void fileCommand(int16_t index) override { fileCommands.append(index); }
    void editCommand(int16_t index) override { editCommands.append(index); }
    void viewCommand(int16_t index) override
    {
        viewCommands.append(index);
        if (!window)
            return;
        // View 1 is left out, so command 1 is recorded but leaves the window as it is.
        if (isViewNumber(index) && index >= 2) {
            if (window->currentView() != index) {
                window->setCurrentView(index);
                window->display();
            }
        } else if (index == 31 || index == 32 || index == 33) {
            mode = int16_t(index - 30);
            // Command 33 sets mode 3 but presses no button here.
            if (index != 33)
                toolbarControl.setButtonDown(index == 31 ? resultbutton::TableOnly : resultbutton::GraphOnly,
                                             true);
            window->setDisplayMode(mode);
        }
    }
    void optionsCommand(int16_t) override {}
    void windowCommand(int16_t) override {}
    void helpCommand(int16_t) override {}

    void showView(int16_t view) override
    {
        shownViews.append(view);
        if (!window)
            return;
        const ViewTabCaptions tabs = BuildViewTabCaptions();
        // The tabs follow the view on nested calls as well, because this runs before the guard.
        window->showTabsFrom(ViewNavigator::firstTabOf(view), tabs.forView(view));
        // A showView that arrives during the display call below ends here; without this the two
        // could call each other endlessly.
        if (m_switching)
            return;
        m_switching = true;
        window->setCurrentView(view);
        toolbarControl.setButtonDown(ViewNavigator::setButtonOf(view), true);
        window->display();
        m_switching = false;
    }

    ToolbarControl *toolbar() override { return &toolbarControl; }
    void loadToolbarStrip() override
    {
        ++stripLoads;
        toolbarControl.setPictures(QList<QIcon>(resultbutton::Count));
        // Indexed by button: 0 to 3 form group 0, 4 and 5 group 1, 6 to 8 group 2, then three
        // pairs. If Count grew, the added buttons would silently fall into group 0.
        static constexpr int groups[resultbutton::Count] = {0, 0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5};
        for (int b = 0; b < resultbutton::Count; ++b) {
            toolbarControl.setButtonStyle(b, ToolbarControl::ButtonStyle::Push);
            toolbarControl.setButtonEnabled(b, true);
            toolbarControl.setButtonGroup(b, groups[b]);
        }
    }
    void setFileNamePanel(const QString &text) override { fileNamePanel = text; }

    bool mayDiscardAnalysis() override
    {
        if (!dirty)
            return true;
        ++savePrompts;
        return savePrompt();
    }
    void clearDirty() override { dirty = false; }

    bool untitledAnalysis() const override { return untitled; }
    QString displayName() const override { return name; }
    int16_t displayMode() const override { return mode; }
    bool fixedColumns() const override { return fixedColumn; }
    bool saveLayout() const override { return layoutSaved; }
    int16_t language() const override { return lang; }
    void setResultWindowOpen(bool open) override { resultWindowOpen = open; }
    void setCurrentActionToResults() override { actionIsResults = true; }
    // Leaves dirty and resultWindowOpen untouched, so a test can check those separately.
    void analysisClosed() override
    {
        analysisOpen = false;
        fileNamePanel.clear();
    }

private:
    bool m_switching = false;
};
