#include "common/windows/helpbutton.h"

#include "common/trace.h"
#include "platform/widgets/helpviewer.h"

#include <QPointer>

namespace {
QPointer<HelpViewer> g_viewer;
}

void setHelpWindow(HelpViewer *viewer) { g_viewer = viewer; }

HelpViewer *helpWindow() { return g_viewer; }

void HelpButton(int context)
{
    Routine r(TraceLevel::Utilities, "UTIL", "HelpButton");
    r.run([&] {
        if (!g_viewer)
            return;
        if (context > 0)
            g_viewer->showTopic(context);
        else
            g_viewer->showContents();
    });
}
