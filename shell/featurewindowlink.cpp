/*
 * Joins the feature benefit analysis to the shell in both directions. The nested host answers the
 * analysis from the session and the shell, while install() puts the analysis's entry points into
 * the shared hooks. A command thus arrives through a hook, runs in the analysis and reaches the
 * session, the frame or the dialogs through the host. The hooks capture the link itself, so it has
 * to outlive their last call.
 */
#include "shell/featurewindowlink.h"

#include "featurewindows/featureanalysis.h"
#include "featurewindows/featurewindow.h"
#include "featurewindows/featurewindowcontrol.h"
#include "featurewindows/featurewindowhost.h"
#include "platform/widgets/unboundgrid.h"
#include "shell/analysiswindows.h"
#include "shell/commandnumbers.h"
#include "shell/programdialogs.h"
#include "shell/testseam.h"
#include "shell/viewwindowlinks.h"

namespace {

// For the end-to-end tests: every redisplay, and where the rows of the grid
// lie on the screen (their last column, which scrolls in the grid's own view).
void reportDisplay(const FeatureWindow &window, int16_t view)
{
    testseam::event(QStringLiteral("feature-view view=%1").arg(view));
    const UnboundGrid &grid = *window.grid();
    if (!grid.isVisible() || grid.columns() == 0)
        return;
    // Grid rows count from 1 and model rows from 0, so row 1 is model index 0. A row is reported
    // only if its cell's centre lies inside the viewport.
    for (int row = 1; row <= grid.rows(); ++row) {
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, grid.columns() - 1));
        if (cell.isValid() && grid.viewport()->rect().contains(cell.center()))
            testseam::event(QStringLiteral("feature-row view=%1 row=%2 %3 %4")
                                .arg(view)
                                .arg(row)
                                .arg(testseam::screenCentre(*grid.viewport(), cell), grid.cellText(row, 1)));
    }
}

} // namespace

// The shell as the feature window and the feature analysis see it.
class FeatureWindowLink::Host : public ViewHostForwarding<FeatureWindowHost>
{
public:
    Host(Session &session, Shell &shell) : ViewHostForwarding(session, shell, featureWindowStrip) {}

    // The shell may have no frame; the panel then reads as empty.
    QString fileNamePanel() const override
    {
        return m_shell.frame() ? m_shell.frame()->fileNamePanelText() : QString();
    }
    QWidget *frameWindow() override { return m_shell.frame(); }

    void setDirty() override { m_session.changed.SetDirty(); }

    void showNewOrOpen() override
    {
        if (ProgramDialogs *dialogs = m_shell.dialogs())
            dialogs->showNewOrOpen();
    }
    bool openExisting() const override { return m_session.openExisting; }
    void repaintLauncher() override
    {
        if (FrameWindow *frame = m_shell.frame())
            frame->repaintLauncher();
    }

    int16_t currentAction() const override { return m_session.currentAction; }
    void setCurrentAction(int16_t action) override { m_session.currentAction = action; }
    void setFeatureWindowOpen(bool open) override { m_session.fbaViewOpen = open; }
    void analysisAbandoned() override
    {
        m_session.file.commonFile.clear();
        m_session.file.displayName.clear();
        m_session.file.untitled = false;
        setFileNamePanel(QString());
    }
};

FeatureWindowLink::FeatureWindowLink(Session &session, Shell &shell, ModalRunner runModal)
    : m_session(session), m_host(std::make_unique<Host>(session, shell))
{
    FeatureAnalysis::Frame frame;
    frame.create = [](FeatureWindowHost &host, const FeatureContext &context, const ModalRunner &run) {
        auto *window = new ViewChild<FeatureWindow>(host, context, run);
        if (testseam::active()) {
            QObject::connect(window, &FeatureWindow::displayed, window,
                             [window](int16_t view) { reportDisplay(*window, view); });
        }
        return window;
    };
    // Asks the shell for its frame at each showing, so the frame need not exist yet when the link
    // is built.
    frame.show = [&shell](FeatureWindow &window) { showInFrame(shell.frame(), window); };
    // The analysis is handed the host, so m_host is made first and, being declared before
    // m_analysis, destroyed after it.
    m_analysis = std::make_unique<FeatureAnalysis>(
        *m_host, FeatureContext{session.features, session.intl, session.dialogOK, session.program.iniFile},
        std::move(frame), std::move(runModal));
    m_control = std::make_unique<FeatureWindowControl>([this] { return m_analysis->window(); });
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// forward declares them.
FeatureWindowLink::~FeatureWindowLink() = default;

void FeatureWindowLink::install(AnalysisWindows &windows)
{
    windows.featureAction = [this] { m_analysis->ActionItemHandler(); };
    windows.featureFileNew = [this] { m_analysis->FileItemHandler(); };
    windows.closeFeatureWindow = [this] { m_analysis->CloseFeatureWindow(); };
    windows.unloadFeatureWindow = [this] { m_analysis->unload(); };
    windows.bringFeatureWindowToFront = [this] { m_analysis->bringToFront(); };
    // Null while no feature window is open, so a caller has to check, as File Open does.
    windows.featureView = [this]() -> FeatureViewControl * {
        return m_analysis->isOpen() ? m_control.get() : nullptr;
    };
    // The earlier hook is copied into the lambda before the assignment replaces it. The other
    // subsystem must therefore fill it before install(); filled later, it would push this one out.
    windows.showActionWindow = [this, others = windows.showActionWindow] {
        if (m_session.currentAction == cmd::action::FeatureBenefit)
            m_analysis->ShowActionWindow();
        else
            others();
    };
    // The earlier question comes first, and a refusal there ends the matter: the feature analysis
    // is then not asked.
    windows.queryCloseAnalysisWindows = [this, others = windows.queryCloseAnalysisWindows] {
        return others() && m_analysis->queryCloseForFrame();
    };
}
