#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One profile file (sections of key=value lines) held in memory, with the
// semantics of the old platform's profile functions:
// - section and key names match without regard to case or surrounding blanks;
//   only the first of duplicate sections is searched;
// - values are read without surrounding blanks; the first of duplicate keys wins;
// - a written key replaces its value in place, a new key goes after the last
//   non-blank line of its section, a new section to the end of the file (after
//   a blank line);
// - comment (";"), blank and unparsable lines are kept as they are.
// Text is Windows-1252 with CR LF line ends on disk (LF alone is read too).
class ProfileFile
{
public:
    ProfileFile(); // an empty file

    static ProfileFile parse(const QByteArray &bytes);
    QByteArray serialize() const;

    // The value of the first matching key without its surrounding blanks, not cut
    // to any length; nullopt when the section or key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // A value holding CR or LF is written on one line (line breaks become blanks);
    // names likewise. Returns whether the file changed: writing the value a key
    // already has changes nothing, and so does an empty key name.
    bool setValue(QStringView section, QStringView key, QStringView value);
    // Remove every line of the key in its section, or every section of the name.
    // Each returns whether anything was removed.
    bool removeKey(QStringView section, QStringView key);
    bool removeSection(QStringView section);

    bool hasSection(QStringView section) const;
    // The keys of a section in file order (first of duplicates only), as spelt in the file.
    QStringList keys(QStringView section) const;
    // The section names in file order, duplicates included.
    QStringList sectionNames() const;

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    struct Line {
        QString text;          // the line as it stands in the file
        QString key;           // for a key line: its trimmed key as spelt; else empty
        qsizetype equals = -1; // for a key line: the position of its "="
    };
    struct Section {
        QString headerText;    // the header line as it stands ("[Name]")
        QString name;          // trimmed, as spelt
        bool hasHeader = true; // false for the lines before the first header
        std::vector<Line> lines;
    };

    static Line classify(QString text);
    Section *findSection(QStringView trimmedName);
    const Section *findSection(QStringView trimmedName) const;
    static qsizetype findKey(const Section &section, QStringView trimmedKey);

    std::vector<Section> m_sections; // [0]: the lines before the first header
    bool m_modified = false;
};
