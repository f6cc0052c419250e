#include "platform/core/profilefile.h"

#include "platform/core/cp1252.h"
#include "platform/core/textlines.h"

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

// The bytes whose characters are blanks (QChar::isSpace): tab to carriage
// return, the space and the no-break space (0xA0).
bool isBlankByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u == 0x20 || (u >= 0x09 && u <= 0x0d) || u == 0xa0;
}

QByteArrayView trimmedBytes(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankByte(text[begin]))
        ++begin;
    while (end > begin && isBlankByte(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool isBlank(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), isBlankByte);
}

QByteArray keyLine(QByteArrayView key, QByteArrayView value)
{
    QByteArray line;
    line.reserve(key.size() + 1 + value.size());
    line += key;
    line += '=';
    line += value;
    return line;
}

// A part of the parsed file, referred to without a copy.
QByteArray sourcePart(QByteArrayView part)
{
    return QByteArray::fromRawData(part.data(), part.size());
}

// How many lines stand before the first section and in each one after it,
// judged from the first character of each line only ("[" after blanks): enough to
// size the sections' line lists before the real reading.
std::vector<size_t> estimatedLineCounts(QByteArrayView text)
{
    std::vector<size_t> counts(1, 0);
    textlines::forEachLine(text, [&](QByteArrayView line) {
        qsizetype i = 0;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i < line.size() && line[i] == '[')
            counts.push_back(0);
        else
            ++counts.back();
    });
    return counts;
}

char16_t asciiLower(char16_t u)
{
    return u >= u'A' && u <= u'Z' ? char16_t(u | 0x20) : u;
}

bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// ---- the hash of a name -------------------------------------------------------
//
// Names match without regard to case, by simple case folding. A name hashes as the UTF-16 units of its folded
// text, four at a time, whether it is asked for as a string or held as the file's bytes. Names are nearly
// always ASCII: those are lowered here without Qt's tables and without a copy; any other is folded by Qt
// first.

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

constexpr uint64_t kUnitsBeyondAscii = 0xff80ff80ff80ff80ull;

uint64_t hashStart(qsizetype size)
{
    return 0x243f6a8885a308d3ull ^ uint64_t(size);
}

// The next four units from position i, the ones past the end as 0.
uint64_t unitsAt(QStringView text, qsizetype i)
{
    uint64_t word = 0;
    if (i + 4 <= text.size()) {
        std::memcpy(&word, text.utf16() + i, sizeof word);
        return word;
    }
    for (qsizetype k = 0; i + k < text.size(); ++k)
        word |= uint64_t(text[i + k].unicode()) << (16 * k);
    return word;
}

// The next four bytes from position i, each widened to a unit.
uint64_t bytesAsUnitsAt(QByteArrayView text, qsizetype i)
{
    uint64_t word = 0;
    if (i + 4 <= text.size()) {
        uint32_t bytes;
        std::memcpy(&bytes, text.data() + i, sizeof bytes);
        const uint64_t b = bytes;
        return (b & 0xff) | (b & 0xff00) << 8 | (b & 0xff0000) << 16 | (b & 0xff000000) << 24;
    }
    for (qsizetype k = 0; i + k < text.size(); ++k)
        word |= uint64_t(static_cast<unsigned char>(text[i + k])) << (16 * k);
    return word;
}

// Units that are folded already.
uint64_t foldedUnitsHash(QStringView folded)
{
    uint64_t h = hashStart(folded.size());
    for (qsizetype i = 0; i < folded.size(); i += 4)
        h = mixWord(h, unitsAt(folded, i));
    return finalMix(h);
}

// ASCII lowered on the way; nullopt at a character past ASCII.
template <class Text, class WordAt> std::optional<uint64_t> asciiHash(Text name, WordAt wordAt)
{
    uint64_t h = hashStart(name.size());
    for (qsizetype i = 0; i < name.size(); i += 4) {
        const uint64_t word = wordAt(name, i);
        if (word & kUnitsBeyondAscii)
            return std::nullopt;
        h = mixWord(h, lowerAsciiUnits(word));
    }
    return finalMix(h);
}

} // namespace

size_t ProfileFile::nameHash(QStringView name)
{
    if (const std::optional<uint64_t> ascii = asciiHash(name, unitsAt))
        return size_t(*ascii);
    return size_t(foldedUnitsHash(name.toString().toCaseFolded()));
}

size_t ProfileFile::nameHash(QByteArrayView name)
{
    if (const std::optional<uint64_t> ascii = asciiHash(name, bytesAsUnitsAt))
        return size_t(*ascii);
    return size_t(foldedUnitsHash(cp1252::decode(name).toCaseFolded()));
}

bool ProfileFile::sameName(QByteArrayView held, QStringView asked)
{
    if (held.size() == asked.size()) {
        // Four characters at a time while both are ASCII: a difference there is
        // final, as folding keeps every character in its place.
        qsizetype i = 0;
        for (; i < held.size(); i += 4) {
            const uint64_t a = bytesAsUnitsAt(held, i);
            const uint64_t b = unitsAt(asked, i);
            if ((a | b) & kUnitsBeyondAscii)
                break;
            if (lowerAsciiUnits(a) != lowerAsciiUnits(b))
                return false;
        }
        if (i >= held.size())
            return true;
    } else if (isAscii(held) && isAscii(asked)) {
        return false; // of two lengths, they may fold alike only through a character past ASCII
    }
    return cp1252::decode(held).toCaseFolded() == asked.toString().toCaseFolded();
}

bool ProfileFile::sameName(QByteArrayView a, QByteArrayView b)
{
    if (isAscii(a) && isAscii(b)) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return asciiLower(char16_t(x)) == asciiLower(char16_t(y));
               });
    }
    return sameName(a, cp1252::decode(b));
}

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

template <class HashAt, class NameAt, class Duplicate>
void ProfileFile::NameIndex::addAll(size_t count, const HashAt &hashAt, const NameAt &nameAt,
                                    const Duplicate &duplicate)
{
    std::vector<Slot> added;
    added.reserve(count);
    for (size_t position = 0; position < count; ++position) {
        if (const std::optional<size_t> hash = hashAt(position))
            added.push_back(Slot{uint32_t(*hash), uint32_t(position)});
    }
    reserve(m_live + added.size());
    const size_t mask = m_slots.size() - 1;
    constexpr size_t kAhead = 16;
    for (size_t a = 0; a < added.size(); ++a) {
        if (a + kAhead < added.size())
            __builtin_prefetch(&m_slots[added[a + kAhead].hash & mask], 1);
        const Slot slot = added[a];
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

template <class NameAt, class Taken>
size_t ProfileFile::NameIndex::take(QStringView name, size_t hash, const NameAt &nameAt, const Taken &taken)
{
    size_t count = 0;
    if (m_slots.empty())
        return count;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask; m_slots[i].position != kEmpty; i = (i + 1) & mask) {
        Slot &slot = m_slots[i];
        if (slot.hash == uint32_t(hash) && slot.position != kTaken && sameName(nameAt(slot.position), name)) {
            taken(size_t(slot.position));
            slot.position = kTaken;
            --m_live;
            ++count;
        }
    }
    return count;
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

// Where the parts of a line stand that tell what it is. Only the start of a
// line is looked at, up to its first "=": a value is never scanned.
struct ProfileFile::LineShape {
    qsizetype firstNonBlank = -1;
    qsizetype firstEquals = -1; // not looked for in a comment
    qsizetype lastClose = -1;   // the last "]", looked for only when the line starts with "["

    explicit LineShape(QByteArrayView line)
    {
        qsizetype i = 0;
        while (i < line.size() && isBlankByte(line[i]))
            ++i;
        if (i == line.size())
            return;
        firstNonBlank = i;
        if (line[i] == '[')
            lastClose = line.lastIndexOf(']');
        else if (line[i] == ';')
            return;
        const void *equals = std::memchr(line.data() + i, '=', size_t(line.size() - i));
        if (equals)
            firstEquals = static_cast<const char *>(equals) - line.data();
    }

    // The name of a section header, or nullopt when the line is none: "[" first and a
    // "]" somewhere after it (the last one counts, so "[A] ; note" names A).
    std::optional<QByteArrayView> headerName(QByteArrayView line) const
    {
        if (lastClose <= firstNonBlank)
            return std::nullopt;
        return trimmedBytes(line.sliced(firstNonBlank + 1, lastClose - firstNonBlank - 1));
    }
};

ProfileFile::Line ProfileFile::classify(QByteArray text, const LineShape &shape)
{
    Line line;
    line.text = std::move(text);
    // The key is what stands before the first "=", without its blanks; a comment has none.
    if (shape.firstEquals < 0 || shape.firstNonBlank >= shape.firstEquals)
        return line;
    // Read through a view: indexing the array itself would copy the file's bytes.
    const QByteArrayView held(line.text);
    qsizetype keyEnd = shape.firstEquals;
    while (isBlankByte(held[keyEnd - 1]))
        --keyEnd;
    line.keyStart = int32_t(shape.firstNonBlank);
    line.keyLength = int32_t(keyEnd - shape.firstNonBlank);
    line.equals = int32_t(shape.firstEquals);
    line.hash = uint32_t(nameHash(line.key()));
    return line;
}

void ProfileFile::indexKeys(Section &section)
{
    const std::vector<Line> &lines = section.lines;
    section.keys.clear();
    section.keys.addAll(
        lines.size(),
        [&lines](size_t i) -> std::optional<size_t> {
            const Line &line = lines[i];
            if (line.equals < 0 || line.removed)
                return std::nullopt;
            return line.hash;
        },
        [&lines](size_t i) { return lines[i].key(); },
        [&section](size_t i) { section.lines[i].duplicate = true; });
}

void ProfileFile::indexSection(size_t position)
{
    const Section &section = m_sections[position];
    if (section.hasHeader && !section.removed)
        m_sectionIndex.add(nameHash(QByteArrayView(section.name)), position);
}

void ProfileFile::indexSections()
{
    m_sectionIndex.clear();
    m_sectionIndex.addAll(
        m_sections.size(),
        [this](size_t i) -> std::optional<size_t> {
            const Section &section = m_sections[i];
            if (!section.hasHeader || section.removed)
                return std::nullopt;
            return nameHash(QByteArrayView(section.name));
        },
        [this](size_t i) { return QByteArrayView(m_sections[i].name); },
        [this](size_t i) { m_sections[i].duplicate = true; });
}

ProfileFile ProfileFile::parse(const QByteArray &bytes)
{
    ProfileFile file;
    // The lines refer to the bytes, so they are held by this file: shared with
    // the caller's copy, or copied when the caller's refer to memory of its own
    // (raw data has no capacity of its own).
    file.m_source =
        bytes.isEmpty() || bytes.capacity() > 0 ? bytes : QByteArray(bytes.constData(), bytes.size());
    const QByteArrayView text = cp1252::withoutByteOrderMark(file.m_source);

    // About how many lines each section has, so that its lines are mostly held in
    // one allocation: a long section grown line by line would be copied many times.
    const std::vector<size_t> lineCounts = estimatedLineCounts(text);
    file.m_sections.reserve(lineCounts.size());
    file.m_sections.back().lines.reserve(lineCounts.front());

    textlines::forEachLine(text, [&](QByteArrayView line) {
        const LineShape shape(line);
        if (const auto name = shape.headerName(line)) {
            Section section;
            section.name = sourcePart(*name);
            section.headerText = sourcePart(line);
            const size_t estimate = file.m_sections.size();
            section.lines.reserve(estimate < lineCounts.size() ? lineCounts[estimate] : 0);
            file.m_sections.push_back(std::move(section));
        } else {
            file.m_sections.back().lines.push_back(classify(sourcePart(line), shape));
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
    QByteArray out;
    out.reserve(size);
    for (const Section &section : m_sections) {
        if (section.removed)
            continue;
        if (section.hasHeader) {
            out += section.headerText;
            out += "\r\n";
        }
        for (const Line &line : section.lines) {
            if (line.removed)
                continue;
            out += line.text;
            out += "\r\n";
        }
    }
    return out;
}

ProfileFile::Section *ProfileFile::findSection(QStringView trimmedName)
{
    // A load or save asks for one section many times over; one that is no
    // duplicate is the only live section of its name.
    if (m_lastSection < m_sections.size()) {
        Section &last = m_sections[m_lastSection];
        if (last.hasHeader && !last.removed && !last.duplicate && sameName(last.name, trimmedName))
            return &last;
    }
    const std::optional<size_t> at = m_sectionIndex.first(
        trimmedName, nameHash(trimmedName), [this](size_t i) { return QByteArrayView(m_sections[i].name); });
    if (!at)
        return nullptr;
    m_lastSection = *at;
    return &m_sections[*at];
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
        section.keys.first(trimmedKey, hash, [&lines](size_t i) { return lines[i].key(); });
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
    return cp1252::decode(trimmedBytes(QByteArrayView(line.text).sliced(line.equals + 1)));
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
    const QByteArray valueBytes = cp1252::encode(valueText);

    Section *s = findSection(sectionName);
    if (!s) {
        // A new section is set off from the one before by a blank line.
        Section &last = lastSection();
        const bool fileIsEmpty = m_sections.size() == 1 && last.lines.empty();
        if (!fileIsEmpty && (last.lines.empty() || !isBlank(last.lines.back().text)))
            last.lines.push_back(Line());
        Section added;
        added.name = cp1252::encode(sectionName);
        added.headerText = '[' + added.name + ']';
        m_sections.push_back(std::move(added));
        indexSection(m_sections.size() - 1);
        s = &m_sections.back();
    }

    if (const std::optional<size_t> i = findKey(*s, keyName)) {
        // Keep the key as the file spells it; only the value changes.
        Line &line = s->lines[*i];
        if (line.keyStart == 0 && line.equals == line.keyLength && cp1252::canEncode(valueText) &&
            QByteArrayView(line.text).sliced(line.equals + 1) == valueBytes)
            return false;
        line.text = keyLine(line.key(), valueBytes);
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

    const QByteArray keyBytes = cp1252::encode(keyName);
    Line line;
    line.text = keyLine(keyBytes, valueBytes);
    line.keyLength = int32_t(keyBytes.size());
    line.equals = int32_t(keyBytes.size());
    line.hash = uint32_t(nameHash(QByteArrayView(keyBytes)));
    const size_t hash = line.hash;
    lines.insert(lines.begin() + qsizetype(insertAt), std::move(line)); // the erase ended tail's life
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
    const size_t removed = s->keys.take(
        keyName, nameHash(keyName), [s](size_t i) { return s->lines[i].key(); },
        [s](size_t i) { s->lines[i].removed = true; });
    if (removed == 0)
        return false;
    s->removedLines += removed;
    compact(*s);
    m_modified = true;
    return true;
}

bool ProfileFile::removeSection(QStringView section)
{
    const QStringView name = section.trimmed();
    const size_t removed = m_sectionIndex.take(
        name, nameHash(name), [this](size_t i) { return QByteArrayView(m_sections[i].name); },
        [this](size_t i) { m_sections[i].removed = true; });
    if (removed == 0)
        return false;
    m_removedSections += removed;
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
    // The first line of each key is the one that is no duplicate.
    for (const Line &line : s->lines) {
        if (line.equals >= 0 && !line.removed && !line.duplicate)
            out.append(cp1252::decode(line.key()));
    }
    return out;
}

QStringList ProfileFile::sectionNames() const
{
    QStringList out;
    for (const Section &s : m_sections) {
        if (s.hasHeader && !s.removed)
            out.append(cp1252::decode(s.name));
    }
    return out;
}
