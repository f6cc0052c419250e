#pragma once

#include "tests/testlib/filereplaceseam.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <ostream>
#include <string>

// Ways a save meets a disk that cannot take it.
enum class DiskTrouble {
    Full,       // a real full file system: a small tmpfs mounted over the directory
    WriteFails, // the write fails half way, as on a full disk (no root needed)
    SyncFails,  // the bytes are buffered but the sync to disk fails
    RenameFails,
};

void PrintTo(DiskTrouble trouble, std::ostream *os);
// Names the cases of a test instantiated over troubles.
std::string diskTroubleName(const ::testing::TestParamInfo<DiskTrouble> &info);

// While alive, files written in `directory` meet the trouble. For Full the
// directory's files are copied onto a tmpfs mounted over it and the free space
// is taken by a ballast file (".ballast"); at the end the tmpfs goes and the
// directory is as it was. ready() is false where mounting is not permitted.
class FailingDisk
{
public:
    FailingDisk(DiskTrouble trouble, const QString &directory);
    ~FailingDisk();
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    bool ready() const { return m_ready; }

private:
    QString m_directory;
    bool m_mounted = false;
    bool m_ready = false;
    std::optional<FileReplaceSeam> m_fault;
};

// Skips the test when the trouble cannot be arranged here.
#define SKIP_UNLESS_READY(disk)                                                                              \
    if (!(disk).ready())                                                                                     \
    GTEST_SKIP() << "a tmpfs cannot be mounted here"
