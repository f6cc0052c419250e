#include "common/windows/filetextfilter.h"

#include "platform/core/cp1252.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>

namespace {

// A line box consults its validator at every change the user makes and undoes
// a change it calls invalid, whichever way the text came in.
class FileTextValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        if (cp1252::canEncode(input))
            return Acceptable;
        QApplication::beep();
        return Invalid;
    }
};

// A multi-line box has no validator: the change is put back as soon as it is made.
class FileTextGuard : public QObject
{
public:
    explicit FileTextGuard(QPlainTextEdit *box) : QObject(box), m_box(box), m_held(box->toPlainText())
    {
        connect(box, &QPlainTextEdit::textChanged, this, &FileTextGuard::textChanged);
    }

private:
    void textChanged()
    {
        if (m_restoring)
            return;
        const QString text = m_box->toPlainText();
        if (cp1252::canEncode(text)) {
            m_held = text;
            return;
        }
        // The change is what lies between the common start and end of the two texts.
        qsizetype start = 0;
        const qsizetype shorter = std::min(text.size(), m_held.size());
        while (start < shorter && text.at(start) == m_held.at(start))
            ++start;
        qsizetype end = 0;
        while (end < shorter - start && text.at(text.size() - 1 - end) == m_held.at(m_held.size() - 1 - end))
            ++end;
        const QString before = m_held.mid(start, m_held.size() - start - end);
        // The put-back signals the box's other listeners with the text as it stands.
        m_restoring = true;
        QTextCursor cursor(m_box->document());
        cursor.setPosition(int(start));
        cursor.setPosition(int(text.size() - end), QTextCursor::KeepAnchor);
        cursor.insertText(before);
        m_restoring = false;
        QTextCursor caret = m_box->textCursor();
        caret.setPosition(int(start + before.size()));
        m_box->setTextCursor(caret);
        QApplication::beep();
    }

    QPlainTextEdit *m_box;
    QString m_held;
    bool m_restoring = false;
};

} // namespace

void acceptOnlyFileText(QLineEdit *box)
{
    box->setValidator(new FileTextValidator(box));
}

void acceptOnlyFileText(QPlainTextEdit *box)
{
    new FileTextGuard(box);
}
