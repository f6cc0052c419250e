#pragma once

// Lines of a file's bytes, without their line ends: CR LF, LF or CR alone (an
// old Macintosh editor's file, or a file pieced together from several). Every
// reader of the program's text files splits them here, so that each file reads
// the same whichever line ends it has.

#include <QByteArrayView>

#include <cstring>

namespace textlines {

// The line that starts at from, and where the next one starts (the size of text
// after the last line).
struct Line {
    QByteArrayView text;
    qsizetype next;
};

inline Line lineAt(QByteArrayView text, qsizetype from)
{
    const char *const start = text.data() + from;
    const char *const end = text.data() + text.size();
    for (const char *at = start; at < end; ++at) {
        if (*at == '\n')
            return {QByteArrayView(start, at - start), at + 1 - text.data()};
        if (*at == '\r') {
            const char *after = at + 1 < end && at[1] == '\n' ? at + 2 : at + 1;
            return {QByteArrayView(start, at - start), after - text.data()};
        }
    }
    return {QByteArrayView(start, end - start), text.size()};
}

// Calls take(line) for each line of text. The next LF is remembered, so that a
// file of CR alone is read in one pass.
template <class Take> void forEachLine(QByteArrayView text, Take &&take)
{
    const char *at = text.data();
    const char *const end = at + text.size();
    const char *newline = nullptr;
    while (at < end) {
        if (!newline || newline < at) {
            const void *found = std::memchr(at, '\n', size_t(end - at));
            newline = found ? static_cast<const char *>(found) : end;
        }
        const auto *cr = static_cast<const char *>(std::memchr(at, '\r', size_t(newline - at)));
        if (cr && cr + 1 < newline) { // CR alone
            take(QByteArrayView(at, cr - at));
            at = cr + 1;
            continue;
        }
        take(QByteArrayView(at, (cr ? cr : newline) - at));
        at = newline == end ? end : newline + 1;
    }
}

} // namespace textlines
