// The command line: any arguments set the flags and show at most one box per "/".
#include "common/cmdline.h"
#include "fuzz/fuzzsupport.h"
#include "platform/core/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    scene();
    // Arguments are separated by NUL bytes, as the system hands them over.
    QStringList arguments{QStringLiteral("pluxo")};
    for (const QByteArray &part : bytesOf(data, size).split('\0'))
        arguments.append(cp1252::decode(part));
    const QString text = commandLineText(arguments);
    const int before = scene().messages.shown;
    RunFlags flags = runFlags();
    ParseCmdLine(text, flags);
    require(scene().messages.shown - before <= int(text.count(u'/')));
    return 0;
}
