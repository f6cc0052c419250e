/*
 * Lets a test watch and steer the program through environment variables and lines on the standard
 * error stream. While active() holds, event writes EVENT lines, and reportScrollArrows attaches an
 * object that tells where a view's scroll arrows are on the screen. ConsoleMessages answers
 * message boxes from a prepared list and writes a MESSAGE line for each. Output is flushed line by
 * line, so a reader sees it without delay.
 */
#include "shell/testseam.h"

#include "platform/widgets/scrollbarstyle.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace testseam {
namespace {

const char *iconName(msg::Icon icon)
{
    switch (icon) {
    case msg::Icon::Stop:
        return "stop";
    case msg::Icon::Exclamation:
        return "exclamation";
    case msg::Icon::Question:
        return "question";
    case msg::Icon::Information:
        return "information";
    case msg::Icon::None:
        break;
    }
    return "none";
}

// Case and surrounding blanks do not matter, and a number is passed through unchecked: " Yes "
// gives msg::Yes, "7" gives 7, and "maybe" falls back to msg::Ok.
int answerCode(const QString &word)
{
    const QString w = word.trimmed().toLower();
    if (w == u"yes")
        return msg::Yes;
    if (w == u"no")
        return msg::No;
    if (w == u"cancel")
        return msg::Cancel;
    if (w == u"ok")
        return msg::Ok;
    bool ok = false;
    const int code = w.toInt(&ok);
    return ok ? code : msg::Ok;
}

// The line breaks of a message as "\n", so that each box is one line.
QString oneLine(QString text)
{
    // The pair has to go first: otherwise "a\r\nb" would end up with two marks for one line break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\n"));
    return text;
}

// Gives -1 for a variable that is unset, negative or not a number, which keeps "0" usable as a
// real delay: "250" gives 250, "-5" gives -1.
int milliseconds(const char *variable)
{
    bool ok = false;
    const int ms = qEnvironmentVariable(variable).toInt(&ok);
    return ok && ms >= 0 ? ms : -1;
}

// The centre of a part of a scroll bar on the screen, "x,y".
QString scrollBarPart(const QScrollBar &bar, QStyle::SubControl part)
{
    const QPoint centre = bar.mapToGlobal(scrollBarPartRect(bar, part).center());
    return QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y());
}

// Writes a line again whenever the arrows may have moved. It is a child of the view, so it is
// deleted with the view and m_view stays valid.
class ScrollArrowsReport : public QObject
{
public:
    ScrollArrowsReport(QAbstractScrollArea &view, const QString &name)
        : QObject(&view), m_view(view), m_name(name)
    {
        // The scroll bars are watched too, because they can move or appear while the view keeps
        // its size.
        for (QWidget *watched :
             {static_cast<QWidget *>(&view), static_cast<QWidget *>(view.verticalScrollBar()),
              static_cast<QWidget *>(view.horizontalScrollBar())})
            watched->installEventFilter(this);
        // Range and value changes arrive as signals, which the event filter does not see.
        for (QScrollBar *bar : {view.verticalScrollBar(), view.horizontalScrollBar()}) {
            connect(bar, &QAbstractSlider::rangeChanged, this, &ScrollArrowsReport::schedule);
            connect(bar, &QAbstractSlider::valueChanged, this, &ScrollArrowsReport::schedule);
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            schedule();
        // The events are only observed; returning true would keep them from the widgets.
        return false;
    }

private:
    // Once the changes of one pass of the event loop are done.
    void schedule()
    {
        // exchange returns the old value, so only the first call starts a timer. If the view and
        // both bars are resized in one pass, three calls lead to one line.
        if (std::exchange(m_pending, true))
            return;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the report, so a change during it can schedule the next one.
            m_pending = false;
            report();
        });
    }
    void report()
    {
        // Nothing is lost for a hidden view: its Show event schedules a report.
        if (!m_view.isVisible())
            return;
        const QScrollBar &down = *m_view.verticalScrollBar();
        const QScrollBar &across = *m_view.horizontalScrollBar();
        const QPoint corner = m_view.mapToGlobal(QPoint(0, 0));
        // The later markers are filled one by one in ascending order, so the arg calls must keep
        // the order of the numbers. A hidden bar reports 0 for rows or columns, whatever its
        // range.
        testseam::event(
            QStringLiteral(
                "%1 up=%2 down=%3 left=%4 right=%5 area=%6,%7,%8,%9 rows=%10 columns=%11 at=%12,%13")
                .arg(m_name, scrollBarPart(down, QStyle::SC_ScrollBarSubLine),
                     scrollBarPart(down, QStyle::SC_ScrollBarAddLine),
                     scrollBarPart(across, QStyle::SC_ScrollBarSubLine),
                     scrollBarPart(across, QStyle::SC_ScrollBarAddLine))
                .arg(corner.x())
                .arg(corner.y())
                .arg(m_view.width())
                .arg(m_view.height())
                .arg(down.isVisible() ? down.maximum() : 0)
                .arg(across.isVisible() ? across.maximum() : 0)
                .arg(down.value())
                .arg(across.value()));
    }

    QAbstractScrollArea &m_view;
    QString m_name;
    bool m_pending = false;
};

} // namespace

bool active()
{
    return qEnvironmentVariable("TOLLMERE_TEST_CONSOLE") == u"1";
}

// The area is in the widget's own coordinates, the result in screen coordinates.
QString screenCentre(const QWidget &widget, const QRect &area)
{
    const QPoint centre = widget.mapToGlobal(area.center());
    return QStringLiteral("x=%1 y=%2").arg(centre.x()).arg(centre.y());
}

void reportScrollArrows(QAbstractScrollArea &view, const QString &name)
{
    // The view takes ownership. A second call for the same view would make each line appear twice.
    if (active())
        new ScrollArrowsReport(view, name);
}

void event(const QString &what)
{
    if (!active())
        return;
    // The text is written as it stands, so it must hold no line breaks if an event is to stay on
    // one line.
    std::fprintf(stderr, "EVENT %s\n", what.toLocal8Bit().constData());
    std::fflush(stderr);
}

int closeAfterMilliseconds()
{
    return milliseconds("TOLLMERE_TEST_CLOSE_AFTER_MS");
}

int endAfterMilliseconds()
{
    return milliseconds("TOLLMERE_TEST_END_AFTER_MS");
}

ConsoleMessages::ConsoleMessages(const QString &answers)
{
    // Empty parts are dropped: "yes,,no" gives two answers, Yes and then No. A part of blanks is
    // not empty and counts as Ok.
    const QStringList words = answers.split(u',', Qt::SkipEmptyParts);
    for (const QString &word : words)
        m_answers.append(answerCode(word));
}

// Uses up one prepared answer per box, without checking that the box has such a button. Once the
// list is empty, the box gets its declining answer: No for YesNo, Cancel where there is a Cancel
// button, otherwise Ok.
int ConsoleMessages::show(const QString &text, const QString &title, msg::Icon icon, int buttons)
{
    int answer = msg::Ok;
    if (!m_answers.isEmpty())
        answer = m_answers.takeFirst();
    else if (buttons == msg::YesNo)
        answer = msg::No;
    else if (buttons == msg::YesNoCancel || buttons == msg::OkCancel)
        answer = msg::Cancel;
    std::fprintf(stderr, "MESSAGE icon=%s buttons=%d answer=%d title=%s text=%s\n", iconName(icon), buttons,
                 answer, oneLine(title).toLocal8Bit().constData(), oneLine(text).toLocal8Bit().constData());
    std::fflush(stderr);
    return answer;
}

std::unique_ptr<ConsoleMessages> consoleMessages()
{
    // With the variable unset the list is empty, so the default answers apply from the first box.
    return std::make_unique<ConsoleMessages>(qEnvironmentVariable("TOLLMERE_TEST_ANSWERS"));
}

} // namespace testseam
