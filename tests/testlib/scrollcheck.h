#pragma once

// For the widget tests of scrolling views: a view scrolls by moving the pixels
// it has already drawn and drawing only what comes into sight, so a cell drawn
// anywhere but in its own place leaves a copy of itself behind. These helpers
// step a view through every position of its scroll bars, by the arrows' single
// steps and by the wheel, and after each step compare what the window holds on
// the screen with the same window drawn afresh.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

#include <functional>

namespace scrollcheck {

// What the screen shows of a widget: the window's own pixels, not a new drawing.
inline QImage shown(const QWidget &widget)
{
    QApplication::processEvents();
    const QWidget *window = widget.window();
    const QRect area(widget.mapTo(window, QPoint(0, 0)), widget.size());
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same part of the screen after the widget and everything in it have been
// drawn again, each whole.
inline QImage redrawn(QWidget &widget)
{
    widget.update();
    for (QWidget *child : widget.findChildren<QWidget *>())
        child->update();
    return shown(widget);
}

// One wheel notch over a widget (a negative one scrolls down or right).
inline void wheel(QWidget &target, int notches, Qt::Orientation orientation)
{
    const QPoint delta = orientation == Qt::Vertical ? QPoint(0, 120 * notches) : QPoint(120 * notches, 0);
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QWheelEvent event(at, target.mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &event);
}

// Steps the scroll bar of one direction from its start to its end and back, by
// single steps and by wheel notches over each of the wheel targets, and reports
// every position where what is shown of `area` differs from a fresh drawing.
// `where` names the position for the report; mismatching pictures are saved
// under `keep` (a path prefix, empty: none).
inline QStringList staleSteps(QAbstractScrollArea &view, Qt::Orientation orientation, QWidget &area,
                              const QList<QWidget *> &wheelTargets, const QString &keep = {})
{
    QScrollBar *bar = orientation == Qt::Vertical ? view.verticalScrollBar() : view.horizontalScrollBar();
    QStringList stale;
    int saved = 0;
    const auto compare = [&](const QString &how) {
        const QImage before = shown(area);
        const QImage after = redrawn(area);
        if (before == after)
            return;
        stale << QStringLiteral("%1 to %2").arg(how).arg(bar->value());
        if (!keep.isEmpty() && saved++ < 4) {
            before.save(QStringLiteral("%1-%2-shown.png").arg(keep).arg(saved));
            after.save(QStringLiteral("%1-%2-redrawn.png").arg(keep).arg(saved));
        }
    };
    const auto walk = [&](const QString &how, const std::function<void(int)> &step) {
        bar->setValue(bar->minimum());
        redrawn(area);
        for (int guard = 0; bar->value() < bar->maximum() && guard < 1000; ++guard) {
            step(+1);
            compare(how + QStringLiteral(" forward"));
        }
        for (int guard = 0; bar->value() > bar->minimum() && guard < 1000; ++guard) {
            step(-1);
            compare(how + QStringLiteral(" back"));
        }
    };
    walk(QStringLiteral("arrow"), [&](int direction) {
        bar->triggerAction(direction > 0 ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
    });
    for (QWidget *target : wheelTargets)
        walk(QStringLiteral("wheel over ") + target->objectName(),
             [&](int direction) { wheel(*target, -direction, orientation); });
    return stale;
}

} // namespace scrollcheck
