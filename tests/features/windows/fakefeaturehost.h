/*
 * Stands in for the shell when feature window code runs under test, turning what would be dialogs,
 * files and menus into plain fields. A test sets the answer fields first, lets the code call the
 * overrides, then reads the recording fields. View commands do more than record: they act on the
 * window held in the weak pointer and press the gallery buttons, so a toolbar click comes back to
 * the window as it would in the program. The dirty flag links the window, the save prompt and the
 * closing calls, so its value before a call decides whether a question is counted.
 */
#pragma once

// The program around the feature window, as the shell behaves toward it: the
// View commands (view and gallery, the toolbar's gallery buttons), the toolbar
// of ten buttons, the save prompt, the new-or-open dialog and the program-wide
// values; every command is recorded.

#include "features/windows/featurenavigator.h"
#include "features/windows/featurewindow.h"
#include "features/windows/featurewindowhost.h"
#include "platform/widgets/toolbarcontrol.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FakeFeatureHost : public FeatureWindowHost
{
public:
    // A virtual call from a constructor reaches this class's own version, and the toolbar member
    // is built by then. The strip is thus ready at once and stripLoads starts at 1, not 0.
    FakeFeatureHost() { loadFeatureToolbarStrip(); }

    // The window the View commands act on.
    QPointer<FeatureWindow> window;

    // What the window and the analysis did.
    QStringList calls;
    QList<int16_t> viewCommands;
    QList<int16_t> fileCommands;
    int stripLoads = 0;
    QString panel;
    bool dirty = false;
    bool windowOpen = false;
    int16_t action = 3;
    bool untitled = true;
    QString commonFile = QStringLiteral("/data/brindle.qvb");

    // What the program says.
    QString name = QStringLiteral("New analysis");
    bool fixed = true;
    std::optional<bool> newOrOpenAnswer; // nullopt cancels; true opens a file
    bool *dialogOK = nullptr;            // the flag the new-or-open dialog sets
    // The default plays a user who saves: it clears dirty and allows the step. A prompt put in its
    // place must clear dirty itself, or the next question counts again.
    std::function<bool()> savePrompt = [this] {
        dirty = false;
        return true;
    };
    int savePrompts = 0;
    std::function<void(int16_t)> onFileCommand = [](int16_t) {};

    ToolbarControl toolbarControl;

    void fileCommand(int16_t index) override
    {
        fileCommands.append(index);
        onFileCommand(index);
    }
    void editCommand(int16_t index) override { calls.append(QStringLiteral("edit %1").arg(index)); }
    void viewCommand(int16_t index) override
    {
        viewCommands.append(index);
        // The command is recorded before this check, so a test without a window still sees it.
        if (!window)
            return;
        if (index >= 1 && index <= 10) {
            // Drawing follows a real change. Command 3 on a window already at view 3 is recorded
            // but draws nothing.
            if (window->currentView() != index) {
                window->setCurrentView(index);
                window->display();
            }
            return;
        }
        if (index == 11 || index == 12) {
            // The button goes down even when the gallery stays the same, so toolbar and window
            // agree. Command 12 presses Graph and asks for gallery 1.
            toolbarControl.setButtonDown(index == 11 ? featurebutton::Table : featurebutton::Graph, true);
            const int16_t gallery = index == 11 ? 0 : 1;
            if (window->gallery() != gallery) {
                window->setGallery(gallery);
                window->display();
            }
        }
    }
    void optionsCommand(int16_t index) override { calls.append(QStringLiteral("options %1").arg(index)); }
    void windowCommand(int16_t index) override { calls.append(QStringLiteral("window %1").arg(index)); }
    void helpCommand(int16_t index) override { calls.append(QStringLiteral("help %1").arg(index)); }

    ToolbarControl *toolbar() override { return &toolbarControl; }
    void loadFeatureToolbarStrip() override
    {
        ++stripLoads;
        toolbarControl.setPictures(QList<QIcon>(featurebutton::Count));
        // Buttons 0 to 3 form group 0, and the remaining six pair up as groups 1, 2 and 3.
        static constexpr int groups[featurebutton::Count] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3};
        for (int b = 0; b < featurebutton::Count; ++b) {
            toolbarControl.setButtonStyle(b, ToolbarControl::ButtonStyle::Push);
            toolbarControl.setButtonEnabled(b, true);
            toolbarControl.setButtonGroup(b, groups[b]);
        }
        toolbarControl.show();
    }
    QString fileNamePanel() const override { return panel; }
    void setFileNamePanel(const QString &text) override { panel = text; }
    QWidget *frameWindow() override { return nullptr; }

    bool mayDiscardAnalysis() override
    {
        // A clean analysis passes without a prompt, so savePrompts counts real questions, refused
        // ones included.
        if (!dirty)
            return true;
        ++savePrompts;
        return savePrompt();
    }
    void setDirty() override { dirty = true; }
    void clearDirty() override { dirty = false; }

    void showNewOrOpen() override
    {
        calls.append(QStringLiteral("new or open"));
        // Both new and open raise the flag; openExisting then tells them apart. An empty answer
        // lowers it, as cancelling does.
        if (dialogOK)
            *dialogOK = newOrOpenAnswer.has_value();
    }
    bool openExisting() const override { return newOrOpenAnswer.value_or(false); }
    void repaintLauncher() override { calls.append(QStringLiteral("repaint launcher")); }

    QString displayName() const override { return name; }
    bool fixedColumns() const override { return fixed; }
    bool saveLayout() const override { return true; }
    int16_t language() const override { return 1; }
    int16_t currentAction() const override { return action; }
    void setCurrentAction(int16_t a) override { action = a; }
    void setFeatureWindowOpen(bool open) override { windowOpen = open; }
    void analysisClosed() override
    {
        commonFile.clear();
        panel.clear();
    }
    // Unlike analysisClosed, this also drops the name and the untitled mark, which lets a test
    // tell the two apart.
    void analysisAbandoned() override
    {
        commonFile.clear();
        name.clear();
        untitled = false;
        panel.clear();
    }
};
