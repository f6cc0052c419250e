#include "platform/core/cp1252.h"

#include <array>

namespace {

// 0x80..0x9F differ from Latin-1; unassigned code points map to themselves (as Windows does).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kNoPlace = 0;

// The byte for c, or kNoPlace when Windows-1252 has none (NUL itself maps to 0
// as well, and has a place).
char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return kNoPlace;
}

} // namespace

namespace cp1252 {

QString decode(QByteArrayView bytes)
{
    // Outside 0x80..0x9F the bytes are Latin-1, which Qt widens fast; the few
    // others are put right afterwards.
    QString out = QString::fromLatin1(bytes);
    bool anyHigh = false;
    for (const char b : bytes)
        anyHigh |= static_cast<unsigned char>(static_cast<unsigned char>(b) - 0x80u) < 0x20u;
    if (!anyHigh)
        return out;
    QChar *dst = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0)
            *dst = QChar(kHighControls[u - 0x80]);
        ++dst;
    }
    return out;
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.resize(text.size());
    char *dst = out.data();
    for (QChar c : text) {
        const char byte = encodeOne(c.unicode());
        *dst++ = byte == kNoPlace && c.unicode() != 0 ? '?' : byte;
    }
    return out;
}

bool canEncode(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() != 0 && encodeOne(c.unicode()) == kNoPlace)
            return false;
    }
    return true;
}

// Every mark at the start goes: a file saved twice by an editor that adds one
// would otherwise start with a mark again once this program writes it back,
// and the next read would see another file.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    while (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return bytes;
}

bool isUtf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString withLfLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace cp1252
