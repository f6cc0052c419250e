/*
 * Sets up one kind of disk trouble for a directory and undoes it on destruction. Write, sync and
 * rename troubles only arm an injected fault. A full disk is real: the directory's files are read
 * into memory, a small tmpfs is mounted over it, the files are written back and the remaining
 * space is filled.
 */
#include "tests/testlib/failingdisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sstream>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Every file below the directory, by its path relative to it.
QHash<QString, QByteArray> snapshot(const QString &directory)
{
    QHash<QString, QByteArray> files;
    // Hidden files are included, but symbolic links and empty directories are not carried over to
    // the tmpfs.
    QDirIterator it(directory, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    const QDir base(directory);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(base.relativeFilePath(f.fileName()), f.readAll());
    }
    return files;
}

// Takes every byte left: big blocks first, then single bytes, until the file
// system refuses.
void fillUp(const QString &directory)
{
    const int fd = ::open(QFile::encodeName(directory + QStringLiteral("/.ballast")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'x');
    // A short or failed write ends this loop; the single bytes then take what a whole block could
    // not.
    while (::write(fd, block.constData(), size_t(block.size())) == block.size()) {
    }
    while (::write(fd, "x", 1) == 1) {
    }
    ::close(fd);
}

} // namespace

void PrintTo(DiskTrouble trouble, std::ostream *os)
{
    switch (trouble) {
    case DiskTrouble::Full:
        *os << "Full";
        break;
    case DiskTrouble::WriteFails:
        *os << "WriteFails";
        break;
    case DiskTrouble::SyncFails:
        *os << "SyncFails";
        break;
    case DiskTrouble::RenameFails:
        *os << "RenameFails";
        break;
    }
}

std::string diskTroubleName(const ::testing::TestParamInfo<DiskTrouble> &info)
{
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
}

FailingDisk::FailingDisk(DiskTrouble trouble, const QString &directory) : m_directory(directory)
{
    using Step = FileReplaceSeam::Step;
    switch (trouble) {
    case DiskTrouble::WriteFails:
        // No errno is given, so the seam's default ENOSPC applies.
        m_fault.emplace(Step::Write);
        break;
    case DiskTrouble::SyncFails:
        m_fault.emplace(Step::Sync, EIO);
        break;
    case DiskTrouble::RenameFails:
        m_fault.emplace(Step::Rename, EIO);
        break;
    case DiskTrouble::Full:
        break;
    }
    if (trouble != DiskTrouble::Full) {
        m_ready = true;
        return;
    }
    // The files must be read before mounting, which hides them.
    const QHash<QString, QByteArray> files = snapshot(directory);
    qsizetype total = 0;
    // The extra 4096 a file allows for its last, partly used page. Three files of 30000 bytes give
    // 102288, plus 16384 makes 118672; one of 1000 bytes stays at the minimum of 65536.
    for (const QByteArray &bytes : files)
        total += bytes.size() + 4096;
    // 64 KiB, or enough for the files already there.
    const QByteArray options =
        "size=" + QByteArray::number(std::max<qsizetype>(64 * 1024, total + 16 * 1024));
    if (::mount("tmpfs", QFile::encodeName(directory).constData(), "tmpfs", 0, options.constData()) != 0)
        return;
    // Set before the copying, so the destructor unmounts even when a copy fails and the disk never
    // becomes ready.
    m_mounted = true;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = directory + u'/' + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return;
    }
    fillUp(directory);
    m_ready = true;
}

FailingDisk::~FailingDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_directory).constData(), MNT_DETACH);
}
