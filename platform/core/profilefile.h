#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// One profile file (sections of key=value lines) held in memory:
// - section and key names match without regard to case or surrounding blanks;
//   only the first of duplicate sections is searched;
// - values are read without surrounding blanks; the first of duplicate keys wins;
// - a written key replaces its value in place, a new key goes after the last
//   non-blank line of its section, a new section to the end of the file (after
//   a blank line);
// - comment (";"), blank and unparsable lines are kept as they are;
// - a UTF-8 byte-order mark at the very start (an editor's save) is skipped.
// Text is Windows-1252 with CR LF line ends on disk (LF and CR alone are read too). The
// file is held as those bytes: a character written that Windows-1252 has no place
// for is held as "?" at once, as it would be on disk (the profile store refuses
// such writes before they come here).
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
    // Where each name stands: the positions of the names, found by the name
    // without regard to case. A table of (hash, position) slots searched from the
    // hash onwards, so building and searching it allocates nothing per name; the
    // names stay where they are, and the caller says how to read the name at a
    // position. Duplicates are all held; the first in the file is the one found.
    //
    // Not a QHash keyed on the case-folded name: that was tried and measured. A
    // QHash keeps no hash beside its keys, so each probe compares names held far
    // apart in the file, and it cannot fetch ahead while a whole file is indexed;
    // even with keys that share the file's bytes (no allocation per name) a
    // section of 280,000 keys parsed in 50 ms instead of 9 (23 times the
    // 28,000-key parse, no longer in step with the file) and 40,000 features
    // loaded in 83-97 ms instead of 27, at the edge of the 100 ms they must take
    // at most (bench/profile.cpp, bench/files.cpp).
    class NameIndex
    {
    public:
        void reserve(size_t count);
        void add(size_t hash, size_t position);
        // Every name at the positions for which hashAt(position) gives a hash, at
        // once, as a whole file is indexed: the table's memory is fetched ahead of
        // each insertion, so a large index is not built one cache miss at a time.
        // duplicate(position) is called for each one whose name was added before.
        template <class HashAt, class NameAt, class Duplicate>
        void addAll(size_t count, const HashAt &hashAt, const NameAt &nameAt, const Duplicate &duplicate);
        template <class NameAt>
        std::optional<size_t> first(QStringView name, size_t hash, const NameAt &nameAt) const;
        // Calls taken(position) for every position of the name, which leaves the
        // index; returns how many there were.
        template <class NameAt, class Taken>
        size_t take(QStringView name, size_t hash, const NameAt &nameAt, const Taken &taken);
        void clear();

    private:
        // A slot keeps the lower half of the hash (enough to find its place in
        // any table this class builds) and the position: eight bytes, so that a
        // large index stays small.
        static constexpr uint32_t kEmpty = UINT32_MAX;
        static constexpr uint32_t kTaken = UINT32_MAX - 1;
        struct Slot {
            uint32_t hash = 0;
            uint32_t position = kEmpty;
        };
        void rebuild(size_t capacity);
        void insert(Slot slot);

        std::vector<Slot> m_slots; // a power of two long, or empty
        size_t m_filled = 0;       // slots that are not empty, taken ones included
        size_t m_live = 0;
    };

    struct Line {
        QByteArray text;      // the line as it stands in the file
        int32_t keyStart = 0; // for a key line: where its trimmed key stands in text
        int32_t keyLength = 0;
        int32_t equals = -1;    // for a key line: the position of its "="; else -1
        uint32_t hash = 0;      // for a key line: the lower half of its key's nameHash()
        bool removed = false;   // deleted, left out when written; dropped at the next compaction
        bool duplicate = false; // a key line whose key an earlier line of the section has
        QByteArrayView key() const { return QByteArrayView(text).sliced(keyStart, keyLength); }
    };
    struct Section {
        QByteArray headerText; // the header line as it stands ("[Name]")
        QByteArray name;       // trimmed, as spelt
        bool hasHeader = true; // false for the lines before the first header
        bool removed = false;
        bool duplicate = false; // a later section of a name an earlier one has
        std::vector<Line> lines;
        NameIndex keys; // the key lines that are not removed
        size_t removedLines = 0;
        mutable size_t lastFound = 0; // the line of the key found last, tried first next time
    };

    struct LineShape; // where a line's parts stand
    static Line classify(QByteArray text, const LineShape &shape);
    static size_t nameHash(QStringView name);
    static size_t nameHash(QByteArrayView name);
    static bool sameName(QByteArrayView held, QStringView asked);
    static bool sameName(QByteArrayView a, QByteArrayView b);
    Section *findSection(QStringView trimmedName);
    const Section *findSection(QStringView trimmedName) const;
    static std::optional<size_t> findKey(const Section &section, QStringView trimmedKey);
    void indexSection(size_t position);
    void indexSections();
    static void indexKeys(Section &section);
    static void compact(Section &section);
    void compactSections();
    // The last section still in the file, with removed lines at its end dropped.
    Section &lastSection();

    // The bytes of the parsed file. Lines and names read from it refer to them
    // without a copy (QByteArray::fromRawData); they are never changed, and copies
    // of the file share them, so they outlive every line that refers to them.
    // What leaves the class is always decoded into a string of its own.
    QByteArray m_source;
    std::vector<Section> m_sections;  // [0]: the lines before the first header
    NameIndex m_sectionIndex;         // the sections with a header that are not removed
    mutable size_t m_lastSection = 0; // the section found last, tried first next time
    size_t m_removedSections = 0;
    bool m_modified = false;
};
