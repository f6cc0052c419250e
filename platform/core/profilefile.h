#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One profile file (sections of key=value lines) held in memory, with the
// semantics of the old platform's profile functions:
// - section and key names match without regard to case or surrounding blanks;
// - values are read without surrounding blanks; the first of duplicate keys wins;
// - a written key replaces its value in place, a new key goes to the end of its
//   section, a new section to the end of the file;
// - comment, blank and unparsable lines are kept as they are.
// Text is Windows-1252 with CR LF line ends on disk (LF alone is read too).
class ProfileFile
{
public:
    ProfileFile() = default;

    static ProfileFile parse(const QByteArray &bytes);
    QByteArray serialize() const;

    // The value of the first matching key, untrimmed of nothing but its blanks and not
    // cut to any length; nullopt when the section or key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // A value holding CR or LF is written on one line (line breaks become blanks).
    void setValue(QStringView section, QStringView key, QStringView value);
    // Returns whether anything was removed.
    bool removeKey(QStringView section, QStringView key);
    bool removeSection(QStringView section);

    bool hasSection(QStringView section) const;
    // The keys of a section in file order (first of duplicates only).
    QStringList keys(QStringView section) const;

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    struct Line {
        QString text;        // the line as it stands in the file
        QString section;     // for a section header: its trimmed name
        QString key;         // for a key line: its trimmed key
        bool isSection = false;
        bool isKey = false;
    };
    int findSection(QStringView section) const;
    int findKey(int sectionLine, QStringView key) const;
    int sectionEnd(int sectionLine) const;

    std::vector<Line> m_lines;
    bool m_modified = false;
};
