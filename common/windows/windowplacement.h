#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// A window's place as the settings file keeps it: "state left top width height",
// the state 0 normal, 1 minimised, 2 maximised, the rest in twips.
struct WindowPosition {
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };

    int state = Normal;
    QRect twips;

    // Twips at 96 pixels to the inch.
    static constexpr int kTwipsPerPixel = 15;

    // Reads the five numbers as the profile layer reads numbers; nullopt for an empty text.
    static std::optional<WindowPosition> parse(const QString &text);
    QString toText() const;

    QRect pixels() const;
    static QRect toTwips(const QRect &pixels);
};

// True when the rectangle lies wholly on one of the screens.
bool fitsOnScreens(const QRect &rect, const QList<QRect> &screens);

// The most a window shown over parent (or on its own screen without one) can
// measure inside the borders and title bar the window manager gives it, on the
// screen's free area.
QSize roomOnScreen(const QWidget *parent, const QWidget *window);

// Centres dialog over parent; a dialog that would pass the screen's right or
// bottom edge is moved back onto it.
void CenterForm(QWidget *parent, QWidget *dialog);
void CenterFormScreen(QWidget *window);

// Writes the window's position under key in [Preferences] of file.
bool SavePosition(QWidget *window, const QString &key, const QString &file);
// Restores the window from that text. A window saved minimised comes back as a
// normal window, and a place that is not wholly on a screen is refused (false:
// the caller centres the window).
bool RecallPosition(QWidget *window, const QString &key, const QString &file);
