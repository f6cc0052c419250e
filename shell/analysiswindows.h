#pragma once

// The windows of the other subsystems as the shell reaches them: the parameter
// pages and dialogs, the result window, the feature analysis, the browser and
// printing. Each is a hook that the program fills in as the window exists; until
// then it does nothing and reports "not accepted".

#include "views/viewwindowcontrol.h"

#include <QString>

#include <functional>

// How the print dialog is set up for the active window.
enum class PrintTarget { Browser, ResultWindow, FeatureWindow };

struct AnalysisWindows {
    // Start-up: index the presentation and results text files.
    std::function<void()> indexViewTexts = [] {};

    // Parameter entry. Each returns whether the page or dialog was accepted.
    std::function<bool()> showIntroProfilePage = [] { return false; };
    std::function<bool(int page, const QString &viewName)> showParameterPage = [](int, const QString &) {
        return false;
    };
    std::function<bool()> showCustomerDialog = [] { return false; };
    std::function<bool()> showAnalysisPeriodDialog = [] { return false; };
    std::function<bool()> showInternationalDialog = [] { return false; };

    // The result window.
    std::function<ResultViewControl *()> resultView = []() -> ResultViewControl * { return nullptr; };
    std::function<void()> bringResultWindowToFront = [] {};
    std::function<void()> unloadResultWindow = [] {};
    std::function<void()> showPresentationText = [] {};
    std::function<QString(int view)> viewName = [](int) { return QString(); };
    // The view-set tab captions: views 1, 1 to 6, 1 to 12.
    std::function<QString(int set)> viewTabs = [](int) { return QString(); };
    std::function<void()> showResultTraceItem = [] {};

    // Closing the frame: each open analysis window offers to save its changes;
    // false keeps the frame (and every window) open.
    std::function<bool()> queryCloseAnalysisWindows = [] { return true; };

    // The action window after New or Open: for the return-on-investment action
    // it runs the model when the result window is open and opens or shows it;
    // for the feature benefit action it opens the feature-benefit window when the
    // dialog flag is set. This is the hook the result window fills in.
    std::function<void()> showActionWindow = [] {};

    // The feature benefit analysis.
    std::function<void()> featureAction = [] {};      // the action's own start
    std::function<void()> featureFileNew = [] {};     // its step of File New
    std::function<void()> closeFeatureWindow = [] {}; // keeps the current action
    std::function<void()> unloadFeatureWindow = [] {};
    std::function<void()> bringFeatureWindowToFront = [] {};
    std::function<FeatureViewControl *()> featureView = []() -> FeatureViewControl * { return nullptr; };

    // The information browser, for a title and its section of the settings file.
    std::function<void(const QString &title, const QString &section)> launchBrowserWindow =
        [](const QString &, const QString &) {};

    // The print dialog, shown modally.
    std::function<void(PrintTarget target, int helpContext)> showPrintDialog = [](PrintTarget, int) {};

    // The model run after an accepted parameter page.
    std::function<void()> runAllModels = [] {};
};
