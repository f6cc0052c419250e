#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Every file the program reads or writes, and the string table, hold Windows-1252
// text. These routines are the one place where it meets Unicode.
namespace cp1252 {

QString decode(QByteArrayView bytes);

// Characters that Windows-1252 cannot hold become "?".
QByteArray encode(QStringView text);

// True when every character of text has a place in Windows-1252, so that
// encode() keeps it; writers check this rather than lose a character to "?".
bool canEncode(QStringView text);

// The bytes after a UTF-8 byte-order mark at the very start (an editor's save
// may begin with one; it is no part of the text), else all of them.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

// True when bytes start with a UTF-16 byte-order mark (either byte order): a
// file saved as "Unicode" by an editor, whose text is not Windows-1252 at all.
bool isUtf16(QByteArrayView bytes);

// The text with every line end (CR LF, LF or CR alone) made LF.
QString withLfLineEnds(QString text);

} // namespace cp1252
