#include "shell/featurewindowlink.h"

#include "features/windows/featureanalysis.h"
#include "features/windows/featurewindow.h"
#include "features/windows/featurewindowhost.h"
#include "platform/widgets/toolbarcontrol.h"
#include "platform/widgets/unboundgrid.h"
#include "shell/analysiswindows.h"
#include "shell/childwindow.h"
#include "shell/commandnumbers.h"
#include "shell/filecommands.h"
#include "shell/framewindow.h"
#include "shell/menucommands.h"
#include "shell/programdialogs.h"
#include "shell/session.h"
#include "shell/shell.h"
#include "shell/shellmenuforwarding.h"
#include "shell/testseam.h"
#include "shell/toolbarcommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The feature window as a child of the frame: the frame shows its menus and
// tells it when it becomes the active child.
class FeatureChild : public FeatureWindow, public ChildWindow
{
public:
    using FeatureWindow::FeatureWindow;

    QList<QMenu *> childMenus() const override { return FeatureWindow::childMenus(); }
    void childActivated() override { activated(); }
};

// For the end-to-end tests: every redisplay, and where the rows of the grid
// lie on the screen (their last column, which scrolls in the grid's own view).
void reportDisplay(const FeatureWindow &window, int16_t view)
{
    testseam::event(QStringLiteral("feature-view view=%1").arg(view));
    const UnboundGrid &grid = *window.grid();
    if (!grid.isVisible() || grid.columns() == 0)
        return;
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
class FeatureWindowLink::Host : public ShellMenuForwarding<FeatureWindowHost>
{
public:
    Host(Session &session, Shell &shell) : ShellMenuForwarding(shell), m_session(session) {}

    void loadFeatureToolbarStrip() override
    {
        if (ToolbarControl *bar = toolbar())
            ChangeToolbar(*bar, featureWindowStrip());
    }
    QString fileNamePanel() const override
    {
        return m_shell.frame() ? m_shell.frame()->fileNamePanelText() : QString();
    }
    void setFileNamePanel(const QString &text) override
    {
        if (FrameWindow *frame = m_shell.frame())
            frame->setFileNamePanel(text);
    }
    QWidget *frameWindow() override { return m_shell.frame(); }

    bool mayDiscardAnalysis() override
    {
        FileCommands *files = m_shell.files();
        return !files || files->mayDiscardAnalysis();
    }
    void setDirty() override { m_session.changed.SetDirty(); }
    void clearDirty() override { m_session.changed.ClearDirty(); }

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

    QString displayName() const override { return m_session.file.displayName; }
    bool fixedColumns() const override { return m_session.prefs.useFixedColInTGrid; }
    bool saveLayout() const override { return m_session.prefs.saveLayout; }
    int16_t language() const override { return m_session.program.language; }
    int16_t currentAction() const override { return m_session.currentAction; }
    void setCurrentAction(int16_t action) override { m_session.currentAction = action; }
    void setFeatureWindowOpen(bool open) override { m_session.fbaViewOpen = open; }
    void analysisClosed() override
    {
        m_session.file.commonFile.clear();
        setFileNamePanel(QString());
    }
    void analysisAbandoned() override
    {
        m_session.file.commonFile.clear();
        m_session.file.displayName.clear();
        m_session.file.untitled = false;
        setFileNamePanel(QString());
    }

private:
    Session &m_session;
};

// What the shell's view commands and printing do to the open window.
class FeatureWindowLink::Control : public FeatureViewControl
{
public:
    explicit Control(FeatureAnalysis &analysis) : m_analysis(analysis) {}

    int currentView() const override { return window() ? window()->currentView() : 0; }
    void setCurrentView(int view) override
    {
        if (window())
            window()->setCurrentView(int16_t(view));
    }
    int gallery() const override { return window() ? window()->gallery() : 0; }
    void setGallery(int gallery) override
    {
        if (window())
            window()->setGallery(int16_t(gallery));
    }
    void display() override
    {
        if (window())
            window()->display();
    }
    void pressPrevious() override
    {
        if (window())
            window()->pressPrevious();
    }
    void pressNext() override
    {
        if (window())
            window()->pressNext();
    }
    int helpContext() const override { return FeatureWindow::kHelpContext; }

private:
    FeatureWindow *window() const { return m_analysis.window(); }

    FeatureAnalysis &m_analysis;
};

FeatureWindowLink::FeatureWindowLink(Session &session, Shell &shell, ModalRunner runModal)
    : m_session(session), m_host(std::make_unique<Host>(session, shell))
{
    FeatureAnalysis::Frame frame;
    frame.create = [](FeatureWindowHost &host, const FeatureContext &context, const ModalRunner &run) {
        auto *window = new FeatureChild(host, context, run);
        if (testseam::active()) {
            QObject::connect(window, &FeatureWindow::displayed, window,
                             [window](int16_t view) { reportDisplay(*window, view); });
        }
        return window;
    };
    frame.show = [&shell](FeatureWindow &window) {
        FrameWindow *mainWindow = shell.frame();
        if (!mainWindow)
            return;
        auto *sub = qobject_cast<QMdiSubWindow *>(window.parentWidget());
        if (!sub) {
            sub = mainWindow->addChildWindow(&window);
            sub->showMaximized();
        } else {
            sub->show();
        }
        mainWindow->mdiArea()->setActiveSubWindow(sub);
    };
    m_analysis = std::make_unique<FeatureAnalysis>(
        *m_host, FeatureContext{session.features, session.intl, session.dialogOK, session.program.iniFile},
        std::move(frame), std::move(runModal));
    m_control = std::make_unique<Control>(*m_analysis);
}

FeatureWindowLink::~FeatureWindowLink() = default;

void FeatureWindowLink::install(AnalysisWindows &windows)
{
    windows.featureAction = [this] { m_analysis->ActionItemHandler(); };
    windows.featureFileNew = [this] { m_analysis->FileItemHandler(); };
    windows.closeFeatureWindow = [this] { m_analysis->CloseFeatureWindow(); };
    windows.unloadFeatureWindow = [this] { m_analysis->unload(); };
    windows.bringFeatureWindowToFront = [this] { m_analysis->bringToFront(); };
    windows.featureView = [this]() -> FeatureViewControl * {
        return m_analysis->isOpen() ? m_control.get() : nullptr;
    };
    windows.showActionWindow = [this, others = windows.showActionWindow] {
        if (m_session.currentAction == cmd::action::FeatureBenefit)
            m_analysis->ShowActionWindow();
        else
            others();
    };
    windows.queryCloseAnalysisWindows = [this, others = windows.queryCloseAnalysisWindows] {
        return others() && m_analysis->queryCloseForFrame();
    };
}
