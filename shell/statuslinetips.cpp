#include "shell/statuslinetips.h"

#include "platform/widgets/controltag.h"
#include "platform/widgets/tooltipcontrol.h"

#include <QWidget>

void showTipsOnStatusLine(ToolTipControl &tips, QObject *context,
                          std::function<void(const QString &)> statusLine)
{
    // An empty text puts the default text back; a selected item without a
    // status text blanks the line instead.
    QObject::connect(&tips, &ToolTipControl::menuSelection, context,
                     [statusLine](bool selected, const QString &status) {
                         statusLine(selected ? (status.isEmpty() ? QStringLiteral(" ") : status) : QString());
                     });
    QObject::connect(&tips, &ToolTipControl::pointerEntered, context,
                     [statusLine](QWidget *, const QString &tag) {
                         const QString text = tagTipText(tag);
                         // A tip over several lines stays out of the one-line status line.
                         if (!text.isEmpty() && !tag.contains(u'|'))
                             statusLine(text);
                     });
    QObject::connect(&tips, &ToolTipControl::pointerLeft, context,
                     [statusLine](QWidget *) { statusLine(QString()); });
}
