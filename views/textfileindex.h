#pragma once

// The index of a presentation or results text file: each section opens with a
// line "$" + name, and its template is the one line that follows. The index,
// built once at start-up, keeps where each template starts; a lookup reads
// just that line again.

#include <QList>
#include <QString>

#include <cstdint>

// A template is cut after this many characters, the rest dropped: a text box
// lays out a line without blanks in a time that grows with its square, and no
// text written for a view comes near this length.
inline constexpr qsizetype TEXT_TEMPLATE_MAX_CHARS = 16 * 1024;

struct TextIndexEntry {
    QString Name;
    qint64 Offset = 0; // where the template line starts
};

// Reads the lines of bytes from pos up to the next "$" line; fills entry with
// its name and the position after it, where pos goes on. False at the end.
bool GetViewTextOffset(QByteArrayView bytes, qint64 &pos, TextIndexEntry &entry);

class TextFileIndex
{
public:
    // The routines' names and texts of one of the two files.
    struct Kind {
        const char *key;          // [Files] key naming the file
        const char *buildRoutine; // trace and error names
        const char *lookupRoutine;
        int32_t loadErrorTextId; // "Could not load the ... text file: "
    };

    explicit TextFileIndex(const Kind &kind) : m_kind(kind) {}

    // Indexes the file that the kind's key of [Files] in settingsFile names,
    // found in the program directory or its "support" subdirectory. False
    // (index empty) when the key is empty, with an error report when the file
    // cannot be read.
    bool build(const QString &settingsFile);

    // The template of the first section named section, at most
    // TEXT_TEMPLATE_MAX_CHARS long; empty when there is none (or after an error
    // report when it cannot be read back).
    QString templateFor(const QString &section) const;

    const QList<TextIndexEntry> &entries() const { return m_entries; }
    // The file the index was built from: every lookup reads this same file.
    QString path() const { return m_path; }

private:
    Kind m_kind;
    QString m_path;
    QList<TextIndexEntry> m_entries;
};
