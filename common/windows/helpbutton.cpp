/*
 * Opens the help window at a topic and ties F1 to it, for windows through a shortcut and for menus
 * through an event filter. Both routes end in HelpButton, which checks the help file at each call
 * before it shows anything.
 */
#include "common/windows/helpbutton.h"

#include "common/fileproblem.h"
#include "common/messages.h"
#include "common/trace.h"
#include "platform/widgets/helpviewer.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

namespace {

// Becomes null by itself when the viewer is destroyed, so the tests for null also cover a viewer
// that is gone.
QPointer<HelpViewer> g_viewer;

class MenuHelpKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
            return false;
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu)
            return false;
        // A missing property reads as 0, which HelpButton takes as the contents. The highlighted
        // item's context wins only when it is above 0.
        int context = menu->menuAction()->property("helpContext").toInt();
        if (const QAction *item = menu->activeAction(); item && item->property("helpContext").toInt() > 0)
            context = item->property("helpContext").toInt();
        // The popup holds the keyboard and mouse while open, so it goes before a help window or
        // message appears.
        menu->close();
        HelpButton(context);
        return true;
    }
};

} // namespace

void setHelpWindow(HelpViewer *viewer)
{
    g_viewer = viewer;
}

HelpViewer *helpWindow()
{
    return g_viewer;
}

void HelpButton(int context)
{
    Routine r(TraceLevel::Utilities, "UTIL", "HelpButton");
    r.run([&] {
        if (!g_viewer)
            return;
        // An empty help window would hide why there is no help.
        if (const regularfile::Refusal refusal = g_viewer->readHelpFile();
            refusal != regularfile::Refusal::None) {
            ReportFileProblem(g_viewer->helpFile(), refusal);
            return;
        }
        if (const QString problem = UnusableFileText(g_viewer->helpFile()); !problem.isEmpty()) {
            MsgBoxExclaim(problem);
            return;
        }
        if (context > 0)
            g_viewer->showTopic(context);
        else
            g_viewer->showContents();
    });
}

void bindHelpKey(QWidget *window, int context)
{
    bindHelpKey(window, [context] { return context; });
}

void bindHelpKey(QWidget *window, std::function<int()> context)
{
    // Bind a window once: two F1 shortcuts active in the same window are ambiguous to Qt, and
    // neither emits activated.
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     [context = std::move(context)] { HelpButton(context()); });
}

void bindMenuHelpKey(QMenu *menu)
{
    if (menu)
        menu->installEventFilter(new MenuHelpKey(menu));
}
