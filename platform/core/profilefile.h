#pragma once

#include <QByteArray>
#include <QHash>
#include <QMultiHash>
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
// - comment (";"), blank and unparsable lines are kept as they are;
// - a UTF-8 byte-order mark at the very start (an editor's save) is skipped.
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
    // Where each name stands: the first position of a name (the one that is
    // searched) and the positions of its duplicates, by the name folded to
    // lower case. Keeps reading, writing and deleting linear in the file's size.
    class NameIndex
    {
    public:
        void add(const QString &folded, size_t position);
        std::optional<size_t> first(const QString &folded) const;
        // Every position of the name, first one first; the name leaves the index.
        std::vector<size_t> take(const QString &folded);
        void clear();

    private:
        QHash<QString, size_t> m_first;
        QMultiHash<QString, size_t> m_duplicates;
    };

    struct Line {
        QString text;          // the line as it stands in the file
        QString key;           // for a key line: its trimmed key as spelt; else empty
        qsizetype equals = -1; // for a key line: the position of its "="
        bool removed = false;  // deleted, left out when written; dropped at the next compaction
    };
    struct Section {
        QString headerText;    // the header line as it stands ("[Name]")
        QString name;          // trimmed, as spelt
        bool hasHeader = true; // false for the lines before the first header
        bool removed = false;
        std::vector<Line> lines;
        NameIndex keys;        // the key lines that are not removed
        size_t removedLines = 0;
    };

    static Line classify(QString text);
    static QString folded(QStringView name);
    Section *findSection(QStringView trimmedName);
    const Section *findSection(QStringView trimmedName) const;
    static std::optional<size_t> findKey(const Section &section, QStringView trimmedKey);
    void indexSection(size_t position);
    static void indexKeys(Section &section);
    static void compact(Section &section);
    void compactSections();
    // The last section still in the file, with removed lines at its end dropped.
    Section &lastSection();

    std::vector<Section> m_sections; // [0]: the lines before the first header
    NameIndex m_sectionIndex;        // the sections with a header that are not removed
    size_t m_removedSections = 0;
    bool m_modified = false;
};
