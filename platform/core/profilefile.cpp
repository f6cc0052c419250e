#include "platform/core/profilefile.h"

#include "platform/core/cp1252.h"

#include <QSet>

#include <algorithm>

namespace {

// Names compare as the old platform compared them: without regard to case.
// Simple case folding keeps the length, so unequal lengths never match. Names
// are nearly always ASCII: that path is settled here, the rest by Qt's folding.
bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive) == 0;
        const char16_t lower = x | 0x20;
        if (lower != (y | 0x20) || lower < u'a' || lower > u'z')
            return false;
    }
    return true;
}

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

ProfileFile::ProfileFile()
{
    Section preamble;
    preamble.hasHeader = false;
    m_sections.push_back(std::move(preamble));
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

ProfileFile ProfileFile::parse(const QByteArray &bytes)
{
    ProfileFile file;
    const QString text = cp1252::decode(bytes);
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
        } else {
            file.m_sections.back().lines.push_back(classify(std::move(lineText)));
        }
    }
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
        if (section.hasHeader) {
            text += section.headerText;
            text += QLatin1StringView("\r\n");
        }
        for (const Line &line : section.lines) {
            text += line.text;
            text += QLatin1StringView("\r\n");
        }
    }
    return cp1252::encode(text);
}

ProfileFile::Section *ProfileFile::findSection(QStringView trimmedName)
{
    auto it = std::find_if(m_sections.begin(), m_sections.end(),
                           [&](const Section &s) { return s.hasHeader && sameName(s.name, trimmedName); });
    return it == m_sections.end() ? nullptr : &*it;
}

const ProfileFile::Section *ProfileFile::findSection(QStringView trimmedName) const
{
    return const_cast<ProfileFile *>(this)->findSection(trimmedName);
}

qsizetype ProfileFile::findKey(const Section &section, QStringView trimmedKey)
{
    for (qsizetype i = 0; i < qsizetype(section.lines.size()); ++i) {
        const Line &line = section.lines[size_t(i)];
        if (line.equals >= 0 && sameName(line.key, trimmedKey))
            return i;
    }
    return -1;
}

std::optional<QString> ProfileFile::value(QStringView section, QStringView key) const
{
    const Section *s = findSection(section.trimmed());
    if (!s)
        return std::nullopt;
    const qsizetype i = findKey(*s, key.trimmed());
    if (i < 0)
        return std::nullopt;
    const Line &line = s->lines[size_t(i)];
    return QStringView(line.text).sliced(line.equals + 1).trimmed().toString();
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
        Section &last = m_sections.back();
        const bool fileIsEmpty = m_sections.size() == 1 && last.lines.empty();
        if (!fileIsEmpty && (last.lines.empty() || !isBlank(last.lines.back().text)))
            last.lines.push_back(Line());
        Section added;
        added.name = sectionName.toString();
        added.headerText = u'[' + added.name + u']';
        m_sections.push_back(std::move(added));
        s = &m_sections.back();
    }

    const qsizetype i = findKey(*s, keyName);
    if (i >= 0) {
        // Keep the key as the file spells it; only the value changes.
        Line &line = s->lines[size_t(i)];
        const qsizetype valueStart = line.equals + 1;
        if (line.equals == line.key.size() && QStringView(line.text).sliced(valueStart) == valueText)
            return false;
        line.text = keyLine(line.key, valueText);
        line.equals = line.key.size();
        m_modified = true;
        return true;
    }

    // After the last non-blank line, so that a blank line before the next section stays there.
    auto insertAt = s->lines.end();
    while (insertAt != s->lines.begin() && isBlank((insertAt - 1)->text))
        --insertAt;
    Line line;
    line.key = keyName.toString();
    line.text = keyLine(line.key, valueText);
    line.equals = line.key.size();
    s->lines.insert(insertAt, std::move(line));
    m_modified = true;
    return true;
}

bool ProfileFile::removeKey(QStringView section, QStringView key)
{
    Section *s = findSection(section.trimmed());
    if (!s)
        return false;
    const QStringView name = key.trimmed();
    const auto removed = std::erase_if(
        s->lines, [&](const Line &line) { return line.equals >= 0 && sameName(line.key, name); });
    if (removed > 0)
        m_modified = true;
    return removed > 0;
}

bool ProfileFile::removeSection(QStringView section)
{
    const QStringView name = section.trimmed();
    const auto removed =
        std::erase_if(m_sections, [&](const Section &s) { return s.hasHeader && sameName(s.name, name); });
    if (removed > 0)
        m_modified = true;
    return removed > 0;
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
    QSet<QString> seen;
    for (const Line &line : s->lines) {
        if (line.equals < 0)
            continue;
        const QString folded = line.key.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        out.append(line.key);
    }
    return out;
}

QStringList ProfileFile::sectionNames() const
{
    QStringList out;
    for (const Section &s : m_sections) {
        if (s.hasHeader)
            out.append(s.name);
    }
    return out;
}
