// The feature window's own Edit and Options commands: adding, showing and
// deleting features, and naming the compared product.

#include "featurewindows/featurewindow.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "features/featurescores.h"
#include "featurewindows/addfeaturedialog.h"
#include "featurewindows/deletefeaturesdialog.h"
#include "featurewindows/featureedits.h"
#include "featurewindows/featurewindowhost.h"
#include "featurewindows/productnamedialog.h"
#include "featurewindows/tabbedform.h"
#include "platform/widgets/unboundgrid.h"

namespace {
constexpr auto kModule = "frmFBA";
constexpr int32_t kViewFull = 1125;
} // namespace

void FeatureWindow::addFeature(int16_t help)
{
    // The view number is taken once, before the dialog opens, and the same number serves the room
    // check, the new row and the redisplay.
    Routine r(TraceLevel::None, kModule, "AddFeature");
    r.run([&] {
        // Adding works on the feature list of one view; on the summary view the command ends
        // silently, without a message.
        if (onSummaryView())
            return;
        const int view = m_nav.currentView();
        // Said before the dialog, so nothing is typed in vain.
        if (!ViewHasRoomForFeature(m_context.data, view)) {
            MsgBoxExclaim(DllLoadString(kViewFull));
            return;
        }
        AddFeatureDialog dialog(QString(), QString(), m_context.dialogOK, m_host.frameWindow());
        m_runModal(dialog);
        // The outcome is read from the flag that was handed to the dialog, not from what
        // m_runModal returns.
        if (!m_context.dialogOK)
            return;
        // When no row is added, the analysis is not marked changed and the grid stays as it was.
        if (!AddFeatureRow(m_context.data, view, dialog.feature(), dialog.benefit(), help))
            return;
        m_host.setDirty();
        // The layout is set up again for the longer list before the grid is bound to it; the
        // summary content is rebuilt from the changed data ahead of the results.
        showGridLayout(m_table.FeatureTableSetup(true, view));
        bindFeatureGrid(view);
        BuildSummaryViewContent(m_context.data);
        DisplayResults();
    });
}

void FeatureWindow::showFeature(int featureRow)
{
    Routine r(TraceLevel::None, kModule, "ShowFeature");
    r.run([&] {
        // featureRow counts from 0, unlike the grid's rows, which count from 1. at() throws for a
        // row outside the list, and a negative row becomes a huge size_t and throws too.
        const FeatureEntry &feature =
            m_context.data.features.at(size_t(m_nav.currentView())).at(size_t(featureRow));
        AddFeatureDialog dialog(feature.Name, feature.Benefit, m_context.dialogOK, m_host.frameWindow());
        m_runModal(dialog); // whatever it returns is ignored
    });
}

void FeatureWindow::deleteFeatures()
{
    Routine r(TraceLevel::None, kModule, "DeleteFeatures");
    r.run([&] {
        if (onSummaryView())
            return;
        const int view = m_nav.currentView();
        // The first callback marks the analysis changed, the second sets up and binds the grid
        // again, so the dialog can update the window while it is still open.
        DeleteFeaturesDialog dialog({m_context.data, view, m_context.dialogOK, [this] { m_host.setDirty(); },
                                     [this, view] {
                                         showGridLayout(m_table.FeatureTableSetup(true, view));
                                         bindFeatureGrid(view);
                                     }},
                                    m_host.frameWindow());
        dialog.setFeatures(FeaturesForDeletion(m_context.data, view));
        m_runModal(dialog);
        // The results are displayed again only when the dialog left the flag set; the grid is
        // refreshed by the callback instead.
        if (m_context.dialogOK)
            DisplayResults();
    });
}

void FeatureWindow::changeProductName()
{
    Routine r(TraceLevel::None, kModule, "ChangeProductName");
    r.run([&] {
        ProductNameDialog dialog(
            m_context, [this] { m_host.setDirty(); }, m_host.frameWindow());
        if (!showTabbedForm(dialog, 0, m_context.dialogOK, m_runModal))
            return;
        // Reached only after OK, when the dialog has already stored the name and marked the
        // analysis changed, so only the redisplay is left.
        m_host.viewCommand(currentView());
        display();
    });
}
