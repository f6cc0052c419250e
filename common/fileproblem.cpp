/*
 * Turns the outcome of reading a file into a sentence for the user, choosing a text by the refusal
 * and filling in path and limit. UTF-16 is no refusal: it is looked for in the bytes of a read
 * that succeeded.
 */
#include "common/fileproblem.h"

#include "common/messages.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "platform/core/cp1252.h"

namespace {

enum TextId : int32_t {
    CouldNotFindFile = 1012, // "Could not find file %s."
    NotPlainFile = 1095,
    TooLarge = 1096,
    NoPermission = 1097,
    ReadFailed = 1098,
    // Unlike the others, this text gets the path appended, not filled in.
    InUtf16 = 1087, // "This file is in UTF-16, which the program cannot read; ...: "
};

TextId textFor(regularfile::Refusal refusal)
{
    using regularfile::Refusal;
    switch (refusal) {
    // None would also get the not-found text, so ReportFileProblem rules it out beforehand.
    case Refusal::None:
    case Refusal::Missing:
        break;
    case Refusal::NotRegular:
        return NotPlainFile;
    case Refusal::TooLarge:
        return TooLarge;
    case Refusal::Unreadable:
        return NoPermission;
    case Refusal::ReadError:
        return ReadFailed;
    }
    return CouldNotFindFile;
}

} // namespace

QString FileProblemText(const QString &path, regularfile::Refusal refusal, qint64 limit)
{
    // The limit is given in whole units of 1024 bytes, rounded down: 1048576 becomes 1024.
    return sPrint(DllLoadString(textFor(refusal)), {path, QString::number(limit / 1024)});
}

void ReportFileProblem(const QString &path, regularfile::Refusal refusal, qint64 limit)
{
    if (refusal != regularfile::Refusal::None)
        MsgBoxExclaim(FileProblemText(path, refusal, limit));
}

QString UnusableFileText(const QString &path, qint64 limit)
{
    return UnusableFileText(path, regularfile::readRegularFile(path, limit), limit);
}

QString UnusableFileText(const QString &path, const regularfile::Contents &read, qint64 limit)
{
    if (read.ok())
        return cp1252::isUtf16(read.bytes) ? DllLoadString(InUtf16) + path : QString();
    // An empty result therefore does not prove that the file was read; callers must still check
    // read.ok().
    return read.refusal == regularfile::Refusal::Missing ? QString()
                                                         : FileProblemText(path, read.refusal, limit);
}
