/*
 * A window's first showing wraps it in a maximized sub-window; later ones find that wrapper as its
 * parent and reuse it.
 */
#include "shell/viewwindowlinks.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void showInFrame(FrameWindow *frame, QWidget &window)
{
    if (!frame)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(window.parentWidget());
    if (!sub) {
        sub = frame->addChildWindow(&window);
        sub->showMaximized();
    } else {
        sub->show();
    }
    frame->mdiArea()->setActiveSubWindow(sub);
}
