#pragma once

#include <QString>

#include <cstdint>

// Reads a tree file field by field, as the old sequential-file input did: a field
// ends at a comma or at the end of its line; a quoted field is taken without its
// quotation marks (so it may hold commas); blanks around unquoted fields are dropped.
// Read errors throw RuntimeError with the old run time's number.
class TreeFileReader
{
public:
    explicit TreeFileReader(QString text);

    // True when only blanks and empty lines are left.
    bool atEnd();
    QString readString();  // InputPastEndOfFile at the end
    int16_t readInteger(); // TypeMismatch for a field that is no whole number, Overflow beyond 16 bits
    int line() const { return m_line; } // of the next field, from 1

private:
    QString readField();
    bool atLineEnd() const;
    void skipLineEnd();
    void skipBlanks();

    QString m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};
