#pragma once

// The program around the feature window, as the shell behaves toward it: the
// View commands (the shell's own dispatch of view and gallery), the toolbar
// of ten buttons, the save prompt, the new-or-open dialog and the program-wide
// values; every command is recorded.

#include "featurewindows/featurenavigator.h"
#include "featurewindows/featurewindow.h"
#include "featurewindows/featurewindowcontrol.h"
#include "featurewindows/featurewindowhost.h"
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
    FakeFeatureHost() { loadToolbarStrip(); }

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
    std::function<bool()> savePrompt = [this] {
        dirty = false;
        return true;
    };
    int savePrompts = 0;
    std::function<void(int16_t)> onFileCommand = [](int16_t) {};

    ToolbarControl toolbarControl;
    FeatureWindowControl control{[this] { return window.data(); }};

    void fileCommand(int16_t index) override
    {
        fileCommands.append(index);
        onFileCommand(index);
    }
    void editCommand(int16_t index) override { calls.append(QStringLiteral("edit %1").arg(index)); }
    // Recorded, then done as the shell does it.
    void viewCommand(int16_t index) override
    {
        viewCommands.append(index);
        if (window)
            featureViewCommand(control, &toolbarControl, index);
    }
    void optionsCommand(int16_t index) override { calls.append(QStringLiteral("options %1").arg(index)); }
    void windowCommand(int16_t index) override { calls.append(QStringLiteral("window %1").arg(index)); }
    void helpCommand(int16_t index) override { calls.append(QStringLiteral("help %1").arg(index)); }

    ToolbarControl *toolbar() override { return &toolbarControl; }
    void loadToolbarStrip() override
    {
        ++stripLoads;
        toolbarControl.setPictures(QList<QIcon>(featurebutton::Count));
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
    void analysisAbandoned() override
    {
        commonFile.clear();
        name.clear();
        untitled = false;
        panel.clear();
    }
};
