#pragma once

#include "common/intl.h"
#include "common/txtnum.h"

#include <QClipboard>
#include <QLineEdit>

class QTabWidget;
class SpinButton;

// A text box for numbers: its tag carries the rule ("tnm|type|min|max|step|dec|:tip"),
// typed keys go through the rule's key filter and the field's length, and so does
// text pasted (shortcut, menu or middle button), dropped or composed; an attached
// spinner steps the value, and the focus selects the whole text. The international
// settings give the decimal separator; they must outlive the field.
class NumericField : public QLineEdit, public NumericTextField
{
    Q_OBJECT
public:
    explicit NumericField(const IntlSettings &intl, QWidget *parent = nullptr);

    void setTag(const QString &tag);
    QString tag() const override;

    // Routes the spinner's clicks to the field's steps.
    void attachSpinner(SpinButton *spinner);

    double value() { return tnmGetValue(*this, m_intl); }
    void setValue(double value) { tnmSetValue(*this, value, m_intl); }
    bool validate() { return ValidtnmData(*this, m_intl); }
    void spinUp() { tnmSpinUp(*this, m_intl); }
    void spinDown() { tnmSpinDown(*this, m_intl); }

    // NumericTextField
    QString text() const override { return QLineEdit::text(); }
    void setText(const QString &text) override;
    int selectionStart() const override;
    int selectionLength() const override;
    bool isFieldEnabled() const override { return isEnabled(); }
    bool isFieldVisible() const override { return !isHidden(); }
    void focusAndSelect() override;
    void beep() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // True when text in place of the selection keeps the field within its
    // length; otherwise a beep. A text too long is refused whole, never cut
    // down to another number.
    bool fitsLength(const QString &text);
    // The key filter takes every character of text, and the field its length.
    bool takesText(const QString &text);
    // Inserts text in place of the selection when takesText.
    bool insertChecked(const QString &text);
    void pasteChecked(QClipboard::Mode mode);

    const IntlSettings &m_intl;
};

// Checks every numeric field of window that lies on page of tab, in the window's
// control order; at the first that fails, failing names it and the result is false.
bool ValidateTab(QWidget *window, QTabWidget *tab, int page, QWidget *&failing);
