/*
 * Shows a program message as a modal QMessageBox and gives the answer back as a msg code. show
 * translates the button set and icon into Qt's terms, prepares the text, runs the box and passes
 * the clicked button through answerCode. The caller waits in exec() until the box closes, while
 * the application goes on handling events.
 */
#include "common/windows/messageboxsink.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>

namespace {

QMessageBox::Icon boxIcon(msg::Icon icon)
{
    switch (icon) {
    case msg::Icon::Stop:
        return QMessageBox::Critical;
    case msg::Icon::Exclamation:
        return QMessageBox::Warning;
    case msg::Icon::Question:
        return QMessageBox::Question;
    case msg::Icon::Information:
        return QMessageBox::Information;
    case msg::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

// A value not listed gives a box with OK alone, where Enter and Escape both answer OK.
ButtonSet buttonSet(int buttons)
{
    switch (buttons) {
    case msg::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case msg::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                QMessageBox::Cancel};
    case msg::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    default:
        return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    }
}

// A box must not wait unseen under a window kept on top (the splash screen).
bool windowKeptOnTopShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

int answerCode(int clicked)
{
    switch (clicked) {
    case QMessageBox::Yes:
        return msg::Yes;
    case QMessageBox::No:
        return msg::No;
    case QMessageBox::Cancel:
        return msg::Cancel;
    default:
        return msg::Ok;
    }
}

} // namespace

QString wrappableText(const QString &text)
{
    constexpr QChar kBreak(0x200B);
    constexpr int kLongestRun = 30; // characters with no break between them
    QString out;
    out.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
        // The test comes before the character is added, so a run of exactly 30 gets no break at
        // its end. A run of 70 plain letters gets one after the 30th and one after the 60th.
        if (run == kLongestRun && !c.isSpace() && !c.isLowSurrogate()) {
            out.append(kBreak);
            run = 0;
        }
        out.append(c);
        if (c.isSpace()) {
            run = 0;
        } else if (c == u'/' || c == u'\\') {
            // The break follows the slash, which therefore stays at the end of its line, and the
            // count starts afresh for the next part of the path.
            out.append(kBreak);
            run = 0;
        } else {
            ++run;
        }
    }
    return out;
}

int MessageBoxSink::show(const QString &text, const QString &title, msg::Icon icon, int buttons)
{
    const ButtonSet set = buttonSet(buttons);
    // The program's texts break lines with CR LF; a plain label wants LF alone.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(boxIcon(icon), title, wrappableText(shown), set.buttons, QApplication::activeWindow());
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    // Qt would otherwise guess the format, and a message containing something like <b> could be
    // shown as rich text with the tag swallowed.
    box.setTextFormat(Qt::PlainText);
    if (windowKeptOnTopShown())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return answerCode(box.exec());
}
