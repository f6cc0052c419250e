#include "platform/core/profilefile.h"

#include "platform/core/cp1252.h"

#include <algorithm>
#include <cstring>

namespace {

bool hasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// A line break inside a value would end the line and start a stray one.
QString oneLine(QStringView text)
{
    QString out = text.toString();
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

// A name as it is matched and written: trimmed, on one line. `storage` holds the
// text when it had to change.
QStringView cleanName(QStringView name, QString &storage)
{
    if (!hasLineBreak(name))
        return name.trimmed();
    storage = oneLine(name).trimmed();
    return storage;
}

QString keyLine(QStringView key, QStringView value)
{
    QString line;
    line.reserve(key.size() + 1 + value.size());
    line += key;
    line += u'=';
    line += value;
    return line;
}

bool isBlank(const QString &line)
{
    return QStringView(line).trimmed().isEmpty();
}

// How many lines stand before the first section and in each one after it,
// judged from the first character of each line only ("[" after blanks): enough to
// size the sections' line lists before the real reading. Over the bytes, where
// the line structure is plain ASCII, so that the library's memchr does the scanning.
std::vector<size_t> estimatedLineCounts(QByteArrayView bytes)
{
    std::vector<size_t> counts(1, 0);
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    while (at < end) {
        const char *p = at;
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p < end && *p == '[')
            counts.push_back(0);
        else
            ++counts.back();
        const void *newline = std::memchr(p, '\n', size_t(end - p));
        at = newline ? static_cast<const char *>(newline) + 1 : end;
    }
    return counts;
}

} // namespace

// ---- the name index ---------------------------------------------------------

void ProfileFile::NameIndex::reserve(size_t count)
{
    size_t capacity = 8;
    while (capacity * 3 < (count + 1) * 4)
        capacity *= 2;
    if (capacity > m_slots.size())
        rebuild(capacity);
}

void ProfileFile::NameIndex::rebuild(size_t capacity)
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(capacity, Slot());
    m_filled = 0;
    m_live = 0;
    for (const Slot &slot : old) {
        if (slot.position != kEmpty && slot.position != kTaken)
            insert(slot);
    }
}

void ProfileFile::NameIndex::insert(Slot slot)
{
    const size_t mask = m_slots.size() - 1;
    size_t i = slot.hash & mask;
    while (m_slots[i].position != kEmpty)
        i = (i + 1) & mask;
    m_slots[i] = slot;
    ++m_filled;
    ++m_live;
}

void ProfileFile::NameIndex::add(size_t hash, size_t position)
{
    // At most three quarters full, taken slots counted, so every search ends.
    if ((m_filled + 1) * 4 > m_slots.size() * 3)
        rebuild(std::max<size_t>(8, m_live * 4 > m_slots.size() ? m_slots.size() * 2 : m_slots.size()));
    insert(Slot{uint32_t(hash), uint32_t(position)});
}

template <class NameAt, class Duplicate>
void ProfileFile::NameIndex::addAll(const std::vector<Entry> &entries, const NameAt &nameAt,
                                    const Duplicate &duplicate)
{
    reserve(m_live + entries.size());
    const size_t mask = m_slots.size() - 1;
    constexpr size_t kAhead = 16;
    for (size_t e = 0; e < entries.size(); ++e) {
        if (e + kAhead < entries.size())
            __builtin_prefetch(&m_slots[entries[e + kAhead].hash & mask], 1);
        const Slot slot{uint32_t(entries[e].hash), uint32_t(entries[e].position)};
        // The search for a free slot passes every slot of the same name added before.
        bool seen = false;
        size_t i = slot.hash & mask;
        for (; m_slots[i].position != kEmpty; i = (i + 1) & mask) {
            const Slot &other = m_slots[i];
            if (!seen && other.hash == slot.hash && other.position != kTaken &&
                sameName(nameAt(other.position), nameAt(slot.position)))
                seen = true;
        }
        if (seen)
            duplicate(slot.position);
        m_slots[i] = slot;
        ++m_filled;
        ++m_live;
    }
}

template <class NameAt>
std::optional<size_t> ProfileFile::NameIndex::first(QStringView name, size_t hash, const NameAt &nameAt) const
{
    std::optional<size_t> found;
    if (m_slots.empty())
        return found;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask; m_slots[i].position != kEmpty; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (slot.hash == uint32_t(hash) && slot.position != kTaken && (!found || slot.position < *found) &&
            sameName(nameAt(slot.position), name))
            found = slot.position;
    }
    return found;
}

template <class NameAt>
std::vector<size_t> ProfileFile::NameIndex::take(QStringView name, size_t hash, const NameAt &nameAt)
{
    std::vector<size_t> out;
    if (m_slots.empty())
        return out;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask; m_slots[i].position != kEmpty; i = (i + 1) & mask) {
        Slot &slot = m_slots[i];
        if (slot.hash == uint32_t(hash) && slot.position != kTaken && sameName(nameAt(slot.position), name)) {
            out.push_back(slot.position);
            slot.position = kTaken;
            --m_live;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void ProfileFile::NameIndex::clear()
{
    std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_filled = 0;
    m_live = 0;
}

// ---- the file ---------------------------------------------------------------

ProfileFile::ProfileFile()
{
    Section preamble;
    preamble.hasHeader = false;
    m_sections.push_back(std::move(preamble));
}

namespace {

char16_t asciiLower(char16_t u)
{
    return u >= u'A' && u <= u'Z' ? char16_t(u | 0x20) : u;
}

uint64_t finalMix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

uint64_t mixWord(uint64_t h, uint64_t word)
{
    return ((h << 5 | h >> 59) ^ word) * 0x9e3779b97f4a7c15ull;
}

// Four UTF-16 units of ASCII with their letters lowered: a unit is at most
// 0x7F, so no sum carries into the next one.
uint64_t lowerAsciiUnits(uint64_t units)
{
    constexpr uint64_t kEach = 0x0001000100010001ull;
    const uint64_t atLeastA = units + kEach * (0x80 - 'A');
    const uint64_t aboveZ = units + kEach * (0x80 - 'Z' - 1);
    return units | (((atLeastA ^ aboveZ) & (kEach * 0x80)) >> 2);
}

constexpr uint64_t kBeyondAscii = 0xff80ff80ff80ff80ull;

// The hash of units that are folded already (lowerAscii false), or of ASCII
// units whose letters are lowered on the way; nullopt when lowerAscii meets a
// unit past ASCII.
std::optional<uint64_t> unitsHash(QStringView name, bool lowerAscii)
{
    const char16_t *units = name.utf16();
    const qsizetype size = name.size();
    uint64_t h = 0x243f6a8885a308d3ull ^ uint64_t(size);
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        uint64_t word;
        std::memcpy(&word, units + i, sizeof word);
        if (lowerAscii) {
            if (word & kBeyondAscii)
                return std::nullopt;
            word = lowerAsciiUnits(word);
        }
        h = mixWord(h, word);
    }
    if (i < size) {
        uint64_t word = 0;
        std::memcpy(&word, units + i, sizeof(char16_t) * size_t(size - i));
        if (lowerAscii) {
            if (word & kBeyondAscii)
                return std::nullopt;
            word = lowerAsciiUnits(word);
        }
        h = mixWord(h, word);
    }
    return finalMix(h);
}

} // namespace

// Names match as the old platform matched them: without regard to case, by
// simple case folding. Names are nearly always ASCII: those are settled here
// four characters at a time, without Qt's tables and without a copy; a folded
// name past ASCII hashes as its ASCII twin would.
size_t ProfileFile::nameHash(QStringView name)
{
    if (const std::optional<uint64_t> ascii = unitsHash(name, true))
        return size_t(*ascii);
    return size_t(*unitsHash(name.toString().toCaseFolded(), false));
}

bool ProfileFile::sameName(QStringView a, QStringView b)
{
    if (a == b)
        return true; // as spelt in the file, mostly
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.toString().toCaseFolded() == b.toString().toCaseFolded();
        if (asciiLower(x) != asciiLower(y))
            return false;
    }
    if (a.size() == b.size())
        return true;
    // The longer one may still fold to the shorter only through a character past ASCII.
    const QStringView rest = a.size() > b.size() ? a.sliced(common) : b.sliced(common);
    if (std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return false;
    return a.toString().toCaseFolded() == b.toString().toCaseFolded();
}

// Where the parts of a line stand that tell what it is. Only the start of a
// line is looked at, up to its first "=": a value is never scanned.
struct ProfileFile::LineShape {
    qsizetype firstNonBlank = -1;
    qsizetype firstEquals = -1; // not looked for in a comment
    qsizetype lastClose = -1;   // the last "]", looked for only when the line starts with "["

    explicit LineShape(QStringView line)
    {
        qsizetype i = 0;
        while (i < line.size() && line[i].isSpace())
            ++i;
        if (i == line.size())
            return;
        firstNonBlank = i;
        if (line[i] == u'[')
            lastClose = line.lastIndexOf(u']');
        else if (line[i] == u';')
            return;
        for (; i < line.size(); ++i) {
            if (line[i] == u'=') {
                firstEquals = i;
                break;
            }
        }
    }

    // The name of a section header, or nullopt when the line is none: "[" first and a
    // "]" somewhere after it (the last one counts, so "[A] ; note" names A).
    std::optional<QStringView> headerName(QStringView line) const
    {
        if (lastClose <= firstNonBlank)
            return std::nullopt;
        return line.sliced(firstNonBlank + 1, lastClose - firstNonBlank - 1).trimmed();
    }
};

ProfileFile::Line ProfileFile::classify(QString text, const LineShape &shape)
{
    Line line;
    line.text = std::move(text);
    // The key is what stands before the first "=", without its blanks; a comment has none.
    if (shape.firstEquals < 0 || shape.firstNonBlank >= shape.firstEquals)
        return line;
    qsizetype keyEnd = shape.firstEquals;
    while (line.text[keyEnd - 1].isSpace())
        --keyEnd;
    line.keyStart = int32_t(shape.firstNonBlank);
    line.keyLength = int32_t(keyEnd - shape.firstNonBlank);
    line.equals = int32_t(shape.firstEquals);
    line.hash = uint32_t(nameHash(line.key()));
    return line;
}

void ProfileFile::indexKeys(Section &section)
{
    std::vector<NameIndex::Entry> entries;
    entries.reserve(section.lines.size() - section.removedLines);
    for (size_t i = 0; i < section.lines.size(); ++i) {
        const Line &line = section.lines[i];
        if (line.equals >= 0 && !line.removed)
            entries.push_back({line.hash, i});
    }
    section.keys.clear();
    section.keys.addAll(
        entries, [&section](size_t i) { return section.lines[i].key(); },
        [&section](size_t i) { section.lines[i].duplicate = true; });
}

void ProfileFile::indexSection(size_t position)
{
    const Section &section = m_sections[position];
    if (section.hasHeader && !section.removed)
        m_sectionIndex.add(nameHash(section.name), position);
}

void ProfileFile::indexSections()
{
    std::vector<NameIndex::Entry> entries;
    entries.reserve(m_sections.size());
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const Section &section = m_sections[i];
        if (section.hasHeader && !section.removed)
            entries.push_back({nameHash(section.name), i});
    }
    m_sectionIndex.clear();
    m_sectionIndex.addAll(
        entries, [this](size_t i) { return QStringView(m_sections[i].name); }, [](size_t) {});
}

namespace {

// Calls take(line) for each line of text, without its line end (CR LF or LF).
template <class Take> void forEachLine(QStringView text, Take &&take)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = size;
        qsizetype lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == u'\r')
            --lineEnd;
        take(text.sliced(start, lineEnd - start));
        start = end + 1;
    }
}

} // namespace

ProfileFile ProfileFile::parse(const QByteArray &bytes)
{
    ProfileFile file;
    file.m_source = cp1252::decode(cp1252::withoutByteOrderMark(bytes));

    // About how many lines each section has, so that its lines are mostly held in
    // one allocation: a long section grown line by line would be copied many times.
    const std::vector<size_t> lineCounts = estimatedLineCounts(cp1252::withoutByteOrderMark(bytes));
    file.m_sections.reserve(lineCounts.size());
    file.m_sections.back().lines.reserve(lineCounts.front());

    forEachLine(file.m_source, [&](QStringView line) {
        QString lineText = QString::fromRawData(line.data(), line.size());
        const LineShape shape(line);
        if (const auto name = shape.headerName(line)) {
            Section section;
            section.name = QString::fromRawData(name->data(), name->size());
            section.headerText = std::move(lineText);
            const size_t estimate = file.m_sections.size();
            section.lines.reserve(estimate < lineCounts.size() ? lineCounts[estimate] : 0);
            file.m_sections.push_back(std::move(section));
        } else {
            file.m_sections.back().lines.push_back(classify(std::move(lineText), shape));
        }
    });
    file.indexSections();
    for (Section &section : file.m_sections)
        indexKeys(section);
    return file;
}

QByteArray ProfileFile::serialize() const
{
    qsizetype size = 0;
    for (const Section &section : m_sections) {
        size += section.headerText.size() + 2;
        for (const Line &line : section.lines)
            size += line.text.size() + 2;
    }
    QString text;
    text.reserve(size);
    for (const Section &section : m_sections) {
        if (section.removed)
            continue;
        if (section.hasHeader) {
            text += section.headerText;
            text += QLatin1StringView("\r\n");
        }
        for (const Line &line : section.lines) {
            if (line.removed)
                continue;
            text += line.text;
            text += QLatin1StringView("\r\n");
        }
    }
    return cp1252::encode(text);
}

ProfileFile::Section *ProfileFile::findSection(QStringView trimmedName)
{
    const std::optional<size_t> at = m_sectionIndex.first(trimmedName, nameHash(trimmedName), [this](size_t i) {
        return QStringView(m_sections[i].name);
    });
    return at ? &m_sections[*at] : nullptr;
}

const ProfileFile::Section *ProfileFile::findSection(QStringView trimmedName) const
{
    return const_cast<ProfileFile *>(this)->findSection(trimmedName);
}

std::optional<size_t> ProfileFile::findKey(const Section &section, QStringView trimmedKey)
{
    // Readers ask for a record's keys one after another: the lines near the last
    // key found are tried before the index, whose table is seldom in the cache.
    // A key line that is not a duplicate is the only live line of its name, so a
    // match there is the answer; anything else is settled by the index.
    constexpr size_t kNear = 8;
    const size_t hash = nameHash(trimmedKey);
    const std::vector<Line> &lines = section.lines;
    const size_t from = section.lastFound > kNear ? section.lastFound - kNear : 0;
    const size_t to = std::min(lines.size(), section.lastFound + kNear + 1);
    for (size_t i = from; i < to; ++i) {
        const Line &line = lines[i];
        if (line.hash == uint32_t(hash) && line.equals >= 0 && !line.removed && !line.duplicate &&
            sameName(line.key(), trimmedKey)) {
            section.lastFound = i;
            return i;
        }
    }
    const std::optional<size_t> found =
        section.keys.first(trimmedKey, hash, [&section](size_t i) { return section.lines[i].key(); });
    if (found)
        section.lastFound = *found;
    return found;
}

std::optional<QString> ProfileFile::value(QStringView section, QStringView key) const
{
    const Section *s = findSection(section.trimmed());
    if (!s)
        return std::nullopt;
    const std::optional<size_t> i = findKey(*s, key.trimmed());
    if (!i)
        return std::nullopt;
    const Line &line = s->lines[*i];
    return QStringView(line.text).sliced(line.equals + 1).trimmed().toString();
}

// Removed lines and sections are dropped once they make up half of what is
// held, so that each one costs its share of one pass only.
void ProfileFile::compact(Section &section)
{
    if (section.removedLines * 2 <= section.lines.size())
        return;
    std::erase_if(section.lines, [](const Line &line) { return line.removed; });
    section.removedLines = 0;
    indexKeys(section);
}

void ProfileFile::compactSections()
{
    if (m_removedSections * 2 <= m_sections.size())
        return;
    std::erase_if(m_sections, [](const Section &s) { return s.removed; });
    m_removedSections = 0;
    indexSections();
}

ProfileFile::Section &ProfileFile::lastSection()
{
    // Removed sections at the end hold no index entry: dropping them moves nothing else.
    while (m_sections.back().removed) {
        m_sections.pop_back();
        --m_removedSections;
    }
    Section &last = m_sections.back();
    while (!last.lines.empty() && last.lines.back().removed) {
        last.lines.pop_back();
        --last.removedLines;
    }
    return last;
}

bool ProfileFile::setValue(QStringView section, QStringView key, QStringView value)
{
    QString sectionStorage;
    QString keyStorage;
    const QStringView sectionName = cleanName(section, sectionStorage);
    const QStringView keyName = cleanName(key, keyStorage);
    QString valueStorage;
    const QStringView valueText = hasLineBreak(value) ? QStringView(valueStorage = oneLine(value)) : value;
    if (keyName.isEmpty())
        return false; // "=value" would be no key line: nothing could read it back

    Section *s = findSection(sectionName);
    if (!s) {
        // A blank line between the last section and the new one, as the old platform wrote it.
        Section &last = lastSection();
        const bool fileIsEmpty = m_sections.size() == 1 && last.lines.empty();
        if (!fileIsEmpty && (last.lines.empty() || !isBlank(last.lines.back().text)))
            last.lines.push_back(Line());
        Section added;
        added.name = sectionName.toString();
        added.headerText = u'[' + added.name + u']';
        m_sections.push_back(std::move(added));
        indexSection(m_sections.size() - 1);
        s = &m_sections.back();
    }

    if (const std::optional<size_t> i = findKey(*s, keyName)) {
        // Keep the key as the file spells it; only the value changes.
        Line &line = s->lines[*i];
        const qsizetype valueStart = line.equals + 1;
        if (line.keyStart == 0 && line.equals == line.keyLength &&
            QStringView(line.text).sliced(valueStart) == valueText)
            return false;
        line.text = keyLine(line.key(), valueText);
        line.keyStart = 0;
        line.equals = line.keyLength;
        m_modified = true;
        return true;
    }

    // After the last non-blank line, so that a blank line before the next section
    // stays there. Only blank and removed lines stand behind that place, none of
    // them in the index: removed ones are dropped on the way, and the insert moves
    // no indexed line.
    std::vector<Line> &lines = s->lines;
    size_t insertAt = lines.size();
    while (insertAt > 0 && (lines[insertAt - 1].removed || isBlank(lines[insertAt - 1].text)))
        --insertAt;
    const auto tail = lines.begin() + qsizetype(insertAt);
    const auto kept = std::remove_if(tail, lines.end(), [](const Line &l) { return l.removed; });
    s->removedLines -= size_t(lines.end() - kept);
    lines.erase(kept, lines.end());

    Line line;
    line.text = keyLine(keyName, valueText);
    line.keyLength = int32_t(keyName.size());
    line.equals = int32_t(keyName.size());
    line.hash = uint32_t(nameHash(keyName));
    const size_t hash = line.hash;
    lines.insert(tail, std::move(line));
    s->keys.add(hash, insertAt);
    m_modified = true;
    return true;
}

bool ProfileFile::removeKey(QStringView section, QStringView key)
{
    Section *s = findSection(section.trimmed());
    if (!s)
        return false;
    const QStringView keyName = key.trimmed();
    const std::vector<size_t> removed =
        s->keys.take(keyName, nameHash(keyName), [s](size_t i) { return s->lines[i].key(); });
    if (removed.empty())
        return false;
    for (const size_t i : removed)
        s->lines[i].removed = true;
    s->removedLines += removed.size();
    compact(*s);
    m_modified = true;
    return true;
}

bool ProfileFile::removeSection(QStringView section)
{
    const QStringView name = section.trimmed();
    const std::vector<size_t> removed =
        m_sectionIndex.take(name, nameHash(name), [this](size_t i) { return QStringView(m_sections[i].name); });
    if (removed.empty())
        return false;
    for (const size_t i : removed)
        m_sections[i].removed = true;
    m_removedSections += removed.size();
    compactSections();
    m_modified = true;
    return true;
}

bool ProfileFile::hasSection(QStringView section) const
{
    return findSection(section.trimmed()) != nullptr;
}

QStringList ProfileFile::keys(QStringView section) const
{
    QStringList out;
    const Section *s = findSection(section.trimmed());
    if (!s)
        return out;
    // A line is listed where it is the first of its key.
    for (size_t i = 0; i < s->lines.size(); ++i) {
        const Line &line = s->lines[i];
        if (line.equals >= 0 && !line.removed && findKey(*s, line.key()) == i)
            out.append(line.key().toString());
    }
    return out;
}

QStringList ProfileFile::sectionNames() const
{
    QStringList out;
    for (const Section &s : m_sections) {
        if (s.hasHeader && !s.removed)
            out.append(QStringView(s.name).toString()); // a copy: the name may refer to m_source
    }
    return out;
}
