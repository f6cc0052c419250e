#pragma once

// Files no reader may take: each kind put in the place of a file a reader reads.

#include <QString>

#include <ostream>

enum class SpecialFile {
    Fifo,          // a named pipe without a writer: a plain open waits for ever
    LinkToDevZero, // endless bytes
    DanglingLink,  // a link to nothing
    Directory,
    Oversize, // a sparse regular file one byte beyond the read limit
};

inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Fifo, SpecialFile::LinkToDevZero,
                                                SpecialFile::DanglingLink, SpecialFile::Directory,
                                                SpecialFile::Oversize};

const char *specialFileName(SpecialFile kind);
inline void PrintTo(SpecialFile kind, std::ostream *os)
{
    *os << specialFileName(kind);
}

// Replaces whatever lies at path (a file or an empty directory) by the kind;
// false when it could not be made.
bool makeSpecialFile(const QString &path, SpecialFile kind);

// True while path is still that kind: nothing replaced it or wrote through it.
bool isSpecialFile(const QString &path, SpecialFile kind);
