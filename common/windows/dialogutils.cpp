#include "common/windows/dialogutils.h"

#include "common/hourglass.h"
#include "common/trace.h"
#include "common/windows/helpbutton.h"

#include <QCloseEvent>
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace {

constexpr auto kModule = "UTIL";
constexpr auto kCleanText = "cleanText";

// Refuses every close: such a dialog ends by OK or Cancel (accept or reject), which
// hide it without a close.
class CloseRefuser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void setDialogFlags(QWidget *window, bool closeButton)
{
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (closeButton)
        flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
}

QString textOf(QWidget *control, bool *isTextBox)
{
    *isTextBox = true;
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(control))
        return rich->toPlainText();
    *isTextBox = false;
    return {};
}

bool editedByUser(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->isModified();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->document()->isModified();
    if (auto *rich = qobject_cast<QTextEdit *>(control))
        return rich->document()->isModified();
    return false;
}

void clearEdited(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setModified(false);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->document()->setModified(false);
    else if (auto *rich = qobject_cast<QTextEdit *>(control))
        rich->document()->setModified(false);
}

} // namespace

void RemoveItemsFromSysmenu(QWidget *window)
{
    Routine r(TraceLevel::Utilities, kModule, "RemoveItemsFromSysmenu");
    r.run([&] {
        if (window)
            setDialogFlags(window, true);
    });
}

void DisableCloseOnSysmenu(QWidget *window)
{
    Routine r(TraceLevel::Utilities, kModule, "DisableCloseOnSysmenu");
    r.run([&] {
        if (!window)
            return;
        setDialogFlags(window, false);
        if (!window->findChild<CloseRefuser *>(QString(), Qt::FindDirectChildrenOnly))
            window->installEventFilter(new CloseRefuser(window));
    });
}

bool ShowTabbedForm(QDialog *dialog, int page, const bool &dialogOK,
                    const std::function<void(QDialog &)> &runModal)
{
    Routine r(TraceLevel::Utilities, kModule, "ShowTabbedForm");
    r.run([&] {
        {
            HourglassScope busy;
            if (auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("itb")))
                tabs->setCurrentIndex(page);
        }
        if (runModal)
            runModal(*dialog);
        else
            dialog->exec();
    });
    return dialogOK;
}

void ShadeForm(QWidget *window, const QPixmap &pattern)
{
    Routine r(TraceLevel::Utilities, kModule, "ShadeForm");
    r.run([&] {
        QPalette palette = window->palette();
        palette.setBrush(QPalette::Window, QBrush(pattern));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    });
}

QPixmap shadePattern()
{
    QPixmap pattern(8, 8);
    pattern.fill(QColor(192, 192, 192));
    QPainter painter(&pattern);
    painter.setPen(QColor(168, 168, 168));
    for (int i = 0; i < 8; i += 2) {
        painter.drawPoint(i, i);
        painter.drawPoint((i + 4) % 8, i);
    }
    return pattern;
}

void SelText(QWidget *control)
{
    Routine r(TraceLevel::Utilities, kModule, "SelText");
    r.run([&] {
        if (auto *line = qobject_cast<QLineEdit *>(control))
            line->selectAll();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
            plain->selectAll();
        else if (auto *rich = qobject_cast<QTextEdit *>(control))
            rich->selectAll();
    });
}

void SetClean(QWidget *window)
{
    Routine r(TraceLevel::Events, kModule, "SetClean");
    r.run([&] {
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            bool isTextBox = false;
            const QString text = textOf(control, &isTextBox);
            if (!isTextBox)
                continue;
            clearEdited(control);
            control->setProperty(kCleanText, text);
        }
    });
}

bool CheckForDirty(QWidget *window)
{
    Routine r(TraceLevel::Utilities, kModule, "CheckForDirty");
    return r.run(
        [&] {
            const QList<QWidget *> controls = window->findChildren<QWidget *>();
            for (QWidget *control : controls) {
                bool isTextBox = false;
                const QString text = textOf(control, &isTextBox);
                if (!isTextBox || control->isHidden())
                    continue;
                const QVariant clean = control->property(kCleanText);
                if (editedByUser(control) || (clean.isValid() && clean.toString() != text))
                    return true;
            }
            return false;
        },
        false);
}

void SetChangedMark(QWidget *textBox)
{
    if (auto *line = qobject_cast<QLineEdit *>(textBox))
        line->setModified(true);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(textBox))
        plain->document()->setModified(true);
    else if (auto *rich = qobject_cast<QTextEdit *>(textBox))
        rich->document()->setModified(true);
}

DialogButtons addDialogButtons(QWidget *dialog, QBoxLayout *layout, int helpContext)
{
    DialogButtons b;
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    b.ok = new QPushButton(dialog);
    b.ok->setObjectName(QStringLiteral("cmdOK"));
    b.ok->setDefault(true);
    b.cancel = new QPushButton(dialog);
    b.cancel->setObjectName(QStringLiteral("cmdCancel"));
    b.cancel->setAutoDefault(false);
    b.help = new QPushButton(dialog);
    b.help->setObjectName(QStringLiteral("cmdHelp"));
    b.help->setAutoDefault(false);
    row->addWidget(b.ok);
    row->addWidget(b.cancel);
    row->addWidget(b.help);
    layout->addLayout(row);
    QObject::connect(b.help, &QPushButton::clicked, dialog, [helpContext] { HelpButton(helpContext); });
    bindHelpKey(dialog, helpContext);
    return b;
}
