// Tollmere: the program. Starts the shell, runs the event loop, and releases the
// support library after every window (and every text lookup) is gone.

#include "common/hourglass.h"
#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/windows/messageboxsink.h"
#include "common/windows/overridecursor.h"
#include "model/roimodel.h"
#include "platform/widgets/focusreturn.h"
#include "platform/widgets/scrollbarstyle.h"
#include "shell/analysissteps.h"
#include "shell/analysiswindows.h"
#include "shell/browserlink.h"
#include "shell/featurewindowlink.h"
#include "shell/framewindow.h"
#include "shell/gridpageslink.h"
#include "shell/launcherwindow.h"
#include "shell/parameterdialogslink.h"
#include "shell/printdialoglink.h"
#include "shell/resultwindowlink.h"
#include "shell/session.h"
#include "shell/shell.h"
#include "shell/testseam.h"
#include "shell/toolbaricons.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <memory>

namespace {

// The model's defaults come through the analysis steps; every recalculation the
// windows ask for runs the whole model.
void connectModel(AnalysisWindows &windows, RoiModel &model, AnalysisSteps &steps)
{
    model.setDefaultsLoader([&steps](RoiData &) { return steps.loadDefaultParameters(); });
    windows.runAllModels = [&model] { model.RunAllModels(); };
}

void reportMilestones(Shell &shell, const testseam::ConsoleMessages *console)
{
    if (!testseam::active())
        return;
    QObject::connect(&shell, &Shell::ready, &shell, [&shell, console] {
        FrameWindow *frame = shell.frame();
        testseam::event(QStringLiteral("ready title=%1 launcher=%2")
                            .arg(frame->windowTitle(), frame->launcher() && frame->launcher()->isVisible()
                                                           ? QStringLiteral("visible")
                                                           : QStringLiteral("hidden")));
        const int closeAfter = testseam::closeAfterMilliseconds();
        if (closeAfter >= 0) {
            auto *closer = new QTimer(frame);
            QObject::connect(closer, &QTimer::timeout, frame, [frame, closer, console] {
                frame->close();
                // A refused close is tried again only while the test has answers
                // left: the default answer would refuse every close, and the
                // question would come back for ever.
                if (!console || !console->hasAnswersLeft())
                    closer->stop();
            });
            closer->start(closeAfter);
        }
        const int endAfter = testseam::endAfterMilliseconds();
        if (endAfter >= 0) {
            QTimer::singleShot(endAfter, frame, [] {
                testseam::event(QStringLiteral("ended-by-test"));
                QCoreApplication::exit(0);
            });
        }
    });
    QObject::connect(&shell, &Shell::closed, &shell, [] { testseam::event(QStringLiteral("closed")); });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tollmere"));
    // The program ends when the frame has run its closing sequence, not when
    // some window happens to be the last one.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new ScrollBarStyle);
    // Every window carries the program's icon, the boxes without a parent too.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(toolbaricons::logo(size));
    QApplication::setWindowIcon(icon);
    const FocusReturn focusReturn;

    std::unique_ptr<testseam::ConsoleMessages> console;
    std::unique_ptr<msg::Sink> boxes;
    if (testseam::active())
        console = testseam::consoleMessages();
    else
        boxes = std::make_unique<MessageBoxSink>();
    msg::setSink(console ? static_cast<msg::Sink *>(console.get()) : boxes.get());
    OverrideCursor cursor;
    setHourglassPointer(&cursor);

    int rc = 0;
    {
        auto session = std::make_unique<Session>();
        ModelAnalysisSteps steps(*session);
        AnalysisWindows windows;
        RoiModel model(session->roi);
        connectModel(windows, model, steps);

        Shell shell(*session, steps, windows, Shell::Options{});
        ResultWindowLink results(*session, shell, model);
        results.install(windows);
        FeatureWindowLink features(*session, shell);
        features.install(windows);
        ParameterDialogsLink parameterDialogs(*session, shell, model, results);
        parameterDialogs.install(windows);
        installGridPages(windows, results, *session);
        BrowserLink browser(*session, shell);
        browser.install(windows);
        PrintDialogLink printing(*session, shell, results, browser);
        printing.install(windows);
        reportMilestones(shell, console.get());
        QObject::connect(&shell, &Shell::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        switch (shell.Main(app.arguments())) {
        case Shell::Outcome::Running:
            rc = app.exec();
            break;
        case Shell::Outcome::AnotherCopy:
            testseam::event(QStringLiteral("another-copy-activated"));
            rc = 0;
            break;
        case Shell::Outcome::Ended:
            testseam::event(QStringLiteral("ended"));
            rc = 1;
            break;
        }
    }
    setHourglassPointer(nullptr);
    msg::setSink(nullptr);
    // Last of all: nothing looks up a text any more.
    SupportLibrary::instance().unload();
    return rc;
}
