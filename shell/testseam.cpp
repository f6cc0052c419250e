#include "shell/testseam.h"

#include <QStringList>
#include <QWidget>

#include <cstdio>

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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\n"));
    return text;
}

int milliseconds(const char *variable)
{
    bool ok = false;
    const int ms = qEnvironmentVariable(variable).toInt(&ok);
    return ok && ms >= 0 ? ms : -1;
}

} // namespace

bool active()
{
    return qEnvironmentVariable("TOLLMERE_TEST_CONSOLE") == u"1";
}

QString screenCentre(const QWidget &widget, const QRect &area)
{
    const QPoint centre = widget.mapToGlobal(area.center());
    return QStringLiteral("x=%1 y=%2").arg(centre.x()).arg(centre.y());
}

void event(const QString &what)
{
    if (!active())
        return;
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
    const QStringList words = answers.split(u',', Qt::SkipEmptyParts);
    for (const QString &word : words)
        m_answers.append(answerCode(word));
}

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
    return std::make_unique<ConsoleMessages>(qEnvironmentVariable("TOLLMERE_TEST_ANSWERS"));
}

} // namespace testseam
