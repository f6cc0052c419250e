/*
 * Makes a directory refuse new files, by mode for ordinary users and by a read-only bind mount for
 * root, then tries to create a file to learn whether it worked. The destructor undoes whichever
 * was applied.
 */
#include "tests/testlib/readonlyfolder.h"

#include <QFile>
#include <QTemporaryFile>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool canCreateIn(const QString &directory)
{
    QTemporaryFile probe(directory + QStringLiteral("/probe-XXXXXX"));
    return probe.open();
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &directory) : m_directory(directory)
{
    const QByteArray name = QFile::encodeName(directory);
    if (::geteuid() != 0) {
        m_chmodded = ::chmod(name.constData(), 0555) == 0;
    } else if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0) {
        // A bind mount takes the read-only flag only in a second, remounting call. Its result
        // shows in the probe below.
        m_mounted = true;
        ::mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    }
    m_ready = (m_mounted || m_chmodded) && !canCreateIn(directory);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    const QByteArray name = QFile::encodeName(m_directory);
    if (m_mounted)
        ::umount2(name.constData(), MNT_DETACH);
    if (m_chmodded)
        ::chmod(name.constData(), 0755);
}
