/*
 * Sets up a feature window for tests and records what reaches its surroundings. A test may swap
 * the list with useList and set an answer, then calls open, which goes through the analysis so
 * that the window is made and shown by the two frame callbacks. The data, settings and dialogOK
 * flag live in the fixture and are handed to the analysis, so the order of teardown matters.
 */
#pragma once

// A feature window over a recording host and a feature list built in memory,
// with its dialogs answered in place by the test.

#include "tests/features/featurelistbuilder.h"
#include "tests/featurewindows/fakefeaturehost.h"
#include "tests/testlib/scriptedmessages.h"

#include "features/featurescores.h"
#include "featurewindows/featureanalysis.h"
#include "featurewindows/featurewindow.h"

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <memory>

class FeatureWindowFixture
{
public:
    FeatureWindowFixture()
    {
        ScriptedMessages::current().clear();
        host.dialogOK = &dialogOK;
        useList(QStringLiteral("&Inventory|&Monitoring|Su&mmary"), {{1, "Hardware scan", 4, 3, -1},
                                                                    {1, "Licence metering", 3, 2, 1},
                                                                    {1, "Asset fields", 1, 0, 2},
                                                                    {2, "Alerts", 2, -1, 3}});
    }
    ~FeatureWindowFixture()
    {
        // The analysis goes first, while the window, host and data it was given still exist. The
        // flush below then runs the deletions that deleteLater has queued, so that none spills
        // into the next test.
        analysis.reset();
        delete host.window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ScriptedMessages::current().clear();
    }

    void useList(const QString &tabs, std::initializer_list<FeatureSeed> seeds)
    {
        data = buildFeatureList(tabs, seeds);
        BuildSummaryViewContent(data);
    }

    // The analysis that makes the window; the window is shown as the frame shows a child.
    FeatureAnalysis &features()
    {
        if (!analysis) {
            FeatureAnalysis::Frame frame;
            frame.create = [this](FeatureWindowHost &h, const FeatureContext &c, const ModalRunner &run) {
                host.window = new FeatureWindow(h, c, run);
                host.window->setBeep([this] { ++beeps; });
                return host.window.data();
            };
            // shows counts each call, but the size, show and activated steps are for a hidden
            // window, so a second request raises the count without activating again.
            frame.show = [this](FeatureWindow &w) {
                ++shows;
                if (!w.isVisible()) {
                    w.resize(900, 640);
                    w.show();
                    w.activated();
                }
            };
            analysis = std::make_unique<FeatureAnalysis>(
                host, FeatureContext{data, intl, dialogOK, settingsFile}, frame, [this](QDialog &dialog) {
                    // The name is recorded before the answer runs, so a dialog left unanswered is
                    // listed too.
                    dialogsShown.append(dialog.objectName());
                    if (answer)
                        answer(dialog);
                });
        }
        return *analysis;
    }
    FeatureWindow &open()
    {
        features().ShowFBAForm();
        return *host.window;
    }
    // Needs open or ShowFBAForm to have run, since host.window is set in the create callback.
    FeatureWindow &window() { return *host.window; }

    FeatureData data;
    IntlSettings intl = IntlSettings::defaults();
    bool dialogOK = false;
    QString settingsFile;
    FakeFeatureHost host;
    std::unique_ptr<FeatureAnalysis> analysis;
    // How the next dialogs are answered (nullptr: left as they opened, that is not accepted).
    std::function<void(QDialog &)> answer;
    QStringList dialogsShown;
    int beeps = 0;
    int shows = 0;
};
