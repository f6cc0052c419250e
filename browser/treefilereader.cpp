/*
 * Moves a single position forward through text held in memory. Reading a field also consumes the
 * comma or line end behind it, so the next read starts on the next field. atEnd() belongs between
 * topics, because it skips empty lines and counts them.
 */
#include "browser/treefilereader.h"

#include "common/runtimeerror.h"

#include <limits>

TreeFileReader::TreeFileReader(QString text) : m_text(std::move(text))
{
}

bool TreeFileReader::atLineEnd() const
{
    return m_pos < m_text.size() && (m_text.at(m_pos) == u'\r' || m_text.at(m_pos) == u'\n');
}

void TreeFileReader::skipLineEnd()
{
    // CR LF, a lone CR and a lone LF each count as one line.
    if (m_pos < m_text.size() && m_text.at(m_pos) == u'\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text.at(m_pos) == u'\n')
        ++m_pos;
    ++m_line;
}

void TreeFileReader::skipBlanks()
{
    while (m_pos < m_text.size() && (m_text.at(m_pos) == u' ' || m_text.at(m_pos) == u'\t'))
        ++m_pos;
}

bool TreeFileReader::atEnd()
{
    // Blank lines between topics (a last line end, an empty last line) are no topic.
    for (;;) {
        skipBlanks();
        if (!atLineEnd())
            break;
        skipLineEnd();
    }
    return m_pos >= m_text.size();
}

QString TreeFileReader::readField()
{
    skipBlanks();
    // Only the end of the text throws. After "a," at the very end the next read throws, but with a
    // line end behind the comma it gives an empty field.
    if (m_pos >= m_text.size())
        throw RuntimeError(RuntimeError::InputPastEndOfFile);

    QString field;
    if (m_text.at(m_pos) == u'"') {
        const qsizetype start = ++m_pos;
        // A missing closing quotation mark ends the field at the line end, so it cannot swallow
        // the following lines.
        while (m_pos < m_text.size() && m_text.at(m_pos) != u'"' && !atLineEnd())
            ++m_pos;
        field = m_text.mid(start, m_pos - start);
        if (m_pos < m_text.size() && m_text.at(m_pos) == u'"')
            ++m_pos;
        // Whatever stands between the closing quotation mark and the delimiter is dropped.
        while (m_pos < m_text.size() && m_text.at(m_pos) != u',' && !atLineEnd())
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos) != u',' && !atLineEnd())
            ++m_pos;
        field = m_text.mid(start, m_pos - start).trimmed();
    }

    // Taking a line's last field already moves m_line on, so line() then names the following line.
    if (m_pos < m_text.size()) {
        if (m_text.at(m_pos) == u',')
            ++m_pos;
        else
            skipLineEnd();
    }
    return field;
}

QString TreeFileReader::readString()
{
    return readField();
}

int16_t TreeFileReader::readInteger()
{
    // The field is consumed before it is checked, so after an error the position is already past
    // it.
    const QString field = readField().trimmed();
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok, 10);
    if (!ok) {
        // Digits too many for any integer are still a number, only too large.
        bool digits = !field.isEmpty();
        for (qsizetype i = 0; i < field.size(); ++i) {
            const QChar c = field.at(i);
            if (!(c.isDigit() || (i == 0 && (c == u'-' || c == u'+'))))
                digits = false;
        }
        // Twenty nines give Overflow and "12x" gives TypeMismatch; the size test makes a lone "-"
        // or "+" a TypeMismatch too.
        throw RuntimeError(digits && field.size() > 1 ? RuntimeError::Overflow : RuntimeError::TypeMismatch);
    }
    // 40000 parses as a long number but exceeds 32767, so it ends here.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError(RuntimeError::Overflow);
    return int16_t(value);
}
