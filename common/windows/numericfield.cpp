#include "common/windows/numericfield.h"

#include "common/trace.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/spinbutton.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>

namespace {

// The character a key press types, as the old key-press event saw it: 0 for keys
// that type nothing (arrows, Home, Delete), which the filter leaves alone.
int typedCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 0; // the dialog's cancel button takes it, as before the field
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1)
        return 0;
    const QChar c = text.at(0);
    // Ctrl combinations type control characters (Ctrl+V is 22): the filter refuses
    // them. Delete types nothing.
    return event->key() == Qt::Key_Delete ? 0 : c.unicode();
}

} // namespace

NumericField::NumericField(const IntlSettings &intl, QWidget *parent) : QLineEdit(parent), m_intl(intl)
{
}

void NumericField::setTag(const QString &tag)
{
    setControlTag(this, tag);
}

QString NumericField::tag() const
{
    return controlTag(this);
}

void NumericField::attachSpinner(SpinButton *spinner)
{
    spinner->standBeside(this);
    connect(spinner, &SpinButton::spinUp, this, &NumericField::spinUp);
    connect(spinner, &SpinButton::spinDown, this, &NumericField::spinDown);
}

void NumericField::setText(const QString &text)
{
    // The platform's setText forgets that the user typed; a rewritten value keeps it.
    const bool edited = isModified();
    QLineEdit::setText(text);
    setModified(edited);
}

int NumericField::selectionStart() const
{
    return hasSelectedText() ? QLineEdit::selectionStart() : cursorPosition();
}

int NumericField::selectionLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void NumericField::focusAndSelect()
{
    setFocus(Qt::OtherFocusReason);
    update();
    selectAll();
}

void NumericField::beep()
{
    QApplication::beep();
}

void NumericField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            pasteChecked(QClipboard::Clipboard);
        event->accept();
        return;
    }
    int key = typedCharacter(event);
    if (key == 0) {
        QLineEdit::keyPressEvent(event); // movement and deletion keys
        return;
    }
    tnmKeyPress(*this, key, m_intl);
    if (key >= ' ' && !fitsLength(QString(QChar(key))))
        key = 0;
    if (key == 0) {
        event->accept();
        return;
    }
    // Enter goes on to the dialog's default button.
    QLineEdit::keyPressEvent(event);
}

void NumericField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // After the platform has placed the caret for a mouse click.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

bool NumericField::fitsLength(const QString &text)
{
    if (text.size() + QLineEdit::text().size() - selectionLength() <= maxLength())
        return true;
    beep();
    return false;
}

bool NumericField::takesText(const QString &text)
{
    return tnmTakesText(*this, text, m_intl) && fitsLength(text);
}

bool NumericField::insertChecked(const QString &text)
{
    if (!takesText(text))
        return false;
    insert(text);
    return true;
}

void NumericField::pasteChecked(QClipboard::Mode mode)
{
    insertChecked(QGuiApplication::clipboard()->text(mode));
}

void NumericField::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the window system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            pasteChecked(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumericField::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    if (insertChecked(event->mimeData()->text())) {
        event->setDropAction(Qt::CopyAction); // the source keeps its text
        event->accept();
    } else {
        event->ignore();
    }
}

void NumericField::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || takesText(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends without its text.
    QInputMethodEvent refused(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&refused);
}

void NumericField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        // Named so from Qt 6.5 on; before, known by its text alone.
        if (action->objectName() != u"edit-paste" && !action->text().startsWith(QLineEdit::tr("&Paste")))
            continue;
        QObject::disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteChecked(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

bool ValidateTab(QWidget *window, QTabWidget *tab, int page, QWidget *&failing)
{
    Routine r(TraceLevel::Utilities, "TXTNUM", "ValidateTab");
    failing = nullptr;
    return r.run(
        [&] {
            QWidget *pageWidget = tab ? tab->widget(page) : nullptr;
            const QList<NumericField *> fields = window->findChildren<NumericField *>();
            for (NumericField *field : fields) {
                if (!fTextBoxIstnm(field->tag()))
                    continue;
                if (pageWidget && !pageWidget->isAncestorOf(field))
                    continue;
                if (!field->validate()) {
                    failing = field;
                    return false;
                }
            }
            return true;
        },
        false);
}
