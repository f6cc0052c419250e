/*
 * Keeps window places as text in twips, restores them, and centres windows. SavePosition takes the
 * normal geometry, converts it from pixels and writes it through toText; RecallPosition goes back
 * through parse and pixels, then tests the rectangle against the current screens before applying
 * it. The stored rectangle is the geometry without the frame, whereas the centring works with
 * frame sizes.
 */
#include "common/windows/windowplacement.h"

#include "common/ini.h"
#include "common/numbertext.h"
#include "common/trace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kModule = "UTIL";
constexpr auto kSection = "Preferences";
// Far beyond any screen, small enough that sums of two never overflow an int.
constexpr double kLargestTwips = 100'000'000;

// Infinity and NaN become 0, and fractions are cut toward zero: 12.9 gives 12, -12.9 gives -12.
// The clamp must come before the cast, since casting a double outside the range of int is
// undefined.
int clampedNumber(QStringView text)
{
    const double value = parseLeadingNumber(text);
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(value, -kLargestTwips, kLargestTwips)));
}

QList<QRect> screenRects()
{
    QList<QRect> rects;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        rects.append(screen->geometry());
    return rects;
}

QRect screenOf(const QWidget *window)
{
    if (const QScreen *screen = window->screen())
        return screen->geometry();
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        return primary->geometry();
    return {};
}

// The size a dialog will show at, before it has been shown once.
QSize dialogSize(QWidget *dialog)
{
    // Qt sets this attribute once a size has been given explicitly; such a size is kept, and
    // otherwise the dialog is fitted to its contents.
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    return dialog->frameGeometry().size();
}

// The title bar and borders the window manager gives window: a dialog not yet
// shown has none yet, and gets what its parent has.
QSize decorationOf(const QWidget *window)
{
    const QWidget *top = window->window();
    return top->frameGeometry().size() - top->geometry().size();
}

} // namespace

std::optional<WindowPosition> WindowPosition::parse(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Four numbers each ending at the next blank, the fifth the rest.
    int numbers[5] = {0, 0, 0, 0, 0};
    // "2 150 300 6000 4500" gives state 2, left 150, top 300, width 6000 and height 4500. Once no
    // blank is left, rest becomes empty and the remaining fields are read from empty text.
    QStringView rest(text);
    for (int i = 0; i < 4; ++i) {
        const qsizetype blank = rest.indexOf(u' ');
        numbers[i] = clampedNumber(blank < 0 ? rest : rest.left(blank));
        rest = blank < 0 ? QStringView() : rest.mid(blank + 1);
    }
    numbers[4] = clampedNumber(rest);
    WindowPosition position;
    position.state = numbers[0];
    position.twips = QRect(numbers[1], numbers[2], numbers[3], numbers[4]);
    return position;
}

QString WindowPosition::toText() const
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(state)
        .arg(twips.x())
        .arg(twips.y())
        .arg(twips.width())
        .arg(twips.height());
}

QRect WindowPosition::pixels() const
{
    // Integer division cuts toward zero: 6010 twips give 400 pixels and -20 give -1. Values made
    // by toTwips are multiples of 15 and come back exactly.
    return QRect(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
                 twips.height() / kTwipsPerPixel);
}

QRect WindowPosition::toTwips(const QRect &pixels)
{
    return QRect(pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel, pixels.width() * kTwipsPerPixel,
                 pixels.height() * kTwipsPerPixel);
}

bool fitsOnScreens(const QRect &rect, const QList<QRect> &screens)
{
    // A rectangle without area is refused here, before the containment test. A window that
    // straddles two screens fits neither and is refused as well, as is any window when the list is
    // empty.
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QRect &screen) { return screen.contains(rect); });
}

QSize roomOnScreen(const QWidget *parent, const QWidget *window)
{
    const QWidget *placed = parent ? parent->window() : window;
    const QScreen *screen = placed->screen() ? placed->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Where the window manager has not framed the window yet, a usual frame is allowed for.
    const QSize kUsualFrame(8, 30);
    // expandedTo takes the larger value in each direction, so a measured frame of 2 by 25 still
    // counts as 8 by 30.
    return screen->availableGeometry().size() - decorationOf(placed).expandedTo(kUsualFrame);
}

void CenterForm(QWidget *parent, QWidget *dialog)
{
    Routine r(TraceLevel::Utilities, kModule, "CenterForm");
    r.run([&] {
        if (!dialog)
            return;
        if (!parent) {
            CenterFormScreen(dialog);
            return;
        }
        const QRect outer = parent->frameGeometry();
        QSize size = dialogSize(dialog);
        // Equal frame and client sizes mean the dialog has no frame yet, so the parent's is added
        // as an estimate. Without it the dialog would end up too far right and down by half the
        // frame.
        if (!dialog->isVisible() && dialog->frameGeometry().size() == dialog->size())
            size += decorationOf(parent);
        int left = outer.x() + (outer.width() - size.width()) / 2;
        int top = outer.y() + (outer.height() - size.height()) / 2;
        const QRect screen = screenOf(parent);
        // On a screen spanning 0 to 1920, a dialog 300 wide with left at 1700 is moved to 1620.
        // The rectangle is empty when no screen is known, and the centred place then stands.
        if (!screen.isEmpty()) {
            // Only the right and bottom edges are kept on the screen.
            if (left + size.width() > screen.x() + screen.width())
                left = screen.x() + screen.width() - size.width();
            if (top + size.height() > screen.y() + screen.height())
                top = screen.y() + screen.height() - size.height();
        }
        dialog->move(left, top);
    });
}

void CenterFormScreen(QWidget *window)
{
    Routine r(TraceLevel::Utilities, kModule, "CenterFormScreen");
    r.run([&] {
        if (!window)
            return;
        const QRect screen = screenOf(window);
        const QSize size = dialogSize(window);
        window->move(screen.x() + (screen.width() - size.width()) / 2,
                     screen.y() + (screen.height() - size.height()) / 2);
    });
}

bool SavePosition(QWidget *window, const QString &key, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "SavePosition");
    return r.run(
        [&] {
            WindowPosition position;
            if (window->isMinimized())
                position.state = WindowPosition::Minimized;
            else if (window->isMaximized())
                position.state = WindowPosition::Maximized;
            // For a maximised window this is the place it returns to; saving the current geometry
            // instead would lose that place.
            const QRect normal =
                window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
            position.twips = WindowPosition::toTwips(normal);
            return IniWriteString(QString::fromLatin1(kSection), key, position.toText(), file);
        },
        false);
}

bool RecallPosition(QWidget *window, const QString &key, const QString &file)
{
    Routine r(TraceLevel::Utilities, kModule, "RecallPosition");
    return r.run(
        [&] {
            const std::optional<WindowPosition> position =
                WindowPosition::parse(IniGetString(QString::fromLatin1(kSection), key, QString(), file));
            // An empty text, also the default passed for the key, ends here with the window
            // untouched.
            if (!position)
                return false;
            const QRect place = position->pixels();
            const bool onScreen = fitsOnScreens(place, screenRects());
            switch (position->state) {
            case WindowPosition::Maximized:
                // A place off the screens does not stop the window from being maximised; only its
                // restored rectangle is then left alone.
                if (onScreen)
                    window->setGeometry(place); // where it goes when restored
                window->setWindowState(Qt::WindowMaximized);
                return true;
            case WindowPosition::Minimized:
            case WindowPosition::Normal:
                // A window kept as an icon starts as a normal window: the user
                // would otherwise see nothing of the program.
                if (!onScreen)
                    return false;
                // The state is cleared first, so that the geometry is applied to a normal window.
                window->setWindowState(Qt::WindowNoState);
                window->setGeometry(place);
                return true;
            // Any other stored number, such as 7, leaves the window as it was.
            default:
                return false;
            }
        },
        false);
}
