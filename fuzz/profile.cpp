// Profile files come from disk and may hold anything: parsing must end, and what
// the writer makes of a file must read back as written.
#include "common/numbertext.h"
#include "platform/core/cp1252.h"
#include "platform/core/profilefile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ProfileFile file = ProfileFile::parse(bytes);

    // Serializing is a fixed point after one round.
    const QByteArray once = file.serialize();
    require(ProfileFile::parse(once).serialize() == once);

    // Every section and key the parser found can be looked up and rewritten.
    const QStringList sections = file.sectionNames();
    for (qsizetype s = 0; s < sections.size() && s < 8; ++s) {
        const QStringList keys = file.keys(sections[s]);
        for (qsizetype k = 0; k < keys.size() && k < 8; ++k) {
            const auto value = file.value(sections[s], keys[k]);
            require(value.has_value());
            // A number read back from its text differs only past the 15th digit.
            const double number = parseLeadingNumber(*value);
            const double magnitude = std::fabs(number);
            if (magnitude > 1e-300 && magnitude < 1e300) {
                const double back = parseLeadingNumber(shortestNumberText(number));
                require(std::fabs(back - number) <= 1e-14 * magnitude);
            }
        }
    }

    // A value made of the input itself (line breaks and all) lands on one line.
    const QString text = cp1252::decode(bytes.left(300)).trimmed();
    file.setValue(u"Fuzz", u"Value", text);
    ProfileFile reread = ProfileFile::parse(file.serialize());
    const auto back = reread.value(u"Fuzz", u"Value");
    require(back.has_value());
    QString expected = text;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    require(*back == cp1252::decode(cp1252::encode(expected)).trimmed());

    reread.removeSection(u"Fuzz");
    require(!reread.value(u"Fuzz", u"Value").has_value());
    return 0;
}
