/*
 * Scans a text file once for its "$" lines and later serves a section's template by reading the
 * file again at the remembered byte offset. build walks the bytes with GetViewTextOffset and
 * stores path and entries together, only after a successful read. templateFor relies on both, so
 * the file must stay unchanged in between.
 */
#include "views/textfileindex.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/program.h"
#include "common/runtimeerror.h"
#include "common/supportlibrary.h"
#include "common/textmark.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"
#include "platform/core/regularfile.h"
#include "platform/core/textlines.h"

#include <algorithm>

namespace {

constexpr auto kModule = "VIEW";
constexpr int32_t kIndexReadError = 12007; // "Error in loading the presentation text file."

int errorNumberFor(regularfile::Refusal refusal)
{
    return refusal == regularfile::Refusal::Missing ? RuntimeError::FileNotFound
                                                    : RuntimeError::PathFileAccessError;
}

} // namespace

bool GetViewTextOffset(QByteArrayView bytes, qint64 &pos, TextIndexEntry &entry)
{
    Routine r(TraceLevel::FileIO, kModule, "GetViewTextOffset");
    while (pos < bytes.size()) {
        const textlines::Line line = textlines::lineAt(bytes, pos);
        pos = line.next;
        if (line.text.startsWith('$')) {
            entry.Name = cp1252::decode(line.text.sliced(1));
            // In "$A\nxyz\n$B\n" the first call gives A with offset 3, the second B with offset
            // 10, which is already the end of the bytes.
            entry.Offset = pos;
            return true;
        }
    }
    return false;
}

bool TextFileIndex::build(const QString &settingsFile)
{
    Routine r(TraceLevel::FileIO, kModule, m_kind.buildRoutine);
    // Cleared first, so a build that fails leaves no entries of an earlier file behind.
    m_entries.clear();
    m_path.clear();
    const QString name =
        IniGetString(QStringLiteral("Files"), QString::fromLatin1(m_kind.key), QString(), settingsFile);
    if (name.trimmed().isEmpty())
        return false;

    // Where the file was found is kept: the lookups later must read the same
    // file, also when it lies in the "support" subdirectory.
    QString path = findProgramFile(name);
    // A file that was not found still gets a full path, so the read below fails and the report can
    // name it.
    if (path.isEmpty())
        path = CreateFileName(program::directory(), name);
    const regularfile::Contents read = regularfile::readRegularFile(path);
    if (!read.ok()) {
        r.setErrorText(read.refusal == regularfile::Refusal::ReadError
                           ? DllLoadString(kIndexReadError)
                           : DllLoadString(m_kind.loadErrorTextId) + path);
        r.report(errorNumberFor(read.refusal));
        return false;
    }
    QList<TextIndexEntry> entries;
    TextIndexEntry entry;
    qint64 pos = 0;
    while (GetViewTextOffset(read.bytes, pos, entry))
        entries.append(entry);
    m_path = path;
    m_entries = entries;
    return true;
}

QString TextFileIndex::templateFor(const QString &section) const
{
    Routine r(TraceLevel::Views, kModule, m_kind.lookupRoutine);
    return r.run(
        [&] {
            for (const TextIndexEntry &entry : m_entries) {
                // The match is exact, including case, and the first of several equal names wins.
                if (entry.Name != section)
                    continue;
                const regularfile::Contents read = regularfile::readRegularFile(m_path);
                if (!read.ok())
                    throw RuntimeError(errorNumberFor(read.refusal));
                // Happens when the "$" line is the last one in the file.
                if (entry.Offset >= read.bytes.size())
                    throw RuntimeError(RuntimeError::InputPastEndOfFile);
                const QByteArrayView line = textlines::lineAt(read.bytes, entry.Offset).text;
                // Cut before decoding: cp1252 has one byte per character, so no character is
                // split.
                const QString text =
                    cp1252::decode(line.first(std::min(line.size(), TEXT_TEMPLATE_MAX_CHARS)));
                return markLookedUpText(text);
            }
            return QString();
        },
        QString());
}
