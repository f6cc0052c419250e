#include "common/windows/numericfield.h"

#include "common/trace.h"
#include "platform/widgets/controltag.h"
#include "platform/widgets/spinbutton.h"

#include <QApplication>
#include <QKeyEvent>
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
    int key = typedCharacter(event);
    if (key == 0) {
        QLineEdit::keyPressEvent(event); // movement and deletion keys
        return;
    }
    tnmKeyPress(*this, key, m_intl);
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
