// A text file named in the settings file: the line under a label, whatever the
// file holds.
#include "common/files.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    static const QString settings = scene().write(
        QStringLiteral("PLUXO.INI"), "[Files]\r\nIntroText=INTRO.TXT,Intro\r\nOther=INTRO.TXT,\r\n");
    scene().write(QStringLiteral("INTRO.TXT"), bytesOf(data, size));
    for (const QString &key : {QStringLiteral("IntroText"), QStringLiteral("Other")}) {
        const QString text = GetTextFromFile(QStringLiteral("Files"), key, settings);
        require(!text.contains(u'\n')); // one line of the file
    }
    return 0;
}
