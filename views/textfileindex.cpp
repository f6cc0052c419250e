#include "views/textfileindex.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/program.h"
#include "common/textmark.h"
#include "common/runtimeerror.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"
#include "platform/core/regularfile.h"

#include <QBuffer>

namespace {

constexpr auto kModule = "VIEW";
constexpr int32_t kIndexReadError = 12007; // "Error in loading the presentation text file."

// One line without its CR LF (or LF) end.
QByteArray chopLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

int errorNumberFor(regularfile::Refusal refusal)
{
    return refusal == regularfile::Refusal::Missing ? RuntimeError::FileNotFound
                                                    : RuntimeError::PathFileAccessError;
}

} // namespace

bool GetViewTextOffset(QIODevice &file, TextIndexEntry &entry)
{
    Routine r(TraceLevel::FileIO, kModule, "GetViewTextOffset");
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith('$')) {
            entry.Name = cp1252::decode(chopLineEnd(line).mid(1));
            entry.Offset = file.pos();
            return true;
        }
    }
    return false;
}

bool TextFileIndex::build(const QString &settingsFile)
{
    Routine r(TraceLevel::FileIO, kModule, m_kind.buildRoutine);
    m_entries.clear();
    m_path.clear();
    const QString name =
        IniGetString(QStringLiteral("Files"), QString::fromLatin1(m_kind.key), QString(), settingsFile);
    if (name.trimmed().isEmpty())
        return false;

    // Where the file was found is kept: the lookups later must read the same
    // file, also when it lies in the "support" subdirectory.
    QString path = findProgramFile(name);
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
    QBuffer file;
    file.setData(read.bytes);
    file.open(QIODevice::ReadOnly);

    QList<TextIndexEntry> entries;
    TextIndexEntry entry;
    while (GetViewTextOffset(file, entry))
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
                if (entry.Name != section)
                    continue;
                const regularfile::Contents read = regularfile::readRegularFile(m_path);
                if (!read.ok())
                    throw RuntimeError(errorNumberFor(read.refusal));
                QBuffer file;
                file.setData(read.bytes);
                file.open(QIODevice::ReadOnly);
                if (!file.seek(entry.Offset) || file.atEnd())
                    throw RuntimeError(RuntimeError::InputPastEndOfFile);
                // One byte a character; room for the line end, which may be cut off too.
                const QByteArray line = chopLineEnd(file.readLine(TEXT_TEMPLATE_MAX_CHARS + 3));
                const QString text = cp1252::decode(line.left(TEXT_TEMPLATE_MAX_CHARS));
                return markLookedUpText(text);
            }
            return QString();
        },
        QString());
}
