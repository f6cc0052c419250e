#include "platform/widgets/focusreturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

// Each window keeps the window that opened it, so the record goes with the window.
constexpr auto kOpener = "focusReturnOpener";

QWidget *openerOf(const QWidget *window)
{
    return window->property(kOpener).value<QPointer<QWidget>>().data();
}

// Windows that come and go with the keyboard elsewhere: menus, tool tips.
bool takesPart(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return true;
    }
}

// While a modal window is open, only it and the windows inside it take keys.
bool canTakeKeys(const QWidget *window)
{
    if (!window || !window->isVisible())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == window || modal->isAncestorOf(window);
}

// The program's main window (the frame) for a window that no window opened:
// the splash screen that goes at the end of the start.
QWidget *mainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->windowType() == Qt::Window && canTakeKeys(w))
            return w;
    }
    return nullptr;
}

} // namespace

FocusReturn::FocusReturn(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous() &&
        watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (takesPart(widget)) {
            if (event->type() == QEvent::Show)
                windowShown(widget);
            else
                windowHidden(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::windowShown(QWidget *window)
{
    QWidget *opener = QApplication::activeWindow();
    if (!opener || opener == window)
        opener = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    window->setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>(opener)));
}

void FocusReturn::windowHidden(QWidget *window)
{
    if (!window->property(kOpener).isValid())
        return;
    // After the event: until then a modal window that goes still blocks the
    // others, and the code that closed it may open the next window at once.
    const QPointer<QWidget> gone(window);
    QPointer<QWidget> opener = openerOf(window);
    for (int hops = 0; opener && !opener->isVisible() && hops < 16; ++hops)
        opener = openerOf(opener);
    const QPointer<QWidget> parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QTimer::singleShot(0, this, [gone, opener, parent] {
        // Only a window that had the keyboard hands it on.
        const QWidget *active = QApplication::activeWindow();
        if (active && active != gone && active->isVisible())
            return;
        QWidget *target = nullptr;
        if (canTakeKeys(opener))
            target = opener;
        else if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            target = modal;
        else if (canTakeKeys(parent))
            target = parent;
        else
            target = mainWindow();
        if (target && target != gone)
            target->activateWindow();
    });
}
