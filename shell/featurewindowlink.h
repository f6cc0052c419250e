#pragma once

// The feature benefit analysis joined to the shell: the hooks of
// AnalysisWindows that belong to it, the feature-benefit window as a child of
// the frame, and its share of the hooks it has in common with the result window.

#include "views/modalrunner.h"

#include <memory>

class FeatureAnalysis;
class FeatureWindowControl;
class Shell;
struct AnalysisWindows;
struct Session;

class FeatureWindowLink
{
public:
    FeatureWindowLink(Session &session, Shell &shell, ModalRunner runModal = execModal());
    ~FeatureWindowLink();

    // Fills the feature hooks; the action window and the closing question keep
    // what another subsystem put there and call it for its own share.
    void install(AnalysisWindows &windows);

    FeatureAnalysis &analysis() { return *m_analysis; }

private:
    class Host;

    Session &m_session;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<FeatureAnalysis> m_analysis;
    std::unique_ptr<FeatureWindowControl> m_control;
};
