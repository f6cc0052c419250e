/*
 * Drives the single feature window from the shell's commands. Paths that open it end in
 * ShowFBAForm, which reuses the live window or creates one, and the other methods find it through
 * window(), so an unloaded window counts as none. The shared dialogOK flag carries an outcome from
 * one step to the next: FileItemHandler sets it and ShowActionWindow acts on it. While
 * data.otherNamed is set, the question for the compared product's name is skipped.
 */
#include "featurewindows/featureanalysis.h"

#include "common/hourglass.h"
#include "common/trace.h"
#include "features/featurefile.h"
#include "featurewindows/featurewindow.h"
#include "featurewindows/featurewindowhost.h"
#include "featurewindows/productnamedialog.h"
#include "featurewindows/tabbedform.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

namespace {

constexpr auto kModule = "FEATURE";
constexpr int16_t kFeatureAction = 3;
constexpr int16_t kFileNew = 1;
constexpr int16_t kFileOpen = 2;

} // namespace

FeatureAnalysis::FeatureAnalysis(FeatureWindowHost &host, FeatureContext context, Frame frame,
                                 ModalRunner runModal)
    : m_host(host), m_context(context), m_frame(std::move(frame)), m_runModal(std::move(runModal))
{
    // A caller may leave create empty; filling it here lets ShowFBAForm call it without a test.
    if (!m_frame.create) {
        m_frame.create = [](FeatureWindowHost &h, const FeatureContext &c, const ModalRunner &run) {
            return new FeatureWindow(h, c, run);
        };
    }
}

FeatureAnalysis::~FeatureAnalysis() = default;

FeatureWindow *FeatureAnalysis::window() const
{
    // The QPointer turns null only once the window object is deleted, which WA_DeleteOnClose
    // leaves to the event loop; isUnloaded() rules out a window that still exists until then.
    return m_window && !m_window->isUnloaded() ? m_window.data() : nullptr;
}

bool FeatureAnalysis::askProductName()
{
    ProductNameDialog dialog(
        m_context, [this] { m_host.setDirty(); }, m_host.frameWindow());
    return showTabbedForm(dialog, 0, m_context.dialogOK, m_runModal);
}

void FeatureAnalysis::ActionItemHandler()
{
    Routine r(TraceLevel::Model, kModule, "ActionItemHandler");
    r.run([&] {
        if (m_host.fileNamePanel().isEmpty()) {
            // No analysis loaded: New or Open does the rest through the hooks below.
            m_context.dialogOK = false;
            m_host.showNewOrOpen();
            m_host.repaintLauncher();
            // The flag was cleared before the dialog, so true here means it was set during the
            // calls in between.
            if (m_context.dialogOK)
                m_host.fileCommand(m_host.openExisting() ? kFileOpen : kFileNew);
            return;
        }
        // Once the old window is gone, ShowFBAForm builds a fresh one instead of reusing it; an
        // early return below then leaves no window open.
        if (isOpen()) {
            unloadKeepingAction();
            m_host.repaintLauncher();
        }
        // The list the defaults brought: a missing or cut one is not shown as complete.
        if (ReportShippedListProblem(m_context.data))
            return;
        if (m_host.currentAction() == kFeatureAction && !m_context.data.otherNamed) {
            if (!askProductName()) {
                m_context.data.otherNamed = false;
                return;
            }
            m_context.data.otherNamed = true;
        }
        ShowFBAForm();
        m_context.dialogOK = true;
    });
}

void FeatureAnalysis::FileItemHandler()
{
    Routine r(TraceLevel::Model, kModule, "FileItemHandler");
    r.run([&] {
        // When the name is already known or another action is current, dialogOK keeps the value it
        // came in with.
        if (m_host.currentAction() != kFeatureAction || m_context.data.otherNamed)
            return;
        if (askProductName()) {
            m_context.data.otherNamed = true;
            m_context.dialogOK = true;
            return;
        }
        // The new analysis is given up: no file, nothing changed.
        m_context.data.otherNamed = false;
        // With the flag false, a following ShowActionWindow does not open the window.
        m_context.dialogOK = false;
        m_host.analysisAbandoned();
        m_host.clearDirty();
    });
}

void FeatureAnalysis::CloseFeatureWindow()
{
    if (isOpen())
        unloadKeepingAction();
}

void FeatureAnalysis::ShowActionWindow()
{
    if (m_context.dialogOK)
        ShowFBAForm();
    else
        m_host.clearDirty(); // a New whose product-name dialog was cancelled
}

void FeatureAnalysis::ShowFBAForm()
{
    Routine r(TraceLevel::Views, kModule, "ShowFBAForm");
    r.run([&] {
        // ActionItemHandler takes an empty panel for no analysis, so this text also decides which
        // way its next call goes.
        m_host.setFileNamePanel(m_host.displayName().toLower());
        if (FeatureWindow *open = window()) {
            open->PrepFeatureView();
            m_frame.show(*open);
            return;
        }
        {
            HourglassScope busy;
            FeatureWindow *created = m_frame.create(m_host, m_context, m_runModal);
            created->setAttribute(Qt::WA_DeleteOnClose);
            // The window deletes itself when closed; m_window only watches it and must not delete
            // it.
            m_window = created;
            created->PrepFeatureView();
            created->setFormLoaded();
        }
        m_frame.show(*m_window);
    });
}

void FeatureAnalysis::bringToFront()
{
    if (FeatureWindow *open = window())
        m_frame.show(*open);
}

void FeatureAnalysis::unload()
{
    // close() sends a close event that can be refused, so the window may still be open afterwards.
    FeatureWindow *open = window();
    if (!open)
        return;
    // In the frame the child window closes with its frame.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(open->parentWidget()))
        sub->close();
    else
        open->close();
}

void FeatureAnalysis::unloadKeepingAction()
{
    // Read before unloading, which can change it: ActionItemHandler still compares the current
    // action with 3 after the window has gone.
    const int16_t action = m_host.currentAction();
    unload();
    m_host.setCurrentAction(action);
}

bool FeatureAnalysis::queryCloseForFrame()
{
    FeatureWindow *open = window();
    if (!open)
        return true;
    if (!m_host.mayDiscardAnalysis())
        return false;
    open->setAskOnClose(false); // asked here already
    return true;
}
