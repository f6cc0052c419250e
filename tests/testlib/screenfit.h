#pragma once

// Checks that a window fits a small screen of 800 x 600
// as a user sees it: with the title bar and borders a window manager adds, and
// with every wrapped label showing all its lines.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace screenfit {

// What a window manager adds around a window (openbox's usual theme and more).
constexpr int kTitleBar = 30;
constexpr int kBorder = 4;

// The offscreen platform's screen is 800 pixels wide and 800 high; the checks
// hold the windows to its top 600.
inline QRect screen()
{
    return QRect(0, 0, 800, 600);
}

// The window, shown, lies on the screen, and with its frame it still would.
inline void expectInsideScreen(const QWidget &window)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), screen().width());
    const QRect place = window.geometry();
    SCOPED_TRACE(window.objectName().toStdString() + " at " + std::to_string(place.x()) + "," +
                 std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" +
                 std::to_string(place.height()));
    EXPECT_TRUE(screen().contains(place));
    EXPECT_LE(place.width() + 2 * kBorder, screen().width());
    EXPECT_LE(place.height() + kTitleBar + kBorder, screen().height());
}

// Every visible wrapped label is as tall as its lines need at its width, and
// lies inside the window.
inline void expectWrappedLabelsWhole(const QWidget &window)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->wordWrap() || !label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        const QRect inWindow(label->mapTo(&window, QPoint(0, 0)), label->size());
        EXPECT_TRUE(window.rect().contains(inWindow));
    }
}

inline void expectFits(const QWidget &window)
{
    expectInsideScreen(window);
    expectWrappedLabelsWhole(window);
}

} // namespace screenfit
