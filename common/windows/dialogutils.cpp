/*
 * Gives dialogs their common behaviour: the window frame, the modal showing on a chosen tab page,
 * the first focus, change tracking, the background and the button row. Change tracking rests on
 * two marks kept on each text box, Qt's modified flag and a dynamic property with the text held at
 * SetClean; CheckForDirty reads both, so SetClean has to run once the fields are filled. Nothing
 * is kept in variables here: whatever must last sits on the widgets and goes with them.
 */
#include "common/windows/dialogutils.h"

#include "common/hourglass.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/helpbutton.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

constexpr auto kModule = "UTIL";
constexpr auto kCleanText = "cleanText";

// Refuses every close: such a dialog ends by OK or Cancel (accept or reject), which
// hide it without a close. Found again by its name: the class has no meta-object
// of its own, so a lookup by type would take any child for it.
constexpr auto kCloseRefuserName = "closeRefuser";

class CloseRefuser : public QObject
{
public:
    explicit CloseRefuser(QObject *parent) : QObject(parent)
    {
        setObjectName(QString::fromLatin1(kCloseRefuserName));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            // Ignoring the event tells the sender that the window stays open; returning true keeps
            // it from the dialog's own close handling, which would otherwise reject the dialog.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Replaces all the window's flags rather than adding to them, and Qt hides a visible window when
// they change, so call this before the dialog is shown. CustomizeWindowHint switches off the
// default title bar hints, leaving just those named here.
void setDialogFlags(QWidget *window, bool closeButton)
{
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (closeButton)
        flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
}

// isTextBox tells an empty text box from a control that is no text box, since both give an empty
// string.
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
        // A second call finds the first filter and adds none. Only direct children are searched,
        // so the refuser of a nested window is not mistaken for this one's. The window owns the
        // filter.
        if (!window->findChild<QObject *>(QString::fromLatin1(kCloseRefuserName), Qt::FindDirectChildrenOnly))
            window->installEventFilter(new CloseRefuser(window));
    });
}

// dialogOK is a reference because it is read after the modal loop has ended; a copy would hold the
// value from before the dialog ran.
bool ShowTabbedForm(QDialog *dialog, int page, const bool &dialogOK,
                    const std::function<void(QDialog &)> &runModal)
{
    Routine r(TraceLevel::Utilities, kModule, "ShowTabbedForm");
    r.run([&] {
        {
            HourglassScope busy;
            if (auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("itb"))) {
                // Moving to another page emits currentChanged, so the dialog's own tab handler
                // runs as it does for a click.
                tabs->setCurrentIndex(page);
                focusFirstField(tabs);
            }
        }
        if (runModal)
            runModal(*dialog);
        else
            dialog->exec();
    });
    return dialogOK;
}

void focusFirstField(QTabWidget *tabs)
{
    if (!tabs || !tabs->currentWidget())
        return;
    QWidget *dialog = tabs->window();
    // focusWidget also reports a focus requested before the window is shown. The tab bar does not
    // count as a choice of the dialog's.
    if (QWidget *focus = dialog->focusWidget(); focus && !qobject_cast<QTabBar *>(focus))
        return;
    QWidget *page = tabs->currentWidget();
    // The focus chain is a ring through the whole window, so the walk ends on coming back to the
    // page, and widgets outside the page are passed over.
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        // isVisibleTo asks whether the widget would show along with the dialog; isVisible would be
        // false for every field while the dialog is still hidden.
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(dialog)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool SwitchTabIfValid(QTabWidget *tabs, int leaving, int newTab, const std::function<bool()> &check)
{
    // Without the signal: the dialog's own tab handler is what runs this.
    const auto show = [tabs](int page) {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(page);
    };
    // With leaving 0 and newTab 1 the widget already shows page 1: page 0 comes back, check runs,
    // and page 1 returns only if it passes. Only the signals of the tab widget itself are blocked,
    // so its bar and pages still follow.
    show(leaving);
    if (!check()) {
        if (QWidget *panel = tabs->widget(leaving))
            panel->setEnabled(true);
        return false;
    }
    show(newTab);
    return true;
}

void ShadeForm(QWidget *window, const QPixmap &pattern)
{
    Routine r(TraceLevel::Utilities, kModule, "ShadeForm");
    r.run([&] {
        QPalette palette = window->palette();
        palette.setBrush(QPalette::Window, QBrush(pattern));
        window->setPalette(palette);
        // A child widget paints its Window brush only with this set.
        window->setAutoFillBackground(true);
    });
}

QPixmap shadePattern()
{
    QPixmap pattern(8, 8);
    pattern.fill(QColor(192, 192, 192));
    QPainter painter(&pattern);
    painter.setPen(QColor(168, 168, 168));
    // Rows 0, 2, 4 and 6 get two dots each, four pixels apart: (0,0) and (4,0), (2,2) and (6,2),
    // (4,4) and (0,4), (6,6) and (2,6). The remainder by 8 keeps the second dot inside the tile,
    // so the pattern joins up at its edges.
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
        // The search goes through all levels, so boxes on every tab page are included.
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
                // isHidden is true only for a box hidden itself; one on a tab page that is not in
                // front still counts.
                if (!isTextBox || control->isHidden())
                    continue;
                const QVariant clean = control->property(kCleanText);
                // setText clears a line box's modified flag, so the stored text catches what the
                // flag loses: clean "1.0", typed "2", rewritten as "2.00" still differs. Without
                // an earlier SetClean the property is invalid and the flag alone decides.
                if (editedByUser(control) || (clean.isValid() && clean.toString() != text))
                    return true;
            }
            return false;
        },
        false);
}

// SetClean takes the mark away again, and so does a later setText on a line box.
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
    enum TextId : int32_t { Ok = 160, Cancel = 161, Help = 162 };
    const auto button = [dialog](const char *name, int32_t textId) {
        auto *b = new QPushButton(DllLoadString(textId), dialog);
        b->setObjectName(QString::fromLatin1(name));
        // An auto-default button would take Enter while it has the focus; without that, Enter goes
        // on to the default button, OK.
        b->setAutoDefault(false);
        return b;
    };
    DialogButtons b;
    b.row = new QHBoxLayout;
    b.row->addStretch(1);
    b.ok = button("cmdOK", Ok);
    b.ok->setDefault(true);
    b.cancel = button("cmdCancel", Cancel);
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    // Without help the help member stays null. A context of 0 still gives a button, which opens
    // the contents.
    if (helpContext != kNoHelp) {
        b.help = button("cmdHelp", Help);
        b.row->addWidget(b.help);
        QObject::connect(b.help, &QPushButton::clicked, dialog, [helpContext] { HelpButton(helpContext); });
        bindHelpKey(dialog, helpContext);
    }
    // The layout takes ownership of the row. OK and Cancel are not connected here; the caller does
    // that.
    layout->addLayout(b.row);
    return b;
}
