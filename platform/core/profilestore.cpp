/*
 * Reads and changes profile files, either straight on disk or through a process-wide batch held in
 * memory. query() and change() pick the way: at batch depth 0 they load the file afresh, and
 * change() saves it at once; at a greater depth they use the entry that cached() keeps for the
 * path. Failures inside a batch gather in one list of paths, and the outermost commit writes the
 * modified files not on that list, then resets the shared state.
 */
#include "platform/core/profilestore.h"

#include "platform/core/cp1252.h"
#include "platform/core/filereplace.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <vector>

namespace {

// Missing comes with an empty profile that may be changed and saved, which is how a new file is
// created; Unreadable bars every change.
enum class FileState { Missing, Loaded, Unreadable };

struct LoadedFile {
    ProfileFile profile;
    FileState state = FileState::Missing;
};

LoadedFile load(const QString &path)
{
    LoadedFile out;
    const regularfile::Contents read = regularfile::readRegularFile(path);
    if (read.refusal == regularfile::Refusal::Missing)
        return out;
    // Anything else that cannot be read (a FIFO, a device, a huge file, a file in
    // UTF-16, which would read as nothing) is never replaced by a save either.
    if (!read.ok() || cp1252::isUtf16(read.bytes)) {
        out.state = FileState::Unreadable;
        return out;
    }
    out.profile = ProfileFile::parse(read.bytes);
    out.state = FileState::Loaded;
    return out;
}

bool canSave(const QString &path)
{
    const QFileInfo info(path);
    // A path that does not exist yet passes this test and depends on its directory alone.
    if (info.exists() && (!info.isFile() || filereplace::isReadOnlyFile(path)))
        return false;
    const QFileInfo dir(info.absolutePath());
    return dir.isDir() && dir.isWritable();
}

uint64_t &saveCounter()
{
    static uint64_t count = 0;
    return count;
}

uint64_t &unencodableCounter()
{
    static uint64_t count = 0;
    return count;
}

// ---- the batch cache ------------------------------------------------------

struct CachedFile {
    QString path;
    LoadedFile file;
    std::optional<bool> saveable; // probed at the first change
};

struct BatchState {
    int depth = 0;
    // Held by pointer so that the addresses in byPath and last stay good while the vector grows.
    std::vector<std::unique_ptr<CachedFile>> files; // in the order first used
    QHash<QString, CachedFile *> byPath;
    // Holds paths as spelt in CachedFile::path, because commit() looks them up by that spelling.
    // With a/x.ini used first and a/./x.ini later, both fail as a/x.ini.
    QStringList failed;
    // A load or save names one file many times over.
    QString lastPath;
    CachedFile *last = nullptr;

    void fail(const QString &path)
    {
        if (!failed.contains(path))
            failed.append(path);
    }
};

BatchState &batch()
{
    static BatchState state;
    return state;
}

// One cache entry per file, however the path is spelt.
QString cacheKey(const QString &path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

CachedFile &cached(const QString &path)
{
    BatchState &b = batch();
    // Compares the spelling only, so a repeat of the same path skips both the path cleaning and
    // the hash lookup.
    if (b.last && path == b.lastPath)
        return *b.last;
    const QString key = cacheKey(path);
    if (CachedFile *found = b.byPath.value(key)) {
        b.lastPath = path;
        b.last = found;
        return *found;
    }
    auto entry = std::make_unique<CachedFile>();
    entry->path = path;
    entry->file = load(path);
    CachedFile *raw = entry.get();
    b.files.push_back(std::move(entry));
    b.byPath.insert(key, raw);
    b.lastPath = path;
    b.last = raw;
    return *raw;
}

// Applies a change to the file, in the batch's copy or on disk.
template <class Change> bool change(const QString &path, Change &&apply)
{
    if (batch().depth > 0) {
        CachedFile &c = cached(path);
        if (c.file.state == FileState::Unreadable) {
            batch().fail(c.path);
            return false;
        }
        // apply tells whether the profile changed; no change counts as success even where the file
        // could not be saved.
        if (!apply(c.file.profile))
            return true;
        if (!c.saveable)
            c.saveable = canSave(path);
        // The change stays in the cached copy, where later reads in the batch see it, but listing
        // the path keeps commit() from writing the file.
        if (!*c.saveable)
            batch().fail(c.path);
        return *c.saveable;
    }
    LoadedFile loaded = load(path);
    if (loaded.state == FileState::Unreadable)
        return false;
    if (!apply(loaded.profile))
        return true;
    return profilestore::saveFileAtomically(path, loaded.profile.serialize());
}

template <class Query> auto query(const QString &path, Query &&ask)
{
    if (batch().depth > 0)
        return ask(cached(path).file.profile);
    // The loaded profile dies with this statement, so ask must return data of its own, as value()
    // and keys() do.
    return ask(load(path).profile);
}

} // namespace

namespace profilestore {

std::optional<QString> read(const QString &path, QStringView section, QStringView key)
{
    return query(path, [&](const ProfileFile &p) { return p.value(section, key); });
}

QStringList keys(const QString &path, QStringView section)
{
    return query(path, [&](const ProfileFile &p) { return p.keys(section); });
}

std::optional<QByteArray> contents(const QString &path)
{
    if (batch().depth > 0) {
        const CachedFile &c = cached(path);
        // A missing file that the batch has written to has contents already, though nothing is on
        // disk yet.
        if (c.file.state == FileState::Loaded || c.file.profile.isModified())
            return c.file.profile.serialize();
        return std::nullopt;
    }
    regularfile::Contents read = regularfile::readRegularFile(path);
    if (!read.ok() || cp1252::isUtf16(read.bytes))
        return std::nullopt;
    return std::move(read.bytes);
}

bool write(const QString &path, QStringView section, QStringView key, QStringView value)
{
    // A character the file cannot hold would come back as "?": the write fails
    // instead, and inside a batch the file is then not written at all.
    if (!cp1252::canEncode(section) || !cp1252::canEncode(key) || !cp1252::canEncode(value)) {
        ++unencodableCounter();
        if (batch().depth > 0)
            batch().fail(cached(path).path);
        return false;
    }
    return change(path, [&](ProfileFile &p) { return p.setValue(section, key, value); });
}

bool removeKey(const QString &path, QStringView section, QStringView key)
{
    return change(path, [&](ProfileFile &p) { return p.removeKey(section, key); });
}

bool removeSection(const QString &path, QStringView section)
{
    return change(path, [&](ProfileFile &p) { return p.removeSection(section); });
}

bool saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (!filereplace::replace(path, bytes))
        return false;
    ++saveCounter();
    return true;
}

bool isUtf16File(const QString &path)
{
    const regularfile::Contents read = regularfile::readRegularFile(path);
    return read.ok() && cp1252::isUtf16(read.bytes);
}

bool canReplace(const QString &path)
{
    return canSave(path);
}

uint64_t savedFileCount()
{
    return saveCounter();
}

uint64_t unencodableWriteCount()
{
    return unencodableCounter();
}

} // namespace profilestore

ProfileBatch::ProfileBatch()
{
    ++batch().depth;
}

ProfileBatch::~ProfileBatch()
{
    if (!m_committed)
        commit();
}

bool ProfileBatch::commit()
{
    // A second call, or the destructor after an explicit commit, must not lower the depth again.
    if (m_committed)
        return m_failed.isEmpty();
    m_committed = true;
    BatchState &b = batch();
    // With two nested batches the inner commit takes the depth from 2 to 1 and writes nothing; the
    // outer one takes it to 0 and saves.
    if (--b.depth == 0) {
        for (const auto &c : b.files) {
            // A file with a refused change keeps what it held.
            if (c->file.profile.isModified() && !b.failed.contains(c->path) &&
                !profilestore::saveFileAtomically(c->path, c->file.profile.serialize()))
                b.fail(c->path);
        }
        m_failed = b.failed;
        // Drops the cached files and the failure list, so the list has to be copied out first.
        b = BatchState();
    } else {
        // The list is shared by all nested batches, so an inner commit also reports failures from
        // before it began.
        m_failed = b.failed;
    }
    return m_failed.isEmpty();
}

QStringList ProfileBatch::failedFiles() const
{
    return m_failed;
}
