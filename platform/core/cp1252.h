#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Every file the program reads or writes, and the string table, hold Windows-1252
// text. These two routines are the one place where it meets Unicode.
namespace cp1252 {

QString decode(QByteArrayView bytes);

// Characters that Windows-1252 cannot hold become "?".
QByteArray encode(QStringView text);

} // namespace cp1252
