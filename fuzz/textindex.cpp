// The presentation text file: its index of "$" sections and each section's
// template, read back at the offset the index keeps.
#include "fuzz/fuzzsupport.h"
#include "views/textfileindex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    static const QString settings =
        scene().write(QStringLiteral("PLUXO.INI"), "[Files]\r\nViewText=VIEWTEXT.TXT\r\n");
    scene().write(QStringLiteral("VIEWTEXT.TXT"), bytesOf(data, size));
    TextFileIndex index({"ViewText", "ViewTextInit", "ViewTextSetCurrentEntry", 12009});
    if (!index.build(settings))
        return 0;
    const QList<TextIndexEntry> &entries = index.entries();
    for (qsizetype i = 0; i < entries.size() && i < 16; ++i) {
        require(entries[i].Offset >= 0 && entries[i].Offset <= qint64(size));
        require(!index.templateFor(entries[i].Name).contains(u'\n'));
    }
    return 0;
}
