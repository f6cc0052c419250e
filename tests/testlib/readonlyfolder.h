#pragma once

#include <QString>

// While alive, nothing can be created in the directory: a read-only bind mount
// of it over itself, since root writes through any mode; for other users its
// mode. ready() is false where neither can be arranged.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &directory);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool ready() const { return m_ready; }

private:
    QString m_directory;
    bool m_mounted = false;
    bool m_chmodded = false;
    bool m_ready = false;
};
