#include "platform/core/profilefile.h"

#include "platform/core/cp1252.h"

#include <algorithm>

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

QString keyLine(const QString &key, QStringView value)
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

// The name of a section header, or nullopt when the line is none: "[" first and a
// "]" somewhere after it (the last one counts, so "[A] ; note" names A).
std::optional<QStringView> headerName(QStringView trimmed)
{
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close < 1)
        return std::nullopt;
    return trimmed.sliced(1, close - 1).trimmed();
}

} // namespace

// ---- the name index ---------------------------------------------------------

void ProfileFile::NameIndex::add(const QString &folded, size_t position)
{
    const auto it = m_first.constFind(folded);
    if (it == m_first.cend())
        m_first.insert(folded, position);
    else
        m_duplicates.insert(folded, position);
}

std::optional<size_t> ProfileFile::NameIndex::first(const QString &folded) const
{
    const auto it = m_first.constFind(folded);
    if (it == m_first.cend())
        return std::nullopt;
    return *it;
}

std::vector<size_t> ProfileFile::NameIndex::take(const QString &folded)
{
    std::vector<size_t> out;
    const auto it = m_first.find(folded);
    if (it == m_first.end())
        return out;
    out.push_back(*it);
    m_first.erase(it);
    if (!m_duplicates.isEmpty()) {
        for (auto d = m_duplicates.find(folded); d != m_duplicates.end() && d.key() == folded;)
            out.push_back(*d), d = m_duplicates.erase(d);
    }
    return out;
}

void ProfileFile::NameIndex::clear()
{
    m_first.clear();
    m_duplicates.clear();
}

// ---- the file ---------------------------------------------------------------

ProfileFile::ProfileFile()
{
    Section preamble;
    preamble.hasHeader = false;
    m_sections.push_back(std::move(preamble));
}

// Names match as the old platform matched them: without regard to case. Simple
// case folding keeps the length; names are nearly always ASCII, settled here
// without Qt's tables.
QString ProfileFile::folded(QStringView name)
{
    QString out = name.toString();
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return name.toString().toCaseFolded();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u | 0x20));
    }
    return out;
}

ProfileFile::Line ProfileFile::classify(QString text)
{
    Line line;
    line.text = std::move(text);
    const QStringView trimmed = QStringView(line.text).trimmed();
    if (trimmed.startsWith(u';'))
        return line;
    const qsizetype equals = line.text.indexOf(u'=');
    if (equals < 0)
        return line;
    const QStringView key = QStringView(line.text).first(equals).trimmed();
    if (key.isEmpty())
        return line;
    line.key = key.toString();
    line.equals = equals;
    return line;
}

void ProfileFile::indexKeys(Section &section)
{
    section.keys.clear();
    for (size_t i = 0; i < section.lines.size(); ++i) {
        const Line &line = section.lines[i];
        if (line.equals >= 0 && !line.removed)
            section.keys.add(folded(line.key), i);
    }
}

void ProfileFile::indexSection(size_t position)
{
    const Section &section = m_sections[position];
    if (section.hasHeader && !section.removed)
        m_sectionIndex.add(folded(section.name), position);
}

ProfileFile ProfileFile::parse(const QByteArray &bytes)
{
    ProfileFile file;
    const QString text = cp1252::decode(cp1252::withoutByteOrderMark(bytes));
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = size;
        qsizetype lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == u'\r')
            --lineEnd;
        QString lineText = text.sliced(start, lineEnd - start);
        start = end + 1;

        if (const auto name = headerName(QStringView(lineText).trimmed())) {
            Section section;
            section.name = name->toString();
            section.headerText = std::move(lineText);
            file.m_sections.push_back(std::move(section));
            file.indexSection(file.m_sections.size() - 1);
        } else {
            file.m_sections.back().lines.push_back(classify(std::move(lineText)));
        }
    }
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
    const std::optional<size_t> at = m_sectionIndex.first(folded(trimmedName));
    return at ? &m_sections[*at] : nullptr;
}

const ProfileFile::Section *ProfileFile::findSection(QStringView trimmedName) const
{
    return const_cast<ProfileFile *>(this)->findSection(trimmedName);
}

std::optional<size_t> ProfileFile::findKey(const Section &section, QStringView trimmedKey)
{
    return section.keys.first(folded(trimmedKey));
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
    m_sectionIndex.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        indexSection(i);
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
        if (line.equals == line.key.size() && QStringView(line.text).sliced(valueStart) == valueText)
            return false;
        line.text = keyLine(line.key, valueText);
        line.equals = line.key.size();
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
    line.key = keyName.toString();
    line.text = keyLine(line.key, valueText);
    line.equals = line.key.size();
    lines.insert(tail, std::move(line));
    s->keys.add(folded(keyName), insertAt);
    m_modified = true;
    return true;
}

bool ProfileFile::removeKey(QStringView section, QStringView key)
{
    Section *s = findSection(section.trimmed());
    if (!s)
        return false;
    const std::vector<size_t> removed = s->keys.take(folded(key.trimmed()));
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
    const std::vector<size_t> removed = m_sectionIndex.take(folded(section.trimmed()));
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
        if (line.equals >= 0 && !line.removed && s->keys.first(folded(line.key)) == i)
            out.append(line.key);
    }
    return out;
}

QStringList ProfileFile::sectionNames() const
{
    QStringList out;
    for (const Section &s : m_sections) {
        if (s.hasHeader && !s.removed)
            out.append(s.name);
    }
    return out;
}
