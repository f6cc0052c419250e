// Text boxes whose text is saved: whichever way text comes in, a character the
// file cannot hold never reaches the box, and the rest of its text stays.

#include "common/windows/filetextfilter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

enum class Box { Line, MultiLine };
// Qt delivers these four by different events: key presses, a paste of the clipboard, drag and
// drop, and an input method's commit. A filter that watched typed characters alone would let the
// other three through.
enum class Entry { Typed, Pasted, Dropped, Composed };

// One of the two kinds of box, filtered, holding "Fenwick" with the caret at its end.
class FilteredBox
{
public:
    explicit FilteredBox(Box kind)
    {
        auto *layout = new QVBoxLayout(&m_window);
        if (kind == Box::Line) {
            m_line = new QLineEdit(QStringLiteral("Fenwick"), &m_window);
            acceptOnlyFileText(m_line);
            // Position 7 is the end of the seven letters of "Fenwick", so what is typed, pasted or
            // composed is appended.
            m_line->setCursorPosition(7);
            layout->addWidget(m_line);
        } else {
            m_multi = new QPlainTextEdit(&m_window);
            m_multi->setPlainText(QStringLiteral("Fenwick"));
            acceptOnlyFileText(m_multi);
            m_multi->moveCursor(QTextCursor::End);
            layout->addWidget(m_multi);
        }
        m_window.show();
        widget()->setFocus();
    }

    // Exactly one of m_line and m_multi is set by the constructor, and a null m_line stands for
    // the multi-line box here and in the two accessors below.
    QWidget *widget() const { return m_line ? static_cast<QWidget *>(m_line) : m_multi; }
    // Where drops and the mouse land.
    QWidget *surface() const { return m_line ? static_cast<QWidget *>(m_line) : m_multi->viewport(); }
    QString text() const { return m_line ? m_line->text() : m_multi->toPlainText(); }

    void enter(Entry entry, const QString &text)
    {
        switch (entry) {
        case Entry::Typed:
            // One event per UTF-16 unit: the emoji U+1F600 comes as the two halves 0xD83D and
            // 0xDE00, so each half has to be refused by itself.
            for (const QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(widget(), &press);
            }
            break;
        case Entry::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(widget(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Entry::Dropped: {
            QMimeData data;
            data.setText(text);
            // Four pixels from the right edge lies past the short text, so the drop position is
            // the end of the first line and the text is appended.
            const QPoint end(surface()->width() - 4, 6);
            // The drop is sent as a real drag would deliver it, enter and move before the drop.
            // sendEvent() returns once the event is handled, so the local data outlives all three.
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(surface(), &enter);
            QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(surface(), &move);
            QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(surface(), &drop);
            break;
        }
        case Entry::Composed: {
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QCoreApplication::sendEvent(widget(), &composed);
            break;
        }
        }
    }

private:
    QWidget m_window;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
};

struct EntryCase {
    const char *name;
    Box box;
    Entry entry;
};

class FileTextEntryTest : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(FileTextEntryTest, RefusesWhatTheFileCannotHoldAndTakesTheRest)
{
    const EntryCase &c = GetParam();
    FilteredBox box(c.box);

    // The same box takes all three texts. The two refused ones must leave exactly "Fenwick", so
    // the accepted text is checked against a known start.
    box.enter(c.entry, QStringLiteral("\u65e5\u672c"));
    EXPECT_EQ(box.text(), QStringLiteral("Fenwick")) << "CJK";
    box.enter(c.entry, QStringLiteral("\U0001F600"));
    EXPECT_EQ(box.text(), QStringLiteral("Fenwick")) << "emoji";

    // Accents, the euro sign and typographic quotes are in the character set.
    box.enter(c.entry, QStringLiteral(" \u00dcn\u00efon \u20ac\u201c"));
    // The euro sign (U+20AC) and the quote (U+201C) lie above 0xFF, so a filter that allowed just
    // Latin-1 codes would fail here. The space entered first is left out of the comparison.
    EXPECT_TRUE(box.text().endsWith(QStringLiteral("\u00dcn\u00efon \u20ac\u201c")))
        << qPrintable(box.text());
    EXPECT_TRUE(box.text().startsWith(QStringLiteral("Fenwick")));
}

INSTANTIATE_TEST_SUITE_P(Ways, FileTextEntryTest,
                         ::testing::Values(EntryCase{"LineTyped", Box::Line, Entry::Typed},
                                           EntryCase{"LinePasted", Box::Line, Entry::Pasted},
                                           EntryCase{"LineDropped", Box::Line, Entry::Dropped},
                                           EntryCase{"LineComposed", Box::Line, Entry::Composed},
                                           EntryCase{"MultiLineTyped", Box::MultiLine, Entry::Typed},
                                           EntryCase{"MultiLinePasted", Box::MultiLine, Entry::Pasted},
                                           EntryCase{"MultiLineDropped", Box::MultiLine, Entry::Dropped},
                                           EntryCase{"MultiLineComposed", Box::MultiLine, Entry::Composed}),
                         [](const auto &info) { return std::string(info.param.name); });

// A paste normally replaces the selection. If the refused character were merely taken out of the
// pasted text, an empty paste could still delete "Fen" and leave "wick"; the whole paste has to be
// refused.
TEST(FileText, ARefusedPasteOverASelectionKeepsTheSelectedText)
{
    for (const Box kind : {Box::Line, Box::MultiLine}) {
        FilteredBox box(kind);
        if (auto *line = qobject_cast<QLineEdit *>(box.widget())) {
            line->setSelection(0, 3);
        } else {
            auto *multi = static_cast<QPlainTextEdit *>(box.widget());
            QTextCursor cursor = multi->textCursor();
            cursor.setPosition(0);
            cursor.setPosition(3, QTextCursor::KeepAnchor);
            // textCursor() returns a copy, so the selection takes effect only when the cursor is
            // set back.
            multi->setTextCursor(cursor);
        }
        box.enter(Entry::Pasted, QStringLiteral("\u0416"));
        EXPECT_EQ(box.text(), QStringLiteral("Fenwick"));
    }
}

} // namespace
